#include "vorn/project/project_file.h"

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

// A text line never carries a line end of its own: it would shift every line after it.
QString unaRiga(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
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

// A count text as the whole number the writer stores (an unreadable one as 1).
int conteggioIntero(const QString& text) {
    return intero16(text.trimmed()).value_or(1);
}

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
        w.intero(conteggioIntero(riga.conteggio));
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
        w.intero(conteggioIntero(riga.conteggio));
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
void scriviProfondita(Scrittore& w, const std::optional<QString>& testo) {
    const auto v = runtime::parseSingle(testo.value_or(QString()).trimmed().toStdString());
    w.singolo(v ? *v : 0.0F);
}

void scriviSpettroBase(Scrittore& w, const ParteBase& b) {
    for (const auto& t : b.Text13)
        w.testo(t);
    w.testo(b.Text27);
    w.testo(b.Text28);
}

void scriviParete(Scrittore& w, const Progetto& p) {
    w.testo(p.Text1);
    w.testo(p.Text2);
    w.testo(kStelle + QStringLiteral(" PARETE 1 ") + kStelle);
    scriviStrutturale(w, p.parete1);
    w.testo(kStelle + QStringLiteral(" PARETE 2 ") + kStelle);
    scriviStrutturale(w, p.parete2);
    w.testo(kStelle + QStringLiteral(" INTERCAPEDINE ") + kStelle);
    switch (p.cavita) {
    case Cavita::Vuoto:
        w.testo(QStringLiteral("vuoto"));
        w.testo(p.Text9);
        break;
    case Cavita::Fonoassorbente:
        w.testo(QStringLiteral("materiale fonoassorbente"));
        w.testo(p.Text9);
        if (conSecondaDimensione(p.SottotipoCalcolo))
            w.testo(p.Text31.value_or(QString()));
        break;
    case Cavita::Generico:
        w.testo(QStringLiteral("materiale generico"));
        scriviFibroso(w, p.intercapedine);
        w.testo(p.Text9);
        break;
    case Cavita::Nessuna:
        break;
    }
    if (conText31InCoda(p.SottotipoCalcolo) && p.Text31)
        w.testo(*p.Text31);
    else
        w.vuota();
    w.vuota();
}

void scriviSolaio(Scrittore& w, const Progetto& p) {
    w.testo(p.Text1);
    w.testo(p.Text2);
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
        w.testo(riga.conteggio);
        for (double v : {r.Densita, r.RigidezzaDinamica, r.DeltaLnw, r.FrequenzaRisonanza})
            w.doppio(v);
        w.vuota();
    }
}

void scriviRivestimento(Scrittore& w, const Progetto& p) {
    if (kinds::sottotipo(p.SottotipoCalcolo) == kinds::Sottotipo::ControplaccaggioOssatura)
        w.testo(p.Text8.value_or(QString()));
    else if (kinds::sottotipo(p.SottotipoCalcolo) == kinds::Sottotipo::ControsoffittoSEA)
        w.intero(p.tipoAppendino.value_or(0));
    w.testo(QStringLiteral("PARTE_OPACA"));
    QString descr = p.base.Text11;
    w.testo(p.base.Combo14);
    w.testo(UnisciRighe(descr));
    w.testo(p.base.Text25);
    w.testo(p.base.Text7);
    w.doppio(p.base.SpessoreParteBase);
    w.singolo(p.base.massa);
    scriviSpettroBase(w, p.base);
    w.intero(p.tipoIntercapedine);
    scriviIntercapedineSEA(w, p.intercSEA);
    w.intero(static_cast<int>(p.sea2.size()));
    scriviFoglioSEA(w, p.sea2);
    scriviProfondita(w, p.spessoreIntercSEA);
}

void scriviComposta(Scrittore& w, const Progetto& p) {
    w.intero(p.Check2);
    w.testo(QStringLiteral("***********Parte opaca*************"));
    QString descr = p.base.Text11;
    w.testo(p.base.Combo14);
    w.testo(UnisciRighe(descr));
    w.testo(p.base.Text25);
    w.testo(p.base.Text7);
    w.testo(p.base.Text3);
    w.singolo(p.base.massa);
    scriviSpettroBase(w, p.base);
    w.vuota();
    w.testo(p.Combo15);
    int k = 0;
    for (const auto& c : p.componenti) {
        ++k;
        w.testo(QStringLiteral("*************%1° infisso**************").arg(k));
        QString d = c.Text22;
        w.testo(c.Combo16);
        w.testo(UnisciRighe(d));
        w.testo(c.Text24);
        w.testo(c.Text23);
        w.singolo(c.massa);
        for (const auto& t : c.spettro)
            w.testo(t);
        w.testo(c.Text29);
        w.testo(c.Text30);
    }
    for (int v : p.tenuta)
        w.intero(v);
}

// ---- reader ----

struct Guasto {
    QString motivo;
    ErroreLettura::Tipo tipo = ErroreLettura::Tipo::Valore;
};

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
    QString chiave() { return trimBlanks(grezza(), true, false); }
    int intero() {
        const QString t = testo();
        const auto v = intero16(t);
        if (!v)
            throw Guasto{QStringLiteral("not a whole number: ") + t.left(40)};
        return *v;
    }
    int interoTra(int lo, int hi) {
        const int v = intero();
        if (v < lo || v > hi)
            throw Guasto{QStringLiteral("%1 is outside %2..%3").arg(v).arg(lo).arg(hi)};
        return v;
    }
    double doppio() {
        const QString t = testo();
        const auto v = runtime::parseNumber(t.toStdString());
        if (!v)
            throw Guasto{QStringLiteral("not a number: ") + t.left(40)};
        return *v;
    }
    float singolo() {
        const QString t = testo();
        const auto v = runtime::parseSingle(t.toStdString());
        if (!v)
            throw Guasto{QStringLiteral("not a number: ") + t.left(40)};
        return *v;
    }
    bool booleano() {
        const QString t = testo();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
        throw Guasto{QStringLiteral("not True or False: ") + t.left(40)};
    }

private:
    std::vector<std::string> righe_;
    std::size_t pos_ = 0;
};

// The count of sheets of a row: the combo takes the text, which must be a
// whole number of sheets.
QString conteggioLetto(Lettore& in) {
    const QString t = in.testo();
    const auto v = intero16(t);
    if (!v || *v < 0 || *v > 99)
        throw Guasto{QStringLiteral("bad count of sheets: ") + t.left(40)};
    return t;
}

std::vector<RigaStrutturale> leggiRigheStrutturali(Lettore& in) {
    const int k = in.interoTra(0, 9);
    std::vector<RigaStrutturale> righe;
    for (int i = 0; i <= k; ++i) {
        RigaStrutturale riga;
        StratoMateriale& r = riga.r;
        in.salta(2);
        r.NomeMateriale = in.testo();
        r.Descrizione = in.testo();
        riga.spessore = in.testo();
        {
            const auto v = runtime::parseNumber(riga.spessore.toStdString());
            if (!v)
                throw Guasto{QStringLiteral("not a number: ") + riga.spessore.left(40)};
            r.Spessore = *v;
        }
        riga.conteggio = conteggioLetto(in);
        r.Densita = in.doppio();
        r.ModuloYoung = in.doppio();
        in.salta();
        r.FattorePerdita = in.doppio();
        r.Poisson = in.doppio();
        in.salta(7);
        righe.push_back(riga);
    }
    return righe;
}

double spessoreDa(const QString& t) {
    const auto v = runtime::parseNumber(t.toStdString());
    if (!v)
        throw Guasto{QStringLiteral("not a number: ") + t.left(40)};
    return *v;
}

std::vector<RigaFibrosa> leggiFibroso(Lettore& in) {
    const int k = in.interoTra(0, 6);
    std::vector<RigaFibrosa> righe;
    for (int i = 0; i <= k; ++i) {
        RigaFibrosa riga;
        StratoFibroso& r = riga.r;
        in.salta(2);
        r.NomeMateriale = in.testo();
        r.Descrizione = in.testo();
        riga.spessore = in.testo();
        r.Spessore = spessoreDa(riga.spessore);
        riga.conteggio = conteggioLetto(in);
        r.Densita = in.doppio();
        r.Fonoassorbente = in.booleano();
        if (r.Fonoassorbente) {
            r.ResistivitaFlusso = in.doppio();
        } else {
            r.ModuloYoung = in.doppio();
            r.FattorePerdita = in.doppio();
            r.Poisson = in.doppio();
        }
        righe.push_back(riga);
    }
    return righe;
}

// Rows 2 to 11 of an SEA layer block.
BloccoSEA leggiBloccoSEA(Lettore& in) {
    BloccoSEA b;
    b.r.NomeMateriale = in.testo();
    b.r.Descrizione = in.testo();
    b.spessore = in.testo();
    b.r.Spessore = spessoreDa(b.spessore);
    b.r.Densita = in.doppio();
    b.r.ModuloYoung = in.doppio();
    in.salta();
    b.r.FattorePerdita = in.doppio();
    b.r.Poisson = in.doppio();
    in.salta(2);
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
            f.r.NomeMateriale = in.testo();
            f.r.Descrizione = in.testo();
            f.spessore = in.testo();
            f.r.Spessore = spessoreDa(f.spessore);
            f.r.Densita = in.doppio();
            f.r.ModuloYoung = in.doppio();
            f.r.FattorePerdita = in.doppio();
            f.r.Poisson = in.doppio();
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
int righeSEA(const QString& t) {
    if (t.isEmpty())
        return 1;
    const auto v = intero16(t);
    if (!v || *v < 1)
        throw Guasto{QStringLiteral("bad SEA layer count: ") + t.left(40)};
    return std::min(*v, 3);
}

void leggiBase(Lettore& in, ParteBase& b, bool composta) {
    b.Combo14 = in.testo();
    b.Text11 = in.testo();
    b.Text25 = in.testo();
    b.Text7 = in.testo();
    if (composta)
        b.Text3 = in.testo();
    else
        b.SpessoreParteBase = in.doppio();
    b.massaTesto = in.testo();
    const auto m = runtime::parseSingle(b.massaTesto.toStdString());
    if (!m)
        throw Guasto{QStringLiteral("not a number: ") + b.massaTesto.left(40)};
    b.massa = *m;
    for (auto& t : b.Text13)
        t = in.testo();
    b.Text27 = in.testo();
    b.Text28 = in.testo();
}

void leggiParete(Lettore& in, Progetto& p, const QString& sottotipo) {
    p.Text1 = in.testo();
    p.Text2 = in.testo();
    in.salta();
    p.parete1 = leggiRigheStrutturali(in);
    in.salta();
    p.parete2 = leggiRigheStrutturali(in);
    in.salta();
    const QString tipo = in.testo();
    if (tipo == u"vuoto") {
        p.cavita = Cavita::Vuoto;
        p.Text9 = in.testo();
    } else if (tipo == u"materiale fonoassorbente") {
        p.cavita = Cavita::Fonoassorbente;
        p.Text9 = in.testo();
        if (conSecondaDimensione(sottotipo))
            p.Text31 = in.testo();
    } else if (tipo == u"materiale generico") {
        p.cavita = Cavita::Generico;
        p.intercapedine = leggiFibroso(in);
        p.Text9 = in.testo();
    } else {
        return; // an unknown kind ends the section
    }
    // The closing lines: the second cavity dimension of the models that
    // show it without a line of their own, when a newer writer put it there.
    if (conText31InCoda(sottotipo) && !in.fine()) {
        const QString t = in.testo();
        if (!t.isEmpty())
            p.Text31 = t;
    }
}

void leggiSolaio(Lettore& in, Progetto& p) {
    p.Text1 = in.testo();
    p.Text2 = in.testo();
    in.salta();
    p.parete1 = leggiRigheStrutturali(in);
    in.salta();
    p.parete2 = leggiRigheStrutturali(in);
    in.salta();
    const int k = in.interoTra(-1, 9);
    for (int i = 0; i <= k; ++i) {
        RigaResiliente riga;
        StratoResiliente& r = riga.r;
        in.salta(2);
        r.NomeMateriale = in.testo();
        r.Descrizione = in.testo();
        riga.spessore = in.testo();
        r.Spessore = spessoreDa(riga.spessore);
        riga.conteggio = conteggioLetto(in);
        r.Densita = in.doppio();
        r.RigidezzaDinamica = in.doppio();
        in.salta(3);
        p.resilienti.push_back(riga);
    }
}

void leggiSeaSingolo(Lettore& in, Progetto& p) {
    p.Text1 = in.testo();
    p.Text2 = in.testo();
    const int m = in.interoTra(0, 2);
    p.ComboMatSEA1 = QString::number(m + 1);
    p.sea1 = leggiFoglioSEA(in, m + 1, p.versione);
}

void leggiSea(Lettore& in, Progetto& p, const QString& sottotipo) {
    p.Text1 = in.testo();
    p.Text2 = in.testo();
    if (cartongessoSEA(sottotipo))
        p.Text8 = in.testo();
    else if (p.versione > 4)
        p.desolidarizza = in.testo() == u"check";
    p.ComboMatSEA1 = in.testo();
    p.sea1 = leggiFoglioSEA(in, righeSEA(p.ComboMatSEA1), p.versione);
    const int kind = AdattaIndiceVersione4(in.intero(), p.versione);
    if (kind < 0 || kind > 6)
        throw Guasto{QStringLiteral("cavity kind %1 is outside 0..6").arg(kind)};
    p.tipoIntercapedine = kind;
    p.intercSEA = leggiIntercapedineSEA(in);
    p.ComboMatSEA2 = in.testo();
    p.sea2 = leggiFoglioSEA(in, righeSEA(p.ComboMatSEA2), p.versione);
    if (!in.fine()) {
        const QString t = in.testo();
        if (!runtime::parseSingle(t.toStdString()))
            throw Guasto{QStringLiteral("not a number: ") + t.left(40)};
        p.spessoreIntercSEA = t;
    }
}

void leggiRivestimento(Lettore& in, Progetto& p, const QString& sottotipo) {
    if (kinds::sottotipo(sottotipo) == kinds::Sottotipo::ControplaccaggioOssatura)
        p.Text8 = in.testo();
    else if (kinds::sottotipo(sottotipo) == kinds::Sottotipo::ControsoffittoSEA)
        p.tipoAppendino = in.interoTra(0, 2);
    in.salta();
    leggiBase(in, p.base, false);
    p.tipoIntercapedine = in.interoTra(0, 1);
    p.intercSEA = leggiIntercapedineSEA(in);
    p.ComboMatSEA2 = in.testo();
    p.sea2 = leggiFoglioSEA(in, righeSEA(p.ComboMatSEA2), p.versione);
    const QString t = in.testo();
    if (!runtime::parseSingle(t.toStdString()))
        throw Guasto{QStringLiteral("not a number: ") + t.left(40)};
    p.spessoreIntercSEA = t;
}

void leggiComposta(Lettore& in, Progetto& p) {
    p.Check2 = in.interoTra(0, 2);
    in.salta();
    leggiBase(in, p.base, true);
    in.salta();
    p.Combo15 = in.testo();
    // The count the combo shows once its own change handling has run.
    int n = 1;
    if (!p.Combo15.isEmpty()) {
        const auto v = intero16(p.Combo15);
        if (!v || *v < 0)
            throw Guasto{QStringLiteral("bad component count: ") + p.Combo15.left(40)};
        n = std::min(*v, 9);
    }
    const int blocchi = std::max(n, 1);
    for (int k = 1; k <= blocchi; ++k) {
        Componente c;
        in.salta();
        c.Combo16 = in.testo();
        c.Text22 = in.testo();
        c.Text24 = in.testo();
        c.Text23 = in.testo();
        c.massa = in.singolo();
        for (auto& t : c.spettro)
            t = in.testo();
        c.Text29 = in.testo();
        c.Text30 = in.testo();
        p.componenti.push_back(c);
    }
    for (int i = 0; i < n; ++i) {
        int v = in.intero();
        if (p.versione <= 4 && v != 0)
            v += 1;
        if (v < -1 || v > 4)
            throw Guasto{QStringLiteral("air-tightness class %1 is outside -1..4").arg(v)};
        p.tenuta.push_back(v);
    }
}

} // namespace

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
        w.testo(p.Text1);
        w.testo(p.Text2);
        scriviStrutturale(w, p.parete1);
        break;
    case Famiglia::SeaSingolo:
        w.testo(p.Text1);
        w.testo(p.Text2);
        w.intero(static_cast<int>(p.sea1.size()) - 1);
        scriviFoglioSEA(w, p.sea1);
        break;
    case Famiglia::Sea:
        w.testo(p.Text1);
        w.testo(p.Text2);
        if (cartongessoSEA(p.SottotipoCalcolo))
            w.testo(p.Text8.value_or(QString()));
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
            p.InfoProgetto[0][i] = in.testo();
            p.InfoProgetto[1][i] = in.testo();
            if (i == 5)
                p.InfoProgetto[1][i].replace(u'{', QStringLiteral("\r\n"));
        }
        p.TipoCalcoloElemento = in.chiave();
        p.SottotipoCalcolo = in.chiave();
        p.TipoStruttura = in.chiave();
        const QString s = p.SottotipoCalcolo;
        switch (famiglia(chiaveSezione(p), s)) {
        case Famiglia::Singola:
            p.Text1 = in.testo();
            p.Text2 = in.testo();
            p.parete1 = leggiRigheStrutturali(in);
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
        return std::unexpected(
            ErroreLettura{in.rigaCorrente() - 1, g.motivo, false, g.tipo,
                          g.tipo == ErroreLettura::Tipo::Valore ? in.rigaLetta() : QString()});
    }
    return p;
}

} // namespace vorn::progetto
