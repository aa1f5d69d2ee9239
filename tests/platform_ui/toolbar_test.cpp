/*
 * Exercises a wrapper that numbers a QToolBar's entries from 1, separators included, and hands
 * that number to a click handler. The second test covers groups of exclusive buttons and the
 * difference between a press made by code and one made by the user.
 */
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

TEST(Toolbar, OneBasedIndexesSeparatorsIncluded) {
    QToolBar bar;
    ui::ToolbarButtons buttons(&bar);
    EXPECT_EQ(buttons.add("nuovo", {}, "Nuovo"), 1);
    EXPECT_EQ(buttons.addSeparator(), 2);
    EXPECT_EQ(buttons.add("calcola", {}, "Calcola"), 3);
    EXPECT_EQ(buttons.count(), 3);
    EXPECT_EQ(buttons.indexOf("calcola"), 3);
    EXPECT_EQ(buttons.indexOf(buttons.button(1)), 1);
    EXPECT_EQ(buttons.style(2), ui::ButtonStyle::Separator);
    EXPECT_THROW((void)buttons.button(0), std::out_of_range);
    EXPECT_THROW((void)buttons.button(4), std::out_of_range);

    std::vector<int> clicked;
    buttons.onButtonClick([&](int index) { clicked.push_back(index); });
    // trigger() acts as the user's click; the handler gets 3 for "calcola" because the separator
    // holds index 2.
    buttons.button(3)->trigger();
    buttons.button(1)->trigger();
    EXPECT_EQ(clicked, (std::vector<int>{3, 1}));
}

TEST(Toolbar, AdjacentGroupButtonsAreExclusiveAndCodeDoesNotClick) {
    QToolBar bar;
    ui::ToolbarButtons buttons(&bar);
    buttons.add("amb", {}, "Ambienti", ui::ButtonStyle::ButtonGroup);
    buttons.add("fac", {}, "Facciata", ui::ButtonStyle::ButtonGroup);
    buttons.add("cal", {}, "Calpestio", ui::ButtonStyle::ButtonGroup);
    buttons.addSeparator();
    buttons.add("a", {}, "A", ui::ButtonStyle::ButtonGroup); // a new group after the separator
    int clicks = 0;
    buttons.onButtonClick([&](int) { ++clicks; });

    buttons.setPressed(1, true);
    // The separator took index 4, so the lone button of the second group is 5.
    buttons.setPressed(5, true);
    EXPECT_EQ(clicks, 0);
    buttons.button(2)->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(buttons.pressed(1));
    EXPECT_TRUE(buttons.pressed(2));
    EXPECT_TRUE(buttons.pressed(5)); // other group untouched
    // A press from code also releases the rest of its group, here button 2.
    buttons.setPressed(3, true);
    EXPECT_FALSE(buttons.pressed(2));
}

} // namespace
