// The facade-shape dialog and its command in the main window.

#include "common/zumarocommonmodule.h"
#include "pirn/window/form_forma_facciata.h"
#include "platform/ui/numbers.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/pagina_dialoghi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>

using namespace pirn::window;

namespace {

// Holds the two arguments of the dialog's acceptance callback, so a test can check the level
// difference and the picture name together.
struct Accettata {
    float deltaLfs;
    std::string immagine;
};

// Couples a dialog with the page object that drives it. The callback captures this, so an instance
// has to stay where it was built; a copy's dialog would report to the old address.
struct Dialogo {
    Dialogo()
        : d(
              dao::MessageTable(),
              [this](float v, const std::string& i) {
                  // Each acceptance overwrites the last one; a refused or ignored click never gets
                  // here and leaves scelta empty.
                  scelta = Accettata{v, i};
              },
              nullptr) {}
    // Takes zero-based positions and only sets the controls; a result arrives once scegliImmagine
    // is called.
    void scegli(int forma, int assorbimento, int altezza) {
        p.scegliForma(forma);
        p.scegliAssorbimento(assorbimento);
        p.scegliAltezza(altezza);
    }
    // Declared before d so that it exists before the dialog that writes to it, and outlives it.
    std::optional<Accettata> scelta;
    FormFormaFacciata d;
    PaginaFormaFacciata p{d};
};

} // namespace

TEST(FormFormaFacciata, OpensOnTheFlatFacadeWithItsDesignTexts) {
    app();
    Dialogo t;
    EXPECT_EQ(t.d.windowTitle(), "ZUMAROpro - Forma facciata");
    EXPECT_TRUE(t.p.forma(0));
    // The expected number goes through numberText, so this check holds under whichever default
    // locale is active.
    EXPECT_EQ(t.p.elencoAssorbimento()->currentText(), QString::fromUtf8("α ≤ ") + ui::numberText(0.3));
    EXPECT_EQ(t.p.elencoAltezza()->currentText(), QStringLiteral("h < ") + ui::numberText(1.5));
    EXPECT_FALSE(t.p.elencoAssorbimento()->isEditable());
    {
        ZumaroCommonModule::ImpostaCartellaProgramma(qEnvironmentVariable("SUITE_BIN_DIR"));
        // A second dialog for the screenshot leaves t on the flat facade, which the clicks below
        // rely on.
        Dialogo b;
        b.scegli(2, 0, 0);
        const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
        // QPixmap::save does not create missing folders.
        QDir().mkpath(dir);
        EXPECT_TRUE(b.d.grab().save(QDir(dir).filePath(QStringLiteral("pirn_forma_facciata.png"))));
    }
    // The three empty boxes of the flat facade ignore clicks.
    for (int i : {1, 2, 3})
        t.p.scegliImmagine(i);
    EXPECT_FALSE(t.scelta);
    t.p.scegliImmagine(0);
    // Stops the test here when nothing was accepted, since value() would throw on an empty
    // optional.
    ASSERT_TRUE(t.scelta);
    EXPECT_EQ(t.scelta.value().deltaLfs, 0);
    EXPECT_EQ(t.scelta.value().immagine, "Facciata piatta.jpg");
}

TEST(FormFormaFacciata, TableValuesRefusalsAndIgnoredBoxes) {
    app();
    struct Caso {
        // The first three are zero-based positions, while immagine counts from 1 like the digit in
        // the file name.
        int forma, assorbimento, altezza, immagine;
        std::optional<float> valore; // none: refused or ignored
        const char* file;
    };
    const Caso casi[] = {
        {2, 1, 2, 2, 3.0f, "Balcone_2.jpg"},    {3, 2, 1, 2, 7.0f, "Terrazza_2.jpg"},
        {1, 0, 1, 4, std::nullopt, ""}, // gallery 4 below 2.5 m: refused
        {1, 2, 0, 4, std::nullopt, ""},         {1, 2, 2, 4, 6.0f, "Ballatoio_4.jpg"},
        {3, 0, 0, 3, std::nullopt, ""}, // the terrace has two pictures
        {1, 0, 0, 1, -1.0f, "Ballatoio_1.jpg"},
    };
    for (const Caso& c : casi) {
        // A fresh dialog for each case keeps an earlier acceptance from passing for this one's.
        Dialogo t;
        t.scegli(c.forma, c.assorbimento, c.altezza);
        // Picture 4 becomes box 3: with shape 1 it is refused at height class 1, but gives 6 at
        // height class 2 with absorption class 2.
        t.p.scegliImmagine(c.immagine - 1);
        ASSERT_EQ(t.scelta.has_value(), c.valore.has_value()) << c.forma << c.immagine;
        if (c.valore) {
            // Exact comparison works because the expected values are whole numbers, which a float
            // holds exactly.
            EXPECT_EQ(t.scelta.value().deltaLfs, *c.valore);
            EXPECT_EQ(t.scelta.value().immagine, c.file);
        }
    }
}

TEST(FormFormaFacciata, TypedKeysChangeNoChoice) {
    app();
    Dialogo t;
    t.scegli(1, 0, 0);
    // "h" would pick a height class by its first letter, "a" an absorption class.
    QComboBox* assorbimento = t.p.elencoAssorbimento();
    QComboBox* altezza = t.p.elencoAltezza();
    // The height list's view is a target of its own because an item view does its own search by
    // typed letter.
    for (QWidget* w : {static_cast<QWidget*>(assorbimento), static_cast<QWidget*>(altezza),
                       static_cast<QWidget*>(altezza->view())})
        for (const QString& tasto :
             {QStringLiteral(">"), QStringLiteral("a"), QStringLiteral("h"), QStringLiteral("2")}) {
            // Key code 0 leaves the text as the only thing a widget could react to.
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, tasto);
            QApplication::sendEvent(w, &e);
        }
    EXPECT_EQ(assorbimento->currentIndex(), 0);
    EXPECT_EQ(altezza->currentIndex(), 0);
    // The arrow keys still move through a list, as in any drop-down.
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(altezza, &giu);
    EXPECT_EQ(altezza->currentIndex(), 1);
}

// The classes carry no word of either language and write their bounds in the
// window's number locale: "0.3" under English, "0,3" under Italian.
TEST(FormFormaFacciata, TheClassesAreWrittenInTheWindowsNumberLocale) {
    app();
    // The expected texts are spelled out instead of built with numberText, so the number
    // formatting itself is under test.
    struct Caso {
        QLocale locale;
        QStringList assorbimento, altezza;
    };
    const Caso casi[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         {QString::fromUtf8("α ≤ 0.3"), QString::fromUtf8("0.3 < α ≤ 0.9"), QString::fromUtf8("α > 0.9")},
         {QStringLiteral("h < 1.5"), QString::fromUtf8("1.5 ≤ h ≤ 2.5"), QStringLiteral("h > 2.5")}},
        {QLocale(QLocale::Italian, QLocale::Italy),
         {QString::fromUtf8("α ≤ 0,3"), QString::fromUtf8("0,3 < α ≤ 0,9"), QString::fromUtf8("α > 0,9")},
         {QStringLiteral("h < 1,5"), QString::fromUtf8("1,5 ≤ h ≤ 2,5"), QStringLiteral("h > 2,5")}},
    };
    for (const Caso& c : casi) {
        // Set before the dialog is built, so its class texts are written under this locale.
        QLocale::setDefault(c.locale);
        Dialogo t;
        QStringList assorbimento, altezza;
        for (int i = 0; i < 3; ++i) {
            assorbimento << t.p.elencoAssorbimento()->itemText(i);
            altezza << t.p.elencoAltezza()->itemText(i);
        }
        EXPECT_EQ(assorbimento, c.assorbimento);
        EXPECT_EQ(altezza, c.altezza);
    }
    // The default locale is shared by the whole process. The checks above are EXPECT, so a failed
    // one still reaches this reset.
    QLocale::setDefault(QLocale::c());
}
