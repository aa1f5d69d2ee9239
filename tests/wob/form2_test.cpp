// The graph and results window: how it is closed, the scale it draws.
#include "fixture.h"
#include "form1_page.h"

#include "tests/support/fake_export_services.h"
#include "wob/form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace wob;

namespace {

// An airborne measurement calculated (press 5) and its graph window opened (press 7).
void calcolaEApriGrafico(wobtest::Form1Page& page) {
    page.typeSourceColumn(QStringLiteral("100"));
    page.typeReceivingColumn(QStringLiteral("50"));
    page.typeReverberationColumn(QStringLiteral("1"));
    page.typeArea(QStringLiteral("8"));
    page.typeVolume(QStringLiteral("50"));
    page.ignoreBackground(true);
    page.press(5);
    page.press(7);
}

} // namespace

// Fault mended: the results window stayed open on Esc.
TEST(WobGraphWindow, ClosesWithEsc) {
    wobtest::Cartelle dirs;
    ASSERT_TRUE(dirs.pronte()) << "built data folder missing";
    ui::ScopedMsgResponder boxes;
    Form1 form;
    wobtest::Form1Page page(form);
    calcolaEApriGrafico(page);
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

// The graph's scale follows the check box as clicked: fitted to the values, or fixed at 10..80 dB
// in steps of 10; the choice stays when the window is opened again.
TEST(WobGraphWindow, ScaleFollowsTheAutoscaleBox) {
    wobtest::Cartelle dirs;
    ASSERT_TRUE(dirs.pronte()) << "built data folder missing";
    ui::ScopedMsgResponder boxes;
    Form1 form;
    wobtest::Form1Page page(form);
    calcolaEApriGrafico(page);
    Form2* g = form.form2();
    ASSERT_TRUE(g);
    auto etichette = [g] {
        QStringList t;
        for (int k = 0; k < 8; ++k)
            t << g->controllo<QLabel>(ui::nomeControllo("Label16", k))->text();
        return t;
    };
    const QStringList fissa = {"10", "20", "30", "40", "50", "60", "70", "80"};
    auto* box = g->controllo<QCheckBox>(QStringLiteral("Check1"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_NE(etichette(), fissa);
    box->click();
    EXPECT_FALSE(form.stato().ScalaAutomatica);
    EXPECT_EQ(etichette(), fissa);
    g->close();
    page.press(7);
    EXPECT_EQ(etichette(), fissa);
    box->click();
    EXPECT_TRUE(form.stato().ScalaAutomatica);
    EXPECT_NE(etichette(), fissa);
}
