// Qt's own buttons follow the language of the message table.

#include "common/traduzioni_qt.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace ZumaroCommonModule;

TEST(TraduzioniQt, LanguageCodeOfTheMessageTable) {
    EXPECT_EQ(CodiceLinguaQt(QStringLiteral("Italiano")), QStringLiteral("it"));
    EXPECT_EQ(CodiceLinguaQt(QStringLiteral("english")), QStringLiteral("en"));
    // An unknown column makes the table Italian: Qt follows it.
    EXPECT_EQ(CodiceLinguaQt(QStringLiteral("Deutsch")), QStringLiteral("it"));
    EXPECT_EQ(CodiceLinguaQt(QString()), QStringLiteral("it"));
}

// Fault mended: "Yes", "No" and "Cancel" stood under Italian texts.
TEST(TraduzioniQt, StandardButtonsSpeakTheLanguageOfTheTable) {
    const auto testi = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return std::pair{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::Cancel)->text()};
    };
    ASSERT_TRUE(CaricaTraduzioniQt(QStringLiteral("Italiano")));
    EXPECT_EQ(testi(), (std::pair{QString::fromUtf8("&Sì"), QStringLiteral("Annulla")}));
    // A second call replaces the first.
    (void)CaricaTraduzioniQt(QStringLiteral("English"));
    EXPECT_EQ(testi(), (std::pair{QStringLiteral("&Yes"), QStringLiteral("Cancel")}));
    ASSERT_TRUE(CaricaTraduzioniQt(QStringLiteral("Italiano")));
    EXPECT_EQ(testi().first, QString::fromUtf8("&Sì"));
    (void)CaricaTraduzioniQt(QStringLiteral("English"));
}
