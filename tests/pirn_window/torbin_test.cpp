// The main window of Pirn driven as a user would: start-up, modes, methods,
// the save question, a run of the engine, the Delete key; one screenshot per mode.

#include "common/moduletoolbarcolor.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/tabella_lavoro.h"
#include "pirn/window/torbin.h"
#include "platform/dao/dao.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"
#include "righe/pirn.h"
#include "tests/pirn_engine/fixtures.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/pirn_window/pagina_dialoghi.h"
#include "tests/pirn_window/pagina_torbin.h"
#include "tests/support/fake_torbin_services.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include "platform/ui/mnemonics.h"

#include <gtest/gtest.h>

#include <functional>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;
using pirn::engine::StatoCalcolo;

// Drives a real TORBIN window through its buttons, menu entries and grid, and checks the widgets,
// the calculation state and the working database. The fixture builds the window on
// FakeTorbinServices, whose callbacks take the place of saving and of the dialogs, while
// ScopedMsgResponder answers the message boxes and records them. Form_Load comes before the
// commands. A typical test picks mode and method with buttons, fills documento().st by hand,
// presses BtnEsegui and reads back the label, the list and the enabled buttons. Writing to that
// state directly invalidates nothing; a command or AzzeraRisultati does.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

class Finestra : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is made.
        app();
        // Set before the window exists, so that the numbers it writes while loading already have a
        // decimal comma.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        w = makeTorbin(fake);
        // Takes the place of the save: it counts the calls and returns the project's path, or an
        // empty string for a save that did not happen.
        fake->onProjectFile = [this](bool) {
            ++salvataggi;
            return salvaRiesce ? QDir(cartelle.dati()).filePath(QStringLiteral("progetto.pirn")) : QString();
        };
        // Reads the member when the window asks, so a test can change the answer between two
        // commands.
        fake->onArrangement = [this] { return disposizione; };
        w->Form_Load();
        w->resize(w->sizeHint());
    }
    void TearDown() override {
        // The window goes first, while the locale it was built under is still the default.
        w.reset();
        QLocale::setDefault(QLocale::c());
    }
    QAction* voce(const char* n) const { return w->comando(QString::fromLatin1(n)); }
    QAction* pulsante(int i) const { return w->pulsante(i); }
    QString intestazione(int c) const { return pagina().intestazione(c); }
    // Shows the window and lets pending events run, so that layout and painting are done before
    // the picture is taken. The file is for people to look at: the test checks that it was
    // written, not what it shows.
    void screenshot(const QString& nome) {
        w->show();
        QApplication::processEvents();
        const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(QDir(dir).filePath(nome)));
    }
    // Puts the worked example of the engine into the state (mode kept).
    void esempio() {
        // The worked example brings a mode of its own, so the one chosen with the buttons is put
        // back. The whole state is replaced: changes a test makes to it must come after this call.
        const Modo modo = w->stato().ModoCalcolo;
        w->documento().st = fixtures::dueAmbienti();
        w->documento().st.ModoCalcolo = modo;
        // Counts as saved, so that the next command does not open the save question.
        w->documento().st.ProgettoSalvato = true;
    }

    // Built with the fixture, hence before SetUp makes the window that works on these folders.
    Cartelle cartelle;
    PaginaTorbin pagina() const { return PaginaTorbin(*w); }
    FakeTorbinServices* fake = nullptr;
    std::unique_ptr<TORBIN> w;
    int salvataggi = 0;
    // False by default: a test in which saving should succeed has to say so.
    bool salvaRiesce = false;
    int disposizione = 0;
};

} // namespace

TEST_F(Finestra, StartUpShowsTheBetweenRoomsGridWithItsTexts) {
    EXPECT_TRUE(w->messaggiCaricati);
    EXPECT_EQ(w->windowTitle(), "ZUMAROpro - Calcolo previsionale edifici - Nuovo");
    EXPECT_EQ(w->stato().ModoCalcolo, Modo::Ambienti);
    EXPECT_TRUE(w->stato().ProgettoSalvato);
    // The sizes are asserted because the checks below read cells and headings by position.
    ASSERT_EQ(pagina().colonne(), 6);
    ASSERT_EQ(pagina().righe(), 5);
    EXPECT_EQ(intestazione(0), "Elemento");
    EXPECT_EQ(intestazione(1), "Emittente - Struttura di base");
    EXPECT_EQ(intestazione(5), "Ricevente - Strati addizionali");
    EXPECT_EQ(pagina().cella(0, 0), "D");
    // The separating element has no junction, so its cell is empty, while a flanking element
    // starts with type 1.
    EXPECT_EQ(pagina().cella(0, 3), "");
    EXPECT_EQ(pagina().cella(1, 3), "1");
    // The design's width, less the pixels a head wider than its own column takes from it.
    EXPECT_NEAR(w->controllo<QTableWidget>(QStringLiteral("Grid1"))->columnWidth(1), ui::twipsToPixels(3850),
                3);
    // Texts: the tooltip of a button copies its menu entry; button 4 has its own row.
    EXPECT_EQ(ui::plainCaption(voce("Nuovo")->text()), "Nuovo");
    EXPECT_EQ(pulsante(BtnAmbienti)->toolTip(), ui::plainCaption(voce("iso_amb")->text()));
    EXPECT_EQ(pulsante(BtnExcel)->toolTip(), "Esporta risultati in formato Microsoft Excel");
    EXPECT_EQ(ui::plainCaption(w->titoloMenu("File")->title()), "File");
    // The current method is ticked and disabled at once, so it cannot be chosen a second time.
    EXPECT_TRUE(voce("Mod_semp")->isChecked());
    EXPECT_FALSE(voce("Mod_semp")->isEnabled());
    // Nothing has been calculated, so there is nothing to export or display.
    for (const char* n :
         {"Esporte_Excel", "mnuFileEsportaWord", "mnuFileEsportaRisultati", "Visualizza_risultati"})
        EXPECT_FALSE(voce(n)->isEnabled()) << n;
    for (int b : {BtnExcel, BtnWord, BtnFormaFacciata, BtnRisultati})
        EXPECT_FALSE(pulsante(b)->isEnabled()) << b;
    EXPECT_EQ(pagina().valoreRichiesto(), ">= 50 dB");
    EXPECT_EQ(pagina().categoria(), "Categoria A: edifici adibiti a residenza o assimilabili");
    EXPECT_EQ(w->stato().InfoRelazione[0][2], "Progettista");
    // The number of works expected in each of the six categories. Below, each work must have a
    // name and none may be selected at the start.
    const std::array<std::size_t, 6> lavori = {5, 7, 5, 11, 3, 2};
    for (int c = 0; c < 6; ++c) {
        EXPECT_FALSE(w->stato().CategorieInterventi[c].Titolo.empty());
        ASSERT_EQ(w->stato().CategorieInterventi[c].Interventi.size(), lavori[c]);
        for (const auto& i : w->stato().CategorieInterventi[c].Interventi)
            EXPECT_FALSE(i.Nome.empty() || i.Selezionato);
    }
    EXPECT_EQ(w->stato().TabellaGiunti[0].Descrizione, "Giunto rigido a croce");
    // The toolbar and the menu bar wear their patterns; the drop-down menus keep the system's.
    EXPECT_FALSE(ModuleToolbarColor::PennelloCorrente(w->findChild<QToolBar*>()).textureImage().isNull());
    EXPECT_FALSE(w->menuBar()->palette().brush(QPalette::Window).textureImage().isNull());
    EXPECT_TRUE(w->titoloMenu("File")->palette().brush(QPalette::Window).textureImage().isNull());
    screenshot(QStringLiteral("pirn_amb.png"));
}

// Does not use the fixture, whose SetUp already loads the window with its messages: here the
// message table has to be missing and the responder in place before Form_Load.
TEST(FinestraSenzaMessaggi, OneErrorBoxThenTheDesignTexts) {
    app();
    Cartelle cartelle(false);
    // Has to exist before Form_Load, which opens the error box.
    ui::ScopedMsgResponder risposte;
    TORBIN w;
    w.Form_Load();
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, QString::fromLatin1(dao::kMissingMessagesText));
    EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Critical);
    EXPECT_FALSE(w.messaggiCaricati);
    EXPECT_EQ(ui::plainCaption(w.comando("Nuovo")->text()), "Nuovo");
    EXPECT_EQ(PaginaTorbin(w).titoloVistaPianta(), "Vista in pianta");
    // A run without the message table does nothing, and the close box asks nothing.
    w.Toolbar1_ButtonClick(BtnEsegui);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(risposte.requests().size(), 1u);
}

// Goes through the three modes in one window, so what a mode shows or hides must also be undone by
// the next one.
TEST_F(Finestra, ModeSwitchShowsTheTableAndPanelsOfTheMode) {
    w->Toolbar1_ButtonClick(BtnFacciata);
    EXPECT_EQ(w->stato().ModoCalcolo, Modo::Facciata);
    ASSERT_EQ(pagina().colonne(), 5);
    EXPECT_EQ(pagina().righe(), 5);
    EXPECT_EQ(intestazione(4), "Rwi");
    EXPECT_EQ(w->controllo<QTableWidget>(QStringLiteral("Grid1"))->columnWidth(2), ui::twipsToPixels(5395));
    EXPECT_EQ(pagina().cella(1, 0), "f1");
    EXPECT_TRUE(pagina().pannelloFacciata());
    EXPECT_FALSE(pagina().vistaLaterale());
    EXPECT_EQ(pagina().larghezzaFacciata(), "4");
    EXPECT_EQ(pagina().altezzaFacciata(), "2,7");
    EXPECT_EQ(pagina().profonditaAmbiente(), "5");
    // Width 4, height 2.7 and depth 5 give 54.
    EXPECT_EQ(pagina().volumeAmbiente(), "54,00");
    EXPECT_EQ(pagina().normaDelModo(), "(secondo EN 12354-3)");
    EXPECT_EQ(pagina().valoreRichiesto(), ">= 40 dB");
    EXPECT_TRUE(pulsante(BtnFormaFacciata)->isEnabled());
    EXPECT_TRUE(voce("Forma_della_facciata")->isEnabled());
    // The same junction type 1 has another description here than between rooms, so the text has to
    // be renewed with the mode.
    EXPECT_EQ(w->stato().TabellaGiunti[0].Descrizione, "Giunto rigido d'angolo");
    screenshot(QStringLiteral("pirn_fac.png"));

    w->Toolbar1_ButtonClick(BtnCalpestio);
    EXPECT_EQ(w->stato().ModoCalcolo, Modo::Calpestio);
    // Impact sound sets arrangement 1 by itself: the fake's answer is still 0 at this point.
    EXPECT_EQ(w->stato().TipologiaAmbienti, 1);
    ASSERT_EQ(pagina().righe(), 6);
    EXPECT_EQ(pagina().colonne(), 6);
    EXPECT_EQ(pagina().cella(5, 0), "dr");
    EXPECT_EQ(pagina().cella(5, 3), "");
    EXPECT_EQ(intestazione(5), "Lni (dB)");
    EXPECT_EQ(w->controllo<QTreeWidget>(QStringLiteral("ListView1"))->height(), ui::twipsToPixels(1500));
    // With arrangement 1 length and height change places, so the height is 5 and not 2.7.
    EXPECT_EQ(w->stato().AltezzaAmbiente[1], 5);
    EXPECT_FALSE(pulsante(BtnFormaFacciata)->isEnabled());
    screenshot(QStringLiteral("pirn_cal.png"));

    // Between rooms asks for the arrangement every time.
    disposizione = 1;
    w->Toolbar1_ButtonClick(BtnAmbienti);
    EXPECT_EQ(w->stato().ModoCalcolo, Modo::Ambienti);
    EXPECT_EQ(w->stato().TipologiaAmbienti, 1);
    EXPECT_EQ(w->stato().LunghezzaAmbiente[2], 2.7);
    EXPECT_EQ(pagina().titoloVistaLaterale(), "Sezione laterale");
    disposizione = 0;
    // The menu entry must do the same as the toolbar button, question about the arrangement
    // included.
    voce("iso_amb")->trigger();
    EXPECT_EQ(w->stato().TipologiaAmbienti, 0);
    EXPECT_EQ(w->stato().LunghezzaAmbiente[2], 5);
}

// Takes the save question through its answers: Cancel, Yes with a failed save, Yes with a good
// one, and No. The blocks share one window, so each starts from the mode and saved mark that the
// one before left.
TEST_F(Finestra, SaveQuestionCancelAndAFailedSaveKeepTheWork) {
    w->Toolbar1_ButtonClick(BtnFrequenza); // invalidates: the project counts as changed
    ASSERT_FALSE(w->stato().ProgettoSalvato);
    {
        ui::ScopedMsgResponder r(std::vector{ui::MsgResult::Cancel});
        w->Toolbar1_ButtonClick(BtnFacciata);
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_EQ(r.requests()[0].buttons, ui::MsgButtons::YesNoCancel);
        // Three line breaks: the four rows joined by TestoDomandaSalvataggio.
        EXPECT_EQ(r.requests()[0].text.count(QStringLiteral("\r\n")), 3);
        EXPECT_EQ(w->stato().ModoCalcolo, Modo::Ambienti);
    }
    {
        // Yes, and the save does not happen: the command stops (it went on before).
        ui::ScopedMsgResponder r(std::vector{ui::MsgResult::Yes});
        // salvaRiesce is still false, so the callback returns an empty path and the answer Yes
        // does not lead to a saved project.
        w->Toolbar1_ButtonClick(BtnNuovo);
        EXPECT_EQ(salvataggi, 1);
        EXPECT_FALSE(w->stato().ProgettoSalvato);
        w->Toolbar1_ButtonClick(BtnFacciata);
        EXPECT_EQ(w->stato().ModoCalcolo, Modo::Ambienti);
    }
    {
        // The close box asks as Esci does.
        w->show();
        ui::ScopedMsgResponder r(std::vector{ui::MsgResult::Cancel});
        // close returns false when the window refuses the close event, which is how Cancel keeps
        // it open.
        EXPECT_FALSE(w->close());
        EXPECT_EQ(r.requests().size(), 1u);
        ui::ScopedMsgResponder r2(std::vector{ui::MsgResult::Yes});
        // Yes with a save that fails stops the exit too, so the window stays on screen.
        voce("Esci_TORBIN")->trigger();
        EXPECT_TRUE(w->isVisible());
    }
    {
        salvaRiesce = true;
        ui::ScopedMsgResponder r(std::vector{ui::MsgResult::Yes});
        w->Toolbar1_ButtonClick(BtnFacciata);
        EXPECT_EQ(w->stato().ModoCalcolo, Modo::Facciata);
    }
    {
        // Choosing a method marks the project as changed again; otherwise nothing would be asked
        // below.
        w->Toolbar1_ButtonClick(BtnIndiceUnico);
        ui::ScopedMsgResponder r(std::vector{ui::MsgResult::No});
        voce("Nuovo")->trigger();
        // No drops the changes and goes on. The new calculation counts as saved and stays in the
        // facade mode.
        EXPECT_TRUE(w->stato().ProgettoSalvato);
        EXPECT_EQ(w->stato().ModoCalcolo, Modo::Facciata);
        // Saved: nothing is asked.
        w->Toolbar1_ButtonClick(BtnCalpestio);
        EXPECT_EQ(r.requests().size(), 1u);
    }
}

TEST_F(Finestra, SingleNumberRunShowsTheValueAndThePathList) {
    esempio();
    ui::ScopedMsgResponder r;
    voce("Eseg_calcolo")->trigger();
    // All elements are there, so the run has no warning to show.
    EXPECT_TRUE(r.requests().empty());
    // The engine's worked example: R'w 51 dB, Rij of Df1 62.754861.
    EXPECT_EQ(pagina().risultato(), "51 dB");
    QTreeWidget* lv = w->controllo<QTreeWidget>(QStringLiteral("ListView1"));
    // Thirteen paths and the closing row with the rating.
    ASSERT_EQ(lv->topLevelItemCount(), 14);
    EXPECT_EQ(lv->columnCount(), 7);
    EXPECT_EQ(lv->topLevelItem(1)->text(5), "62,8");
    EXPECT_EQ(lv->topLevelItem(13)->text(5), "51");
    for (int b : {BtnExcel, BtnWord})
        EXPECT_TRUE(pulsante(b)->isEnabled());
    EXPECT_TRUE(voce("mnuFileEsportaRisultati")->isEnabled());
    EXPECT_FALSE(pulsante(BtnRisultati)->isEnabled()); // single number: no path spectra
    // Still false after a successful run with single numbers, so this flag cannot be read as
    // "there is a result".
    EXPECT_FALSE(w->stato().CalcoloValido);
    screenshot(QStringLiteral("pirn_amb_result.png"));

    // A change of method invalidates everything the run gave.
    w->Toolbar1_ButtonClick(BtnFrequenza);
    EXPECT_EQ(pagina().risultato(), "");
    // The columns go as well as the rows, so no headings are left over an empty list.
    EXPECT_EQ(lv->topLevelItemCount(), 0);
    EXPECT_EQ(lv->columnCount(), 0);
    EXPECT_FALSE(pulsante(BtnExcel)->isEnabled());
    EXPECT_FALSE(voce("Esporte_Excel")->isEnabled());
    // The chart's scale goes back to its placeholder text.
    EXPECT_EQ(pagina().massimoGrafico(), "max");
    EXPECT_EQ(w->stato().RwPrimo, 0);
    EXPECT_FALSE(w->stato().ProgettoSalvato);
    EXPECT_TRUE(voce("Mod_appro")->isChecked());
    EXPECT_FALSE(voce("Mod_appro")->isEnabled());
    EXPECT_TRUE(voce("Mod_semp")->isEnabled());
}

// Fault mended: a facade in bands with a window that holds single numbers only (a
// published insulating glass) was refused with "one or more chosen elements have no
// band values", naming nothing. The opening and its record are named.
TEST_F(Finestra, FacadeBandRunNamesTheOpeningWithoutBands) {
    w->Toolbar1_ButtonClick(BtnFacciata);
    w->Toolbar1_ButtonClick(BtnFrequenza);
    w->documento().st.NumeroAperture = 2;
    // The pair means chosen and with spectrum: opening 1 has both, opening 2 lacks the bands, so
    // only the second may appear in the message.
    w->documento().st.FlagAperture[1] = {true, true};
    w->documento().st.TestiAperture[1][0] = "Finestra misurata";
    w->documento().st.FlagAperture[2] = {true, false};
    w->documento().st.TestiAperture[2][0] = "Vetrocamera 4-20-4";
    ui::ScopedMsgResponder r;
    w->Toolbar1_ButtonClick(BtnEsegui);
    ASSERT_EQ(r.requests().size(), 1u);
    // A reference into the recorded request, valid as long as r lives.
    const QString& testo = r.requests()[0].text;
    EXPECT_TRUE(testo.contains(QStringLiteral("apertura 2, \"Vetrocamera 4-20-4\""))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Finestra misurata"))) << testo.toStdString();
}

TEST_F(Finestra, BandRunNeedsEverySpectrumAndUnlocksThePathSpectra) {
    w->Toolbar1_ButtonClick(BtnFrequenza);
    // Called after the method button: it replaces the state, yet the run below is still one in
    // bands, so the choice of method is not lost.
    esempio();
    w->documento().st.Elementi[2].BaseScelta = true; // F2 chosen without its spectrum
    w->documento().st.Elementi[2].NomeBase = "muro 2";
    w->documento().st.Elementi[2].BaseConSpettro = false;
    // No layer chosen on F2, so the missing base spectrum is the only thing to report.
    w->documento().st.Elementi[2].StratoScelto = w->documento().st.Elementi[2].StratoConSpettro = false;
    {
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(BtnEsegui);
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_TRUE(r.requests()[0].text.startsWith(w->Messaggi(pirn::riga::kCalcoloFrequenzaNonEseguibile) +
                                                    QStringLiteral("\r\n")));
        // The element and its record are named: what to choose again.
        EXPECT_TRUE(r.requests()[0].text.contains(QStringLiteral("elemento F2, \"muro 2\"")))
            << r.requests()[0].text.toStdString();
        EXPECT_EQ(r.requests()[0].icon, ui::MsgIcon::Exclamation);
        EXPECT_FALSE(pulsante(BtnExcel)->isEnabled());
    }
    // Two checks have to be met: the flag satisfies the window's search for choices without a
    // spectrum, and the flat spectra give the engine values to work with.
    w->documento().st.Elementi[2].BaseConSpettro = true;
    fixtures::spettriPiatti(w->documento().st);
    {
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(BtnEsegui);
        EXPECT_TRUE(r.requests().empty());
        // The path spectra exist only after a run in bands, hence this button stayed disabled
        // after the single-number run.
        EXPECT_TRUE(pulsante(BtnRisultati)->isEnabled());
        EXPECT_TRUE(voce("Visualizza_risultati")->isEnabled());
        EXPECT_TRUE(pagina().risultato().endsWith(" dB"));
    }
}

TEST_F(Finestra, EngineWarningsAndRefusalsAreShown) {
    esempio();
    w->documento().st.Elementi[6].Valori.MassaBase = 0; // f2 not chosen
    {
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(BtnEsegui);
        // A warning, not a refusal: without f2 only the two paths that end in it drop out, and the
        // message names them.
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_TRUE(r.requests()[0].text.startsWith("Percorsi esclusi dal calcolo: Df2, Ff2."));
    }
    w->Toolbar1_ButtonClick(BtnFacciata);
    // The engine's facade example: wall Rw 50 on 10.8 m², one window of 1.8 m²
    // with R 30 dB: energy shares 4.76 % / 95.24 %, area shares 83.3 / 16.7 %,
    // D2m,nT,w 38 dB.
    auto& s = w->documento().st;
    // The area includes the window: 10.8 - 1.8 leaves 9 m² of wall. Transmitted energy is area
    // times 10^(-R/10): 9 x 0.00001 = 0.00009 for the wall and 1.8 x 0.001 = 0.0018 for the
    // window, and 0.00009 / 0.00189 is 4.76 %.
    s.AreaDivisorio = 10.8;
    s.LunghezzeGiunti = {2.7, 2.7, 4, 4};
    s.Elementi[0].Valori.MassaBase = 300;
    s.Elementi[0].Valori.RwBase = 50;
    s.NumeroAperture = 1;
    // Openings start at row 1 of the table; row 0 belongs to the wall.
    s.TabellaAperture[1][0] = 30;
    s.TabellaAperture[1][1] = 1.8;
    {
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(BtnEsegui);
        EXPECT_TRUE(r.requests().empty());
        EXPECT_EQ(pagina().risultato(), "38 dB");
        QTreeWidget* lv = w->controllo<QTreeWidget>(QStringLiteral("ListView1"));
        // The wall and one opening; the facade list has no closing row for the rating.
        ASSERT_EQ(lv->topLevelItemCount(), 2);
        EXPECT_EQ(lv->topLevelItem(0)->text(0), "Parete");
        EXPECT_EQ(lv->topLevelItem(0)->text(2), "4,8");
        EXPECT_EQ(lv->topLevelItem(0)->text(3), "9,00");
        EXPECT_EQ(lv->topLevelItem(0)->text(4), "83,3");
        EXPECT_EQ(lv->topLevelItem(1)->text(0), "Apertura 1");
        EXPECT_EQ(lv->topLevelItem(1)->text(1), "30,0");
        EXPECT_EQ(lv->topLevelItem(1)->text(2), "95,2");
        EXPECT_EQ(lv->topLevelItem(1)->text(4), "16,7");
        screenshot(QStringLiteral("pirn_fac_result.png"));
    }
    // An input change invalidates; a refused run then enables nothing.
    w->documento().st.ProfonditaAmbiente = 0;
    // The depth was written straight into the state, so the window has to be told that its results
    // no longer hold.
    w->AzzeraRisultati();
    {
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(BtnEsegui);
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_EQ(r.requests()[0].text,
                  "Calcolo non eseguito: la profondità dell'ambiente ricevente deve essere maggiore di 0.");
        EXPECT_FALSE(pulsante(BtnExcel)->isEnabled());
    }
}

// Fault mended: under impact a run without the floor did nothing and said nothing, the
// warning named source-room elements and Fd/Ff paths that impact sound never takes, and the
// left view, a section through the rooms one above the other, was titled a plan.
TEST_F(Finestra, ImpactModeSaysWhatIsMissingAndNamesOnlyItsOwnPaths) {
    w->Toolbar1_ButtonClick(BtnCalpestio);
    ASSERT_EQ(w->stato().ModoCalcolo, Modo::Calpestio);
    EXPECT_EQ(w->controllo<QLabel>(QStringLiteral("Label7"))->text(), "Sezione frontale");
    EXPECT_EQ(w->controllo<QLabel>(QStringLiteral("Label8"))->text(), "Sezione laterale");
    {
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(BtnEsegui);
        // Without the separating element there is nothing to calculate, and the one box says what
        // to choose and where.
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_EQ(r.requests()[0].text, "Calcolo non eseguito: manca l'elemento divisorio (D). Sceglierlo "
                                        "nella tabella degli elementi.");
        EXPECT_FALSE(pulsante(BtnExcel)->isEnabled());
    }
    esempio();
    w->documento().st.Elementi[6].Valori.MassaBase = 0; // f2 not chosen
    w->documento().st.Elementi[3].Valori.MassaBase = 0; // F3 not chosen: no impact path runs through it
    {
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(BtnEsegui);
        ASSERT_EQ(r.requests().size(), 1u);
        // Between rooms the same two gaps would also have listed Ff2, Fd3 and Ff3 and named F3.
        EXPECT_EQ(r.requests()[0].text,
                  "Percorsi esclusi dal calcolo: Df2.\nElementi laterali non scelti: f2.");
    }
}

// A choice lives in two places: the working database holds the names the grid shows, the state
// holds the numbers the engine uses. The test fills both and checks that Delete clears both, and
// only on the receiving side.
TEST_F(Finestra, DeleteKeyClearsTheElementAfterTheQuestion) {
    ASSERT_TRUE(ScriviRigaElemento(cartelle.risultati(), Modo::Ambienti, "F2",
                                   {{"Camera emittente", "Muro A"}, {"Camera ricevente", "Muro B"}}));
    // The row was written behind the window's back, so the grid has to read the table again.
    w->AggiornaGriglia();
    esempio();
    // Rows count from 0 here, with D in row 0, so F2 is row 2; CaptionCellaCancella counts the
    // same row as 3.
    pagina().selezionaCella(2, 4); // row "F2", receiving room: f2
    {
        ui::ScopedMsgResponder r(std::vector{ui::MsgResult::No});
        pagina().cancellaCella();
        ASSERT_EQ(r.requests().size(), 1u);
        // The caption of the cell is part of the question, so the user sees which of the two
        // elements in the row is meant.
        EXPECT_EQ(r.requests()[0].text, w->Messaggi(pirn::riga::kEliminareScelta) +
                                            " Elemento laterale f2, camera ricevente " +
                                            w->Messaggi(pirn::riga::kCalcolo2));
        EXPECT_EQ(w->stato().Elementi[6].Valori.MassaBase, 150);
        EXPECT_EQ(pagina().cella(2, 4), "Muro B");
        // The kind is stored before the answer is known: it is set although the user said No.
        EXPECT_EQ(w->stato().TipoSelezioneStruttura, Selezione::MatBase);
    }
    {
        ui::ScopedMsgResponder r(std::vector{ui::MsgResult::Yes});
        pagina().cancellaCella();
        EXPECT_EQ(w->stato().Elementi[6].Valori.MassaBase, 0);
        EXPECT_EQ(w->stato().Elementi[2].Valori.MassaBase, 150); // the source-room twin stays
        EXPECT_EQ(pagina().cella(2, 4), "");
        EXPECT_FALSE(w->stato().ProgettoSalvato);
        // Read again from the file, to prove that the database changed and not only the grid.
        const auto t = LeggiTabellaLavoro(cartelle.risultati(), Modo::Ambienti);
        EXPECT_EQ(t.righe[2][1].toString(), "Muro A");
        // An empty cell and a null one both give an empty text here, so either passes.
        EXPECT_EQ(t.righe[2][4].toString(), "");
    }
    {
        // The junction column holds no element: nothing is asked.
        ui::ScopedMsgResponder r;
        pagina().selezionaCella(2, 3);
        pagina().cancellaCella();
        EXPECT_TRUE(r.requests().empty());
    }
}

TEST_F(Finestra, DoubleClickInTheLabelColumnAsksNothing) {
    ui::ScopedMsgResponder r;
    // Column 0 holds the key of the element and not a choice, so a double click has nothing to act
    // on.
    pagina().selezionaCella(1, 0);
    w->Grid1_DblClick();
    EXPECT_TRUE(r.requests().empty());
}

TEST_F(Finestra, FacadeShapeStoresTheChoiceAndInvalidates) {
    int aperture = 0;
    // Gets the dialog itself and makes the choices a user would. The counter is captured by
    // reference, so it must outlive the window's last call.
    fake->onFacadeShape = [&aperture](FormFormaFacciata& d) {
        ++aperture;
        // Balcony, absorption class 2, height class 3, second picture: 3 dB.
        PaginaFormaFacciata p(d);
        // The choices count from 0: 1 is absorption class 2, 2 is height class 3, and 1 is the
        // second picture, hence "Balcone_2.jpg" below.
        p.scegliForma(2);
        p.scegliAssorbimento(1);
        p.scegliAltezza(2);
        p.scegliImmagine(1);
    };
    voce("Forma_della_facciata")->trigger(); // disabled outside "fac": nothing opens
    EXPECT_EQ(aperture, 0);
    w->Toolbar1_ButtonClick(BtnFacciata);
    // Entering the mode leaves the project saved, so the false found below comes from the dialog
    // alone.
    ASSERT_TRUE(w->stato().ProgettoSalvato);
    // A double click made by hand on the facade picture, another way to the same dialog. sendEvent
    // delivers it at once, so the counter can be read on the next line.
    QMouseEvent doppio(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->controllo<QLabel>(QStringLiteral("Image2")), &doppio);
    ASSERT_EQ(aperture, 1);
    EXPECT_EQ(w->stato().DeltaLfs, 3);
    EXPECT_EQ(w->stato().ImmagineFormaFacciata, "Balcone_2.jpg");
    EXPECT_FALSE(w->stato().ProgettoSalvato);
    // A new calculation puts the flat facade back.
    ui::ScopedMsgResponder r(std::vector{ui::MsgResult::No});
    w->Toolbar1_ButtonClick(BtnNuovo);
    EXPECT_EQ(w->stato().DeltaLfs, 0);
    EXPECT_EQ(w->stato().ImmagineFormaFacciata, "Facciata piatta.jpg");
}

// Every refusal of the engine reaches the user as its message row with the
// values it names, in one box with the exclamation icon under the product
// title; the run leaves no label behind and unlocks nothing.
TEST_F(Finestra, EngineRefusalsReachTheBoxWithTheirValues) {
    // One refusal: guasta spoils a good state in a single point, and the two flags choose the mode
    // and method under which the engine notices it.
    struct Caso {
        const char* nome;
        std::function<void(StatoCalcolo&)> guasta;
        bool facciata;
        bool bande;
        const char* testo;
    };
    // Index 4 is 125 Hz because the third-octave bands start at 50 Hz: 50, 63, 80, 100, 125. The
    // names in the first column serve only the failure messages.
    const Caso casi[] = {
        {"R(f) di D senza 125 Hz", [](StatoCalcolo& s) { s.Elementi[pirn::engine::ElD].SpettroR[4] = 0; },
         false, true,
         "Calcolo in frequenza non eseguito: manca lo spettro R(f) di D a 125 Hz (servono i valori da 100 Hz "
         "a "
         "3150 Hz)."},
        {"strato di d senza ΔR(f)",
         [](StatoCalcolo& s) { s.Elementi[pirn::engine::Eld].Valori.DeltaRwStrato = 4; }, false, true,
         "Calcolo in frequenza non eseguito: lo strato aggiuntivo di d ha un ΔRw ma nessuno spettro ΔR(f)."},
        {"51 aperture", [](StatoCalcolo& s) { s.NumeroAperture = 51; }, true, false,
         "Calcolo non eseguito: il numero di aperture deve essere compreso tra 0 e 50."},
    };
    for (const Caso& c : casi) {
        {
            // Changing mode and method may each ask about unsaved work left by the case before.
            // This responder answers No and ends with the block, so those boxes are not counted
            // with the refusal.
            ui::ScopedMsgResponder domande(std::vector{ui::MsgResult::No, ui::MsgResult::No});
            w->Toolbar1_ButtonClick(c.facciata ? BtnFacciata : BtnAmbienti);
            w->Toolbar1_ButtonClick(c.bande ? BtnFrequenza : BtnIndiceUnico);
        }
        // The order matters: the example replaces the state, the spectra complete it, and the
        // damage comes last so that nothing repairs it.
        esempio();
        fixtures::spettriPiatti(w->documento().st);
        c.guasta(w->documento().st);
        // Puts an old result on show, so the empty label checked below proves that the refused run
        // cleared it.
        pagina().lasciaRisultato(QStringLiteral("99 dB")); // what an earlier run left
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(BtnEsegui);
        // Asserted, because the checks that follow read the first request.
        ASSERT_EQ(r.requests().size(), 1u) << c.nome;
        EXPECT_EQ(r.requests()[0].text, QString::fromUtf8(c.testo)) << c.nome;
        EXPECT_EQ(r.requests()[0].icon, ui::MsgIcon::Exclamation) << c.nome;
        EXPECT_EQ(r.requests()[0].title, QStringLiteral("ZUMAROpro")) << c.nome;
        EXPECT_EQ(r.requests()[0].buttons, ui::MsgButtons::OkOnly) << c.nome;
        EXPECT_EQ(pagina().risultato(), QString()) << c.nome;
        EXPECT_FALSE(pulsante(BtnExcel)->isEnabled()) << c.nome;
        EXPECT_FALSE(pulsante(BtnRisultati)->isEnabled()) << c.nome;
        EXPECT_FALSE(w->stato().CalcoloValido) << c.nome;
    }
}
