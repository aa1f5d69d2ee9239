// TORBIN: the command dispatcher: toolbar, menus, save question, mode and
// method switches and the run of the engine.

#include "pirn/window/torbin.h"
#include "righe/pirn.h"

#include "common/about_zumaro.h"
#include "common/errore_calcolo.h"
#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "pirn/reports/esportazioni/dati_esportazione.h"
#include "pirn/window/esportazioni_finestra.h"
#include "pirn/window/form_forma_facciata.h"
#include "pirn/window/form_informazioni_relazione.h"
#include "pirn/window/form_scelta_disposizione.h"
#include "pirn/window/righe_finestre.h"
#include "pirn/window/stato_finestra.h"
#include "pirn/window/testi_calcolo.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

namespace pirn::window {

// Connects toolbar, menu, grid and drawings to their commands. The menu map, the toolbar, the grid
// and the two canvases must exist before this runs: menu.at throws on a name it does not hold, and
// the others are dereferenced without a test.
void TORBIN::collegaComandi() {
    toolbar->onButtonClick([this](int i) { Toolbar1_ButtonClick(i); });
    auto on = [this](const char* nome, std::function<void()> azione) {
        QObject::connect(menu.at(QString::fromLatin1(nome)), &QAction::triggered, this,
                         [a = std::move(azione)] { a(); });
    };
    // For entries that have a toolbar button: they take the same path through
    // Toolbar1_ButtonClick, so the highlight is removed there for them too. The stored action
    // keeps its own copy of the index; the reference to `on` is used only while this function
    // runs.
    auto premi = [this, &on](const char* nome, int indice) {
        on(nome, [this, indice] { Toolbar1_ButtonClick(indice); });
    };
    on("Nuovo", [this] { Nuovo_Click(); });
    premi("Apri_progetto", BtnApri);
    premi("Salva_progetto", BtnSalvaProgetto);
    // Writes to the current file name of the state, while Salva_progetto goes through
    // salvaProgetto, which passes an empty path.
    on("Salva", [this] {
        SalvaProgettoConNome(QString::fromStdString(st.NomeFileCorrente));
        menu.at(QStringLiteral("Salva"))->setEnabled(true);
    });
    on("Info_Progetto", [this] { Info_Progetto_Click(); });
    on("menuInfoRelazione", [this] { MostraInformazioniRelazione(Messaggi, st, this); });
    premi("Esporte_Excel", BtnExcel);
    premi("mnuFileEsportaWord", BtnWord);
    on("mnuFileEsportaRelazione", [this] { EsportaRelazioneWord(st, Messaggi, *services_, this); });
    on("mnuFileEsportaRisultati", [this] { EsportaCalcolo(); });
    premi("Anteprima_stampa", BtnAnteprima);
    premi("Stampa", BtnStampa);
    on("Esci_TORBIN", [this] { Esci_TORBIN_Click(); });
    premi("Modifica", BtnModifica);
    on("Forma_della_facciata", [this] { Forma_della_facciata_Click(); });
    premi("iso_amb", BtnAmbienti);
    premi("iso_cal", BtnCalpestio);
    premi("iso_fac", BtnFacciata);
    // Chosen from the menu, the toolbar button has not been clicked, and Calcolo_Indiceunico does
    // not touch it. It is therefore pressed here, after the switch, to agree with the menu; the
    // entry below does the same for the frequency method.
    on("Mod_semp", [this] {
        Toolbar1_ButtonClick(BtnIndiceUnico);
        toolbar->setPressed(BtnIndiceUnico, true);
    });
    on("Mod_appro", [this] {
        Toolbar1_ButtonClick(BtnFrequenza);
        toolbar->setPressed(BtnFrequenza, true);
    });
    premi("Eseg_calcolo", BtnEsegui);
    on("Visualizza_risultati", [this] { Visualizza_risultati_Click(); });
    on("Sperimentale", [this] { avviaOndaret(); });
    on("tutorial", [this] { apriManuale(); });
    on("Versione", [this] {
        ui::HourglassGuard attesa;
        About_ZUMARO::Mostra(
            About_ZUMARO::Programma::Pirn, [this](int n) { return Messaggi(n); }, this);
    });

    // The canvases report their double clicks through eventFilter, which opens the dimension
    // dialog.
    viste.Disegno1->installEventFilter(this);
    viste.Disegno2->installEventFilter(this);
    QObject::connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Grid1_DblClick(); });
    collegaGeometria();
}

// The result matters to ChiediSalvataggio: false means nothing was written, and the command that
// asked must stop.
bool TORBIN::salvaProgetto() {
    return SalvaProgettoConNome(QString());
}

// Every answer of the service other than 1 becomes 0, so the state receives only these two values
// from here.
std::uint8_t TORBIN::scegliDisposizione() {
    FormSceltaDisposizione d(Messaggi, this);
    return static_cast<std::uint8_t>(services_->roomArrangement(d) == 1 ? 1 : 0);
}

// Common entry of the toolbar, of most menu commands and of the double clicks on the drawings. The
// highlight is removed before the switch, because the commands that print, preview or calculate
// start inside it. An index without a case does nothing.
void TORBIN::Toolbar1_ButtonClick(int indice) {
    // Printed and previewed pictures, and a run, show no highlight.
    if (indice == BtnAnteprima || indice == BtnStampa || indice == BtnFormaFacciata || indice == BtnOndaret ||
        indice == BtnEsegui || indice == BtnRisultati)
        Disegno(0, 0);
    switch (indice) {
    case BtnNuovo:
        Nuovo_Click();
        break;
    case BtnSalvaProgetto:
        salvaProgetto();
        break;
    case BtnAmbienti:
        CalcoloAereo(true);
        break;
    case BtnCalpestio:
        CalcoloCalpestio();
        break;
    case BtnFacciata:
        CalcoloFacciata();
        break;
    case BtnIndiceUnico:
        Calcolo_Indiceunico();
        break;
    case BtnFrequenza:
        Calcolo_Freq();
        break;
    case BtnOndaret:
        avviaOndaret();
        break;
    case BtnEsegui:
        Eseg_calcolo_Click();
        break;
    case BtnApri:
        ApriProgetto();
        break;
    case BtnRisultati:
        Visualizza_risultati_Click();
        break;
    case BtnFormaFacciata:
        Forma_della_facciata_Click();
        break;
    case BtnModifica:
        ModificaDimensioni();
        break;
    case BtnAnteprima:
        AnteprimaStampa();
        break;
    case BtnStampa:
        StampaRelazione();
        break;
    case BtnExcel:
        EsportaExcel(datiEsportazione(), Messaggi, *services_, this);
        break;
    case BtnWord:
        MostraRelazioneCalcolo(datiEsportazione(), Messaggi, *services_, this);
        break;
    default:
        break;
    }
}

// Callers ask this before they change the state and give up on false. A project already marked as
// saved passes without a question. Otherwise Yes passes only if the file was written, No passes at
// once, and Cancel or any other answer stops the command.
bool TORBIN::ChiediSalvataggio() {
    if (st.ProgettoSalvato)
        return true;
    switch (ui::msgBox(TestoDomandaSalvataggio(Messaggi), ui::MsgButtons::YesNoCancel, ui::MsgIcon::None,
                       ui::kProductTitle, this)) {
    case ui::MsgResult::Yes:
        // A save that did not happen must not lose the work: it counts as Cancel.
        return salvaProgetto();
    case ui::MsgResult::No:
        return true;
    default:
        return false;
    }
}

void TORBIN::Nuovo_Click() {
    if (!ChiediSalvataggio())
        return;
    NuovoCalcolo();
}

void TORBIN::Esci_TORBIN_Click() {
    if (!ChiediSalvataggio())
        return;
    // Set before close(), which delivers closeEvent: without the flag the user would be asked the
    // same question a second time.
    uscitaConfermata_ = true;
    close();
}

// The tests run from left to right and stop at the first that holds. After a confirmed exit
// nothing is asked again, and without the message table there is no text to ask with, so the
// window just closes. Only when the question itself is answered with a refusal is the event
// ignored and the window kept open.
void TORBIN::closeEvent(QCloseEvent* event) {
    // The close box asks as the exit command does.
    if (uscitaConfermata_ || !messaggiCaricati || ChiediSalvataggio()) {
        // Remembers the consent given through the close box, so that a further close event does
        // not ask again.
        uscitaConfermata_ = true;
        event->accept();
    } else
        event->ignore();
}

// With ScegliOrientamento false the arrangement already in the state is kept. When it is asked, it
// must be stored before applicaModo, which reads it to choose the titles of the two views. The
// save question comes first, so a cancelled command leaves mode and arrangement as they were.
void TORBIN::CalcoloAereo(bool ScegliOrientamento) {
    if (!ChiediSalvataggio())
        return;
    if (ScegliOrientamento)
        st.TipologiaAmbienti = scegliDisposizione();
    applicaModo(engine::Modo::Ambienti);
}

void TORBIN::CalcoloCalpestio() {
    if (!ChiediSalvataggio())
        return;
    // Impact sound goes down from a floor, so the rooms are set one above the other without
    // asking.
    st.TipologiaAmbienti = 1;
    applicaModo(engine::Modo::Calpestio);
}

void TORBIN::CalcoloFacciata() {
    if (!ChiediSalvataggio())
        return;
    applicaModo(engine::Modo::Facciata);
}

// Carries out a mode switch once the save question is settled; it asks nothing itself. The mode
// goes into the state first, because the later calls work from the state. It ends in a new
// calculation, so a caller must not use it merely to refresh the window.
void TORBIN::applicaModo(engine::Modo modo) {
    const dao::MessageTable& m = Messaggi;
    const bool fac = modo == engine::Modo::Facciata;
    const bool cal = modo == engine::Modo::Calpestio;
    st.ModoCalcolo = modo;
    risultato.Label4->setText(m(fac ? 87 : cal ? 84 : 77));
    menu.at(QStringLiteral("Forma_della_facciata"))->setEnabled(fac);
    toolbar->button(BtnFormaFacciata)->setEnabled(fac);
    viste.Disegno2->setVisible(!fac);
    viste.Label8->setVisible(!fac);
    if (fac)
        viste.Label7->setText(m(riga::kVistaFacciata));
    else if (cal || st.TipologiaAmbienti == 1) {
        // Rooms one above the other: both views cut through them upright.
        viste.Label7->setText(m(riga::kSezioneFrontale));
        viste.Label8->setText(m(riga::kSezioneLaterale));
    } else {
        viste.Label7->setText(m(riga::kVistaPianta));
        viste.Label8->setText(m(riga::kVistaLaterale));
    }
    // Only the height changes, and position and width stay. At 96 dpi the 1500 twips for impact
    // are 100 pixels and the 3255 of the other modes are 217.
    const QRect g = risultato.ListView1->geometry();
    risultato.ListView1->resize(g.width(), ui::twipsToPixels(cal ? 1500 : 3255));
    // The facade panel is built on demand. A null Frame1 means it was never needed, and then the
    // other modes must not build it just to hide it; once it exists, leaving the facade mode has
    // to hide it.
    if (fac || facciata.Frame1)
        pannelloFacciata().Frame1->setVisible(fac);
    Init3d();
    // The category the user chose outlives the change of mode; its requirement is the new mode's.
    const std::string categoria = st.CategoriaEdificio;
    NuovoCalcolo();
    // The copy was taken by value before NuovoCalcolo, so a reset of the field there cannot reach
    // it. It goes back before mostraCategoria, which takes the category from the state.
    st.CategoriaEdificio = categoria;
    mostraCategoria();
    // Comes after NuovoCalcolo so that the boxes are filled from the state of the new calculation,
    // not of the one just left.
    if (fac)
        aggiornaCaselleFacciata();
}

engine::Metodo TORBIN::metodo() const {
    return metodo_;
}

// Switches to the single-index method. The entry in force is checked and disabled, so it cannot be
// clicked off, and the other is freed. setChecked does not emit triggered, so these changes do not
// call the dispatcher again. Calcolo_Freq is the mirror image, and a change in one needs its
// counterpart in the other.
void TORBIN::Calcolo_Indiceunico() {
    QAction* semp = menu.at(QStringLiteral("Mod_semp"));
    QAction* appro = menu.at(QStringLiteral("Mod_appro"));
    metodo_ = engine::Metodo::IndiceUnico;
    semp->setChecked(true);
    semp->setEnabled(false);
    appro->setChecked(false);
    appro->setEnabled(true);
    risultato.Label1->clear();
    risultato.Frame3->hide();
    risultato.ListView1->show();
    risultato.ListView1->clear();
    // clear() removes the items but leaves the header, so the columns of the earlier list are
    // taken away separately.
    risultato.ListView1->setColumnCount(0);
    // What was calculated with the other method must not stay on screen as a result of this one.
    AzzeraRisultati();
}

void TORBIN::Calcolo_Freq() {
    QAction* semp = menu.at(QStringLiteral("Mod_semp"));
    QAction* appro = menu.at(QStringLiteral("Mod_appro"));
    metodo_ = engine::Metodo::Frequenza;
    semp->setChecked(false);
    semp->setEnabled(true);
    appro->setChecked(true);
    appro->setEnabled(false);
    risultato.Label1->clear();
    // The graph frame and the path list exclude each other: this method shows the graph, the
    // single index shows the list.
    risultato.Frame3->show();
    risultato.ListView1->hide();
    AzzeraRisultati();
}

// Runs the engine in fixed steps: check the input, prepare the path data, calculate, show the
// outcome, warn, then enable the exports and check the requirement. Missing band data or a missing
// separating element ends it before the engine is called.
void TORBIN::Eseg_calcolo_Click() {
    if (!messaggiCaricati)
        return;
    // Read once, so that the input check, the calculation and the result commands of this run all
    // go by the same method.
    const engine::Metodo m = metodo();
    if (m == engine::Metodo::Frequenza && InputBandeIncompleto(st)) {
        // Each element, layer and opening named with its record: what to choose again.
        ui::msgBox(Messaggi(riga::kCalcoloFrequenzaNonEseguibile) + QStringLiteral("\r\n") +
                       Messaggi(riga::kPiuElementiSceltiNon) + QStringLiteral("\r\n") +
                       InputSenzaBande(st, Messaggi).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") +
                       Messaggi(riga::kScegliereElementiValoriBanda),
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        return;
    }
    // Between rooms and for impact, nothing runs without the separating element: say so.
    if (st.ModoCalcolo != engine::Modo::Facciata && st.Elementi[engine::ElD].Valori.MassaBase == 0) {
        // The panel is emptied before the message opens, so no earlier value stands behind it.
        mostraEsito(engine::EsitoCalcolo::Vuoto());
        ui::msgBox(Messaggi(riga::kMancaDivisorio), ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation,
                   ui::kProductTitle, this);
        return;
    }
    engine::RisultatoCalcolo esito;
    QString avviso;
    {
        // The guard lives only in this block, so the wait cursor is gone before a message box
        // opens. That is why `esito` and `avviso` are declared outside it.
        ui::HourglassGuard attesa;
        using namespace engine::Calcolo_percorso;
        if (st.ModoCalcolo == engine::Modo::Facciata) {
            // The path data are worked out on the state before the result is calculated from that
            // same state, so the two calls cannot change places. The branch for rooms and impact
            // keeps the same order, and also draws the text on excluded paths from the first step.
            CalcolaDatiPercorsiFacciata(st);
            esito = CalcolaD2mnTw(st, m);
        } else {
            const auto dati = CalcolaDatiPercorsiAmbienti(st);
            avviso = TestoPercorsiEsclusi(dati, Messaggi, st.ModoCalcolo == engine::Modo::Calpestio);
            esito =
                st.ModoCalcolo == engine::Modo::Calpestio ? CalcolaLnwPrimo(st, m) : CalcolaRwPrimo(st, m);
        }
    }
    // A refused run is shown as an empty outcome, so the panel never keeps the value of the run
    // before.
    mostraEsito(esito.value_or(engine::EsitoCalcolo::Vuoto()));
    // A refused run leaves no earlier result to export or look at.
    if (!esito)
        AzzeraRisultati();
    if (!esito)
        ZumaroCommonModule::MostraErrore(esito.error(), Messaggi, this);
    else if (st.CalcoloValido) {
        // No flanking path at all: the result is the separating element's alone, a warning.
        const QString nota = TestoLateraliNonModellati(engine::SchedaDi(st, m), Messaggi);
        // At most one box appears. A note on the flanking paths takes the text on excluded paths
        // in front of it and shows as an exclamation; the excluded paths alone are only
        // information.
        if (!nota.isEmpty())
            ui::msgBox(avviso.isEmpty() ? nota : avviso + QStringLiteral("\n") + nota, ui::MsgButtons::OkOnly,
                       ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        else if (!avviso.isEmpty())
            ui::msgBox(avviso, ui::MsgButtons::OkOnly, ui::MsgIcon::Information, ui::kProductTitle, this);
    }
    // Tested apart from `esito`: a run can return without an error and still not be marked valid,
    // and then neither exports nor verdict follow.
    if (st.CalcoloValido) {
        abilitaEsportazioni(true);
        VerificaRequisiti();
        if (m == engine::Metodo::Frequenza) {
            toolbar->button(BtnRisultati)->setEnabled(true);
            menu.at(QStringLiteral("Visualizza_risultati"))->setEnabled(true);
        }
    }
    // Cleared once it has been used, so a later run that does not set it again cannot pass for
    // valid on the strength of this one.
    st.CalcoloValido = false;
}

// The facade shape counts only in the facade mode, so in the others the command ends without
// opening the dialog.
void TORBIN::Forma_della_facciata_Click() {
    if (st.ModoCalcolo != engine::Modo::Facciata)
        return;
    // Handed to the dialog, which calls it with the chosen shape. The level difference and the
    // picture are stored together, so that drawing and calculation speak of the same shape; the
    // results are then cleared, since they were worked out with the earlier value.
    auto accetta = [this](float deltaLfs, const std::string& immagine) {
        st.DeltaLfs = deltaLfs;
        st.ImmagineFormaFacciata = immagine;
        mostraFormaFacciata(QStringLiteral("Forma facciata/") + QString::fromStdString(immagine));
        AzzeraRisultati();
    };
    FormFormaFacciata d(Messaggi, accetta, this);
    services_->runModal(d);
}

// Enables or disables the export commands in menu and toolbar together. The impact exception must
// follow the loop, which would otherwise enable the exchange file again: for impact with `abilita`
// true, Excel and Word are enabled and mnuFileEsportaRisultati stays off.
void TORBIN::abilitaEsportazioni(bool abilita) {
    for (const char* n : {"mnuFileEsportaRisultati", "Esporte_Excel", "mnuFileEsportaWord"})
        menu.at(QString::fromLatin1(n))->setEnabled(abilita);
    // An impact result has nothing for Qex: its exchange file would be misread.
    if (st.ModoCalcolo == engine::Modo::Calpestio)
        menu.at(QStringLiteral("mnuFileEsportaRisultati"))->setEnabled(false);
    toolbar->button(BtnExcel)->setEnabled(abilita);
    toolbar->button(BtnWord)->setEnabled(abilita);
}

void TORBIN::avviaOndaret() {
    QString programma;
    // Several spellings are tried because file names may be case-sensitive. The first that is an
    // executable file wins; a folder of the same name is passed over.
    for (const char* nome : {"ondaret", "Ondaret", "Ondaret.exe", "Ondaret.EXE"}) {
        const QFileInfo f(QDir(ZumaroCommonModule::CartellaProgramma()).filePath(QString::fromLatin1(nome)));
        if (f.isFile() && f.isExecutable()) {
            programma = f.absoluteFilePath();
            break;
        }
    }
    // With no program found the start is not attempted. Both failures give the same message, with
    // the folder that was searched.
    if (programma.isEmpty() || !services_->startProgram(programma))
        ui::msgCritical(Messaggi(riga::kOndaretNonAvviato) + QStringLiteral("\n") +
                            QDir::toNativeSeparators(ZumaroCommonModule::CartellaProgramma()),
                        this);
}

void TORBIN::apriManuale() {
    // The manual of the language the windows speak.
    const QString manuale = ZumaroCommonModule::PercorsoManuale(ZumaroCommonModule::Manuale::PirnQex);
    // A missing file is caught before the desktop is asked to open it, and the message names the
    // full path that was expected.
    if (!QFileInfo(manuale).isFile() || !services_->openDocument(manuale))
        ui::msgCritical(Messaggi(riga::kManualeNonAperto) + QStringLiteral("\n") +
                            QDir::toNativeSeparators(manuale),
                        this);
}

// Returning true ends the event here: Delete on the grid clears the element and does not reach the
// table's own key handling. Other keys and events go on to the base class.
bool TORBIN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        CancellaElemento();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == viste.Disegno1 || watched == viste.Disegno2) {
            Toolbar1_ButtonClick(BtnModifica);
            return true;
        }
        // Image2 is null until the facade panel has been built, so the pointer is tested before it
        // is compared.
        if (facciata.Image2 && watched == facciata.Image2) {
            Toolbar1_ButtonClick(BtnFormaFacciata);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace pirn::window
