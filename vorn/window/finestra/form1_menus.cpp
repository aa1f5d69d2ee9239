// Form1: menu commands, the tab handler and the end of the program.

#include "righe/vorn.h"
#include "vorn/window/comuni/righe_finestre.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form_scelta_materiali.h"
#include "vorn/window/finestra/form1.h"

#include "common/zumarocommonmodule.h"

#include "common/about_zumaro.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace vorn::window {

namespace {
// Both the search for the neighbouring program and the help message start from this folder, so the
// two agree on where the files lie.
QString programFolder() {
    return ZumaroCommonModule::CartellaProgramma();
}
} // namespace

// Ties each menu entry to its handler by key. The entries must already be in the menu table when
// this runs, because every connection looks its action up there.
void Form1::connectMenuHandlers() {
    auto on = [this](const char* name, std::function<void()> handler) {
        // Passing the form as context ends the connection when the form is destroyed, so a handler
        // cannot run on a dead window. The handler is moved into the connected lambda because the
        // local one is gone once this method returns.
        QObject::connect(menu.at(QString::fromLatin1(name)), &QAction::triggered, this,
                         [h = std::move(handler)] { h(); });
    };
    on("info_progetto", [this] { info_progetto_Click(); });
    on("esci", [this] { esci_Click(); });
    on("DB_risultati", [this] { DB_risultati_Click(); });
    on("ges_database", [this] { ges_database_Click(); });
    on("mnuDatabaseVediMateriali", [this] { mnuDatabaseVediMateriali_Click(); });
    on("tutorial", [this] { tutorial_Click(); });
    on("Versione", [this] { Versione_Click(); });
    // The suite names no contact address: the item says where help is, as its caption does.
    on("Contatta_m", [this] { Contatta_m_Click(); });
    on("DB_base", [this] { DB_base_Click(); });
    // The new index from the signal is dropped: SSTab1_Click asks the tab widget for the current
    // page itself, and the -1 only fills its unnamed parameter.
    QObject::connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { SSTab1_Click(-1); });
}

void Form1::ges_database_Click() {
    // The experimental-database manager lives beside this program.
    QString program;
    // The spellings are tried in order and the first match wins; the letter case matters on file
    // systems that tell it apart.
    for (const char* name : {"ondaret", "Ondaret", "Ondaret.exe", "Ondaret.EXE"}) {
        const QFileInfo f(QDir(programFolder()).filePath(QString::fromLatin1(name)));
        // A folder of that name, or a file without the right to run, is passed over and the next
        // spelling is tried.
        if (f.isFile() && f.isExecutable()) {
            program = f.absoluteFilePath();
            break;
        }
    }
    if (program.isEmpty()) {
        ui::msgCritical(st.Messaggi(riga::kOndaretAssente) + u'\n' +
                        QDir::toNativeSeparators(programFolder()));
        return;
    }
    // Finding the file does not mean it starts, so this failure has its own message, with the full
    // path instead of the folder.
    if (!services_->startProgram(program))
        ui::msgCritical(st.Messaggi(riga::kOndaretNonAvviato) + u'\n' + QDir::toNativeSeparators(program));
}

void Form1::mnuDatabaseVediMateriali_Click() {
    FormSceltaMateriali* w = formSceltaMateriali();
    // Owned by the main window: it stays in front of it.
    if (w->parentWidget() != this)
        w->setParent(this, w->windowFlags());
    // Only the minimized and maximized bits are cleared, so a window reduced to an icon comes back
    // at its normal size.
    w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // setParent hides the widget it moves, so show has to come after it. The two calls that follow
    // bring forward a window that was already open.
    w->show();
    w->raise();
    w->activateWindow();
}

void Form1::tutorial_Click() {
    // The manual of the language the windows speak.
    const QString manual = ZumaroCommonModule::PercorsoManuale(ZumaroCommonModule::Manuale::Vorn);
    // Testing the file first separates a missing manual from one that is there but cannot be
    // opened.
    if (!QFileInfo(manual).isFile()) {
        ui::msgCritical(st.Messaggi(riga::kManualeAssente) + u'\n' + QDir::toNativeSeparators(manual));
        return;
    }
    if (!services_->openDocument(manual))
        ui::msgCritical(st.Messaggi(riga::kManualeNonAperto) + u'\n' + QDir::toNativeSeparators(manual));
}

void Form1::Contatta_m_Click() {
    // The About box's two pointers to help, with the whole paths.
    const QDir cartella(programFolder());
    const About_ZUMARO::Righe righe = About_ZUMARO::righeDi(About_ZUMARO::Programma::Vorn);
    ui::msgBox(
        st.Messaggi(righe.sito) + u'\n' +
            QDir::toNativeSeparators(ZumaroCommonModule::PercorsoManuale(ZumaroCommonModule::Manuale::Vorn)) +
            QStringLiteral("\n\n") + st.Messaggi(righe.assistenza) + u'\n' +
            QDir::toNativeSeparators(cartella.filePath(QString::fromUtf8(ZumaroCommonModule::kLeggimi))),
        ui::MsgButtons::OkOnly, ui::MsgIcon::Information, ui::kProductTitle, this);
}

void Form1::Versione_Click() {
    ui::HourglassGuard hourglass;
    About_ZUMARO::Mostra(
        About_ZUMARO::Programma::Vorn, [this](int n) { return st.Messaggi(n); }, this);
}

// Drops the text selection in the editable lists of the page now in front and puts their cursor at
// the start, so a long name is read from its beginning. Pages without a case leave through the
// default.
void Form1::SSTab1_Click(int) {
    // A page not made yet has no selection to clear: it is not made for this.
    std::vector<QComboBox*> boxes;
    switch (SSTab1->currentIndex()) {
    case 0:
        if (pannelloStrati(documento::kParete1).costruito())
            boxes = pannelloStrati(documento::kParete1).elenchi();
        break;
    case 1:
        if (pannelloStrati(documento::kParete2).costruito())
            boxes = pannelloStrati(documento::kParete2).elenchi();
        break;
    case 2:
        if (intercapedine_->costruito())
            boxes = intercapedine_->elenchi();
        break;
    case 3:
        if (pannelloStrati(documento::kResilienti).costruito())
            boxes = pannelloStrati(documento::kResilienti).elenchi();
        break;
    case 6:
    case 7: {
        // Both SEA wall pages share this branch: index 6 takes panel 1 and index 7 takes panel 2.
        if (const PannelloSEA& p = pannelloSEA(SSTab1->currentIndex() == 6 ? 1 : 2); p.costruito())
            boxes = p.elenchi();
        break;
    }
    case 8:
        if (pannelloIntercapedineSEA().costruito())
            boxes = pannelloIntercapedineSEA().elenchi();
        break;
    default:
        return;
    }
    // The vector is still empty when the page was not built, and a list that cannot be edited has
    // no line edit, so both cases do nothing.
    for (QComboBox* c : boxes)
        if (QLineEdit* e = c->lineEdit()) {
            e->deselect();
            e->setCursorPosition(0);
        }
}

// The one question before the program ends, whichever way it ends.
bool Form1::Form_QueryUnload() {
    if (st.ProgettoSalvato)
        return true;
    const auto answer = ui::msgBox(st.Messaggi(riga::kSalvareModificheProgettoCorrente),
                                   ui::MsgButtons::YesNoCancel, ui::MsgIcon::None, ui::kProductTitle, this);
    switch (answer) {
    case ui::MsgResult::Yes:
        // Both conditions must hold: a save that fails, or that leaves the project marked as
        // unsaved, keeps the program open.
        return salvaPrimaDellUscita() && st.ProgettoSalvato;
    case ui::MsgResult::No:
        return true;
    // Cancel lands here, and so does any other answer: without a clear Yes or No the program goes
    // on.
    default:
        return false;
    }
}

void Form1::esci_Click() {
    // Going through close() sends a close event, so the menu entry and the window's own close
    // button meet the same question in closeEvent.
    close();
}

void Form1::Form_Unload(int& Cancel) {
    // Unsaved changes are asked about before anything closes.
    if (!Form_QueryUnload()) {
        // Leaving here, before the materials window is touched, keeps the whole session as it was
        // when the user cancels.
        Cancel = 1;
        return;
    }
    FormSceltaMateriali* w = formSceltaMateriali();
    // The forced unload and the property are set before close(), which delivers its close event at
    // once, so that event already finds them in place.
    w->ForzaUnload();
    w->setProperty("unloading", true);
    w->close();
    services_->endProgram();
}

// Turns the Cancel number of Form_Unload into Qt's terms: an ignored event keeps the window open,
// an accepted one lets it close.
void Form1::closeEvent(QCloseEvent* event) {
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0)
        event->ignore();
    else
        event->accept();
}

} // namespace vorn::window
