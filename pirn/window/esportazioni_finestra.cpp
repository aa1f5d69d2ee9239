/*
 * Exports the calculation to an Excel workbook or a Word report, and the calculation state to a
 * general Word report. The three exports share one path: RiempiModello runs a callback that opens,
 * checks and fills a template, then the user picks a name and the result is saved. The callback
 * leaves the document and the reason of a failure in locals of the export, which reads them once
 * RiempiModello returns. Failures end in a message box and the caller gets no result.
 * DialogCompletamento wraps the calculation report to show its progress.
 */
#include "pirn/window/esportazioni_finestra.h"
#include "righe/pirn.h"

#include "common/aggiorna_dati.h"
#include "common/export_services.h"
#include "common/zumarocommonmodule.h"
#include "pirn/reports/esportazioni/foglio_pirn.h"
#include "pirn/reports/esportazioni/relazione_calcolo.h"
#include "pirn/reports/esportazioni/relazione_generale.h"
#include "pirn/window/progetto_pirn.h"
#include "platform/office/excel.h"
#include "platform/office/word.h"
#include "platform/ui/controlli.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <optional>
#include <utility>

namespace pirn::window {

namespace {

using ZumaroCommonModule::ExportServices;

// What every export asks besides its data: the texts, the desktop and the
// window its message boxes and dialogs belong to.
struct Contesto {
    // These are references and a plain pointer, so whatever they refer to must outlive the export
    // that builds the Contesto on its stack.
    const dao::MessageTable& Messaggi;
    ExportServices& servizi;
    QWidget* owner;

    // The icon is critical unless the caller asks for a milder one.
    void errore(const QString& testo, ui::MsgIcon icona = ui::MsgIcon::Critical) const {
        ui::msgBox(testo, ui::MsgButtons::OkOnly, icona, ui::kProductTitle, owner);
    }
};

// The chosen name with its extension, or "" when the user cancels or will
// not replace an existing file.
QString nomeScelto(const Contesto& c, const QString& filtro, const QString& estensione) {
    const QString scelto =
        c.servizi.exportFile(c.owner, c.Messaggi(riga::kSalvaNome) + QStringLiteral(" "), filtro);
    QString nome = scelto.trimmed();
    // trimmed() removes white space but not NUL characters, so these are cut here. A name made of
    // nothing else becomes empty and counts as cancelled.
    while (nome.endsWith(QChar(0)))
        nome.chop(1);
    if (nome.isEmpty())
        return {};
    // The extension is settled before the existence test, so that the question is about the file
    // that will really be written: for a Word export, typing prova asks about prova.docx.
    nome = ConEstensione(nome, estensione);
    if (QFileInfo::exists(nome) &&
        ui::msgBox(c.Messaggi(riga::kFileEsisteGiaSostituirlo).arg(QDir::toNativeSeparators(nome)),
                   ui::MsgButtons::YesNo, ui::MsgIcon::Question, ui::kProductTitle,
                   c.owner) != ui::MsgResult::Yes)
        return {};
    return nome;
}

// Asks the name and saves; a failed save is reported.
void salvaWord(const Contesto& c, office::WordDocument& doc) {
    const QString nome = nomeScelto(c, c.Messaggi(riga::kFiltroDocumentoWord), QStringLiteral(".docx"));
    // An empty name means the user gave up, which is no error: the filled document is dropped
    // without a message.
    if (nome.isEmpty())
        return;
    if (auto s = doc.saveAs(nome.toStdString()); !s) {
        c.errore(c.Messaggi(riga::kErroreDuranteCreazioneDocumento) + QStringLiteral(":\r\n") +
                 c.Messaggi(riga::kFileNonStatoSalvato) + QStringLiteral(" ") +
                 QString::fromStdString(s.error().message));
        // Leaving here keeps the message of success below from following a failed save.
        return;
    }
    // Said when done, as the other programs' Word exports say it.
    ui::msgBox(c.Messaggi(riga::kDocumentoWordCreato).arg(QDir::toNativeSeparators(nome)),
               ui::MsgButtons::OkOnly, ui::MsgIcon::Information, ui::kProductTitle, c.owner);
}

} // namespace

void EsportaExcel(const esportazioni::DatiEsportazione& dati, const dao::MessageTable& Messaggi,
                  ExportServices& servizi, QWidget* owner) {
    const Contesto c{Messaggi, servizi, owner};
    auto fallito = [&c](const QString& descrizione) {
        c.errore(c.Messaggi(riga::kErroreDuranteEsportazioneExcel) + QStringLiteral("\r\n") + descrizione);
    };
    // A workbook edited for an earlier release whose chart reads other cells
    // gives way to the shipped one (said once), rather than chart nothing.
    std::optional<office::Workbook> wb;
    QString perche;
    // This can run more than once, first on one template and then on another, so each run drops
    // the previous workbook and writes its own reason into perche.
    const auto riempi = [&](const QString& percorso) {
        using ZumaroCommonModule::EsitoModello;
        wb.reset();
        auto aperto = office::Workbook::open(percorso.toStdString());
        if (!aperto) {
            perche = QDir::toNativeSeparators(percorso) + QStringLiteral(": ") +
                     QString::fromStdString(aperto.error().message);
            // Inadatto says that the template itself is at fault, so another one may do; Fallito
            // says that changing the template is no remedy.
            return office::templateUnfit(aperto.error()) ? EsitoModello::Inadatto : EsitoModello::Fallito;
        }
        wb = std::move(*aperto);
        // The check comes before any cell is filled, so an unfit template is given up before work
        // is spent on it.
        if (auto r = esportazioni::ControllaFoglioPirn(*wb); !r) {
            perche = QDir::toNativeSeparators(percorso) + QStringLiteral(": ") + r.error();
            return EsitoModello::Inadatto;
        }
        // The guard lives until the callback returns, so the hourglass covers the filling and is
        // gone before the name is asked.
        ui::HourglassGuard attesa;
        // A failure while filling counts as Fallito, not Inadatto, because the template has
        // already passed its check.
        if (auto r = esportazioni::RiempiFoglioPirn(*wb, dati, Messaggi); !r) {
            perche = r.error();
            return EsitoModello::Fallito;
        }
        return EsitoModello::Fatto;
    };
    // Both conditions are needed: the outcome tells whether the filling succeeded, and the test on
    // wb protects the dereference in the save below.
    if (ZumaroCommonModule::RiempiModello(QStringLiteral("Formato_pirn.xlsx"), riempi, owner) !=
            ZumaroCommonModule::EsitoModello::Fatto ||
        !wb) {
        fallito(perche);
        return;
    }
    // The name is asked after the workbook is complete, so a failed filling costs the user no
    // question and a cancel leaves no file behind.
    const QString nome = nomeScelto(c, QStringLiteral("Excel (*.xlsx)"), QStringLiteral(".xlsx"));
    if (nome.isEmpty())
        return;
    // The old file is replaced only by a complete new one.
    if (auto s = wb->saveAs(nome.toStdString()); !s) {
        fallito(Messaggi(riga::kFileNonStatoSalvato) + QStringLiteral("\r\n") +
                QString::fromStdString(s.error().message));
        return;
    }
    ZumaroCommonModule::showSavedExport(servizi, owner, nome);
}

void EsportaCalcoloWord(const esportazioni::DatiEsportazione& dati, const dao::MessageTable& Messaggi,
                        ExportServices& servizi, QWidget* owner, QProgressBar* avanzamento) {
    const Contesto c{Messaggi, servizi, owner};
    const QString nome = QStringLiteral("Template_calcolo_pirn.docx");
    // The user's copy of the template must exist before anything is opened; without it the export
    // stops here with its own message.
    if (!ZumaroCommonModule::EsisteFile(ZumaroCommonModule::ModelloUtente(nome))) {
        c.errore(c.Messaggi(riga::kModelloDocumentoNonTrovato));
        return;
    }
    // The bar is optional: with a null pointer the report is written just the same, and the writer
    // can call passo without knowing whether a bar exists.
    auto passo = [avanzamento](int v) {
        if (avanzamento)
            avanzamento->setValue(v);
    };
    // A template edited for an earlier release that lacks a key, table or
    // bookmark gives way to the shipped one (said once), rather than lose text.
    std::optional<office::WordDocument> doc;
    esportazioni::ErroreRelazione perche;
    // Every attempt starts from an empty doc, so a document left half written by an unfit template
    // cannot reach the save.
    const auto riempi = [&](const QString& percorso) {
        using ZumaroCommonModule::EsitoModello;
        doc.reset();
        auto aperto = office::WordDocument::open(percorso.toStdString());
        if (!aperto) {
            // Besides the text, the reason carries two flags: critico selects the icon of the
            // final message, inadatto the outcome returned to RiempiModello.
            perche = {c.Messaggi(riga::kErroreDuranteCreazioneDocumento) + QStringLiteral(":\r\n") +
                          QString::fromStdString(aperto.error().message),
                      true, office::templateUnfit(aperto.error())};
            return perche.inadatto ? EsitoModello::Inadatto : EsitoModello::Fallito;
        }
        doc = std::move(*aperto);
        if (auto r = esportazioni::ControllaModelloCalcolo(*doc); !r) {
            perche = {c.Messaggi(riga::kErroreDuranteCreazioneDocumento) + QStringLiteral(":\r\n") +
                          r.error(),
                      true, true};
            return EsitoModello::Inadatto;
        }
        if (avanzamento) {
            // Value 1 of 5 stands for a template opened and checked; later values come from the
            // writer through passo. A second attempt sets the bar back to 1.
            avanzamento->setMaximum(5);
            avanzamento->setValue(1);
        }
        const auto scritto = esportazioni::ScriviRelazioneCalcolo(*doc, dati, Messaggi, passo);
        if (!scritto) {
            perche = scritto.error();
            // The writer can still find the template unfit while writing, so here the outcome
            // follows its flag, unlike the Excel filling, where such a failure is final.
            return perche.inadatto ? EsitoModello::Inadatto : EsitoModello::Fallito;
        }
        return EsitoModello::Fatto;
    };
    if (ZumaroCommonModule::RiempiModello(nome, riempi, owner) != ZumaroCommonModule::EsitoModello::Fatto ||
        !doc) {
        // perche holds the reason of the last attempt that failed, with the icon chosen to match.
        c.errore(perche.testo, perche.critico ? ui::MsgIcon::Critical : ui::MsgIcon::Exclamation);
        return;
    }
    salvaWord(c, *doc);
}

void EsportaRelazioneWord(const engine::StatoCalcolo& st, const dao::MessageTable& Messaggi,
                          ExportServices& servizi, QWidget* owner) {
    const Contesto c{Messaggi, servizi, owner};
    const QString nome = QStringLiteral("Template_relazione_word_pirn.docx");
    if (!ZumaroCommonModule::EsisteFile(ZumaroCommonModule::ModelloUtente(nome))) {
        c.errore(c.Messaggi(riga::kModelloDocumentoNonTrovato));
        return;
    }
    // A template edited for an earlier release that lacks a section's bookmarks
    // gives way to the shipped one (said once), rather than fail on some projects.
    std::optional<office::WordDocument> doc;
    QString perche;
    // Holds the message row that heads a failure; it follows the phase reached, and the final
    // message also takes its icon from it.
    int errore = riga::kErroreDuranteCreazioneDocumento; // the template cannot be read
    const auto riempi = [&](const QString& percorso) {
        using ZumaroCommonModule::EsitoModello;
        doc.reset();
        auto aperto = office::WordDocument::open(percorso.toStdString());
        if (!aperto) {
            // Set again here because an earlier attempt may have got past the opening and left the
            // other row in errore.
            errore = riga::kErroreDuranteCreazioneDocumento,
            perche = QString::fromStdString(aperto.error().message);
            return office::templateUnfit(aperto.error()) ? EsitoModello::Inadatto : EsitoModello::Fallito;
        }
        doc = std::move(*aperto);
        // From here on the template is readable, so a failure of the check or of the writing is
        // reported under this row.
        errore = riga::kErroreScritturaInterventiEseguiti;
        if (auto r = esportazioni::ControllaModelloRelazione(*doc); !r) {
            perche = r.error();
            return EsitoModello::Inadatto;
        }
        if (auto r = esportazioni::ScriviRelazioneGenerale(*doc, st); !r) {
            perche = r.error();
            return EsitoModello::Fallito;
        }
        return EsitoModello::Fatto;
    };
    if (ZumaroCommonModule::RiempiModello(nome, riempi, owner) != ZumaroCommonModule::EsitoModello::Fatto ||
        !doc) {
        // A template that cannot be opened gives the critical icon; a failed check or writing
        // gives the exclamation mark.
        c.errore(Messaggi(errore) + QStringLiteral(":\r\n") + perche,
                 errore == riga::kErroreDuranteCreazioneDocumento ? ui::MsgIcon::Critical
                                                                  : ui::MsgIcon::Exclamation);
        return;
    }
    salvaWord(c, *doc);
}

// Must run after both widgets are created, hence its place at the end of the constructor.
void DialogCompletamento::nominaControlli() {
    using ui::nomina;
    nomina(Label1, "Label1");
    nomina(ProgressBar1, "ProgressBar1");
}
// The data are taken by value and moved into the dialog, which so owns its copy. The message table
// and the services are kept by reference and must outlive it.
DialogCompletamento::DialogCompletamento(esportazioni::DatiEsportazione dati,
                                         const dao::MessageTable& Messaggi, ExportServices& servizi,
                                         QWidget* parent)
    : QDialog(parent), dati_(std::move(dati)), messaggi_(Messaggi), servizi_(servizi) {
    setWindowTitle(ui::kProductTitle);
    // With CustomizeWindowHint Qt adds just the title bar parts that are asked for, so the window
    // has a title but no close button while the export runs.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twipsToPixels(6285), ui::twipsToPixels(1050));
    // This text stands until Form_Activate replaces it with the one from the message table, and
    // remains if that one is empty.
    Label1 = new QLabel(QStringLiteral("Generazione della relazione di calcolo in corso...."), this);
    Label1->setGeometry(ui::twipsRect(135, 90, 6015, 300));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    f.setItalic(true);
    Label1->setFont(f);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, QColor(0x16, 0x25, 0x4B));
    Label1->setPalette(p);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(ui::twipsRect(135, 450, 6015, 375));
    ProgressBar1->setTextVisible(false);
    nominaControlli();
}

// A show event can come again when the window is hidden and shown, so avviato_ lets the export
// start once. The zero timer puts the work off until control is back in the event loop, and having
// the dialog as its context cancels the call if the dialog is destroyed first.
void DialogCompletamento::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (avviato_)
        return;
    avviato_ = true;
    // The export runs once the window is on screen, then the window closes.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void DialogCompletamento::Form_Activate() {
    const QString testo = messaggi_(262);
    if (!testo.isEmpty())
        Label1->setText(testo);
    // The call returns after the file is saved, cancelled or failed. Its boxes belong to the
    // dialog's parent, not to the dialog, which closes right afterwards.
    EsportaCalcoloWord(dati_, messaggi_, servizi_, parentWidget(), ProgressBar1);
    // The dialog is accepted whatever the outcome, so its result code does not tell whether a file
    // was written.
    accept();
}

void MostraRelazioneCalcolo(const esportazioni::DatiEsportazione& dati, const dao::MessageTable& Messaggi,
                            ExportServices& servizi, QWidget* owner) {
    // The dialog lives on the stack and exec() blocks until it closes, so the references it keeps
    // stay valid for the whole export.
    DialogCompletamento d(dati, Messaggi, servizi, owner);
    d.exec();
}

} // namespace pirn::window
