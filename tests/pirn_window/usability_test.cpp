// The main window of Pirn at a small and a large screen's size, its menus from
// the keyboard in both languages, and the wheel over the 3D view.
#include "pirn/view3d/picture3d.h"
#include "pirn/window/form11.h"
#include "pirn/window/torbin.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/tab_order.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/support/fake_torbin_services.h"
#include "tests/support/usability.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace pirn::window;

// Drives a real TORBIN through the shared usability checks and through synthetic Qt events. The
// window tests call app() first, because Qt widgets need a running application, and declare
// Cartelle and the message responder before the window, so that both outlive it. Form_Load then
// comes before any check of menus, layout or dialogs. The wheel rule is tested first on a bare
// Vista3d, with no window, and then through event delivery to the widget.
TEST(Usabilita, MainWindowScrollsBelowItsDesign) {
    app();
    Cartelle cartelle;
    ui::ScopedMsgResponder risposte;
    TORBIN w;
    w.Form_Load();
    usability::expectReachableAt(&w, QSize(800, 600), QStringLiteral("pirn_main_800x600.png"));
    usability::expectReachableAt(&w, QSize(1920, 1080), QStringLiteral("pirn_main_1920x1080.png"));
}

TEST(Usabilita, EveryMenuHasAMnemonicInBothLanguages) {
    app();
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(lingua.toStdString());
        // Built anew on each pass and before the window, so that Form_Load starts with this pass's
        // language.
        Cartelle cartelle(true, lingua);
        ui::ScopedMsgResponder risposte;
        TORBIN w;
        w.Form_Load();
        EXPECT_TRUE(w.messaggiCaricati);
        usability::expectMnemonics(w.menuBar());
        // Comparing with Qt's standard keys rather than literal ones lets the expected shortcut
        // follow the platform's own binding.
        EXPECT_EQ(w.comando(QStringLiteral("Apri_progetto"))->shortcut(), QKeySequence(QKeySequence::Open));
        EXPECT_EQ(w.comando(QStringLiteral("Salva_progetto"))->shortcut(), QKeySequence(QKeySequence::Save));
        EXPECT_EQ(w.comando(QStringLiteral("Stampa"))->shortcut(), QKeySequence(QKeySequence::Print));
        EXPECT_EQ(w.comando(QStringLiteral("tutorial"))->shortcut(),
                  QKeySequence(QKeySequence::HelpContents));
        if (lingua == QStringLiteral("English"))
            usability::expectReachableAt(&w, QSize(800, 600), QStringLiteral("pirn_main_en_800x600.png"));
    }
}

TEST(Usabilita, WheelDolliesThe3dView) {
    pirn::Vista3d v;
    v.OrbitRadius = 200;
    v.DollySpeed = 1;
    // At DollySpeed 1 a notch is worth 10 units of radius: 200 - 10 = 190, then three notches back
    // give 190 + 30 = 220. A hundred notches would give -780, so the radius stops at 0.
    pirn::Rotella3d(v, 1); // a notch away from the user: closer
    EXPECT_FLOAT_EQ(v.OrbitRadius, 190);
    pirn::Rotella3d(v, -3);
    EXPECT_FLOAT_EQ(v.OrbitRadius, 220);
    pirn::Rotella3d(v, 100); // never past the centre
    EXPECT_FLOAT_EQ(v.OrbitRadius, 0);

    app();
    Cartelle cartelle;
    ui::ScopedMsgResponder risposte;
    TORBIN w;
    w.Form_Load();
    w.show();
    QApplication::processEvents();
    pirn::Picture3d* vista = w.controllo<::pirn::Picture3d>(QStringLiteral("Picture3d"));
    const float prima = vista->vista().OrbitRadius;
    const QPointF dove(20, 20);
    // Qt counts 120 to a wheel notch, so an angle delta of 240 is two notches forward and the
    // radius must fall by 2 x 10 = 20.
    QWheelEvent rotella(dove, vista->mapToGlobal(dove), QPoint(), QPoint(0, 240), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vista, &rotella);
    EXPECT_FLOAT_EQ(vista->vista().OrbitRadius, prima - 20);
}

// Tab walks the dimension dialogs and the project properties of each mode in screen order.
TEST(Usabilita, TabMovesThroughTheDialogsInScreenOrder) {
    app();
    ui::ordinaTabDeiDialoghi(); // as the program's start does
    Cartelle cartelle;
    ui::ScopedMsgResponder risposte;
    FakeTorbinServices* fake = nullptr;
    const auto finestra = makeTorbin(fake);
    TORBIN& w = *finestra;
    int aperti = 0;
    // The handlers must be in place before the toolbar and menu calls below, since the tab order
    // is checked inside them, while each dialog is at hand.
    fake->onModal = [&aperti](QDialog& d) {
        ++aperti;
        usability::expectTabInScreenOrder(&d, QString::fromLatin1(d.metaObject()->className()));
    };
    fake->onForm11 = [&aperti](Form11& f) {
        ++aperti;
        usability::expectTabInScreenOrder(&f, QStringLiteral("Form11"));
        return false;
    };
    fake->onArrangement = [] { return 0; };
    fake->onProjectFile = [&cartelle](bool) {
        return QDir(cartelle.dati()).filePath(QStringLiteral("progetto.pirn"));
    };
    w.Form_Load();
    for (int modo : {BtnAmbienti, BtnCalpestio, BtnFacciata}) {
        w.Toolbar1_ButtonClick(modo);
        w.ModificaDimensioni();
        w.Info_Progetto_Click();
    }
    // Without this count the test would pass even if no dialog had opened, as the checks run only
    // inside the handlers.
    EXPECT_GE(aperti, 3);
}
