#include "vorn/project/project_file.h"
#include "righe/vorn.h"

#include "vorn/rules/catalogue.h"
#include "vorn/rules/element_kinds.h"

#include "platform/runtime/excerpt.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <string>

namespace vorn::progetto {

namespace {

const QString kStelle = QStringLiteral("***************");

// Sub-types whose absorbent fill stores a second cavity dimension (Text31).
bool conSecondaDimensione(const QString& chiave) {
    using enum kinds::Sottotipo;
    return kinds::unoDi(kinds::sottotipo(chiave),
                        {CartongessoOssaturaUnica, CartongessoLastraSingolaOrdituraSemplice,
                         CartongessoLastraMultiplaOrdituraSemplice, CartongessoLastraMultiplaOrdituraDoppia});
}
// Sub-types that show Text31 without a line of their own for it: it goes in
// the first closing line of the wall section, which older readers never read.
bool conText31InCoda(const QString& chiave) {
    using enum kinds::Sottotipo;
    return kinds::unoDi(kinds::sottotipo(chiave),
                        {PareteDoppiaLaterizioCalvenor, CartongessoOssatureSeparate});
}
bool cartongessoSEA(const QString& chiave) {
    using enum kinds::Sottotipo;
    return kinds::unoDi(kinds::sottotipo(chiave), {CartongessoSEALineare, CartongessoSEAPuntuale});
}

QString trimBlanks(const QString& s, bool left = true, bool right = true) {
    qsizetype a = 0, b = s.size();
    if (left)
        while (a < b && s.at(a) == u' ')
            ++a;
    if (right)
        while (b > a && s.at(b - 1) == u' ')
            --b;
    return s.mid(a, b - a);
}

// A text line never carries a line end of its own: it would shift every line
// after it. Nor does it start with a byte-order mark, which reading drops.
QString unaRiga(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    while (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    return s;
}

std::optional<int> intero16(const QString& text) {
    const auto v = runtime::parseNumber(text.toStdString());
    if (!v)
        return std::nullopt;
    const auto i = runtime::toInt16(*v);
    if (!i)
        return std::nullopt;
    return *i;
}

// ---- writer ----

class Scrittore {
public:
    QStringList righe;

    void testo(const QString& s) { righe << unaRiga(s); }
    void vuota() { righe << QString(); }
    void numero(const std::string& t) {
        const QString s = QString::fromStdString(t);
        righe << (s.startsWith(u'-') ? s : u' ' + s) + u' ';
    }
    void intero(int v) { numero(std::to_string(v)); }
    void doppio(double v) { numero(runtime::numberToText(v, runtime::NumberLocale::file())); }
    void singolo(float v) { numero(runtime::singleToText(v, runtime::NumberLocale::file())); }
    void booleano(bool v) { righe << (v ? QStringLiteral("True") : QStringLiteral("False")); }
};

void scriviStrutturale(Scrittore& w, const std::vector<RigaStrutturale>& righe) {
    w.intero(static_cast<int>(righe.size()) - 1);
    int k = 0;
    for (const auto& riga : righe) {
        StratoMateriale r = riga.r;
        w.testo(QStringLiteral("MATERIALE %1:").arg(++k));
        w.vuota();
        w.testo(PrimaRiga(r.NomeMateriale));
        w.testo(PrimaRiga(r.Descrizione));
        w.doppio(r.Spessore);
        w.intero(riga.lastre);
        for (double v :
             {r.Densita, r.ModuloYoung, r.FrequenzaCoincidenza, r.FattorePerdita, r.Poisson,
              r.MassaSuperficiale, r.Lambda, r.ConduttanzaC, r.SigmaA, r.SigmaU, r.ResistenzaTermica})
            w.doppio(v);
        w.vuota();
    }
}

void scriviFibroso(Scrittore& w, const std::vector<RigaFibrosa>& righe) {
    w.intero(static_cast<int>(righe.size()) - 1);
    int k = 0;
    for (const auto& riga : righe) {
        StratoFibroso r = riga.r;
        w.testo(QStringLiteral("MATERIALE %1:").arg(++k));
        w.vuota();
        w.testo(PrimaRiga(r.NomeMateriale));
        w.testo(PrimaRiga(r.Descrizione));
        w.doppio(r.Spessore);
        w.intero(riga.lastre);
        w.doppio(r.Densita);
        w.booleano(r.Fonoassorbente);
        if (r.Fonoassorbente) {
            w.doppio(r.ResistivitaFlusso);
        } else {
            w.doppio(r.ModuloYoung);
            w.doppio(r.FattorePerdita);
            w.doppio(r.Poisson);
        }
    }
}

void scriviRecordSEA(Scrittore& w, StratoSEA r) {
    w.testo(PrimaRiga(r.NomeMateriale));
    w.testo(PrimaRiga(r.Descrizione));
    for (double v : {r.Spessore, r.Densita, r.ModuloYoung, r.FrequenzaCoincidenza, r.FattorePerdita,
                     r.Poisson, r.MassaSuperficiale, r.ConduttanzaC})
        w.doppio(v);
}

void scriviFoglioSEA(Scrittore& w, const std::vector<RigaSEA>& righe) {
    int k = 0;
    for (const auto& riga : righe) {
        w.testo(QStringLiteral("MATERIALE %1:").arg(++k));
        scriviRecordSEA(w, riga.strato.r);
        for (const auto& lato : riga.lati) {
            w.testo(lato ? QStringLiteral("check") : QStringLiteral("uncheck"));
            if (lato)
                scriviRecordSEA(w, lato->r);
        }
    }
}

void scriviIntercapedineSEA(Scrittore& w, const IntercapedineSEA& c) {
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& f = c.fibra[i];
        w.testo(f ? QStringLiteral("Fibra_presente") : QStringLiteral("Fibra_assente"));
        if (f) {
            StratoFibrosoSEA r = f->r;
            w.testo(PrimaRiga(r.NomeMateriale));
            w.testo(PrimaRiga(r.Descrizione));
            for (double v : {r.Spessore, r.Densita, r.ModuloYoung, r.FattorePerdita, r.Poisson})
                w.doppio(v);
        }
        if (i == 2)
            break;
        const auto& m = c.massa[i];
        w.testo(m ? QStringLiteral("Massa_presente") : QStringLiteral("Massa_assente"));
        if (!m)
            continue;
        scriviRecordSEA(w, m->massa.r);
        w.testo(m->smorzante ? QStringLiteral("Check") : QStringLiteral("Uncheck"));
        if (m->smorzante)
            scriviRecordSEA(w, m->smorzante->r);
    }
}

// A depth box that holds no number is stored as 0, which every reader takes.
void scriviProfondita(Scrittore& w, const std::optional<NumeroCasella>& casella) {
    const QString testo = casella ? casella->testo() : QString();
    const auto v = runtime::parseSingle(testo.trimmed().toStdString());
    w.singolo(v ? *v : 0.0F);
}

void scriviBande(Scrittore& w, const std::array<NumeroCasella, 21>& bande, const NumeroCasella& c,
                 const NumeroCasella& ctr) {
    for (const auto& b : bande)
        w.testo(b.testo());
    w.testo(c.testo());
    w.testo(ctr.testo());
}

void scriviParete(Scrittore& w, const Progetto& p) {
    w.testo(p.larghezza.testo());
    w.testo(p.altezza.testo());
    w.testo(kStelle + QStringLiteral(" PARETE 1 ") + kStelle);
    scriviStrutturale(w, p.parete1);
    w.testo(kStelle + QStringLiteral(" PARETE 2 ") + kStelle);
    scriviStrutturale(w, p.parete2);
    w.testo(kStelle + QStringLiteral(" INTERCAPEDINE ") + kStelle);
    switch (p.cavita) {
    case Cavita::Vuoto:
        w.testo(QStringLiteral("vuoto"));
        w.testo(p.profonditaIntercapedine.testo());
        break;
    case Cavita::Fonoassorbente:
        w.testo(QStringLiteral("materiale fonoassorbente"));
        w.testo(p.profonditaIntercapedine.testo());
        if (conSecondaDimensione(p.SottotipoCalcolo))
            w.testo(p.secondaDimensione ? p.secondaDimensione->testo() : QString());
        break;
    case Cavita::Generico:
        w.testo(QStringLiteral("materiale generico"));
        scriviFibroso(w, p.intercapedine);
        w.testo(p.profonditaIntercapedine.testo());
        break;
    case Cavita::Nessuna:
        break;
    }
    if (conText31InCoda(p.SottotipoCalcolo) && p.secondaDimensione)
        w.testo(p.secondaDimensione->testo());
    else
        w.vuota();
    w.vuota();
}

void scriviSolaio(Scrittore& w, const Progetto& p) {
    w.testo(p.larghezza.testo());
    w.testo(p.altezza.testo());
    w.testo(kStelle + QStringLiteral(" Solaio base ") + kStelle);
    scriviStrutturale(w, p.parete1);
    w.testo(kStelle + QStringLiteral(" Pavimento galleggiante ") + kStelle);
    scriviStrutturale(w, p.parete2);
    w.testo(kStelle + QStringLiteral(" Materiale resiliente ") + kStelle);
    w.intero(p.resilienti.empty() ? -1 : static_cast<int>(p.resilienti.size()) - 1);
    int k = 0;
    for (const auto& riga : p.resilienti) {
        StratoResiliente r = riga.r;
        w.testo(QStringLiteral("MATERIALE %1:").arg(++k));
        w.vuota();
        w.testo(PrimaRiga(r.NomeMateriale));
        w.testo(PrimaRiga(r.Descrizione));
        w.doppio(r.Spessore);
        w.testo(riga.lastre.testo());
        for (double v : {r.Densita, r.RigidezzaDinamica, r.DeltaLnw, r.FrequenzaRisonanza})
            w.doppio(v);
        w.vuota();
    }
}

void scriviRivestimento(Scrittore& w, const Progetto& p) {
    if (kinds::sottotipo(p.SottotipoCalcolo) == kinds::Sottotipo::ControplaccaggioOssatura)
        w.testo(p.distanzaSupporti ? p.distanzaSupporti->testo() : QString());
    else if (kinds::sottotipo(p.SottotipoCalcolo) == kinds::Sottotipo::ControsoffittoSEA)
        w.intero(p.tipoAppendino.value_or(0));
    w.testo(QStringLiteral("PARTE_OPACA"));
    QString descr = p.base.descrizione;
    w.testo(p.base.nome);
    w.testo(UnisciRighe(descr));
    w.testo(p.base.indice.testo());
    w.testo(p.base.area.testo());
    w.doppio(p.base.spessore);
    w.singolo(p.base.massa);
    scriviBande(w, p.base.bande, p.base.c, p.base.ctr);
    w.intero(p.tipoIntercapedine);
    scriviIntercapedineSEA(w, p.intercSEA);
    w.intero(static_cast<int>(p.sea2.size()));
    scriviFoglioSEA(w, p.sea2);
    scriviProfondita(w, p.spessoreIntercSEA);
}

void scriviComposta(Scrittore& w, const Progetto& p) {
    w.intero(static_cast<int>(p.numeriUnici));
    w.testo(QStringLiteral("***********Parte opaca*************"));
    QString descr = p.base.descrizione;
    w.testo(p.base.nome);
    w.testo(UnisciRighe(descr));
    w.testo(p.base.indice.testo());
    w.testo(p.base.area.testo());
    w.testo(p.base.spessoreTotale.testo());
    w.singolo(p.base.massa);
    scriviBande(w, p.base.bande, p.base.c, p.base.ctr);
    w.vuota();
    w.testo(p.numeroComponenti.testo());
    int k = 0;
    for (const auto& c : p.componenti) {
        ++k;
        w.testo(QStringLiteral("*************%1° infisso**************").arg(k));
        QString d = c.descrizione;
        w.testo(c.nome);
        w.testo(UnisciRighe(d));
        w.testo(c.indice.testo());
        w.testo(c.area.testo());
        w.singolo(c.massa);
        scriviBande(w, c.bande, c.c, c.ctr);
    }
    for (int v : p.tenuta)
        w.intero(v);
}

// ---- reader ----

struct Guasto {
    QString motivo;
    ErroreLettura::Tipo tipo = ErroreLettura::Tipo::Valore;
    std::optional<Campo> campo = {};
    bool fuoriIntervallo = false;
};

// A number of field c outside the range of its kind (0: not given).
double entro(Campo c, double v) {
    const auto q = voce(c).grandezza;
    if (q && !runtime::isInRange(*q, v, true)) {
        const runtime::QuantityRange r = runtime::rangeOf(*q);
        throw Guasto{QString::fromUtf8(voce(c).nome) +
                         QStringLiteral(": %1 is outside %2 to %3").arg(v).arg(r.low).arg(r.high),
                     ErroreLettura::Tipo::Valore, c, true};
    }
    return v;
}

// A line that does not hold what its value needs.
Guasto guasto(Campo c, const QString& perche) {
    return Guasto{QString::fromUtf8(voce(c).nome) + QStringLiteral(": ") + perche,
                  ErroreLettura::Tipo::Valore, c};
}

class Lettore {
public:
    explicit Lettore(std::vector<std::string> righe) : righe_(std::move(righe)) {}

    [[nodiscard]] bool fine() const { return pos_ >= righe_.size(); }
    [[nodiscard]] int rigaCorrente() const { return static_cast<int>(pos_) + 1; }
    // The last line read, shortened for a message.
    [[nodiscard]] QString rigaLetta() const {
        return pos_ == 0 ? QString() : QString::fromStdString(runtime::lineExcerpt(righe_[pos_ - 1], 40));
    }

    QString grezza() {
        if (fine())
            throw Guasto{QStringLiteral("the file ends early"), ErroreLettura::Tipo::FineFile};
        return QString::fromStdString(righe_[pos_++]);
    }
    void salta(int n = 1) {
        for (int i = 0; i < n; ++i)
            (void)grezza();
    }
    QString testo() { return trimBlanks(grezza()); }
    // A line the window does not restore from the file: its value is kept when
    // it reads, so that the project writes back as it was read, and never a
    // reason to refuse the file.
    void tenuto(double& v) {
        if (const auto x = runtime::parseNumber(testo().toStdString()))
            v = *x;
    }
    QString chiave() { return trimBlanks(grezza(), true, false); }
    NumeroCasella casella() { return NumeroCasella(grezza()); }
    int intero(Campo c) {
        const QString t = testo();
        const auto v = intero16(t);
        if (!v)
            throw guasto(c, QStringLiteral("not a whole number: ") + t.left(40));
        return *v;
    }
    int interoTra(Campo c, int lo, int hi) {
        const int v = intero(c);
        if (v < lo || v > hi)
            throw guasto(c, QStringLiteral("%1 is outside %2..%3").arg(v).arg(lo).arg(hi));
        return v;
    }
    double doppio(Campo c) {
        const QString t = testo();
        const auto v = runtime::parseNumber(t.toStdString());
        if (!v)
            throw guasto(c, QStringLiteral("not a number: ") + t.left(40));
        return entro(c, *v);
    }
    // The thickness of a layer: its text goes to the row's box.
    double spessore(QString& letto) {
        letto = testo();
        const auto v = runtime::parseNumber(letto.toStdString());
        if (!v)
            throw guasto(Campo::Spessore, QStringLiteral("not a number: ") + letto.left(40));
        return entro(Campo::Spessore, *v);
    }
    float singolo(Campo c) {
        QString t;
        return singolo(c, t);
    }
    float singolo(Campo c, QString& letto) {
        letto = testo();
        const auto v = runtime::parseSingle(letto.toStdString());
        if (!v)
            throw guasto(c, QStringLiteral("not a number: ") + letto.left(40));
        entro(c, *v);
        return *v;
    }
    bool booleano(Campo c) {
        const QString t = testo();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
        throw guasto(c, QStringLiteral("not True or False: ") + t.left(40));
    }

private:
    std::vector<std::string> righe_;
    std::size_t pos_ = 0;
};

// The count of sheets of a row: the combo takes it, which must be a whole
// number of sheets.
int lastreLette(Lettore& in, Campo c, QString* letto = nullptr) {
    const QString riga = in.grezza();
    const QString t = trimBlanks(riga);
    const auto v = intero16(t);
    if (!v || *v < 0 || *v > 99)
        throw guasto(c, QStringLiteral("bad count of sheets: ") + t.left(40));
    if (letto)
        *letto = riga;
    return *v;
}

std::vector<RigaStrutturale> leggiRigheStrutturali(Lettore& in, Campo conteggio) {
    const int k = in.interoTra(conteggio, 0, 9);
    std::vector<RigaStrutturale> righe;
    for (int i = 0; i <= k; ++i) {
        RigaStrutturale riga;
        StratoMateriale& r = riga.r;
        in.salta(2);
        r.NomeMateriale = in.grezza();
        r.Descrizione = in.grezza();
        r.Spessore = in.spessore(riga.spessoreLetto);
        riga.lastre = lastreLette(in, Campo::Lastre);
        r.Densita = in.doppio(Campo::Densita);
        r.ModuloYoung = in.doppio(Campo::ModuloYoung);
        in.tenuto(r.FrequenzaCoincidenza);
        r.FattorePerdita = in.doppio(Campo::FattorePerdita);
        r.Poisson = in.doppio(Campo::Poisson);
        for (double* v :
             {&r.MassaSuperficiale, &r.Lambda, &r.ConduttanzaC, &r.SigmaA, &r.SigmaU, &r.ResistenzaTermica})
            in.tenuto(*v);
        in.salta();
        righe.push_back(riga);
    }
    return righe;
}

std::vector<RigaFibrosa> leggiFibroso(Lettore& in) {
    const int k = in.interoTra(Campo::RigheIntercapedine, 0, 6);
    std::vector<RigaFibrosa> righe;
    for (int i = 0; i <= k; ++i) {
        RigaFibrosa riga;
        StratoFibroso& r = riga.r;
        in.salta(2);
        r.NomeMateriale = in.grezza();
        r.Descrizione = in.grezza();
        r.Spessore = in.spessore(riga.spessoreLetto);
        riga.lastre = lastreLette(in, Campo::Lastre);
        r.Densita = in.doppio(Campo::Densita);
        r.Fonoassorbente = in.booleano(Campo::Fonoassorbente);
        if (r.Fonoassorbente) {
            r.ResistivitaFlusso = in.doppio(Campo::ResistivitaFlusso);
        } else {
            r.ModuloYoung = in.doppio(Campo::ModuloYoung);
            r.FattorePerdita = in.doppio(Campo::FattorePerdita);
            r.Poisson = in.doppio(Campo::Poisson);
        }
        righe.push_back(riga);
    }
    return righe;
}

// Rows 2 to 11 of an SEA layer block.
BloccoSEA leggiBloccoSEA(Lettore& in) {
    BloccoSEA b;
    b.r.NomeMateriale = in.grezza();
    b.r.Descrizione = in.grezza();
    b.r.Spessore = in.spessore(b.spessoreLetto);
    b.r.Densita = in.doppio(Campo::Densita);
    b.r.ModuloYoung = in.doppio(Campo::ModuloYoung);
    in.tenuto(b.r.FrequenzaCoincidenza);
    b.r.FattorePerdita = in.doppio(Campo::FattorePerdita);
    b.r.Poisson = in.doppio(Campo::Poisson);
    in.tenuto(b.r.MassaSuperficiale);
    in.tenuto(b.r.ConduttanzaC);
    return b;
}

std::vector<RigaSEA> leggiFoglioSEA(Lettore& in, int righe, int versione) {
    std::vector<RigaSEA> out;
    for (int k = 0; k < righe; ++k) {
        RigaSEA riga;
        in.salta();
        riga.strato = leggiBloccoSEA(in);
        const int lati = versione > 4 ? 2 : 1;
        for (int s = 0; s < lati; ++s)
            if (in.testo() == u"check")
                riga.lati[static_cast<std::size_t>(s)] = leggiBloccoSEA(in);
        out.push_back(riga);
    }
    return out;
}

IntercapedineSEA leggiIntercapedineSEA(Lettore& in) {
    IntercapedineSEA c;
    for (std::size_t i = 0; i < 3; ++i) {
        if (in.testo() == u"Fibra_presente") {
            FibraSEA f;
            f.r.NomeMateriale = in.grezza();
            f.r.Descrizione = in.grezza();
            f.r.Spessore = in.spessore(f.spessoreLetto);
            f.r.Densita = in.doppio(Campo::Densita);
            f.r.ModuloYoung = in.doppio(Campo::ModuloYoung);
            f.r.FattorePerdita = in.doppio(Campo::FattorePerdita);
            f.r.Poisson = in.doppio(Campo::Poisson);
            c.fibra[i] = f;
        }
        if (i == 2)
            break;
        if (in.testo() != u"Massa_presente")
            continue;
        MassaSEA m;
        m.massa = leggiBloccoSEA(in);
        if (in.testo() == u"Check")
            m.smorzante = leggiBloccoSEA(in);
        c.massa[i] = m;
    }
    return c;
}

// Layer count of an SEA leaf as its combo ends up after the text is
// assigned: empty is 1, above 3 is 3; anything not a positive number is refused.
int righeSEA(Lettore& in, Campo c) {
    const QString t = in.testo();
    if (t.isEmpty())
        return 1;
    const auto v = intero16(t);
    if (!v || *v < 1)
        throw guasto(c, QStringLiteral("bad SEA layer count: ") + t.left(40));
    return std::min(*v, 3);
}

void leggiBase(Lettore& in, ParteBase& b, bool composta) {
    b.nome = in.grezza();
    b.descrizione = in.grezza();
    b.indice = in.casella();
    b.area = in.casella();
    if (composta)
        b.spessoreTotale = in.casella();
    else
        b.spessore = in.doppio(Campo::SpessoreBase);
    b.massa = in.singolo(Campo::MassaBase, b.massaLetta);
    for (auto& t : b.bande)
        t = in.casella();
    b.c = in.casella();
    b.ctr = in.casella();
}

void leggiParete(Lettore& in, Progetto& p, const QString& sottotipo) {
    p.larghezza = in.casella();
    p.altezza = in.casella();
    in.salta();
    p.parete1 = leggiRigheStrutturali(in, Campo::RigheParete1);
    in.salta();
    p.parete2 = leggiRigheStrutturali(in, Campo::RigheParete2);
    in.salta();
    const QString tipo = in.testo();
    if (tipo == u"vuoto") {
        p.cavita = Cavita::Vuoto;
        p.profonditaIntercapedine = in.casella();
    } else if (tipo == u"materiale fonoassorbente") {
        p.cavita = Cavita::Fonoassorbente;
        p.profonditaIntercapedine = in.casella();
        if (conSecondaDimensione(sottotipo))
            p.secondaDimensione = in.casella();
    } else if (tipo == u"materiale generico") {
        p.cavita = Cavita::Generico;
        p.intercapedine = leggiFibroso(in);
        p.profonditaIntercapedine = in.casella();
    } else {
        return; // an unknown kind ends the section
    }
    // The closing lines: the second cavity dimension of the models that
    // show it without a line of their own, when a newer writer put it there.
    if (conText31InCoda(sottotipo) && !in.fine()) {
        const QString t = in.grezza();
        if (!trimBlanks(t).isEmpty())
            p.secondaDimensione = NumeroCasella(t);
    }
}

void leggiSolaio(Lettore& in, Progetto& p) {
    p.larghezza = in.casella();
    p.altezza = in.casella();
    in.salta();
    p.parete1 = leggiRigheStrutturali(in, Campo::RigheParete1);
    in.salta();
    p.parete2 = leggiRigheStrutturali(in, Campo::RigheParete2);
    in.salta();
    const int k = in.interoTra(Campo::RigheResilienti, -1, 9);
    for (int i = 0; i <= k; ++i) {
        RigaResiliente riga;
        StratoResiliente& r = riga.r;
        in.salta(2);
        r.NomeMateriale = in.grezza();
        r.Descrizione = in.grezza();
        r.Spessore = in.spessore(riga.spessoreLetto);
        QString lastre;
        (void)lastreLette(in, Campo::LastreResiliente, &lastre);
        riga.lastre = NumeroCasella(lastre);
        r.Densita = in.doppio(Campo::Densita);
        r.RigidezzaDinamica = in.doppio(Campo::RigidezzaDinamica);
        in.tenuto(r.DeltaLnw);
        in.tenuto(r.FrequenzaRisonanza);
        in.salta();
        p.resilienti.push_back(riga);
    }
}

void leggiSeaSingolo(Lettore& in, Progetto& p) {
    p.larghezza = in.casella();
    p.altezza = in.casella();
    const int m = in.interoTra(Campo::RigheSEA1, 0, 2);
    p.sea1 = leggiFoglioSEA(in, m + 1, p.versione);
}

// The cavity depth, the last line of an SEA cavity: its box takes the text.
NumeroCasella spessoreIntercapedine(Lettore& in) {
    QString t;
    (void)in.singolo(Campo::SpessoreIntercapedineSEA, t);
    return NumeroCasella(t);
}

void leggiSea(Lettore& in, Progetto& p, const QString& sottotipo) {
    p.larghezza = in.casella();
    p.altezza = in.casella();
    if (cartongessoSEA(sottotipo))
        p.distanzaSupporti = in.casella();
    else if (p.versione > 4)
        p.desolidarizza = in.testo() == u"check";
    p.sea1 = leggiFoglioSEA(in, righeSEA(in, Campo::RigheSEA1), p.versione);
    const int kind = AdattaIndiceVersione4(in.intero(Campo::TipoIntercapedineSEA), p.versione);
    if (kind < 0 || kind > 6)
        throw guasto(Campo::TipoIntercapedineSEA, QStringLiteral("cavity kind %1 is outside 0..6").arg(kind));
    p.tipoIntercapedine = kind;
    p.intercSEA = leggiIntercapedineSEA(in);
    p.sea2 = leggiFoglioSEA(in, righeSEA(in, Campo::RigheSEA2), p.versione);
    if (!in.fine())
        p.spessoreIntercSEA = spessoreIntercapedine(in);
}

void leggiRivestimento(Lettore& in, Progetto& p, const QString& sottotipo) {
    if (kinds::sottotipo(sottotipo) == kinds::Sottotipo::ControplaccaggioOssatura)
        p.distanzaSupporti = in.casella();
    else if (kinds::sottotipo(sottotipo) == kinds::Sottotipo::ControsoffittoSEA)
        p.tipoAppendino = in.interoTra(Campo::TipoAppendino, 0, 2);
    in.salta();
    leggiBase(in, p.base, false);
    p.tipoIntercapedine = in.interoTra(Campo::TipoIntercapedineSEA, 0, 1);
    p.intercSEA = leggiIntercapedineSEA(in);
    p.sea2 = leggiFoglioSEA(in, righeSEA(in, Campo::RigheSEA2), p.versione);
    p.spessoreIntercSEA = spessoreIntercapedine(in);
}

void leggiComposta(Lettore& in, Progetto& p) {
    p.numeriUnici = static_cast<Spunta>(in.interoTra(Campo::NumeriUnici, 0, 2));
    in.salta();
    leggiBase(in, p.base, true);
    in.salta();
    p.numeroComponenti = in.casella();
    // The count the combo shows once its own change handling has run.
    int n = 1;
    if (const QString t = trimBlanks(p.numeroComponenti.testo()); !t.isEmpty()) {
        const auto v = intero16(t);
        if (!v || *v < 0)
            throw guasto(Campo::NumeroComponenti, QStringLiteral("bad component count: ") + t.left(40));
        n = std::min(*v, 9);
    }
    const int blocchi = std::max(n, 1);
    for (int k = 1; k <= blocchi; ++k) {
        Componente c;
        in.salta();
        c.nome = in.grezza();
        c.descrizione = in.grezza();
        c.indice = in.casella();
        c.area = in.casella();
        c.massa = in.singolo(Campo::MassaComponente);
        for (auto& t : c.bande)
            t = in.casella();
        c.c = in.casella();
        c.ctr = in.casella();
        p.componenti.push_back(c);
    }
    for (int i = 0; i < n; ++i) {
        int v = in.intero(Campo::ClasseTenutaAria);
        if (p.versione <= 4 && v != 0)
            v += 1;
        if (v < -1 || v > 4)
            throw guasto(Campo::ClasseTenutaAria,
                         QStringLiteral("air-tightness class %1 is outside -1..4").arg(v));
        p.tenuta.push_back(v);
    }
}

// The name each value has in the format, beside the model's; grouped as the
// sections hold them.
constexpr std::array<VoceCampo, kNumeroCampi> tabellaCampi() {
    using enum Riga;
    using enum Campo;
    using Q = runtime::Quantity;
    return {{
        {Campo::InfoProgetto, "InfoProgetto", "InfoProgetto", Testo, 0},
        {Campo::TipoCalcoloElemento, "TipoCalcoloElemento", "TipoCalcoloElemento", Testo, 0},
        {Campo::SottotipoCalcolo, "SottotipoCalcolo", "SottotipoCalcolo", Testo, 0},
        {Campo::TipoStruttura, "TipoStruttura", "TipoStruttura", Testo, 0},
        {Larghezza, "larghezza", "Text1", Casella, 0},
        {Altezza, "altezza", "Text2", Casella, 0},
        // Layer sets: the row count, then per row the record and its boxes.
        {RigheParete1, "parete1", "Combo1", Intero, riga::kCampoRighe},
        {RigheParete2, "parete2", "Combo5", Intero, riga::kCampoRighe},
        {RigheIntercapedine, "intercapedine", "Combo18", Intero, riga::kCampoRighe},
        {RigheResilienti, "resilienti", "Combo12", Intero, riga::kCampoRighe},
        {RigheSEA1, "sea1", "ComboMatSEA1", Intero, riga::kCampoRighe},
        {RigheSEA2, "sea2", "ComboMatSEA2", Intero, riga::kCampoRighe},
        {Campo::NomeMateriale, "NomeMateriale", "NomeMateriale", Testo, 0},
        {Campo::Descrizione, "Descrizione", "Descrizione", Testo, 0},
        {Spessore, "Spessore", "Spessore", Doppio, riga::kCampoSpessore, Q::LayerThickness},
        {Lastre, "lastre", "Combo2, Combo6, Combo17", Intero, riga::kCampoLastre},
        {LastreResiliente, "lastre", "Combo13", Casella, riga::kCampoLastre},
        {Densita, "Densita", "Densita", Doppio, riga::kCampoDensita, Q::Density},
        {ModuloYoung, "ModuloYoung", "ModuloYoung", Doppio, riga::kCampoModuloYoung, Q::YoungModulus},
        {FrequenzaCoincidenza, "FrequenzaCoincidenza", "FrequenzaCoincidenza", Doppio, 0},
        {FattorePerdita, "FattorePerdita", "FattorePerdita", Doppio, riga::kCampoFattorePerdita,
         Q::LossFactor},
        {Poisson, "Poisson", "Poisson", Doppio, riga::kCampoPoisson, Q::PoissonRatio},
        {MassaSuperficiale, "MassaSuperficiale", "MassaSuperficiale", Doppio, 0},
        {Lambda, "Lambda", "Lambda", Doppio, 0},
        {ConduttanzaC, "ConduttanzaC", "ConduttanzaC", Doppio, 0},
        {SigmaA, "SigmaA", "SigmaA", Doppio, 0},
        {SigmaU, "SigmaU", "SigmaU", Doppio, 0},
        {ResistenzaTermica, "ResistenzaTermica", "ResistenzaTermica", Doppio, 0},
        {Campo::Fonoassorbente, "Fonoassorbente", "Fonoassorbente", Booleano, riga::kCampoFonoassorbente},
        {ResistivitaFlusso, "ResistivitaFlusso", "ResistivitaFlusso", Doppio, riga::kCampoResistivita,
         Q::FlowResistivity},
        {RigidezzaDinamica, "RigidezzaDinamica", "RigidezzaDinamica", Doppio, riga::kCampoRigidezza,
         Q::DynamicStiffness},
        {DeltaLnw, "DeltaLnw", "DeltaLnw", Doppio, 0},
        {FrequenzaRisonanza, "FrequenzaRisonanza", "FrequenzaRisonanza", Doppio, 0},
        // The cavity of a double wall.
        {Campo::Cavita, "cavita", "Option2", Segno, 0},
        {ProfonditaIntercapedine, "profonditaIntercapedine", "Text9", Casella, 0},
        {SecondaDimensione, "secondaDimensione", "Text31", Casella, 0},
        // SEA walls, linings and ceilings.
        {DistanzaSupporti, "distanzaSupporti", "Text8", Casella, 0},
        {Desolidarizza, "desolidarizza", "CheckDesolidarizza", Segno, 0},
        {TipoAppendino, "tipoAppendino", "ComboTipoAppendino", Intero, riga::kCampoAppendino},
        {LatoSmorzante, "lati", "ChecklMatSmorzanteSEA1, ChecklMatSmorzanteSEA2", Segno, 0},
        {TipoIntercapedineSEA, "tipoIntercapedine", "ComboTipoIntercSEA", Intero,
         riga::kCampoTipoIntercapedine},
        {FibraIntercapedineSEA, "intercSEA.fibra", "ComboMatFibraIntercSEA", Segno, 0},
        {MassaIntercapedineSEA, "intercSEA.massa", "ComboMatMassaIntercSEA", Segno, 0},
        {SmorzanteIntercapedineSEA, "smorzante", "ChecklMatSmorzanteIntercSEA", Segno, 0},
        {SpessoreIntercapedineSEA, "spessoreIntercSEA", "TextSpessoreIntercSEA", Singolo,
         riga::kCampoSpessoreIntercapedine, Q::LayerThickness},
        // The base element of a lining, ceiling or composite wall.
        {NomeBase, "base.nome", "Combo14", Testo, 0},
        {DescrizioneBase, "base.descrizione", "Text11", Testo, 0},
        {IndiceBase, "base.indice", "Text25", Casella, 0},
        {AreaTotale, "base.area", "Text7", Casella, 0},
        {SpessoreTotale, "base.spessoreTotale", "Text3", Casella, 0},
        {SpessoreBase, "base.spessore", "SpessoreParteBase", Doppio, riga::kCampoSpessoreBase,
         Q::ElementThickness},
        {MassaBase, "base.massa", "MassaComponenti(0), Text4", Singolo, riga::kCampoMassa, Q::SurfaceMass},
        {BandeBase, "base.bande", "Text13", Casella, 0},
        {CBase, "base.c", "Text27", Casella, 0},
        {CtrBase, "base.ctr", "Text28", Casella, 0},
        // The components of a composite wall.
        {NumeriUnici, "numeriUnici", "Check2", Intero, riga::kCampoNumeriUnici},
        {NumeroComponenti, "numeroComponenti", "Combo15", Casella, riga::kCampoComponenti},
        {NomeComponente, "nome", "Combo16", Testo, 0},
        {DescrizioneComponente, "descrizione", "Text22", Testo, 0},
        {IndiceComponente, "indice", "Text24", Casella, 0},
        {AreaComponente, "area", "Text23", Casella, 0},
        {MassaComponente, "massa", "MassaComponenti(k)", Singolo, riga::kCampoMassa, Q::SurfaceMass},
        {BandeComponente, "bande", "Text12, Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21",
         Casella, 0},
        {CComponente, "c", "Text29", Casella, 0},
        {CtrComponente, "ctr", "Text30", Casella, 0},
        {ClasseTenutaAria, "tenuta", "ComboTenutaAria", Intero, riga::kCampoTenuta},
    }};
}
constexpr std::array<VoceCampo, kNumeroCampi> kCampi = tabellaCampi();

constexpr bool inOrdine() {
    for (std::size_t i = 0; i < kCampi.size(); ++i)
        if (static_cast<std::size_t>(kCampi[i].campo) != i)
            return false;
    return true;
}
static_assert(inOrdine(), "one row per field, in the order of Campo");

} // namespace

NumeroCasella::NumeroCasella(QString testo) : testo_(std::move(testo)) {
    if (const auto v = runtime::parseNumber(testo_.trimmed().toStdString()))
        valore_ = *v;
}

Progetto perLaFinestra(Progetto p) {
    const auto testo = [](QString& s) { s = trimBlanks(s); };
    const auto casella = [](NumeroCasella& n) { n = NumeroCasella(trimBlanks(n.testo())); };
    const auto record = [&](auto& r) {
        testo(r.NomeMateriale);
        testo(r.Descrizione);
    };
    const auto blocco = [&](std::optional<BloccoSEA>& b) {
        if (b)
            record(b->r);
    };
    for (auto& righe : p.InfoProgetto)
        for (QString& s : righe)
            testo(s);
    casella(p.larghezza);
    casella(p.altezza);
    for (auto* righe : {&p.parete1, &p.parete2})
        for (auto& riga : *righe)
            record(riga.r);
    for (auto& riga : p.intercapedine)
        record(riga.r);
    for (auto& riga : p.resilienti) {
        record(riga.r);
        casella(riga.lastre);
    }
    casella(p.profonditaIntercapedine);
    if (p.secondaDimensione)
        casella(*p.secondaDimensione);
    if (p.distanzaSupporti)
        casella(*p.distanzaSupporti);
    for (auto* righe : {&p.sea1, &p.sea2})
        for (auto& riga : *righe) {
            record(riga.strato.r);
            for (auto& lato : riga.lati)
                blocco(lato);
        }
    for (auto& f : p.intercSEA.fibra)
        if (f)
            record(f->r);
    for (auto& m : p.intercSEA.massa)
        if (m) {
            record(m->massa.r);
            blocco(m->smorzante);
        }
    if (p.spessoreIntercSEA)
        casella(*p.spessoreIntercSEA);
    const auto elemento = [&](auto& e) {
        testo(e.nome);
        testo(e.descrizione);
        casella(e.indice);
        casella(e.area);
        for (auto& b : e.bande)
            casella(b);
        casella(e.c);
        casella(e.ctr);
    };
    elemento(p.base);
    casella(p.base.spessoreTotale);
    casella(p.numeroComponenti);
    for (auto& c : p.componenti)
        elemento(c);
    return p;
}

int lastreDaTesto(const QString& testo) {
    return intero16(testo.trimmed()).value_or(1);
}

const std::array<VoceCampo, kNumeroCampi>& campi() {
    return kCampi;
}

const VoceCampo& voce(Campo c) {
    return kCampi[static_cast<std::size_t>(c)];
}

QString PrimaRiga(QString& s) {
    for (;;) {
        const qsizetype at = s.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (at < 0)
            return s;
        s = trimBlanks(s.left(at));
    }
}

QString UnisciRighe(QString& s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

int AdattaIndiceVersione4(int indice, int versione) {
    if (versione != 4)
        return indice;
    return indice >= 0 && indice <= 5 ? indice + 1 : 0;
}

std::optional<int> versioneFile(const QString& primaRiga) {
    const QString riga = trimBlanks(primaRiga, true, false);
    if (riga.left(8) == u"ZUMARO 2")
        return 5;
    if (riga == u"ZUMARO 1.5" || riga.contains(u"ZUMARO 1.4"))
        return 4;
    const qsizetype punto = riga.lastIndexOf(u'.');
    if (punto < 0)
        return 0;
    const QString coda = riga.mid(punto + 1);
    const auto v = runtime::parseNumber(coda.toStdString());
    if (!v)
        return 4;
    const auto i = runtime::toInt16(*v);
    if (!i)
        return std::nullopt;
    return *i;
}

Famiglia famiglia(const QString& chiave, const QString& sottotipo) {
    const auto t = kinds::tipoCalcolo(chiave);
    if (t == kinds::TipoCalcolo::Singola)
        return Famiglia::Singola;
    if (t == kinds::TipoCalcolo::SeaSingolo)
        return Famiglia::SeaSingolo;
    if (t == kinds::TipoCalcolo::Sea)
        return Famiglia::Sea;
    if (t == kinds::TipoCalcolo::Doppia || t == kinds::TipoCalcolo::Sharp)
        return kinds::sottotipo(sottotipo) == kinds::Sottotipo::SolaioLaterocementoGalleggiante
                   ? Famiglia::Solaio
                   : Famiglia::Doppia;
    if (t == kinds::TipoCalcolo::Calpestio)
        return Famiglia::Solaio;
    if (t == kinds::TipoCalcolo::Facciata)
        return Famiglia::Composta;
    if (t == kinds::TipoCalcolo::Controplaccaggio || t == kinds::TipoCalcolo::Controsoffitto)
        return Famiglia::Rivestimento;
    return Famiglia::Nessuna;
}

std::optional<Restauro> restauroDelSottotipo(const QString& sottotipo) {
    const auto* r = rules::catalogo::rigaDelSottotipo(sottotipo);
    if (!r)
        return std::nullopt;
    return Restauro{r->menu(), r->indice};
}

QString chiaveSezione(const Progetto& p) {
    if (const auto* r = rules::catalogo::rigaDelSottotipo(p.SottotipoCalcolo))
        return kinds::chiave(r->TipoCalcoloElemento);
    return p.TipoCalcoloElemento;
}

QStringList ScriviProgetto(const Progetto& p, Versione v) {
    Scrittore w;
    w.testo(QStringLiteral("ZUMARO %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    for (std::size_t i = 0; i < 8; ++i) {
        w.testo(p.InfoProgetto[0][i]);
        QString valore = p.InfoProgetto[1][i];
        if (i == 5)
            valore.replace(QStringLiteral("\r\n"), QStringLiteral("{"));
        w.testo(valore);
    }
    w.testo(p.TipoCalcoloElemento);
    w.testo(p.SottotipoCalcolo);
    w.testo(p.TipoStruttura);
    switch (famiglia(p.TipoCalcoloElemento, p.SottotipoCalcolo)) {
    case Famiglia::Singola:
        w.testo(p.larghezza.testo());
        w.testo(p.altezza.testo());
        scriviStrutturale(w, p.parete1);
        break;
    case Famiglia::SeaSingolo:
        w.testo(p.larghezza.testo());
        w.testo(p.altezza.testo());
        w.intero(static_cast<int>(p.sea1.size()) - 1);
        scriviFoglioSEA(w, p.sea1);
        break;
    case Famiglia::Sea:
        w.testo(p.larghezza.testo());
        w.testo(p.altezza.testo());
        if (cartongessoSEA(p.SottotipoCalcolo))
            w.testo(p.distanzaSupporti ? p.distanzaSupporti->testo() : QString());
        else
            w.testo(p.desolidarizza.value_or(false) ? QStringLiteral("check") : QStringLiteral("uncheck"));
        w.intero(static_cast<int>(p.sea1.size()));
        scriviFoglioSEA(w, p.sea1);
        w.intero(p.tipoIntercapedine);
        scriviIntercapedineSEA(w, p.intercSEA);
        w.intero(static_cast<int>(p.sea2.size()));
        scriviFoglioSEA(w, p.sea2);
        scriviProfondita(w, p.spessoreIntercSEA);
        break;
    case Famiglia::Doppia:
        scriviParete(w, p);
        break;
    case Famiglia::Solaio:
        scriviSolaio(w, p);
        break;
    case Famiglia::Composta:
        scriviComposta(w, p);
        break;
    case Famiglia::Rivestimento:
        scriviRivestimento(w, p);
        break;
    case Famiglia::Nessuna:
        break;
    }
    return w.righe;
}

QByteArray codificaRighe(const QStringList& righe) {
    QByteArray out;
    for (const QString& r : righe) {
        out += r.toUtf8();
        out += "\r\n";
    }
    return out;
}

std::expected<Progetto, ErroreLettura> LeggiProgetto(const QByteArray& bytes) {
    Lettore in(runtime::splitLines(runtime::decodeText(std::string_view(bytes.constData(), bytes.size()))));
    Progetto p;
    try {
        // Marks that a copy through other editors left before the header (the
        // first is dropped with the encoding) are no part of it.
        QString intestazione = in.grezza();
        while (intestazione.startsWith(QChar(0xFEFF)))
            intestazione.remove(0, 1);
        const auto versione = versioneFile(intestazione);
        if (!versione)
            throw Guasto{QStringLiteral("version number out of range"), ErroreLettura::Tipo::Versione};
        p.versione = *versione;
        for (std::size_t i = 0; i < 8; ++i) {
            if (i >= 6 && !p.coppie67())
                break;
            p.InfoProgetto[0][i] = in.grezza();
            p.InfoProgetto[1][i] = in.grezza();
            if (i == 5)
                p.InfoProgetto[1][i].replace(u'{', QStringLiteral("\r\n"));
        }
        p.TipoCalcoloElemento = in.chiave();
        p.SottotipoCalcolo = in.chiave();
        p.TipoStruttura = in.chiave();
        const QString s = p.SottotipoCalcolo;
        switch (famiglia(chiaveSezione(p), s)) {
        case Famiglia::Singola:
            p.larghezza = in.casella();
            p.altezza = in.casella();
            p.parete1 = leggiRigheStrutturali(in, Campo::RigheParete1);
            break;
        case Famiglia::SeaSingolo:
            leggiSeaSingolo(in, p);
            break;
        case Famiglia::Sea:
            leggiSea(in, p, s);
            break;
        case Famiglia::Doppia:
            leggiParete(in, p, s);
            break;
        case Famiglia::Solaio:
            leggiSolaio(in, p);
            break;
        case Famiglia::Composta:
            leggiComposta(in, p);
            break;
        case Famiglia::Rivestimento:
            leggiRivestimento(in, p, s);
            break;
        case Famiglia::Nessuna:
            // A project saved before its element was chosen has the program's header; any
            // other text file reads this far too, and opened as an empty project a save
            // would overwrite it.
            if (trimBlanks(intestazione, true, false).startsWith(u"ZUMARO"))
                break;
            return std::unexpected(ErroreLettura{
                in.rigaCorrente() - 3, // the element type's line
                QStringLiteral("\"%1\" is no element type")
                    .arg(QString::fromStdString(runtime::lineExcerpt(p.TipoCalcoloElemento.toStdString()))),
                true});
        }
    } catch (const Guasto& g) {
        return std::unexpected(ErroreLettura{
            in.rigaCorrente() - 1, g.motivo, false, g.tipo,
            g.tipo == ErroreLettura::Tipo::Valore ? in.rigaLetta() : QString(), g.campo, g.fuoriIntervallo});
    }
    return p;
}

} // namespace vorn::progetto
