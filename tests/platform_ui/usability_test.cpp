// What keeps a window usable at any size and from the keyboard: scroll areas
// below the design size, mnemonics on every menu, the preview's zoom.
#include "platform/ui/mnemonics.h"
#include "platform/ui/pageview.h"
#include "platform/ui/scroll.h"
#include "platform/ui/tab_order.h"
#include "tests/support/usability.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(Mnemonics, EachCaptionGetsALetterUniqueInItsList) {
    struct Case {
        QStringList in, out;
    };
    const Case cases[] = {
        // First letters of words first, then any letter.
        {{"File", "Database", "Geometria", "Calcolo", "Help"},
         {"&File", "&Database", "&Geometria", "&Calcolo", "&Help"}},
        {{"Salva progetto", "Salva calcolo", "Stampa"}, {"&Salva progetto", "Salva &calcolo", "S&tampa"}},
        // A caption that brings its own keeps it; a clash is moved.
        {{"E&sci", "Salva"}, {"E&sci", "S&alva"}},
        {{"&Apri", "&Anteprima"}, {"&Apri", "A&nteprima"}},
        // A literal ampersand is no mnemonic and stays.
        {{"R&&D", "Rete"}, {"&R&&D", "R&ete"}},
        // Accented letters and digits count as letters.
        {{"Èsporta", "1/3 ottava"}, {"&Èsporta", "&1/3 ottava"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::withMnemonics(c.in), c.out) << c.in.join(u'|').toStdString();
    EXPECT_EQ(ui::mnemonicOf(QStringLiteral("S&tampa")), u'T');
    EXPECT_TRUE(ui::mnemonicOf(QStringLiteral("R&&D")).isNull());
}

using usability::expectMnemonics;

TEST(Mnemonics, KeptOnAMenuBarAsItsTextsChange) {
    QMainWindow w;
    QMenu* file = w.menuBar()->addMenu(QStringLiteral("File"));
    QAction* apri = file->addAction(QStringLiteral("Apri"));
    QAction* anteprima = file->addAction(QStringLiteral("Anteprima"));
    ui::keepMnemonics(w.menuBar());
    expectMnemonics(w.menuBar(), {});
    EXPECT_EQ(apri->text(), QStringLiteral("&Apri"));
    // Added later, and a submenu with its own items.
    QMenu* sub = file->addMenu(QStringLiteral("Esporta"));
    sub->addAction(QStringLiteral("Word"));
    sub->addAction(QStringLiteral("Excel"));
    w.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("Tutorial"));
    expectMnemonics(w.menuBar(), {});
    // Another language's texts.
    apri->setText(QStringLiteral("Open"));
    anteprima->setText(QStringLiteral("Print preview"));
    file->setTitle(QStringLiteral("File"));
    expectMnemonics(w.menuBar(), {});
    EXPECT_EQ(anteprima->text(), QStringLiteral("&Print preview"));
}

TEST(ScrollArea, AWindowBelowItsDesignScrollsAndOpensAtIt) {
    QMainWindow w;
    auto* content = new QWidget;
    content->setFixedSize(1141, 689);
    auto* last = new QPushButton(QStringLiteral("Ok"), content);
    last->setGeometry(1060, 640, 75, 25);
    QScrollArea* area = ui::setScrolledCentralWidget(&w, content);
    // Asks for the design size, so the window opens at it where the screen allows.
    EXPECT_GE(area->sizeHint().width(), 1141);
    EXPECT_GE(area->sizeHint().height(), 689);
    // Smaller: both scroll bars, and the far corner can be brought into view.
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    area->ensureWidgetVisible(last);
    const QPoint seen = last->mapTo(area->viewport(), QPoint(last->width(), last->height()));
    EXPECT_TRUE(area->viewport()->rect().contains(seen - QPoint(1, 1)));
}

TEST(ScrollArea, PlacedControlsMoveOntoAScrolledPage) {
    QWidget w;
    auto* a = new QLabel(QStringLiteral("a"), &w);
    a->setGeometry(10, 20, 50, 20);
    auto* hidden = new QLabel(QStringLiteral("hidden"), &w);
    hidden->hide();
    auto* far = new QPushButton(QStringLiteral("far"), &w);
    far->setGeometry(700, 500, 60, 25);
    QWidget* page = ui::scrollPlacedControls(&w, QSize(800, 560));
    EXPECT_EQ(a->parentWidget(), page);
    EXPECT_EQ(a->geometry(), QRect(10, 20, 50, 20));
    EXPECT_EQ(far->parentWidget(), page);
    w.resize(400, 300);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(hidden->isHidden());
    auto* area = w.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    area->ensureWidgetVisible(far);
    EXPECT_TRUE(area->viewport()->rect().contains(far->mapTo(area->viewport(), far->rect().bottomRight())));
    // Larger than the design: the page takes the room.
    w.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_GE(page->width(), 1000 - 2);
}

// The window's shortcut for `keys`, as the key press would run it.
void pressShortcut(QWidget* window, const QKeySequence& keys) {
    for (QShortcut* s : window->findChildren<QShortcut*>())
        if (s->key() == keys) {
            Q_EMIT s->activated();
            return;
        }
    ADD_FAILURE() << keys.toString().toStdString() << " has no shortcut";
}

TEST(PageView, TheScaleFollowsTheWindowAndTheZoomCommands) {
    QWidget w;
    auto* view = new ui::PageView(&w);
    QWidget* controls = view->makeControls(&w);
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(controls);
    layout->addWidget(view, 1);
    QImage page(1444, 2052, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    view->setPage(page);
    w.resize(400, 560);
    w.show();
    QApplication::processEvents();
    // Whole page at first, inside the view.
    EXPECT_EQ(view->fit(), ui::PageView::Fit::Page);
    const double small = view->zoom();
    EXPECT_LE(view->shownSize().height(), view->viewport()->height());
    EXPECT_LE(view->shownSize().width(), view->viewport()->width());
    // A larger window shows a larger page.
    w.resize(800, 1100);
    QApplication::processEvents();
    EXPECT_GT(view->zoom(), small * 1.8);
    // Page width: the sheet spans the view's width, and scrolls down.
    controls->findChild<QToolButton*>(QStringLiteral("fitWidth"))->click();
    EXPECT_EQ(view->fit(), ui::PageView::Fit::Width);
    EXPECT_GE(view->shownSize().width(), view->viewport()->width() - 40);
    // Zoom in and out by buttons and keys; a chosen zoom stays when the window changes.
    const double width = view->zoom();
    controls->findChild<QToolButton*>(QStringLiteral("zoomIn"))->click();
    EXPECT_NEAR(view->zoom(), width * 1.25, 1e-9);
    pressShortcut(&w, QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_NEAR(view->zoom(), width, 1e-9);
    w.resize(600, 700);
    QApplication::processEvents();
    EXPECT_NEAR(view->zoom(), width, 1e-9);
    pressShortcut(&w, QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(view->fit(), ui::PageView::Fit::Page);
    EXPECT_LE(view->shownSize().height(), view->viewport()->height());
}

} // namespace

namespace {

TEST(TabOrder, DialogTabsInScreenOrderWhateverTheOrderOfMaking) {
    ui::ordinaTabDeiDialoghi();
    // Made bottom up and right to left; labels sit a little lower than the boxes beside them.
    QDialog d;
    d.resize(400, 300);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setGeometry(300, 250, 80, 30);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), &d);
    annulla->setGeometry(200, 250, 80, 30);
    auto* lista = new QListWidget(&d);
    lista->setGeometry(10, 100, 150, 120); // tall, beside two rows
    auto* altezza = new QLineEdit(&d);
    altezza->setGeometry(250, 150, 100, 24);
    auto* larghezza = new QLineEdit(&d);
    larghezza->setGeometry(250, 100, 100, 24);
    auto* nome = new QLineEdit(&d);
    nome->setGeometry(120, 12, 200, 24);
    auto* etichetta = new QLabel(QStringLiteral("Nome"), &d);
    etichetta->setGeometry(10, 16, 100, 20);
    auto* scelta = new QComboBox(&d);
    scelta->setEditable(true); // its own edit box is no stop of its own
    scelta->setGeometry(330, 14, 60, 24);
    const std::vector<QWidget*> atteso{nome, scelta, lista, larghezza, altezza, annulla, ok};
    EXPECT_EQ(ui::ordineSchermo(&d), atteso);
    usability::expectTabInScreenOrder(&d, QStringLiteral("sample"));
    // Tab from the name box walks the same way, and round to the start.
    nome->setFocus();
    std::vector<QWidget*> visti{nome};
    for (std::size_t i = 1; i <= atteso.size(); ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        visti.push_back(QApplication::focusWidget());
    }
    std::vector<QWidget*> giro = atteso;
    giro.push_back(nome);
    EXPECT_EQ(visti, giro);
    // A control moved while the dialog is open takes its new place at the next Tab.
    ok->move(10, 60);
    nome->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(nome, &tab);
    QApplication::sendEvent(QApplication::focusWidget(), &tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
}

// A window opens at the size its content asks for where the screen has the room, and at the
// screen's free area, less the title bar and frame, where it has not.
TEST(ScrollArea, OpensAtItsContentsSizeWhereTheScreenAllows) {
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("File"));
    auto* content = new QWidget;
    content->setFixedSize(1141, 689);
    ui::setScrolledCentralWidget(&w, content);
    const QSize grande = ui::openingSize(&w, QSize(1920, 1080));
    EXPECT_GE(grande.width(), 1141);
    EXPECT_GE(grande.height(), 689 + w.menuBar()->sizeHint().height());
    const QSize piccolo = ui::openingSize(&w, QSize(1024, 768));
    EXPECT_LE(piccolo.width(), 1024 - 16);
    EXPECT_LE(piccolo.height(), 768 - 40);
    EXPECT_GE(piccolo.width(), 1000);
    EXPECT_GE(piccolo.height(), 689); // the height fits: only the width scrolls
}

// A dialog laid out in columns of fields, frame by frame: Tab runs down each column before the
// next, and through a frame before the next; the Tab walk check sees a zig-zag as a fault.
TEST(TabOrder, ColumnsOfFieldsTabDownEachColumn) {
    ui::ordinaTabDeiDialoghi();
    QDialog d;
    d.resize(420, 320);
    auto cornice = [&d](int x, int y) {
        auto* f = new QFrame(&d);
        f->setGeometry(x, y, 200, 140);
        return f;
    };
    auto casella = [](QWidget* f, int x, int y) {
        auto* e = new QLineEdit(f);
        e->setGeometry(x, y, 80, 22);
        return e;
    };
    QFrame* sinistraAlta = cornice(5, 5);
    QFrame* sinistraBassa = cornice(5, 150);
    QFrame* destra = cornice(215, 5);
    // The right frame holds two columns whose rows line up with the left frame's.
    std::vector<QWidget*> atteso;
    atteso.reserve(12);
    for (int r = 0; r < 3; ++r)
        atteso.push_back(casella(sinistraAlta, 10, 10 + 40 * r));
    for (int r = 0; r < 2; ++r)
        atteso.push_back(casella(sinistraBassa, 10, 10 + 40 * r));
    std::vector<QWidget*> seconda;
    for (int r = 0; r < 3; ++r) {
        atteso.push_back(casella(destra, 10, 10 + 40 * r));
        seconda.push_back(casella(destra, 110, 10 + 40 * r));
    }
    atteso.insert(atteso.end(), seconda.begin(), seconda.end());
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setGeometry(330, 280, 80, 30);
    atteso.push_back(ok);
    EXPECT_NE(ui::ordineSchermo(&d), atteso); // rows across the window, by default
    ui::ordinaTabPerColonne(&d);
    EXPECT_EQ(ui::ordineSchermo(&d), atteso);
    usability::expectTabDownColumns(&d, QStringLiteral("columns"));
}

} // namespace
