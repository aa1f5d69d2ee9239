// The editable combo of the windows: typed text, the drop-down list built on
// first opening, and the Change/Click rules.
#include "platform/ui/legacycombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

TEST(LegacyCombo, EditableWithItsListOnFirstOpening) {
    QWidget finestra;
    auto* combo = new ui::LegacyCombo(&finestra);
    combo->setGeometry(10, 10, 200, 24);
    int cambi = 0, clic = 0;
    combo->onChange = [&] { ++cambi; };
    combo->onClick = [&] { ++clic; };
    ASSERT_TRUE(combo->isEditable());
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(combo->maxVisibleItems(), 15);
    combo->addSorted(QStringLiteral("Mattone"));
    combo->addSorted(QStringLiteral("calcestruzzo"));
    combo->addSorted(QStringLiteral("Legno"));
    EXPECT_EQ(combo->itemText(0), "calcestruzzo");
    EXPECT_EQ(combo->itemText(2), "Mattone");

    // Qt's completer of an editable combo once the box is used: the list's
    // entries, any case, inline.
    EXPECT_EQ(combo->completer()->model(), nullptr) << "no completer is built before first use";
    QFocusEvent fuoco(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &fuoco);
    ASSERT_NE(combo->completer(), nullptr);
    EXPECT_EQ(combo->completer()->model(), combo->model());
    EXPECT_EQ(combo->completer()->caseSensitivity(), Qt::CaseInsensitive);
    EXPECT_EQ(combo->completer()->completionMode(), QCompleter::InlineCompletion);

    // A user typing fires Change; the text stays what was typed.
    combo->lineEdit()->clear();
    QKeyEvent tasto(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(combo->lineEdit(), &tasto);
    EXPECT_EQ(combo->currentText(), "x");
    EXPECT_EQ(cambi, 1);

    // The list opens with every item, and a pick fires Click.
    finestra.show();
    combo->showPopup();
    ASSERT_NE(combo->view(), nullptr);
    EXPECT_EQ(combo->view()->model()->rowCount(), 3);
    combo->hidePopup();
    Q_EMIT combo->activated(1);
    EXPECT_EQ(clic, 1);
    combo->setText(QStringLiteral("Legno"));
    EXPECT_EQ(combo->currentText(), "Legno");
    EXPECT_EQ(cambi, 2);
}

TEST(LegacyCombo, KeysSentStraightToTheLineEditCompleteFromTheList) {
    ui::LegacyCombo combo;
    combo.addSorted(QStringLiteral("Mattone pieno"));
    combo.addSorted(QStringLiteral("Legno"));
    combo.lineEdit()->clear();
    for (const QChar c : QStringLiteral("mat")) {
        QKeyEvent tasto(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(combo.lineEdit(), &tasto);
    }
    ASSERT_NE(combo.completer(), nullptr);
    EXPECT_EQ(combo.completer()->model(), combo.model());
    // Inline completion: the typed "mat" followed by the rest of the entry, selected.
    EXPECT_TRUE(combo.currentText().startsWith(QStringLiteral("mat"), Qt::CaseInsensitive));
}
