// Form1: the project commands (open, save), the snapshot of the window that
// the project file stores, and the project information window.

#include "vorn/window/finestra/form1_project.h"
#include "righe/vorn.h"
#include "vorn/window/comuni/righe_finestre.h"
#include "vorn/window/dialoghi/form11.h"
#include "vorn/window/finestra/form1.h"

#include "vorn/project/progetto_documento.h"
#include "vorn/rules/program_version.h"
#include "vorn/rules/window_texts.h"

#include "platform/files/files.h"
#include "platform/runtime/text.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorn::window {

using progetto::Progetto;

Progetto istantaneaProgetto(Form1& f) {
    progetto::Contorno contorno{f.st.InfoProgetto, f.st.sets, f.st.SpessoreParteBase, f.st.MassaComponenti};
    return progetto::progettoDelDocumento(f.documentoElemento, contorno);
}

// ---- commands ----

namespace {

// %1, %2 ... of a message row in one pass, so that a value holding "%2" stays as it is.
QString componi(const QString& riga, const QStringList& valori) {
    QString out;
    for (qsizetype i = 0; i < riga.size(); ++i) {
        const qsizetype n = i + 1 < riga.size() && riga.at(i) == u'%' ? riga.at(i + 1).digitValue() : -1;
        if (n >= 1 && n <= valori.size()) {
            out += valori[n - 1];
            ++i;
        } else {
            out += riga.at(i);
        }
    }
    return out;
}

QString nomeDidascalia(const QString& path) {
    // The caption shows the name without its folder and without its last five characters (".vorn").
    return QFileInfo(path).fileName().chopped(std::min<qsizetype>(5, QFileInfo(path).fileName().size()));
}

} // namespace

bool Form1::ScriviProgetto(const QString& path) {
    const Progetto p = istantaneaProgetto(*this);
    const QByteArray bytes = progetto::codificaRighe(
        progetto::ScriviProgetto(p, {kVersionMajor, kVersionMinor, kVersionRevision}));
    // Written beside the old file and renamed over it: a failed save leaves the old project whole.
    if (const auto saved = files::saveFile(path, bytes); !saved) {
        ui::msgCritical(saved.error(), this);
        return false;
    }
    return true;
}

void Form1::Salva_Progetto_Click() {
    QString path = services_->projectFile(this, true).trimmed();
    while (path.endsWith(QChar(0)))
        path.chop(1);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".vorn")))
        path += QStringLiteral(".vorn");
    if (!ScriviProgetto(path))
        return; // the project stays unsaved
    st.ProgettoSalvato = true;
    fileProgetto = path;
    setWindowTitle(texts::windowCaption(st.Messaggi, nomeDidascalia(path)));
}

bool Form1::LeggiProgetto(const QString& path) {
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path)) {
        ui::msgCritical(st.Messaggi(riga::kFileNonTrovato).arg(QDir::toNativeSeparators(path)), this);
        return false;
    }
    // The message names the file and says why: the system's reason (a pipe or a
    // folder is refused at once), or the line that does not read.
    const QString file =
        st.Messaggi(riga::kFileProgetto).replace(QStringLiteral("%1"), QDir::toNativeSeparators(path));
    const auto bytes = runtime::readFileBytes(QFile::encodeName(path).toStdString());
    if (!bytes) {
        // The sentence of the file step names the file itself.
        ui::msgCritical(st.Messaggi(riga::kErroreDuranteLetturaFile) + u'\r' +
                            QString::fromStdString(bytes.error().message),
                        this);
        return false;
    }
    // The whole file is read before anything changes: a damaged one leaves the project as it was.
    const auto p = progetto::LeggiProgetto(QByteArray::fromStdString(*bytes));
    if (!p) {
        const auto& e = p.error();
        QString motivo;
        if (e.senzaElemento)
            motivo = st.Messaggi(riga::kFileNonContieneAlcun);
        else if (e.tipo == progetto::ErroreLettura::Tipo::FineFile)
            motivo = st.Messaggi(riga::kMotivoFineFile);
        else if (e.tipo == progetto::ErroreLettura::Tipo::Versione)
            motivo = st.Messaggi(riga::kMotivoVersione);
        else if (const auto q = e.campo ? progetto::voce(*e.campo).grandezza : std::nullopt;
                 e.fuoriIntervallo && q)
            // A number its editor's box would not take: the range it takes.
            motivo = componi(st.Messaggi(riga::kCampoFuoriIntervallo),
                             {st.Messaggi(progetto::voce(*e.campo).messaggio), e.valore.trimmed(),
                              ui::rangeText(ui::rangeOf(*q))});
        else if (const int nome = e.campo ? progetto::voce(*e.campo).messaggio : 0; nome > 0)
            // The value the line holds, by the name the user knows it by.
            motivo = componi(st.Messaggi(riga::kMotivoCampo), {st.Messaggi(nome), e.valore});
        else
            motivo = componi(st.Messaggi(riga::kMotivoValore), {e.valore});
        const QString dove = componi(st.Messaggi(riga::kRigaProgetto), {QString::number(e.riga), motivo});
        ui::msgCritical(st.Messaggi(riga::kErroreDuranteLetturaFile) + u'\r' + file + u'\r' + dove, this);
        return false;
    }
    applicaProgetto(*this, *p);
    return true;
}

void Form1::Apri_Progetto_Click() {
    if (!st.ProgettoSalvato) {
        const QString domanda = st.Messaggi(riga::kProgettoCorrenteStatoModificato) + u'\r' +
                                st.Messaggi(riga::kModificheNonSalvateAndranno) + u'\r' +
                                st.Messaggi(riga::kSalvareProgettoPrimaContinuare) + u'\r' +
                                st.Messaggi(riga::kAnnullaTornareProgettoCorrente);
        switch (ui::msgBox(domanda, ui::MsgButtons::YesNoCancel, ui::MsgIcon::Exclamation, ui::kProductTitle,
                           this)) {
        case ui::MsgResult::Yes:
            Salva_Progetto_Click();
            // A save that did not complete keeps the unsaved project: nothing is opened over it.
            if (!st.ProgettoSalvato)
                return;
            break;
        case ui::MsgResult::No:
            break;
        default:
            return;
        }
    }
    QString path = services_->projectFile(this, false);
    while (path.endsWith(QChar(0)))
        path.chop(1);
    if (path.isEmpty())
        return;
    if (!LeggiProgetto(path))
        return;
    calcolo_spessore();
    st.ProgettoSalvato = true;
    fileProgetto = path;
    setWindowTitle(texts::windowCaption(st.Messaggi, nomeDidascalia(path)));
}

// Save before the program ends: into the project's own file, else through the
// save dialog; true only once the project is on disk.
bool Form1::salvaPrimaDellUscita() {
    if (fileProgetto.isEmpty())
        Salva_Progetto_Click();
    else if (ScriviProgetto(fileProgetto))
        st.ProgettoSalvato = true;
    return st.ProgettoSalvato;
}

void Form1::info_progetto_Click() {
    auto* w = new Form11(st.Messaggi, st.InfoProgetto, this);
    // Edited information is unsaved work like any other input.
    w->onOk = [this] { st.ProgettoSalvato = false; };
    w->show();
}

} // namespace vorn::window
