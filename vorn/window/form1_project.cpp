// Form1: the project commands (open, save), the snapshot of the window that
// the project file stores, and the project information window.

#include "vorn/window/form1_project.h"
#include "righe/vorn.h"
#include "vorn/window/form1.h"
#include "vorn/window/form11.h"
#include "vorn/window/righe_finestre.h"

#include "vorn/project/project_file.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/rules/program_version.h"
#include "vorn/rules/window_texts.h"

#include "platform/files/files.h"
#include "platform/runtime/text.h"
#include "platform/ui/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorn::window {

using progetto::Famiglia;
using progetto::NumeroCasella;
using progetto::Progetto;

namespace {

int righeMostrate(const QString& righe, int lo, int hi) {
    return std::clamp(rules::wholeNumber(righe).value_or(lo), lo, hi);
}

// The name and description the file keeps are first lines only; the records are cut too.
template <typename R> R tagliato(R& r) {
    progetto::PrimaRiga(r.NomeMateriale);
    progetto::PrimaRiga(r.Descrizione);
    return r;
}

template <typename Set>
std::vector<progetto::RigaStrutturale> righeStrutturali(Set& set, const documento::GruppoStrati& g) {
    std::vector<progetto::RigaStrutturale> out;
    const int n = righeMostrate(g.righe, 1, 10);
    out.reserve(static_cast<std::size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i)
        out.push_back({tagliato(set.row(i + 1)), {}, progetto::lastreDaTesto(g[i].numero)});
    return out;
}

std::vector<progetto::RigaSEA> righeSEA(Form1& f, int foglia) {
    auto& strati = foglia == 1 ? f.st.sets.StratiSEA1 : f.st.sets.StratiSEA2;
    auto& smorz = foglia == 1 ? f.st.sets.StratiSmorzantiSEA1 : f.st.sets.StratiSmorzantiSEA2;
    const documento::PareteSEA& parete = f.intercapedini().pareteSEA(foglia);
    std::vector<progetto::RigaSEA> out;
    const int n = righeMostrate(parete.righe, 1, 3);
    for (int k = 0; k < n; ++k) {
        progetto::RigaSEA riga;
        riga.strato.r = tagliato(strati.row(k + 1));
        for (int side = 0; side < 2; ++side)
            if (parete.smorzanti[2 * static_cast<std::size_t>(k) + static_cast<std::size_t>(side)].presente)
                riga.lati[static_cast<std::size_t>(side)] =
                    progetto::BloccoSEA{tagliato(smorz.row(2 * k + side + 1)), {}};
        out.push_back(riga);
    }
    return out;
}

progetto::IntercapedineSEA intercapedineSEA(Form1& f) {
    auto& s = f.st.sets;
    const documento::IntercapedineSEA& doc = f.intercapedini().intercapedineSEA();
    progetto::IntercapedineSEA c;
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (doc.fibre[u].inUso)
            c.fibra[u] = progetto::FibraSEA{tagliato(s.StratiFibraIntercSEA.row(i + 1)), {}};
        if (i < 2 && doc.masse[u].inUso) {
            progetto::MassaSEA m;
            m.massa.r = tagliato(s.StratiMassaIntercSEA.row(i + 1));
            if (doc.smorzanti[u].presente)
                m.smorzante = progetto::BloccoSEA{tagliato(s.StratiSmorzantiIntercSEA.row(i + 1)), {}};
            c.massa[u] = m;
        }
    }
    return c;
}

std::array<NumeroCasella, 21> bande(const ElementoScelto& e) {
    std::array<NumeroCasella, 21> out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = NumeroCasella(e.bande[i]);
    return out;
}

progetto::ParteBase parteBase(const Form1& f) {
    const ElementoScelto& e = f.documentoElemento.parteOpaca();
    progetto::ParteBase b;
    b.nome = e.nome;
    b.descrizione = e.descrizione;
    b.indice = NumeroCasella(e.indice);
    b.area = NumeroCasella(e.area);
    b.spessoreTotale = NumeroCasella(f.Text3->text());
    b.spessore = f.st.SpessoreParteBase;
    b.massa = f.st.MassaComponenti[0];
    b.bande = bande(e);
    b.c = NumeroCasella(e.c);
    b.ctr = NumeroCasella(e.ctr);
    return b;
}

} // namespace

Progetto istantaneaProgetto(Form1& f) {
    auto& st = f.st;
    // The layer rows as the document holds them.
    const documento::GruppoStrati& parete1 = f.documentoElemento.strati(documento::kParete1);
    const documento::GruppoStrati& parete2 = f.documentoElemento.strati(documento::kParete2);
    const documento::GruppoStrati& resilienti = f.documentoElemento.strati(documento::kResilienti);
    Progetto p;
    p.InfoProgetto = st.InfoProgetto;
    const TipoElemento& tipo = f.documentoElemento.tipo();
    p.TipoCalcoloElemento = tipo.calcolo;
    p.SottotipoCalcolo = tipo.sottotipo;
    p.TipoStruttura = tipo.struttura;
    const MisureElemento& misure = f.documentoElemento.misure();
    p.larghezza = NumeroCasella(misure.larghezza);
    p.altezza = NumeroCasella(misure.altezza);
    switch (progetto::famiglia(p.TipoCalcoloElemento, p.SottotipoCalcolo)) {
    case Famiglia::Singola:
        p.parete1 = righeStrutturali(st.sets.StratiParete1, parete1);
        break;
    case Famiglia::Doppia: {
        p.parete1 = righeStrutturali(st.sets.StratiParete1, parete1);
        p.parete2 = righeStrutturali(st.sets.StratiParete2, parete2);
        const documento::Intercapedine& cavita = f.intercapedini().intercapedine();
        p.cavita = cavita.riempimento == documento::Intercapedine::Fibroso ? progetto::Cavita::Fonoassorbente
                   : cavita.riempimento == documento::Intercapedine::Generico ? progetto::Cavita::Generico
                                                                              : progetto::Cavita::Vuoto;
        p.profonditaIntercapedine = NumeroCasella(cavita.profondita);
        p.secondaDimensione = NumeroCasella(cavita.spessoreRiempimento);
        if (p.cavita == progetto::Cavita::Generico)
            for (int i = 0; i < righeMostrate(cavita.righe, 1, 7); ++i)
                p.intercapedine.push_back(
                    {tagliato(st.sets.StratiIntercapedine.row(i + 1)),
                     {},
                     progetto::lastreDaTesto(cavita.lastre[static_cast<std::size_t>(i)])});
        break;
    }
    case Famiglia::Solaio:
        p.parete1 = righeStrutturali(st.sets.StratiParete1, parete1);
        p.parete2 = righeStrutturali(st.sets.StratiParete2, parete2);
        for (int i = 0; i < righeMostrate(resilienti.righe, 0, 10); ++i)
            p.resilienti.push_back(
                {tagliato(st.sets.StratiResilienti.row(i + 1)), {}, NumeroCasella(resilienti[i].numero)});
        break;
    case Famiglia::SeaSingolo:
        p.sea1 = righeSEA(f, 1);
        break;
    case Famiglia::Sea:
        p.distanzaSupporti = NumeroCasella(misure.distanzaSupporti);
        p.desolidarizza = misure.desolidarizza;
        p.sea1 = righeSEA(f, 1);
        p.tipoIntercapedine = std::max(f.intercapedini().intercapedineSEA().tipo, 0);
        p.intercSEA = intercapedineSEA(f);
        p.sea2 = righeSEA(f, 2);
        p.spessoreIntercSEA = NumeroCasella(f.intercapedini().intercapedineSEA().profondita);
        break;
    case Famiglia::Rivestimento:
        p.distanzaSupporti = NumeroCasella(misure.distanzaSupporti);
        p.tipoAppendino = std::max(misure.tipoAppendino, 0);
        p.base = parteBase(f);
        p.tipoIntercapedine = std::max(f.intercapedini().intercapedineSEA().tipo, 0);
        p.intercSEA = intercapedineSEA(f);
        p.sea2 = righeSEA(f, 2);
        p.spessoreIntercSEA = NumeroCasella(f.intercapedini().intercapedineSEA().profondita);
        break;
    case Famiglia::Composta: {
        p.numeriUnici =
            f.documentoElemento.composta().numeriUnici ? progetto::Spunta::Si : progetto::Spunta::No;
        p.base = parteBase(f);
        // A count that is no whole number is stored as the one component shown.
        const auto n = f.numeroComponenti();
        p.numeroComponenti =
            NumeroCasella(n ? f.documentoElemento.composta().numeroComponenti : QStringLiteral("1"));
        const int count = n.value_or(1);
        for (int k = 1; k <= std::max(count, 1); ++k) {
            const ElementoScelto& e = f.documentoElemento.componente(k);
            progetto::Componente c;
            c.nome = e.nome;
            c.descrizione = e.descrizione;
            c.indice = NumeroCasella(e.indice);
            c.area = NumeroCasella(e.area);
            c.massa = st.MassaComponenti[static_cast<std::size_t>(k)];
            c.bande = bande(e);
            c.c = NumeroCasella(e.c);
            c.ctr = NumeroCasella(e.ctr);
            p.componenti.push_back(c);
        }
        for (int i = 0; i < count; ++i)
            p.tenuta.push_back(f.classeTenutaAria(i + 1));
        break;
    }
    case Famiglia::Nessuna:
        break;
    }
    return p;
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
