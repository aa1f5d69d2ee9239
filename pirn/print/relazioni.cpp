// The three building reports: the order of their blocks, their texts and
// the tables of each kind; the choice of pages for printer and preview.

#include "pirn/print/relazioni.h"
#include "righe/pirn.h"

#include "pirn/engine/calcolo_percorso.h"
#include "pirn/engine/elemento_d.h"
#include "pirn/print/blocchi.h"
#include "platform/ui/numbers.h"

#include <QStringList>

#include <functional>

#include <algorithm>
#include <cmath>

namespace pirn::print {

namespace {

// Passes on to the surface only what belongs to one page; the pages before
// and after it are laid out (so they are counted) but not drawn.
class FiltroPagina : public SuperficieStampa {
public:
    FiltroPagina(SuperficieStampa& s, int pagina) : s_(s), pagina_(pagina) {}
    [[nodiscard]] int pagine() const { return corrente_; }

    double larghezza() const override { return s_.larghezza(); }
    double altezza() const override { return s_.altezza(); }
    void font(bool grassetto, double punti) override { s_.font(grassetto, punti); }
    double larghezzaTesto(const QString& t) const override { return s_.larghezzaTesto(t); }
    double altezzaTesto(const QString& t) const override { return s_.altezzaTesto(t); }
    void testo(double x, double y, const QString& t) override {
        if (visibile())
            s_.testo(x, y, t);
    }
    void spessore(double pixel) override { s_.spessore(pixel); }
    void linea(double x1, double y1, double x2, double y2, const QColor& c) override {
        if (visibile())
            s_.linea(x1, y1, x2, y2, c);
    }
    void rettangolo(double x1, double y1, double x2, double y2) override {
        if (visibile())
            s_.rettangolo(x1, y1, x2, y2);
    }
    void rettangoloPieno(double x1, double y1, double x2, double y2, const QColor& c) override {
        if (visibile())
            s_.rettangoloPieno(x1, y1, x2, y2, c);
    }
    void immagine(const QImage& f, double x, double y, double w, double h) override {
        if (visibile())
            s_.immagine(f, x, y, w, h);
    }
    bool nuovaPagina() override {
        ++corrente_;
        return true;
    }
    void blocco(const char* nome) override {
        if (visibile())
            s_.blocco(nome);
    }

private:
    [[nodiscard]] bool visibile() const { return corrente_ == pagina_; }
    SuperficieStampa& s_;
    int pagina_;
    int corrente_ = 1;
};

// Lays a part out without drawing it, to learn whether it fits: the metrics
// of the surface it stands for, the page breaks it would take.
class Misura : public SuperficieStampa {
public:
    explicit Misura(SuperficieStampa& s) : s_(s) {}
    [[nodiscard]] int interruzioni() const { return interruzioni_; }
    // The lowest point drawn.
    [[nodiscard]] double fondo() const { return fondo_; }

    double larghezza() const override { return s_.larghezza(); }
    double altezza() const override { return s_.altezza(); }
    void font(bool grassetto, double punti) override { s_.font(grassetto, punti); }
    double larghezzaTesto(const QString& t) const override { return s_.larghezzaTesto(t); }
    double altezzaTesto(const QString& t) const override { return s_.altezzaTesto(t); }
    void testo(double, double y, const QString& t) override { giu(y + altezzaTesto(t)); }
    void spessore(double) override {}
    void linea(double, double y1, double, double y2, const QColor&) override { giu(std::max(y1, y2)); }
    void rettangolo(double, double y1, double, double y2) override { giu(std::max(y1, y2)); }
    void rettangoloPieno(double, double y1, double, double y2, const QColor&) override {
        giu(std::max(y1, y2));
    }
    void immagine(const QImage&, double, double y, double, double h) override { giu(y + h); }
    bool nuovaPagina() override {
        ++interruzioni_;
        return true;
    }

private:
    void giu(double y) { fondo_ = std::max(fondo_, y); }
    SuperficieStampa& s_;
    int interruzioni_ = 0;
    double fondo_ = 0;
};

// The results go on under the data when they fit there whole; otherwise
// they open a page of their own, so that no part of them stands apart.
void Seguito(Pagina& p, const std::function<void(Pagina&)>& parte) {
    Misura misura(p.s);
    Pagina prova(misura, p.z, p.d, p.stampante);
    prova.Y = p.Y + p.m / 5;
    prova.TWt = p.TWt;
    prova.THt = p.THt;
    prova.XA = p.XA;
    parte(prova);
    if (misura.interruzioni() == 0 && misura.fondo() <= p.fondo()) {
        p.Y += p.m / 5;
    } else {
        p.nuovaPagina();
        ShortHeader(p);
    }
    parte(p);
}

using Disegno = void (*)(Pagina&);

EsitoStampa Esegui(SuperficieStampa& s, double zoom, const DatiRelazione& d, Disegno disegno) {
    if (!d.st)
        return std::unexpected(ErroreStampa{QStringLiteral("Nessun calcolo da stampare.")});
    try {
        // The printer is told by a zoom of exactly 1: every page, page breaks between.
        if (zoom == 1.0) {
            Pagina p(s, zoom, d, true);
            disegno(p);
            return p.pagine;
        }
        int pagina = d.paginaAnteprima;
        for (;;) {
            FiltroPagina filtro(s, pagina);
            Pagina p(filtro, zoom, d, false);
            disegno(p);
            if (pagina == 1 || (pagina > 1 && pagina <= filtro.pagine()))
                return filtro.pagine();
            pagina = 1; // no such page: the first one
        }
    } catch (const Interruzione& e) {
        return std::unexpected(ErroreStampa{e.motivo});
    }
}

void IntestazioneCompleta(Pagina& p, const char* norma, int C, int D) {
    PageBorder(p);
    LogoMark(p);
    TitleBand(p);
    MakerLine(p);
    HeaderLines(p, p.msg(riga::kCalcoloPrevisionaleSecondo), QString::fromLatin1(norma), p.msg(C), p.msg(D));
}

// Report information, then the views heading.
void InformazioniEViste(Pagina& p, bool dueViste) {
    const double m = p.m;
    SectionHeading(p, p.msg(riga::kDatiProgetto), 1.1 * m, 0, m / 10, m / 10);
    InfoBlock(p);
    SectionHeading(p, p.msg(riga::kSchemaGrafico), 1.1 * m, m / 10, 0, 0);
    ViewsBlock(p, dueViste, p.msg(riga::kSchemaGrafico));
}

void Giunti(Pagina& p, const Etichette& e, const QString& intestazioneTitolo,
            const QString& intestazioneElemento) {
    SectionHeading(p, intestazioneTitolo, p.m, 0, 0, p.m / 5);
    JunctionTextTable(p, p.msg(riga::kElem), p.msg(riga::kDescrizione));
    TabellaMasseGiunti(p, e, intestazioneElemento);
}

QString TestoAdattamento(const Pagina& p, const QString& prefisso,
                         std::initializer_list<engine::Numero> termini) {
    // A rating of whole decibels and its terms, as every report of the suite writes them.
    QString t = prefisso + p.n(p.scheda.indice) + QStringLiteral(" (");
    bool primo = true;
    for (const engine::Numero& v : termini) {
        if (!primo)
            t += QStringLiteral("; ");
        t += p.n(v);
        primo = false;
    }
    return t + QStringLiteral(") dB");
}

// No flanking path took part: the note goes under the result, in full.
void NotaLaterali(Pagina& p) {
    if (!p.scheda.lateraliNonModellati)
        return;
    QStringList nomi;
    for (const std::string& e : p.scheda.elementiMancanti)
        nomi << QString::fromStdString(e);
    p.s.blocco("FlankingNote");
    p.font(true, 8);
    const QString nota = p.msg(riga::kLateraliNonModellati).arg(nomi.join(QStringLiteral(", ")));
    p.s.testo(p.m, p.Y, nota);
    p.Y += p.TH(nota) + p.m / 10;
}

// Between rooms, EN 12354-1.
void Ambienti(Pagina& p) {
    const double m = p.m;
    const Etichette e = EtichetteRelazione(p.st, true);
    IntestazioneCompleta(p, "UNI EN 12354-1", riga::kIsolamentoAcustico, riga::kRumoriAereiAmbienti);
    InformazioniEViste(p, true);
    SectionHeading(p, p.msg(riga::kStrutture), m, 0, 0, m / 10);
    ElementList(p, e, 0, 9, engine::Eld);
    SectionHeading(p, p.msg(riga::kDatiStrutture), m, 0, 0, m / 5);
    GridTable(p, TabellaElementi(p, e, 9, QStringLiteral("Elem"), QStringLiteral("m' add")));

    Seguito(p, [&e](Pagina& q) {
        Giunti(q, e, q.msg(riga::kGiunti), QStringLiteral("Elem"));
        MethodHeading(q, 301, 302);
        if (q.d.modSemp)
            TabellaPercorsi(q, q.n(q.scheda.indice));
        if (q.d.modAppro) {
            // Between rooms the curve runs over every band of the table, 50 to 5000 Hz.
            // Between rooms the curve runs over every band of the table, 50 to 5000 Hz.
            SpectrumGraph(q, {q.msg(riga::kPotereFonoisolanteApparenteR), q.msg(riga::kFrequenzaHz), 0,
                              engine::kBande - 1, QStringLiteral("R' [dB]"),
                              q.msg(riga::kRif) + QStringLiteral(" [dB]")});
            ResultLine(q, TestoAdattamento(q, QStringLiteral("R'w (C; Ctr) = "), {q.scheda.C, q.scheda.Ctr}));
            BandTable(q, {q.msg(riga::kFrequenzaHz), QStringLiteral("R' [dB]"),
                          q.msg(riga::kRif) + QStringLiteral(" [dB]")});
        }
        NotaLaterali(q);
    });
}

// The facade's components: the opaque wall and every opening. A table
// longer than the page goes on over the next one, under its headers again;
// `seguito` is the height of what must follow it (the facade table): when
// that cannot stand under the last rows, the last rows go over with it, so
// that it never stands alone on a page.
void OpeningsTable(Pagina& p, double seguito) {
    p.s.blocco("OpeningsTable");
    const double m = p.m;
    const double Xr = p.SW - 2 * m;
    struct Colonna {
        double centro;
        QString intestazione;
    };
    const Colonna colonne[] = {{500, p.msg(riga::kElemento)}, {1500, QStringLiteral("R [dB]")},
                               {2500, QStringLiteral("%")},   {3500, p.msg(riga::kAreaM2)},
                               {4500, p.msg(riga::kArea)},    {5500, p.msg(riga::kDescrizione)}};
    const QString campione = QString::fromStdString(p.st.GraficoPercorsi[0].Nome) + QStringLiteral(": ");
    double Ytop = 0;
    auto intestazioni = [&] {
        p.font(false, 8);
        for (const Colonna& c : colonne)
            p.s.testo(p.tw(c.centro) - p.TW(c.intestazione) / 2, p.Y, c.intestazione);
        Ytop = p.Y - m / 20;
        p.Y += p.TH(campione) + m / 10;
    };
    auto chiudi = [&] {
        p.Y -= m / 20;
        for (double b : {0.0, 1000.0, 2000.0, 3000.0, 4000.0, 5000.0})
            p.s.linea(p.tw(b), Ytop, p.tw(b), p.Y);
        p.s.linea(Xr, Ytop, Xr, p.Y);
        p.s.linea(m, Ytop, Xr, Ytop);
        p.s.linea(m, p.Y, Xr, p.Y);
    };
    intestazioni();
    constexpr std::size_t kRigheConSeguito = 3;
    const std::size_t n = p.scheda.componenti.size();
    for (std::size_t k = 0; k < n; ++k) {
        const engine::RigaComponente& parte = p.scheda.componenti[k];
        const int i = parte.indice;
        const double passo = p.TH(campione) + m / 10;
        const double resto = static_cast<double>(n - k) * passo;
        // The rest fits here but not with what follows: the last rows go over with it.
        const bool portaConSe = seguito > 0 && k > 0 && n - k == kRigheConSeguito &&
                                p.Y + resto - m / 20 <= p.fondo() &&
                                p.Y + resto + m / 10 + seguito > p.fondo();
        if (portaConSe || p.Y + passo - m / 20 > p.fondo()) {
            chiudi();
            p.nuovaPagina();
            ShortHeader(p);
            SectionHeading(p, p.msg(riga::kInfissi2), m, 0, 0, m / 5);
            p.s.blocco("OpeningsTable");
            intestazioni();
        }
        p.font(false, 8);
        p.s.linea(m, p.Y - m / 20, Xr, p.Y - m / 20);
        const QString etichetta =
            i == 0 ? p.msg(riga::kParete) : p.msg(riga::kApertura) + QStringLiteral(" ") + QString::number(i);
        const QString valori[] = {etichetta, p.n(parte.r), p.n(parte.quotaEnergia), p.n(parte.area),
                                  p.n(parte.quotaArea)};
        for (int c = 0; c < 5; ++c)
            p.s.testo(p.tw(colonne[c].centro) - p.TW(valori[c]) / 2, p.Y, valori[c]);
        if (i >= 1)
            p.s.testo(p.tw(5250), p.Y, QString::fromStdString(parte.descrizione));
        p.Y += passo;
    }
    chiudi();
    p.Y += m / 10;
}

// The height the facade table takes with its title.
double AltezzaFacadeTable(Pagina& p) {
    const double m = p.m;
    p.font(true, 12);
    const double hTitolo = p.TH(p.msg(riga::kRisultatoCalcolo)) + m / 5;
    p.font(false, 8);
    return hTitolo + 2 * p.TH(QStringLiteral("fac")) + m / 10 + m / 20;
}

// The row that turns R'w into D2m,nT,w, every term printed so that a reader
// can redo the result; on a new page when it does not fit.
void FacadeTable(Pagina& p) {
    const double m = p.m;
    const QString titolo = p.msg(riga::kRisultatoCalcolo);
    p.font(false, 8);
    const double riga = p.TH(QStringLiteral("fac"));
    if (p.Y + AltezzaFacadeTable(p) > p.fondo()) {
        p.nuovaPagina();
        ShortHeader(p);
    }
    SectionHeading(p, titolo, m, 0, 0, m / 5);
    p.s.blocco("FacadeTable");
    p.font(false, 8);
    struct Colonna {
        double centro;
        QString intestazione, valore;
    };
    const engine::TerminiFacciata f = p.scheda.facciata.value_or(engine::TerminiFacciata{});
    const Colonna colonne[] = {{250, QStringLiteral("Elem"), QStringLiteral("fac")},
                               {900, QStringLiteral("R'w [dB]"), p.n(f.rComponenti)},
                               {1600, QStringLiteral("-2 [dB]"), p.n(f.correzioneLaterali)},
                               {2300, QString::fromUtf8("ΔLfs [dB]"), p.n(f.deltaLfs)},
                               {3100, QString::fromUtf8("V [m³]"), p.n(f.volume)},
                               {4350, QStringLiteral("10 lg(V/(6 T0 S)) [dB]"), p.n(f.termineVolume)},
                               {5850, QStringLiteral("D2m,nT,w [dB]"), p.n(f.d2mnTw)}};
    for (const Colonna& c : colonne)
        p.s.testo(p.tw(c.centro) - p.TW(c.intestazione) / 2, p.Y, c.intestazione);
    const double Ytop = p.Y - m / 20;
    p.Y += riga + m / 10;
    p.s.linea(m, p.Y - m / 20, p.tw(6500), p.Y - m / 20);
    for (const Colonna& c : colonne)
        p.s.testo(p.tw(c.centro) - p.TW(c.valore) / 2, p.Y, c.valore);
    p.Y += riga + m / 20;
    // Each column as wide as its head: the volume term's is the widest.
    for (double b : {0.0, 500.0, 1300.0, 1900.0, 2700.0, 3500.0, 5200.0, 6500.0})
        p.s.linea(p.tw(b), Ytop, p.tw(b), p.Y);
    p.s.linea(m, Ytop, p.tw(6500), Ytop);
    p.s.linea(m, p.Y, p.tw(6500), p.Y);
}

// Facade, EN 12354-3.
void Facciata(Pagina& p) {
    const double m = p.m, z = p.z;
    const Etichette e = EtichetteRelazione(p.st, false);
    IntestazioneCompleta(p, "UNI EN 12354-3", riga::kIsolamentoAcustico, riga::kFacciata);
    const QString E = p.msg(riga::kRumoriProvenientiDallEsterno);
    p.s.testo(p.XA, 0.87 * z + 2 * p.TH(E), E);
    p.Y = 0.87 * z + 2 * p.TH(E) + m / 2;
    InformazioniEViste(p, false);
    SectionHeading(p, p.msg(riga::kStrutture), m, 0, 0, m / 10);
    ElementList(p, e, 0, 4, -1);
    SectionHeading(p, p.msg(riga::kDatiStrutture), m, 0, 0, m / 5);
    GridTable(p, TabellaElementi(p, e, 4, p.msg(riga::kElem), p.msg(riga::kMAdd)));
    Giunti(p, e, p.msg(riga::kGiunti), p.msg(riga::kElem));

    Seguito(p, [](Pagina& q) {
        const double mq = q.m;
        if (q.d.modSemp) {
            SectionHeading(q, q.msg(riga::kCalcoloIndiceUnico2), mq, 0, 0, mq / 5);
            // The wall's own R' with its flanking paths.
            TabellaPercorsi(q, q.scheda.facciata ? q.n(q.scheda.facciata->rParete) : QStringLiteral("-"));
        }
        if (q.d.modApproAbilitato) {
            SectionHeading(q, q.msg(riga::kInfissi2), mq, 0, 0, mq / 5);
            OpeningsTable(q, q.d.modSemp ? AltezzaFacadeTable(q) : 0);
        }
        if (q.d.modSemp)
            FacadeTable(q);
        if (q.d.modAppro) {
            // The curve over the rating's bands, 100 to 3150 Hz.
            SpectrumGraph(q, {q.msg(riga::kIsolamentoAcusticoFacciataD2mNT), q.msg(riga::kFrequenzaHz), 3, 18,
                              QStringLiteral("D2m,nT [dB]"), q.msg(riga::kRif) + QStringLiteral(" [dB]")});
            ResultLine(
                q, TestoAdattamento(q, QStringLiteral("D2m,nT,w (C; Ctr) = "), {q.scheda.C, q.scheda.Ctr}));
            BandTable(q, {q.msg(riga::kFrequenzaHz), QStringLiteral("D2m,nT [dB]"),
                          q.msg(riga::kRif) + QStringLiteral(" [dB]")});
        }
    });
}

// Impact, EN 12354-2.
void Calpestio(Pagina& p) {
    const double m = p.m;
    const Etichette e = EtichetteRelazione(p.st, false);
    const auto& T = p.st.Elementi;
    IntestazioneCompleta(p, "UNI EN 12354-2", riga::kIsolamentoAcustico, riga::kRumoriCalpestio);
    InformazioniEViste(p, true);
    SectionHeading(p, p.msg(riga::kStrutture), m, 0, 0, m / 10);
    ElementList(p, e, 0, 4, -1);
    // The floor covering d: its layer only.
    p.s.blocco("LayerLine");
    p.font(false, 8);
    const QString strato = QString::fromStdString(p.st.Elementi[engine::Eld].NomeStrato);
    if (!strato.isEmpty() && strato != QLatin1String("senza"))
        p.s.testo(m, p.Y,
                  QStringLiteral("d: ") + p.msg(riga::kRumoriCalpestio) + QStringLiteral(": ") + strato);
    p.Y += p.TH(e[engine::Eld] + QStringLiteral(": ")) + m / 10;

    SectionHeading(p, p.msg(riga::kDatiStrutture), m, 0, 0, m / 5);
    // The floor's own indices head the table; the flanking walls' names come
    // in a second header line, and d shows its layer only.
    Griglia g = TabellaElementi(p, e, 4, p.msg(riga::kElem), QStringLiteral("m' add"));
    g.colonne[2].intestazione = QStringLiteral("Ln,w,eq [dB]");
    g.colonne[4].intestazione = QString::fromUtf8("ΔLw [dB]");
    g.righe.insert(g.righe.begin() + 1, {QString(), QString(), QStringLiteral("Rw [dB]"), QString(),
                                         QString::fromUtf8("ΔRw [dB]")});
    if (engine::ElementoDPresente(p.st))
        g.righe.push_back({QStringLiteral("d"), QString(), QString(), p.f1(T[engine::Eld].Valori.MassaStrato),
                           p.f1(T[engine::Eld].Valori.DeltaRwStrato)});
    g.righeIntestazione = {false, true};
    GridTable(p, g);
    Giunti(p, e, p.msg(riga::kGiunti), p.msg(riga::kElem));

    Seguito(p, [](Pagina& q) {
        MethodHeading(q, 301, 309);
        if (q.d.modSemp) {
            q.Y += q.m / 5;
            Griglia r;
            r.bordi = {0, 500, 1500, 2500, 3500, 4500};
            r.colonne = {{250, q.msg(riga::kElem), 0},
                         {1000, QStringLiteral("Ln,w,eq [dB]"), 800},
                         {2000, QString::fromUtf8("ΔLw [dB]"), 1800},
                         {3000, QStringLiteral("K [dB]"), 2800},
                         {4000, QStringLiteral("L'n,w [dB]"), 3800}};
            const engine::TerminiCalpestio c = q.scheda.calpestio.value_or(engine::TerminiCalpestio{});
            r.righe.push_back(
                {QStringLiteral("D"), q.n(c.lnweq), q.n(c.deltaLw), q.n(c.correzioneK), q.n(c.lnw)});
            r.tornaIndietro = false;
            r.passoStretto = true;
            GridTable(q, r);
        }
        if (q.d.modAppro) {
            // The curve over the rating's bands, 100 to 3150 Hz.
            SpectrumGraph(q, {q.msg(riga::kLivelloCalpestioNormalizzatoN), q.msg(riga::kFrequenzaHz), 3, 18,
                              QStringLiteral("L'n [dB]"), q.msg(riga::kRif) + QStringLiteral(" [dB]")});
            ResultLine(q, TestoAdattamento(q, QStringLiteral("L'n,w (Ci) = "), {q.scheda.Ci}));
            BandTable(q, {q.msg(riga::kFrequenzaHz), QStringLiteral("L'n [dB]"),
                          q.msg(riga::kRif) + QStringLiteral(" [dB]")});
        }
        NotaLaterali(q);
    });
}

} // namespace

std::optional<QString> MotivoRifiuto(engine::Modo modo, const DatiRelazione& d) {
    if (modo != engine::Modo::Facciata || !d.st)
        return std::nullopt;
    // The volume term 10·lg(d/3) of the facade table has no value at a depth of 0 or less.
    const double profondita = d.st->ProfonditaAmbiente;
    if (d.modSemp && !(profondita > 0)) {
        QString t = d.messaggio ? d.messaggio(riga::kProfonditaNonValida) : QString();
        if (!t.contains(QLatin1String("%1")))
            t = QStringLiteral(
                "Relazione di facciata non stampata: la profondità dell'ambiente ricevente è %1 m e "
                "deve essere maggiore di 0.");
        return t.arg(ui::numberText(profondita));
    }
    return std::nullopt;
}

EsitoStampa StampaRelazioneAmbienti(SuperficieStampa& s, double zoom, const DatiRelazione& d) {
    return Esegui(s, zoom, d, Ambienti);
}

EsitoStampa StampaRelazioneFacciata(SuperficieStampa& s, double zoom, const DatiRelazione& d) {
    if (auto motivo = MotivoRifiuto(engine::Modo::Facciata, d))
        return std::unexpected(ErroreStampa{*motivo});
    return Esegui(s, zoom, d, Facciata);
}

EsitoStampa StampaRelazioneCalpestio(SuperficieStampa& s, double zoom, const DatiRelazione& d) {
    return Esegui(s, zoom, d, Calpestio);
}

EsitoStampa StampaRelazione(engine::Modo modo, SuperficieStampa& s, double zoom, const DatiRelazione& d) {
    switch (modo) {
    case engine::Modo::Facciata:
        return StampaRelazioneFacciata(s, zoom, d);
    case engine::Modo::Calpestio:
        return StampaRelazioneCalpestio(s, zoom, d);
    case engine::Modo::Ambienti:
        break;
    }
    return StampaRelazioneAmbienti(s, zoom, d);
}

} // namespace pirn::print
