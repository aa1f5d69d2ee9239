// The frame's side of the noise-source library: the database kept open for
// the run, the library in memory and the manager and picker windows.
#include "common/zumarocommonmodule.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/toolbar.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/mdiformmain.h"
#include "qex/window/pannellosorgente.h"
#include "qex/window/righe_lingua.h"
#include "qex/window/zumarocommonqex.h"
#include "righe/qex.h"

#include <QDialog>
#include <QTreeWidget>

namespace qex::window {

void MDIFormMain::ApriDatabaseSorgenti() {
    const QString percorso = ZumaroCommonModule::PercorsoSorgenti();
    DatabaseSorgentiPresente = ZumaroCommonModule::EsisteFile(percorso);
    ToolbarMain->button(9)->setEnabled(false);
    if (!DatabaseSorgentiPresente) {
        ui::msgBox(Messaggi(riga::kDatabaseSorgentiSonoreNonTrovato) + QLatin1Char(' ') + percorso +
                       QStringLiteral("\r\n") + Messaggi(riga::kProgrammaFunzionaSenzaLibreria),
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        return;
    }
    auto archivio = ArchivioSorgenti::Apri(percorso);
    if (!archivio) {
        // A damaged or foreign file: the program runs without the library.
        DatabaseSorgentiPresente = false;
        ui::msgBox(Messaggi(riga::kSorgentiIlleggibili) + QLatin1Char(' ') + percorso +
                       QStringLiteral("\r\n") + archivio.error() + QStringLiteral("\r\n") +
                       Messaggi(riga::kProgrammaFunzionaSenzaLibreria),
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        return;
    }
    DatabaseSorgenti = std::move(*archivio);
    CaricaDatabaseSorgenti();
}

void MDIFormMain::CaricaDatabaseSorgenti() {
    ListaSorgenti = ClassSorgentiLista();
    auto c = DatabaseSorgenti.Carica();
    if (!c) {
        ui::msgBox(c.error() + QStringLiteral("\r\n") + Messaggi(riga::kProgrammaFunzionaSenzaLibreria),
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        return;
    }
    ListaSorgenti = std::move(c->lista);
    if (c->scartati > 0)
        ui::msgBox(Messaggi(riga::kSorgentiDatabaseIncompleteLivelli) + QLatin1Char(' ') +
                       QString::number(c->scartati) + QStringLiteral("\r\n") +
                       c->danneggiati.join(QStringLiteral("\r\n")),
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
}

void MDIFormMain::CompilaListaCompletaSorgenti(QTreeWidget* ListaSorgentiP) const {
    PannelloSorgente::Compila(ListaSorgentiP, ListaSorgenti, std::nullopt);
}

void MDIFormMain::CompilaListaSorgenti(QTreeWidget* ListaSorgentiP, bool SorgentiInterne) const {
    PannelloSorgente::Compila(ListaSorgentiP, ListaSorgenti, SorgentiInterne);
}

void MDIFormMain::InsertSorgenteSelezionata(const QString& key, const ClassSorgente& ClassSorgenteP) {
    (void)ListaSorgenti.Add(key, ClassSorgenteP);
}

void MDIFormMain::DeleteSorgenteSelezionata(const QString& key) {
    ListaSorgenti.Remove(key);
}

const ClassSorgente* MDIFormMain::GetSorgenteSelezionata(const QString& key) const {
    return key.isEmpty() ? nullptr : ListaSorgenti.Item(key);
}

void MDIFormMain::ScriviSorgenteNelCalcolo(const ClassSorgente& s) {
    if (FormCalcolo* f = FinestraAttiva())
        f->ScriviSorgente(s);
}

int MDIFormMain::Modale(QDialog& finestra) {
    return services_->runModal(finestra);
}

void MDIFormMain::ApriGestioneSorgenti() {
    FormGestioneSorgente gestione(*this);
    CompilaListaCompletaSorgenti(gestione.ListViewSorgenti);
    gestione.SelezionaPrimo();
    (void)Modale(gestione);
}

void MDIFormMain::ApriSceltaSorgente() {
    FormCalcolo* f = FinestraAttiva();
    if (!f)
        return;
    FormSceltaSorgente scelta(*this);
    const QString& tag = f->Tag;
    if (tag == QLatin1String("0") || tag == QLatin1String("1"))
        CompilaListaSorgenti(scelta.ListViewSorgenti, true);
    else if (QStringList{QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("3"), QStringLiteral("-3"),
                         QStringLiteral("4"), QStringLiteral("-4")}
                 .contains(tag))
        CompilaListaSorgenti(scelta.ListViewSorgenti, false);
    scelta.SelezionaPrimo();
    (void)Modale(scelta);
}

} // namespace qex::window
