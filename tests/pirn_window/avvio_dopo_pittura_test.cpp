// Pirn's start leaves the new calculation's grid and drawing until its window is
// painted: once up, the window is the one the whole start makes, texts, grid,
// drawing and commands alike.

#include "pirn/window/torbin.h"
#include "platform/ui/canvas.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/support/fake_torbin_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace pirn::window;

namespace {

QString tabella(const QTableWidget& t) {
    QString s = QStringLiteral("%1x%2:").arg(t.rowCount()).arg(t.columnCount());
    for (int c = 0; c < t.columnCount(); ++c) {
        const QTableWidgetItem* h = t.horizontalHeaderItem(c);
        s += (h ? h->text() : QString()) + u'/' + QString::number(t.columnWidth(c)) + u';';
    }
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c)
            s += (t.item(r, c) ? t.item(r, c)->text() : QString()) + u'|';
    return s;
}

// What each control of the window shows, one line per control, in the order they were made.
QStringList stato(const TORBIN& w) {
    QStringList righe{w.windowTitle()};
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        QString riga = QString::fromLatin1(c->metaObject()->className()) + u' ' + c->objectName() + u' ' +
                       (c->isVisibleTo(&w) ? u'v' : u'h') + (c->isEnabled() ? u'e' : u'd') + u' ' +
                       QString::number(c->width()) + u'x' + QString::number(c->height()) + u' ';
        if (const auto* combo = qobject_cast<const QComboBox*>(c))
            riga += combo->currentText();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(c))
            riga += edit->text();
        else if (const auto* label = qobject_cast<const QLabel*>(c))
            riga += label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(c))
            riga += button->text() + (button->isChecked() ? u'x' : u'-');
        else if (const auto* griglia = qobject_cast<const QTableWidget*>(c))
            riga += tabella(*griglia);
        else if (const auto* albero = qobject_cast<const QTreeWidget*>(c))
            riga += QString::number(albero->topLevelItemCount());
        righe << riga;
    }
    for (const QAction* a : w.findChildren<QAction*>())
        righe << a->text() + u' ' + (a->isEnabled() ? u'e' : u'd') + (a->isVisible() ? u'v' : u'h');
    return righe;
}

class AvvioDopoLaPittura : public ::testing::Test {
protected:
    void SetUp() override { app(); }
    std::unique_ptr<TORBIN> finestra() { return makeTorbin(fake); }
    Cartelle cartelle;
    FakeTorbinServices* fake = nullptr;
};

} // namespace

TEST_F(AvvioDopoLaPittura, OnceUpTheWindowIsTheOneTheWholeStartMakes) {
    auto intera = finestra();
    intera->Form_Load();
    intera->show();
    QApplication::processEvents();
    const QStringList attesa = stato(*intera);
    const QImage disegnoAtteso = intera->controllo<ui::Canvas>(QStringLiteral("Disegno1"))->renderImage();
    intera.reset();

    auto w = finestra();
    w->Form_LoadDopoLaPittura();
    const QString grigliaPrima = tabella(*w->controllo<QTableWidget>(QStringLiteral("Grid1")));
    w->show();
    QApplication::processEvents();
    QApplication::processEvents();
    // Left for after the paint: before it the grid was not yet the new calculation's.
    EXPECT_NE(grigliaPrima, tabella(*w->controllo<QTableWidget>(QStringLiteral("Grid1"))));
    const QStringList ottenuta = stato(*w);
    ASSERT_EQ(ottenuta.size(), attesa.size());
    for (qsizetype i = 0; i < attesa.size(); ++i)
        EXPECT_EQ(ottenuta[i].toStdString(), attesa[i].toStdString()) << i;
    EXPECT_EQ(w->controllo<ui::Canvas>(QStringLiteral("Disegno1"))->renderImage(), disegnoAtteso);
    EXPECT_TRUE(w->messaggiCaricati);
}

// A window never shown keeps its work for later: nothing runs, nothing fails.
TEST_F(AvvioDopoLaPittura, AWindowClosedBeforeItsPaintRunsNothing) {
    auto w = finestra();
    w->Form_LoadDopoLaPittura();
    const QString grigliaPrima = tabella(*w->controllo<QTableWidget>(QStringLiteral("Grid1")));
    QApplication::processEvents();
    EXPECT_EQ(tabella(*w->controllo<QTableWidget>(QStringLiteral("Grid1"))), grigliaPrima);
    w.reset();
    QApplication::processEvents();
}
