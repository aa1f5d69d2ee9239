/*
 * Checks how text typed into a box becomes a number or a refusal message. checkNumber does the
 * parsing and range test, readBox applies it to a line edit and reports a refusal through the
 * message box, and refusalText builds the message for a check made by the window itself. The
 * wording comes from a table shared by these calls, which setInputTexts replaces, so a test that
 * changes it must put it back.
 */
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"

#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// Sets the default locale to English for the length of a test, so the expected messages and
// numbers do not depend on the machine's settings.
class InEnglish : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English)); }
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    // A default-constructed QLocale copies the current default locale. The member is initialised
    // when the fixture is built, before SetUp replaces that default, so it holds the value to
    // restore.
    QLocale saved_;
};

TEST_F(InEnglish, EveryTypedTextIsTheNumberTypedOrARefusalNamingTheBox) {
    // The members are, in order: lowest value, highest value, whether the lowest itself is
    // allowed, whole numbers only, whether a value is required, and whether a lone "-" means no
    // value. Here 0 is refused and 1000 accepted.
    const ui::NumberRange spessore{0, 1000, false};
    const ui::NumberRange montanti{1, 10, true, true};
    struct Case {
        const char* testo;
        const ui::NumberRange* range;
        std::optional<double> valore; // nullopt: refused
        // Null on accepted rows, where the loop continues before using it. A refused row must fill
        // it in, because null would become an empty string, which any message contains.
        const char* nelMessaggio;     // besides the box's name
    };
    const Case cases[] = {
        {"1,5", &spessore, 1.5, nullptr},
        {"1.5", &spessore, 1.5, nullptr},
        {" 200 ", &spessore, 200.0, nullptr},
        {"2E2", &spessore, 200.0, nullptr},
        {"1000", &spessore, 1000.0, nullptr},
        {"-2", &spessore, std::nullopt, "-2"},
        {"0", &spessore, std::nullopt, "greater than 0, up to 1000"},
        {"", &spessore, std::nullopt, "no value"},
        {"1e9", &spessore, std::nullopt, "1e9"},
        {"abc", &spessore, std::nullopt, "\"abc\""},
        {"1,5,3", &spessore, std::nullopt, "1,5,3"},
        {"1.67", &montanti, std::nullopt, "whole"},
        {"1,67", &montanti, std::nullopt, "1,67"},
        {"2", &montanti, 2.0, nullptr},
        {"0", &montanti, std::nullopt, "from 1 to 10"},
    };
    for (const auto& c : cases) {
        const auto v =
            ui::checkNumber(QStringLiteral("Thickness [mm]"), QString::fromUtf8(c.testo), *c.range);
        if (c.valore) {
            ASSERT_TRUE(v.has_value()) << c.testo << ": " << v.error().toStdString();
            // There are two levels to unwrap: the outer one says whether the text was accepted,
            // the inner one whether a number was given at all.
            EXPECT_EQ(**v, *c.valore) << c.testo;
            continue;
        }
        ASSERT_FALSE(v.has_value()) << c.testo;
        EXPECT_TRUE(v.error().startsWith(QStringLiteral("Thickness [mm]: "))) << v.error().toStdString();
        EXPECT_TRUE(v.error().contains(QString::fromUtf8(c.nelMessaggio))) << v.error().toStdString();
    }
    // An empty box that may stay empty is "not given", not zero.
    const auto vuota = ui::checkNumber(QStringLiteral("C"), QString(), {-50, 50, true, true, false});
    ASSERT_TRUE(vuota.has_value());
    EXPECT_FALSE(vuota->has_value());
    // "-" is "no value" only where the box says so (a small element's area); a sign alone elsewhere.
    const auto trattino =
        ui::checkNumber(QStringLiteral("Area"), QStringLiteral("-"), {0, 10000, false, false, true, true});
    ASSERT_TRUE(trattino.has_value());
    EXPECT_FALSE(trattino->has_value());
    EXPECT_FALSE(ui::checkNumber(QStringLiteral("Area"), QStringLiteral("-"), {0, 10000, false}).has_value());
    // Allowing "-" does not open the range to negative numbers: "-2" is still read as a number and
    // refused for being below 0.
    EXPECT_FALSE(
        ui::checkNumber(QStringLiteral("Area"), QStringLiteral("-2"), {0, 10000, false, false, true, true})
            .has_value());
}

TEST_F(InEnglish, ReadBoxShowsTheRefusalAndComputesNothing) {
    QLineEdit box;
    box.setText(QStringLiteral("0"));
    // Must be alive before readBox is called: it answers and records the refusal, which would
    // otherwise open a modal box and wait for a user.
    ui::ScopedMsgResponder risposte;
    bool rifiutato = false;
    EXPECT_FALSE(ui::readBox(&box, QStringLiteral("Width [m]"), {0, 100, false}, nullptr, &rifiutato));
    EXPECT_TRUE(rifiutato);
    ASSERT_EQ(risposte.requests().size(), 1U);
    EXPECT_EQ(risposte.requests()[0].text,
              QStringLiteral("Width [m]: 0 is outside the allowed values (greater than 0, up to 100)."));
    box.setText(QStringLiteral("4,25"));
    EXPECT_EQ(ui::readBox(&box, QStringLiteral("Width [m]"), {0, 100, false}), 4.25);
    // Still one request, the one from the refused 0: an accepted value shows no message.
    EXPECT_EQ(risposte.requests().size(), 1U);
}

// A window's own check (a size the openings need, an offset the other room
// limits) still names the box and the text typed, not a value kept elsewhere.
TEST_F(InEnglish, RefusalOfAWindowsCheckNamesTheBoxAndTheTypedText) {
    const ui::NumberRange larghezza{3.4, 1000};
    const QString perche = QStringLiteral("The openings reach 3.4 m.");
    struct Case {
        const char* testo;
        const char* atteso;
    };
    // Three shapes of message: out of range, not a number, and a valid number that the window
    // refuses for its own reason. In the last, " 5 " is trimmed and the range is left out, since 5
    // lies within it.
    const Case cases[] = {
        {"2", "Width [m]: 2 is outside the allowed values (from 3.4 to 1000).\r\nThe openings reach 3.4 m."},
        {"abc",
         "Width [m]: \"abc\" is not a number (allowed: from 3.4 to 1000).\r\nThe openings reach 3.4 m."},
        {" 5 ", "Width [m]: 5\r\nThe openings reach 3.4 m."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::refusalText(QStringLiteral("Width [m]"), QString::fromUtf8(c.testo), larghezza, perche),
                  QString::fromUtf8(c.atteso))
            << c.testo;
    EXPECT_EQ(ui::refusalText(QStringLiteral("Width [m]"), QStringLiteral("0"), larghezza),
              QStringLiteral("Width [m]: 0 is outside the allowed values (from 3.4 to 1000)."));
}

TEST_F(InEnglish, TextsFromTheTableAndNamesFromCaptions) {
    // The entries are matched by position. The last one formats the range and its result fills %3
    // of the first: limits 1 and 2 give "da 1 a 2".
    ui::setInputTexts({QStringLiteral("%1: \"%2\" non è un numero (valori ammessi: %3)."),
                       {},
                       {},
                       {},
                       {},
                       QStringLiteral("da %1 a %2")});
    EXPECT_EQ(ui::checkNumber(QStringLiteral("Larghezza [m]"), QStringLiteral("x"), {1, 2}).error(),
              QStringLiteral("Larghezza [m]: \"x\" non è un numero (valori ammessi: da 1 a 2)."));
    // The table outlives this test, so it is reset for those that expect the English wording. The
    // check above is an EXPECT, so a mismatch there does not skip this line.
    ui::setInputTexts({});
    EXPECT_EQ(ui::boxName(QStringLiteral("&Larghezza [m]: ")), QStringLiteral("Larghezza [m]"));
    EXPECT_EQ(ui::boxName(QStringLiteral("R && D")), QStringLiteral("R & D"));
    // The last '&' of a run is the mark; a trailing '&' marks nothing and goes.
    for (const auto& [didascalia, nome] : std::initializer_list<std::pair<const char*, const char*>>{
             {"&&&x", "&&x"}, {"a&", "a"}, {"&&", "&"}, {"&", ""}, {" Li&vello:: ", "Livello"}, {"", ""}})
        EXPECT_EQ(ui::boxName(QString::fromUtf8(didascalia)), QString::fromUtf8(nome)) << didascalia;
}

} // namespace
