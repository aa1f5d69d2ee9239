/*
 * Checks when handlers attached through the ui event functions run, and in what order. Most tests
 * attach a lambda to a Qt widget, change the widget by code or by an event sent to it, then
 * compare a log or counter with the expected sequence. Handlers run synchronously inside the write
 * that caused them, so a write made by a handler appears nested in the log. Starting values are
 * set before attaching wherever they must not be counted.
 */
#include "platform/ui/events.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Sends one key press per character, with key code 0, because the line edit inserts the text
// carried by the event. sendEvent delivers synchronously, so the change handlers have finished
// when this returns.
void typeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

TEST(EventRules, CodeWriteFiresAtOnceNestedInsideTheWriter) {
    QLineEdit text1, text2, text3;
    Log log;
    ui::onChange(&text1, [&] {
        log.push_back("Text1 begin " + text1.text().toStdString());
        // The write does not return until Text2's handler has finished, and that one in turn waits
        // for Text3's. With "5" typed into Text1, Text2 becomes "50" and Text3 "x" before "Text1
        // end" is logged.
        text2.setText(text1.text() + "0");
        log.push_back("Text1 end");
    });
    ui::onChange(&text2, [&] {
        log.push_back("Text2 begin " + text2.text().toStdString());
        text3.setText("x");
        log.push_back("Text2 end");
    });
    ui::onChange(&text3, [&] { log.push_back("Text3 " + text3.text().toStdString()); });

    text1.setText("5");
    EXPECT_EQ(log, (Log{"Text1 begin 5", "Text2 begin 50", "Text3 x", "Text2 end", "Text1 end"}));

    // Second round: Text3 already holds "x", so its handler stays quiet.
    log.clear();
    text1.setText("6");
    EXPECT_EQ(log, (Log{"Text1 begin 6", "Text2 begin 60", "Text2 end", "Text1 end"}));
}

TEST(EventRules, OnlyARealChangeFires) {
    QLineEdit box;
    // Set before the handler is attached, so "12" is the value later writes are compared with.
    // Writing "12" again counts nothing, "13" counts once, and clearing to an empty text counts as
    // a second change.
    box.setText("12");
    int fired = 0;
    ui::onChange(&box, [&] { ++fired; });
    box.setText("12");
    EXPECT_EQ(fired, 0);
    box.setText("13");
    box.setText("13");
    EXPECT_EQ(fired, 1);
    box.clear();
    EXPECT_EQ(fired, 2);
}

TEST(EventRules, UserTypingFiresTheSameHandler) {
    QLineEdit box;
    Log log;
    ui::onChange(&box, [&] { log.push_back(box.text().toStdString()); });
    typeText(&box, "2,7");
    EXPECT_EQ(log, (Log{"2", "2,", "2,7"}));
}

TEST(EventRules, HandlerCorrectingItsOwnControlRunsOnceMoreNested) {
    // A depth floor: a value under 10 is raised to 10 by the handler itself.
    QLineEdit depth;
    Log log;
    ui::onChange(&depth, [&] {
        log.push_back("enter " + depth.text().toStdString());
        if (depth.text().toInt() < 10)
            depth.setText("10");
        log.push_back("leave " + depth.text().toStdString());
    });
    // Writing 4 enters the handler, which writes 10 and so enters again. The inner run finds 10 <
    // 10 false and leaves; the outer run then reads the box afresh, which is why both leave
    // entries say 10.
    depth.setText("4");
    EXPECT_EQ(log, (Log{"enter 4", "enter 10", "leave 10", "leave 10"}));
}

TEST(EventRules, RunawayHandlerStopsInsteadOfOverflowingTheStack) {
    QLineEdit box;
    int calls = 0;
    ui::onChange(&box, [&] {
        ++calls;
        // The text goes "start", "1", "2" and so on, so the rule that equal text stays quiet can't
        // end the chain; the nesting limit has to.
        box.setText(QString::number(calls)); // always a new value
    });
    box.setText("start");
    // The outermost run counts as a level too: calls equals the limit exactly, and the write made
    // by the deepest run starts no further handler.
    EXPECT_EQ(calls, ui::kMaxHandlerNesting);
}

TEST(EventRules, ComboClickOnIndexChangeAndOnUserRepick) {
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(0);
    Log log;
    ui::onClick(&combo, [&] { log.push_back(combo.currentText().toStdString()); });
    // Going from 0 to 2 is a change and logs "c"; the repeated call leaves the index alone and
    // logs nothing.
    combo.setCurrentIndex(2);
    combo.setCurrentIndex(2);
    EXPECT_EQ(log, (Log{"c"}));
    // The user picking the item already shown: the list's activation.
    Q_EMIT combo.activated(2);
    EXPECT_EQ(log, (Log{"c", "c"}));
}

TEST(EventRules, UserPickingAnotherItemFiresOneClick) {
    // The user's pick changes the index and then activates the item: one
    // change of ListIndex, so one Click (the arrow keys take the same path as
    // a pick from the list).
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(0);
    Log log;
    ui::onClick(&combo, [&] { log.push_back(combo.currentText().toStdString()); });
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&combo, &down);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(log, (Log{"b"}));

    // Picks from the open list: the item shown (a Click of its own), then another one.
    combo.show();
    // Picks a row the way a user does from the keyboard: open the list, move its current row,
    // press Return in the view. Changing the view's row alone does not yet change the combo's
    // index.
    const auto pick = [&](int row) {
        combo.showPopup();
        QAbstractItemView* view = combo.view();
        view->setCurrentIndex(view->model()->index(row, 0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
    };
    // Row 1 is already shown, so this pick logs the second "b" through activation alone. The next
    // one both changes the index and activates, yet must log "c" once.
    pick(1);
    pick(2);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(log, (Log{"b", "b", "c"}));
}

TEST(EventRules, FillingAndEmptyingAListIsNoClick) {
    QComboBox combo;
    int clicks = 0;
    ui::onClick(&combo, [&] { ++clicks; });
    combo.addItems({"Laterizio", "Calcestruzzo"});
    // A plain non-editable QComboBox selects its first item when filled from empty. With the
    // handler attached, the index is expected to stay at -1 instead.
    EXPECT_EQ(combo.currentIndex(), -1); // no selection until one is made
    EXPECT_EQ(clicks, 0);
    combo.setCurrentIndex(1);
    EXPECT_EQ(clicks, 1);
    // Clearing drops the index from 1 to -1 without a click, unlike the explicit
    // setCurrentIndex(-1) at the end, which counts.
    combo.clear();
    combo.addItem("Gesso");
    EXPECT_EQ(clicks, 1);
    combo.setCurrentIndex(0); // index 0 after an empty spell is a change
    EXPECT_EQ(clicks, 2);
    combo.setCurrentIndex(-1); // deselected by code: a change
    EXPECT_EQ(clicks, 3);
}

TEST(EventRules, CheckAndOptionButtonsFireOnValueChange) {
    QCheckBox check;
    int checkClicks = 0;
    ui::onClick(&check, [&] { ++checkClicks; });
    check.setChecked(true);
    check.setChecked(true);
    check.setChecked(false);
    EXPECT_EQ(checkClicks, 2);

    QWidget frame;
    ui::ControlArray<QRadioButton> options;
    for (int i = 0; i < 3; ++i)
        options.set(i, new QRadioButton(&frame)); // one frame: one exclusive group
    std::vector<int> clicked;
    ui::onClick(options, [&](int index) { clicked.push_back(index); });
    // Checking one button unchecks its neighbour in the same frame. That unchecking must not be
    // reported: {1, 2, 1} holds just the buttons that became checked.
    options[1]->setChecked(true);
    options[2]->setChecked(true);
    options[2]->setChecked(true);
    options[1]->click();
    EXPECT_EQ(clicked, (std::vector<int>{1, 2, 1}));
}

TEST(EventRules, ArrayHandlerGetsTheIndex) {
    ui::ControlArray<QLineEdit> boxes;
    QLineEdit a, b;
    boxes.set(1, &a);
    boxes.set(2, &b);
    std::vector<int> changed;
    // The handler receives the key given to set(), here 1 or 2, not a position counted from zero.
    // The index is recorded before the nested write, so 1 comes ahead of 2, and the test on index
    // keeps box 2 from writing to itself.
    ui::onChange(boxes, [&](int index) {
        changed.push_back(index);
        if (index == 1)
            boxes[2]->setText("from 1"); // nested write into a sibling
    });
    a.setText("x");
    EXPECT_EQ(changed, (std::vector<int>{1, 2}));
}

TEST(EventRules, ListAndTabClicks) {
    QListWidget list;
    list.addItems({"uno", "due"});
    int listClicks = 0;
    ui::onClick(&list, [&] { ++listClicks; });
    list.setCurrentRow(1);
    list.setCurrentRow(1);
    EXPECT_EQ(listClicks, 1);

    QTabWidget tabs;
    tabs.addTab(new QWidget, "A");
    tabs.addTab(new QWidget, "B");
    tabs.addTab(new QWidget, "C");
    std::vector<int> previous;
    // The tab handler is given the index being left, not the new one. From the initial tab 0,
    // moving to 2 reports 0, moving to 1 reports 2, and selecting 1 again reports nothing.
    ui::onClick(&tabs, [&](int before) { previous.push_back(before); });
    tabs.setCurrentIndex(2);
    tabs.setCurrentIndex(1);
    tabs.setCurrentIndex(1);
    EXPECT_EQ(previous, (std::vector<int>{0, 2}));
}

TEST(EventRules, FocusHandlers) {
    QLineEdit box;
    Log log;
    ui::onGotFocus(&box, [&] { log.push_back("GotFocus"); });
    ui::onLostFocus(&box, [&] { log.push_back("LostFocus"); });
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &in);
    // Losing focus to a popup, such as the box's own context menu, is not a LostFocus. The log
    // therefore has one entry for the two FocusOut events.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&box, &popup);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&box, &out);
    EXPECT_EQ(log, (Log{"GotFocus", "LostFocus"}));
}

} // namespace
