#include "common/module4.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using Module4::StatoCasella;

int numerico(int key, bool negativi, const QString& t, int p, const QString& s,
             QChar sep = QLatin1Char(',')) {
    return Module4::FilterNumericKey(key, negativi, StatoCasella{t, p, s}, sep);
}

TEST(FilterNumericKey, RuleTable) {
    struct Case {
        const char* descrizione;
        char key;
        bool negativi;
        const char* testo;
        int cursore;
        const char* selezione;
        char sep;
        int atteso;
    };
    const Case cases[] = {
        {"italian: full stop types the comma", '.', false, "12", 2, "", ',', ','},
        {"italian: full stop after a comma shown, not dropped", '.', false, "1,2", 3, "", ',', ','},
        {"italian: comma after a full stop shown", ',', false, "1.2", 3, "", ',', ','},
        {"italian: first comma accepted", ',', false, "12", 2, "", ',', ','},
        {"italian: second comma shown", ',', false, "1,2", 3, "", ',', ','},
        {"second comma over whole selection", ',', false, "1,2", 0, "1,2", ',', ','},
        {"english: full stop is the separator", '.', false, "12", 2, "", '.', '.'},
        {"english: comma types the full stop", ',', false, "12", 2, "", '.', '.'},
        {"english: comma after a full stop shown", ',', false, "1.2", 3, "", '.', '.'},
        {"empty box, no negatives: minus shown, the check refuses it", '-', false, "", 0, "", ',', '-'},
        {"empty box: digit accepted", '7', false, "", 0, "", ',', '7'},
        {"negatives allowed: leading minus", '-', true, "5", 0, "", ',', '-'},
        {"second leading minus shown", '-', true, "-5", 0, "", ',', '-'},
        {"minus over whole selection", '-', true, "-5", 0, "-5", ',', '-'},
        {"minus not at start shown", '-', true, "5", 1, "", ',', '-'},
        {"plus sign shown", '+', false, "5", 0, "", ',', '+'},
        {"lower e after digits becomes E", 'e', false, "12", 2, "", ',', 'E'},
        {"minus right after E, negatives or not", '-', false, "12E", 3, "", ',', '-'},
        {"separator after E shown", ',', false, "12E", 3, "", ',', ','},
        {"second E shown, the check refuses the text", 'E', false, "12E3", 4, "", ',', 'E'},
        {"e at caret 0 shown as E", 'e', false, "12", 0, "", ',', 'E'},
        {"E at caret 0 shown", 'E', false, "12", 0, "", ',', 'E'},
        {"E right after minus shown", 'E', true, "-", 1, "", ',', 'E'},
        {"E over whole selection shown", 'E', false, "12", 2, "12", ',', 'E'},
        {"separator before the minus shown", ',', true, "-5", 0, "", ',', ','},
        {"digit before the minus accepted", '3', true, "-5", 0, "", ',', '3'},
        {"separator before E stays allowed", ',', false, "12E3", 1, "", ',', ','},
        {"other separator after E shown as the locale's", '.', false, "12E", 3, "", ',', ','},
        {"backspace always", 8, false, "12", 2, "", ',', 8},
        {"letters refused", 'x', false, "12", 2, "", ',', 0},
        {"blank refused", ' ', false, "12", 2, "", ',', 0},
        {"enter refused", 13, false, "12", 2, "", ',', 0},
        {"ctrl+v refused", 22, false, "12", 2, "", ',', 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numerico(c.key, c.negativi, QString::fromUtf8(c.testo), c.cursore,
                           QString::fromUtf8(c.selezione), QLatin1Char(c.sep)),
                  c.atteso)
            << c.descrizione;
}

TEST(FilterIntegerKey, LettersRefusedSeparatorsAndSignsShown) {
    const auto intero = [](int key, bool negativi, const QString& t, int p, const QString& s = {}) {
        return Module4::FilterIntegerKey(key, negativi, StatoCasella{t, p, s});
    };
    EXPECT_EQ(intero('5', false, "1", 1), '5');
    // "1,67" must not become 167: the separator is shown and the box's check refuses the text.
    EXPECT_EQ(intero(',', false, "1", 1), ',');
    EXPECT_EQ(intero('.', false, "1", 1), '.');
    // "1e9" must not become 19: the exponent is shown and the box's check refuses 1E9.
    EXPECT_EQ(intero('E', false, "1", 1), 'E');
    EXPECT_EQ(intero('e', false, "1", 1), 'E');
    EXPECT_EQ(intero('x', false, "1", 1), 0);
    EXPECT_EQ(intero('-', true, "1", 0), '-');
    EXPECT_EQ(intero('-', false, "1", 0), '-');
    EXPECT_EQ(intero('-', true, "-1", 0), '-');
    EXPECT_EQ(intero(8, false, "1", 1), 8);
}

void digita(QLineEdit& box, const QString& testo) {
    for (QChar c : testo) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
}

TEST(NumericKeyFilter, TypingThroughTheFilter) {
    QLineEdit box;
    auto* filtro = NumericKeyFilter::install(&box, NumericKeyFilter::Tipo::Numerico, false);
    filtro->setSeparatore(QLatin1Char(','));
    digita(box, "-1a2.,5,e-3e");
    // Letters are refused where the user sees it; signs, separators and exponents stay in the text.
    EXPECT_EQ(box.text(), "-12,,5,E-3E");
    EXPECT_FALSE(filtro->ultimoRifiuto().isEmpty());
    EXPECT_TRUE(filtro->ultimoRifiuto().contains(QStringLiteral("\"a\"")))
        << filtro->ultimoRifiuto().toStdString();
    // Installing again changes the rule, not the number of filters.
    EXPECT_EQ(NumericKeyFilter::install(&box, NumericKeyFilter::Tipo::Intero, true), filtro);
    box.clear();
    digita(box, "-4,5");
    EXPECT_EQ(box.text(), "-4,5");
}

TEST(NumericKeyFilter, EitherDecimalKeyTypesTheLocaleSeparator) {
    // "150,5" typed under a "." locale, or "150.5" under a "," one, is 150.5, never 1505.
    struct Caso {
        char separatore;
        const char* digitato;
        const char* atteso;
    };
    for (const Caso& c : {Caso{'.', "150,5", "150.5"}, Caso{',', "150.5", "150,5"}, Caso{',', "1.5.", "1,5,"},
                          Caso{'.', "2,5e-3", "2.5E-3"}}) {
        QLineEdit box;
        NumericKeyFilter::install(&box, NumericKeyFilter::Tipo::Numerico, false)
            ->setSeparatore(QLatin1Char(c.separatore));
        digita(box, QString::fromLatin1(c.digitato));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.atteso)) << c.digitato;
    }
    QLineEdit box;
    auto* filtro = NumericKeyFilter::install(&box, NumericKeyFilter::Tipo::Numerico, false);
    filtro->setSeparatore(QLatin1Char(','));
    EXPECT_TRUE(filtro->incolla(QStringLiteral("12.75")));
    EXPECT_EQ(box.text(), "12,75");
}

TEST(NumericKeyFilter, PasteOnlyWhatTypingWouldAccept) {
    QLineEdit box;
    auto* filtro = NumericKeyFilter::install(&box, NumericKeyFilter::Tipo::Numerico, false);
    filtro->setSeparatore(QLatin1Char(','));
    box.setText("12");
    box.setCursorPosition(2);
    EXPECT_TRUE(filtro->incolla(",5e3"));
    EXPECT_EQ(box.text(), "12,5E3");
    box.setCursorPosition(static_cast<int>(box.text().size()));
    EXPECT_TRUE(filtro->incolla("7")); // a digit after the exponent is fine
    EXPECT_EQ(box.text(), "12,5E37");
    EXPECT_FALSE(filtro->incolla("12 kg"));
    EXPECT_FALSE(filtro->incolla(""));
    EXPECT_EQ(box.text(), "12,5E37");
    // Over the whole text the pasted number replaces it; a sign the box
    // does not take is left for the box's check to refuse by name.
    box.selectAll();
    EXPECT_TRUE(filtro->incolla("-3"));
    EXPECT_EQ(box.text(), "-3");
    box.selectAll();
    EXPECT_TRUE(filtro->incolla("-3,25"));
    EXPECT_EQ(box.text(), "-3,25");

    // The paste keys go through the same check.
    QApplication::clipboard()->setText("abc");
    box.selectAll();
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(&box, &ctrlV);
    EXPECT_EQ(box.text(), "-3,25");
    QApplication::clipboard()->setText("8,5");
    box.selectAll();
    QApplication::sendEvent(&box, &ctrlV);
    EXPECT_EQ(box.text(), "8,5");
}

TEST(NumericKeyFilter, TextFromInputMethodsAndComposedKeysIsFiltered) {
    QLineEdit box;
    auto* filtro = NumericKeyFilter::install(&box, NumericKeyFilter::Tipo::Numerico, false);
    filtro->setSeparatore(QLatin1Char(','));
    box.setText("12");
    box.setCursorPosition(2);
    const auto commit = [&](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&box, &event);
    };
    commit(QStringLiteral("x"));
    commit(QStringLiteral("\u00E9"));
    EXPECT_EQ(box.text(), "12");
    commit(QStringLiteral(",5"));
    EXPECT_EQ(box.text(), "12,5");
    commit(QStringLiteral("e")); // upper-cased as when typed
    EXPECT_EQ(box.text(), "12,5E");
    // One key giving several characters: accepted only as a whole.
    QKeyEvent doppio(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("3a"));
    QApplication::sendEvent(&box, &doppio);
    QKeyEvent fuoriPiano(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(U"\U0001D7D1"));
    QApplication::sendEvent(&box, &fuoriPiano); // a mathematical bold digit is no digit here
    EXPECT_EQ(box.text(), "12,5E");
    QKeyEvent cifre(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("-4"));
    QApplication::sendEvent(&box, &cifre);
    EXPECT_EQ(box.text(), "12,5E-4");
}

TEST(NumericKeyFilter, EditingKeysKeepTheirMeaning) {
    QLineEdit box;
    NumericKeyFilter::install(&box, NumericKeyFilter::Tipo::Numerico, false)->setSeparatore(QLatin1Char(','));
    box.setText("125");
    box.setCursorPosition(1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(&box, &del);
    EXPECT_EQ(box.text(), "15");
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(&box, &back);
    EXPECT_EQ(box.text(), "5");
}

TEST(GetSeparatori, FromTheUserLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Italian));
    QString decimale, migliaia;
    Module4::GetSeparatori(decimale, migliaia);
    EXPECT_EQ(decimale, ",");
    EXPECT_EQ(migliaia, ".");
    // The filter follows the locale when no separator is forced.
    EXPECT_EQ(Module4::FilterNumericKey(',', false, {"1", 1, ""}), ',');
    EXPECT_EQ(Module4::FilterNumericKey('.', false, {"1", 1, ""}), ','); // either key types the locale's
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(Module4::FilterNumericKey('.', false, {"1", 1, ""}), '.');
    EXPECT_EQ(Module4::FilterNumericKey(',', false, {"1", 1, ""}), '.');
    QLocale::setDefault(saved);
}

} // namespace
