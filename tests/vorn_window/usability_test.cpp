// The main window at a small and a large screen's size, its menus from the
// keyboard, and the print preview's zoom.
#include "controllo_per_nome.h"
#include "fixture.h"

#include "tests/support/usability.h"
#include "vorn/window/dialoghi/form12.h"
#include "vorn/window/dialoghi/form8.h"
#include "vorn/window/dialoghi/form_scelta_materiali.h"

#include "platform/ui/tab_order.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

class Usability : public fixture::LoadedForm1 {};

} // namespace

TEST_F(Usability, MainWindowScrollsBelowItsDesignAndShowsAllAboveIt) {
    form->TIPO_PARETE_SINGOLA_Click(0);
    usability::expectReachableAt(form.get(), QSize(800, 600), QStringLiteral("vorn_main_800x600.png"));
    usability::expectReachableAt(form.get(), QSize(1920, 1080), QStringLiteral("vorn_main_1920x1080.png"));
}

TEST_F(Usability, EveryMenuAndItemHasAMnemonicAndTheUsualShortcuts) {
    usability::expectMnemonics(form->menuBar());
    EXPECT_EQ(form->menu.at(QStringLiteral("Apri_Progetto"))->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(form->menu.at(QStringLiteral("Salva_Progetto"))->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(form->menu.at(QStringLiteral("stampa"))->shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(form->menu.at(QStringLiteral("tutorial"))->shortcut(),
              QKeySequence(QKeySequence::HelpContents));
    // A type chosen shows more submenus: still one letter each.
    form->TIPO_PARETE_SINGOLA_Click(0);
    usability::expectMnemonics(form->menuBar());
}

// Fault mended: Esc left the preview open. It closes it, pressed on the page.
TEST_F(Usability, EscClosesThePreview) {
    form->TIPO_PARETE_SINGOLA_Click(0);
    // As if calculated: a preview is drawn only of an accepted result.
    form->documentoElemento.risultati().RisultatoCorrente = true;
    form->menu.at(QStringLiteral("Anteprima_stampa"))->trigger();
    QPointer<Form12> w = form->findChild<Form12*>(QStringLiteral("Form12"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(w, nullptr);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(fixture::controlloDi<ui::PageView>(*w, "Picture1"), &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(Usability, PreviewPageFollowsTheWindowAndZooms) {
    form->TIPO_PARETE_SINGOLA_Click(0);
    // Reports are made of an accepted result only: the page of an element as if calculated.
    form->documentoElemento.risultati().RisultatoCorrente = true;
    form->menu.at(QStringLiteral("Anteprima_stampa"))->trigger();
    Form12* w = form->findChild<Form12*>(QStringLiteral("Form12"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    const auto* foglio = fixture::controlloDi<ui::PageView>(*w, "Picture1");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZUMAROpro - Anteprima stampa"));
    // Opens at its content's size on the screen, the whole page in it.
    EXPECT_EQ(foglio->fit(), ui::PageView::Fit::Page);
    EXPECT_LE(foglio->shownSize().height(), foglio->viewport()->height());
    const double zoom = foglio->zoom();
    usability::screenshot(w, QStringLiteral("vorn_anteprima_apertura.png"));
    // A larger window, a larger page.
    w->resize(w->size() * 2);
    QCoreApplication::processEvents();
    EXPECT_GT(foglio->zoom(), zoom * 1.8);
    usability::screenshot(w, QStringLiteral("vorn_anteprima_grande.png"));
    w->findChild<QToolButton*>(QStringLiteral("fitWidth"))->click();
    EXPECT_EQ(foglio->fit(), ui::PageView::Fit::Width);
    w->findChild<QToolButton*>(QStringLiteral("zoomIn"))->click();
    EXPECT_EQ(foglio->fit(), ui::PageView::Fit::Free);
    usability::screenshot(w, QStringLiteral("vorn_anteprima_zoom.png"));
    delete w;
}

TEST_F(Usability, TabMovesThroughTheDialogsInScreenOrder) {
    ui::ordinaTabDeiDialoghi(); // as the program's start does
    Form1& f = *form;
    int modali = 0;
    services->onModal = [&modali](QDialog& d) {
        ++modali;
        usability::expectTabInScreenOrder(&d, QString::fromLatin1(d.metaObject()->className()));
        d.reject();
    };
    f.TIPO_PARETE_SINGOLA_Click(0);
    f.Toolbar1_ButtonClick(15); // the element's dimensions
    EXPECT_EQ(modali, 1);
    usability::expectTabInScreenOrder(f.formSceltaMateriali(), QStringLiteral("FormSceltaMateriali"));
    f.formSceltaMateriali()->hide();
    f.confronta_risultati_Click();
    if (Form8* w = f.form8())
        usability::expectTabInScreenOrder(w, QStringLiteral("Form8"));
}
