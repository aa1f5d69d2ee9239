// The graph and results window: how it is closed.
#include "fixture.h"
#include "form1_page.h"

#include "tests/support/fake_export_services.h"
#include "wob/form2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace wob;

// Fault mended: the results window stayed open on Esc.
TEST(WobGraphWindow, ClosesWithEsc) {
    wobtest::Cartelle dirs;
    ASSERT_TRUE(dirs.pronte()) << "built data folder missing";
    ui::ScopedMsgResponder boxes;
    Form1 form;
    wobtest::Form1Page page(form);
    page.typeSourceColumn(QStringLiteral("100"));
    page.typeReceivingColumn(QStringLiteral("50"));
    page.typeReverberationColumn(QStringLiteral("1"));
    page.typeArea(QStringLiteral("8"));
    page.typeVolume(QStringLiteral("50"));
    page.ignoreBackground(true);
    page.press(5);
    page.press(7);
    Form2* g = form.form2();
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->isVisible());
    // Another key leaves it open; Esc, from the window or from a box inside it, closes it.
    QKeyEvent altro(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(g, &altro);
    EXPECT_TRUE(g->isVisible());
    auto* casella = g->findChild<QLineEdit*>();
    ASSERT_TRUE(casella);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(casella, &esc);
    EXPECT_FALSE(g->isVisible());
    page.press(7);
    ASSERT_TRUE(g->isVisible());
    QKeyEvent ancora(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(g, &ancora);
    EXPECT_FALSE(g->isVisible());
}
