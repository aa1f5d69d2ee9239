#include "pirn/window/esportazioni_finestra.h"

#include "common/zumarocommonmodule.h"
#include "pirn/reports/esportazioni/foglio_pirn.h"
#include "pirn/reports/esportazioni/relazione_calcolo.h"
#include "pirn/reports/esportazioni/relazione_generale.h"
#include "pirn/view3d/picture3d.h"
#include "pirn/window/progetto_pirn.h"
#include "pirn/window/torbin.h"
#include "platform/office/excel.h"
#include "platform/office/word.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <optional>

namespace pirn::window {

namespace {

QString modello(const char* nome) {
    return QDir(ZumaroCommonModule::PercorsoTemplates()).filePath(QString::fromLatin1(nome));
}

void errore(TORBIN& w, const QString& testo, ui::MsgIcon icona = ui::MsgIcon::Critical) {
    ui::msgBox(testo, ui::MsgButtons::OkOnly, icona, ui::kProductTitle, &w);
}

// The chosen name with its extension, or "" when the user cancels or will
// not replace an existing file.
QString nomeScelto(TORBIN& w, const QString& filtro, const QString& estensione) {
    const QString scelto = w.exportServices().exportFile(&w, w.Messaggi(313) + QStringLiteral(" "), filtro);
    QString nome = scelto.trimmed();
    while (nome.endsWith(QChar(0)))
        nome.chop(1);
    if (nome.isEmpty())
        return {};
    nome = ConEstensione(nome, estensione);
    if (QFileInfo::exists(nome) &&
        ui::msgBox(w.Messaggi(515).arg(QDir::toNativeSeparators(nome)), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Question, ui::kProductTitle, &w) != ui::MsgResult::Yes)
        return {};
    return nome;
}

// The template, or nothing after the user was told why (315: missing, 316: unreadable).
std::optional<office::WordDocument> apriModelloWord(TORBIN& w, const char* nome) {
    const QString percorso = modello(nome);
    if (!ZumaroCommonModule::EsisteFile(percorso)) {
        errore(w, w.Messaggi(315));
        return std::nullopt;
    }
    auto doc = office::WordDocument::open(percorso.toStdString());
    if (!doc) {
        errore(w, w.Messaggi(316) + QStringLiteral(":\r\n") + QString::fromStdString(doc.error().message));
        return std::nullopt;
    }
    return std::move(*doc);
}

// Asks the name and saves; a failed save is reported.
void salvaWord(TORBIN& w, office::WordDocument& doc) {
    const QString nome = nomeScelto(w, QStringLiteral("Documento Word (*.docx)"), QStringLiteral(".docx"));
    if (nome.isEmpty())
        return;
    if (auto s = doc.saveAs(nome.toStdString()); !s)
        errore(w, w.Messaggi(316) + QStringLiteral(":\r\n") + w.Messaggi(516) + QStringLiteral(" ") +
                      QString::fromStdString(s.error().message));
}

} // namespace

esportazioni::DatiEsportazione DatiDaFinestra(const TORBIN& w) {
    esportazioni::DatiEsportazione d;
    d.st = &w.st;
    d.frequenza = w.menu.at(QStringLiteral("Mod_appro"))->isChecked();
    d.locale = ui::userNumberLocale();
    const QString modo = QString::fromStdString(w.st.ModoCalcolo);
    const Requisito r = RequisitoCategoria(QString::fromStdString(w.st.CategoriaEdificio), modo);
    d.valoreRichiesto = r.testo;
    d.verificato = RequisitoVerificato(w.st, r.limite);
    d.categoria = w.risultato.LabelCategoria->text();
    d.risultato = w.risultato.Label1->text();
    d.Label6 = w.viste.Label6->text();
    d.Label7 = w.viste.Label7->text();
    d.Label8 = w.viste.Label8->text();
    d.Label9 = w.facciata.Label9->text();
    d.Disegno1 = w.viste.Disegno1->renderImage();
    d.Disegno2 = w.viste.Disegno2->renderImage();
    d.Picture3d = w.viste.Picture3d->grab().toImage();
    d.Image2 = w.facciata.Image2->pixmap().toImage();
    d.cartellaProgramma = ZumaroCommonModule::CartellaProgramma();
    return d;
}

void EsportaExcel(TORBIN& w) {
    auto fallito = [&w](const QString& descrizione) {
        errore(w, w.Messaggi(314) + QStringLiteral("\r\n") + descrizione);
    };
    const QString percorso = modello("Formato_pirn.xlsx");
    auto wb = office::Workbook::open(percorso.toStdString());
    if (!wb) {
        fallito(QDir::toNativeSeparators(percorso) + QStringLiteral(": ") +
                QString::fromStdString(wb.error().message));
        return;
    }
    {
        ui::HourglassGuard attesa;
        if (auto r = esportazioni::RiempiFoglioPirn(*wb, DatiDaFinestra(w), w.Messaggi); !r) {
            fallito(r.error());
            return;
        }
    }
    const QString nome = nomeScelto(w, QStringLiteral("Excel (*.xlsx)"), QStringLiteral(".xlsx"));
    if (nome.isEmpty())
        return;
    // The old file is replaced only by a complete new one.
    if (auto s = wb->saveAs(nome.toStdString()); !s) {
        fallito(w.Messaggi(516) + QStringLiteral("\r\n") + QString::fromStdString(s.error().message));
        return;
    }
    if (!w.exportServices().openDocument(nome))
        errore(w, w.Messaggi(517) + QStringLiteral("\r\n") + QDir::toNativeSeparators(nome),
               ui::MsgIcon::Exclamation);
}

void EsportaCalcoloWord(TORBIN& w, QProgressBar* avanzamento) {
    auto doc = apriModelloWord(w, "Template_calcolo_pirn.docx");
    if (!doc)
        return;
    auto passo = [avanzamento](int v) {
        if (avanzamento)
            avanzamento->setValue(v);
    };
    if (avanzamento) {
        avanzamento->setMaximum(5);
        avanzamento->setValue(1);
    }
    const auto scritto = esportazioni::ScriviRelazioneCalcolo(*doc, DatiDaFinestra(w), w.Messaggi, passo);
    if (!scritto) {
        errore(w, scritto.error().testo,
               scritto.error().critico ? ui::MsgIcon::Critical : ui::MsgIcon::Exclamation);
        return;
    }
    salvaWord(w, *doc);
}

void EsportaRelazioneWord(TORBIN& w) {
    auto doc = apriModelloWord(w, "Template_relazione_word_pirn.docx");
    if (!doc)
        return;
    if (auto r = esportazioni::ScriviRelazioneGenerale(*doc, w.st); !r) {
        errore(w, w.Messaggi(317) + QStringLiteral(":\r\n") + r.error(), ui::MsgIcon::Exclamation);
        return;
    }
    salvaWord(w, *doc);
}

DialogCompletamento::DialogCompletamento(TORBIN& principale) : QDialog(&principale), principale_(principale) {
    setWindowTitle(ui::kProductTitle);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twipsToPixels(6285), ui::twipsToPixels(1050));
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
}

void DialogCompletamento::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (avviato_)
        return;
    avviato_ = true;
    // The export runs once the window is on screen, then the window closes.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void DialogCompletamento::Form_Activate() {
    const QString testo = principale_.Messaggi(262);
    if (!testo.isEmpty())
        Label1->setText(testo);
    EsportaCalcoloWord(principale_, ProgressBar1);
    accept();
}

void MostraRelazioneCalcolo(TORBIN& w) {
    DialogCompletamento d(w);
    d.exec();
}

} // namespace pirn::window
