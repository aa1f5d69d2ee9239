// Calculations a new user can run with nothing but the shipped data: a facade
// with two of the shipped windows, an impact calculation with a shipped
// floating screed, and a Qex facade level from a shipped traffic source. The
// windows are also held against the published values they cite.

#include "common/zumarocommonmodule.h"
#include "pirn/engine/calcolo_percorso.h"
#include "pirn/window/database_elementi.h"
#include "pirn/window/scelta_elementi.h"
#include "platform/dao/dao.h"
#include "qex/calcoli/calcoli.h"
#include "qex/calcoli/tabelle.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::engine;
using namespace pirn::window;
using namespace Calcolo_percorso;

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString elementi(const char* relativo) {
    return qEnvironmentVariable("SUITE_DATA_DIR") + s("/Databases/Database/") + s(relativo);
}

const QString kVetrate = elementi("Infissi/ZUMAROpro - Vetrate calcolate.db");
const QString kMassetti =
    elementi("Strati aggiuntivi orizzontali (DLw)/ZUMAROpro - Massetti galleggianti calcolati.db");

Record record(const QString& file, const QString& tabella, const QString& nome) {
    const auto r = RecordPerNome(file, tabella, nome);
    EXPECT_TRUE(r.has_value()) << nome.toStdString();
    return r.value_or(Record{});
}

// The public table every shipped insulating glass is held to, typed from the page
// (Glasscraft Glass, "Noise control", glasscraftglass.com/sealed-unit-types/noise-control,
// tables "Decibel reduction figures" and "Other dgu make ups"), whose columns give Rw,
// Rw + Ctr and Rw + C; 10-12-6 is listed there as 6/12/10.
struct UnitaPubblicata {
    const char* unita;
    double Rw, RwCtr, RwC;
};
constexpr UnitaPubblicata kTabellaVetrocamera[] = {
    {"4-20-4", 30, 26, 30}, {"6-16-6", 32, 30, 32}, {"10-12-6", 37, 34, 36}, {"10-20-6", 37, 35, 36}};

// Every shipped insulating glass stands within 2 dB of its source's Rw and 3 dB of
// its Ctr. Where the glazing relation (12 lg m' + 17 on the panes' mass, the gap
// not counted, with the double plate model's spectrum) misses, the unit ships as
// the source's three numbers, bands empty and shown as not computed, named a
// published value and not the suite's; the record gives what each of the suite's
// models rates it, none of which may hold where the record does not. A unit with no
// source does not ship. Fault mended: 4-20-4 and 4-16-4 shipped Rw 33 (published 30),
// 6-16-6 35 (32), Ctr 4-7 dB below the published.
TEST(VetrateFornite, EachInsulatingGlassHoldsToItsPublishedSource) {
    const QString tabella = s("ZUMAROpro - Vetrate calcolate");
    const QStringList nomi = NomiRecord(kVetrate, tabella);
    for (const char* atteso : {"Vetro float 4 mm", "Vetro float 6 mm", "Vetro float 8 mm",
                               "Vetro float 10 mm", "Vetro stratificato"})
        EXPECT_EQ(nomi.filter(s(atteso)).size(), 1) << atteso;
    EXPECT_EQ(nomi.filter(s("Vetrocamera")).size(), static_cast<qsizetype>(std::size(kTabellaVetrocamera)));
    const QRegularExpression pubblicato(
        s("Rw ([0-9.]+) dB, C (-?[0-9.]+) dB, Ctr (-?[0-9.]+) dB \\(la tabella dà Rw \\+ C = ([0-9.]+) dB e "
          "Rw \\+ Ctr = ([0-9.]+) dB[^;]*; Glasscraft Glass, pagina \"Noise control\" "
          "\\(glasscraftglass.com/sealed-unit-types/noise-control\\)"));
    const QRegularExpression modello(
        s("[:;] ([^;:]+), Rw (-?[0-9]+) dB, C (-?[0-9]+) dB, Ctr (-?[0-9]+) dB"));
    for (const UnitaPubblicata& u : kTabellaVetrocamera) {
        const QStringList n = nomi.filter(s("Vetrocamera ") + s(u.unita) + s(" mm"));
        ASSERT_EQ(n.size(), 1) << u.unita;
        const Record r = record(kVetrate, tabella, n[0]);
        const auto campo = CampiDi(r);
        const double Rw = campo(s("Rw (dB)")).toDouble(), Ctr = campo(s("Ctr (dB)")).toDouble();
        EXPECT_LE(std::abs(Rw - u.Rw), 2) << u.unita;
        EXPECT_LE(std::abs(Ctr - (u.RwCtr - u.Rw)), 3) << u.unita;
        const QString info = campo(s("Informazione addizionale")).toString();
        const auto p = pubblicato.match(info);
        ASSERT_TRUE(p.hasMatch()) << info.toStdString();
        EXPECT_EQ(p.captured(1).toDouble(), u.Rw);
        EXPECT_EQ(p.captured(2).toDouble(), u.RwC - u.Rw);
        EXPECT_EQ(p.captured(3).toDouble(), u.RwCtr - u.Rw);
        EXPECT_EQ(p.captured(4).toDouble(), u.RwC);
        EXPECT_EQ(p.captured(5).toDouble(), u.RwCtr);
        const QString certificato = campo(s("Certificato")).toString();
        if (certificato == s("calcolato")) {
            // The relation holds: computed, bands and all.
            EXPECT_TRUE(info.contains(s("Il calcolo resta entro 2 dB per Rw ed entro 3 dB per Ctr")));
            for (int b = 0; b < kBande; ++b)
                EXPECT_FALSE(campo(CampoBanda(s("R - "), b)).isNull()) << u.unita << " band " << b;
            continue;
        }
        EXPECT_EQ(certificato, s("valore pubblicato")) << u.unita;
        EXPECT_TRUE(n[0].startsWith(s("ZUMAROpro pubblicato - "))) << n[0].toStdString();
        EXPECT_EQ(Rw, u.Rw);
        EXPECT_EQ(campo(s("C (dB)")).toDouble(), u.RwC - u.Rw);
        EXPECT_EQ(Ctr, u.RwCtr - u.Rw);
        EXPECT_EQ(campo(s("Ente di prova")).toString(),
                  s("Valore pubblicato da Glasscraft Glass (nessun ente di prova citato)"));
        EXPECT_TRUE(campo(s("Descrizione")).toString().contains(s("né calcolati né misurati da ZUMAROpro")));
        for (int b = 0; b < kBande; ++b)
            EXPECT_TRUE(campo(CampoBanda(s("R - "), b)).isNull()) << u.unita << " band " << b;
        // Picked in Pirn, Rw is the source's and the bands stay empty rather than read 0.
        const VistaInfisso v = LeggiInfisso(campo);
        EXPECT_EQ(NumeroBox(v.Rw), u.Rw);
        for (const QString& banda : v.bande)
            EXPECT_TRUE(banda.isEmpty()) << u.unita;
        // The suite's models on the same unit: the record's relation first, whose Rw is
        // 12 lg m' + 17 on the panes' mass, then the plate model alone and Sharp; were
        // one within the limits, the unit would ship computed by it.
        const QString modelli = info.section(s("1,23 x 1,48 m"), 1);
        QStringList nomiModelli;
        for (auto it = modello.globalMatch(modelli); it.hasNext();) {
            const auto k = it.next();
            nomiModelli << k.captured(1);
            const double RwK = k.captured(2).toDouble(), CtrK = k.captured(4).toDouble();
            EXPECT_TRUE(std::abs(RwK - u.Rw) > 2 || std::abs(CtrK - (u.RwCtr - u.Rw)) > 3)
                << u.unita << ": " << k.captured(1).toStdString();
            if (nomiModelli.size() == 1) {
                EXPECT_EQ(RwK, std::nearbyint(12 * std::log10(campo(s("m' (kg/m²)")).toDouble()) + 17))
                    << u.unita;
            }
        }
        ASSERT_EQ(nomiModelli.size(), 3) << info.toStdString();
        EXPECT_TRUE(nomiModelli[0].startsWith(s("relazione sperimentale 18"))) << info.toStdString();
        EXPECT_TRUE(nomiModelli[1].contains(s("doppia lastra"))) << info.toStdString();
        EXPECT_TRUE(nomiModelli[2].startsWith(s("Sharp"))) << info.toStdString();
    }
    // Single and laminated panes stay calculated, bands and all.
    for (const QString& nome : nomi) {
        if (nome.contains(s("Vetrocamera")))
            continue;
        const Record r = record(kVetrate, tabella, nome);
        const auto campo = CampiDi(r);
        EXPECT_EQ(campo(s("Certificato")).toString(), s("calcolato")) << nome.toStdString();
        EXPECT_TRUE(campo(s("Ente di prova")).toString().startsWith(s("Calcolo ZUMAROpro Vorn: ")));
        EXPECT_TRUE(campo(s("Descrizione")).toString().contains(s("non misurati")));
        // Single panes 4..10 mm and the 8,8 mm laminate: 28-38 dB is the span of
        // glazing without acoustic interlayers.
        const double Rw = campo(s("Rw (dB)")).toDouble();
        EXPECT_GE(Rw, 28) << nome.toStdString();
        EXPECT_LE(Rw, 38) << nome.toStdString();
        for (int b = 0; b < kBande; ++b)
            EXPECT_FALSE(campo(CampoBanda(s("R - "), b)).isNull()) << nome.toStdString() << " band " << b;
    }
}

// The README's table of known model limits gives the glazing relation's figures:
// they are those the shipped records give for the relation, Rw (C; Ctr) beside
// the published value.
TEST(VetrateFornite, TheReadmeLimitsTableGivesTheirFigures) {
    QFile f(qEnvironmentVariable("SUITE_SOURCE_DIR") + s("/README.md"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(f.readAll());
    QString riga;
    for (const QString& r : readme.split(u'\n'))
        if (r.trimmed().startsWith(s("| Glazing relation")))
            riga = r;
    ASSERT_FALSE(riga.isEmpty()) << "no row of the glazing relation";
    const QRegularExpression relazione(
        s("relazione sperimentale 18 [^,]*, Rw (-?[0-9]+) dB, C (-?[0-9]+) dB, Ctr (-?[0-9]+) dB"));
    int righe = 0;
    for (const UnitaPubblicata& u : kTabellaVetrocamera) {
        const QStringList n =
            NomiRecord(kVetrate, s("ZUMAROpro - Vetrate calcolate")).filter(s("Vetrocamera ") + s(u.unita));
        ASSERT_EQ(n.size(), 1) << u.unita;
        const Record r = record(kVetrate, s("ZUMAROpro - Vetrate calcolate"), n[0]);
        const auto k = relazione.match(CampiDi(r)(s("Informazione addizionale")).toString());
        if (!k.hasMatch())
            continue;
        ++righe;
        const auto numero = [](double x) { return QString::number(x); };
        const QString atteso = s(u.unita) + s(": ") + k.captured(1) + s(" (") + k.captured(2) + s("; ") +
                               k.captured(3) + s("), published ") + numero(u.Rw) + s(" (") +
                               numero(u.RwC - u.Rw) + s("; ") + numero(u.RwCtr - u.Rw) + s(")");
        EXPECT_TRUE(riga.contains(atteso)) << atteso.toStdString();
    }
    EXPECT_EQ(righe, 4);
}

// A facade 4 m x 2.7 m of the shipped 200 mm concrete wall with two shipped
// windows picked as the window picker stores them (4-20-4 of 1.2 x 1.4 m and
// 6-16-6 of 0.8 x 1.4 m, both published values with no bands). Without flanking
// data R'w is the energy sum of the wall and the windows less 2 dB, so D2m,nT,w
// lies below the windows' own rating plus 10 lg(S/Sw) + 10 lg(V/(6 T0 S)) and far
// below the bare wall's. In bands the run is refused, naming the first opening
// and its first rated band, rather than taking the empty bands as 0 dB.
TEST(CalcoliDaDatiForniti, FacciataConDueFinestre) {
    StatoCalcolo st;
    st.ModoCalcolo = Modo::Facciata;
    st.AreaDivisorio = 4 * 2.7;
    st.LarghezzaDivisorio = 4;
    st.AltezzaDivisorio = 2.7;
    st.LunghezzeGiunti = {2.7, 2.7, 4, 4};
    st.ProfonditaAmbiente = 4;
    const QStringList vetri = NomiRecord(kVetrate, s("ZUMAROpro - Vetrate calcolate"));
    const struct {
        const char* nome;
        double larghezza, altezza;
    } finestre[] = {{"Vetrocamera 4-20-4", 1.2, 1.4}, {"Vetrocamera 6-16-6", 0.8, 1.4}};
    double tauFinestre = 0, areaFinestre = 0;
    for (int k = 1; k <= 2; ++k) {
        const QStringList nome = vetri.filter(s(finestre[k - 1].nome));
        ASSERT_EQ(nome.size(), 1);
        const VistaInfisso v =
            LeggiInfisso(CampiDi(record(kVetrate, s("ZUMAROpro - Vetrate calcolate"), nome[0])));
        st.LarghezzaApertura[k] = finestre[k - 1].larghezza;
        st.AltezzaApertura[k] = finestre[k - 1].altezza;
        IngressoInfisso in;
        in.k = k;
        in.nuovo = true;
        in.rw = v.Rw;
        in.area = QString::number(finestre[k - 1].larghezza * finestre[k - 1].altezza);
        in.nome = nome[0];
        in.descrizione = v.descrizione;
        in.bande = v.bande;
        ASSERT_EQ(SalvaInfisso(st, in), EsitoInfisso::Salvato);
        const double area = finestre[k - 1].larghezza * finestre[k - 1].altezza;
        tauFinestre += area * std::pow(10.0, -v.Rw.toDouble() / 10);
        areaFinestre += area;
    }
    EXPECT_EQ(st.NumeroAperture, 2);
    // The shipped wall, as the structure picker reads the calculated elements.
    const QString teorico = elementi("Database_teorico.db");
    const QStringList pareti = NomiRecord(teorico, s("Potere_fonoisolante")).filter(s("calcestruzzo 200 mm"));
    ASSERT_FALSE(pareti.isEmpty());
    // CampiDi reads the record it is given: keep that record alive.
    const Record recordParete = record(teorico, s("Potere_fonoisolante"), pareti[0]);
    const auto parete = CampiDi(recordParete);
    const double RwParete = parete(s("Rw (dB)")).toDouble();
    st.Elementi[ElD].Valori.MassaBase = parete(s("m' (kg/m²)")).toDouble();
    st.Elementi[ElD].Valori.RwBase = RwParete;
    for (int b = 0; b < kBande; ++b)
        st.Elementi[ElD].SpettroR[b] = st.Elementi[Eld].SpettroR[b] =
            parete(CampoBanda(s("R - "), b)).toFloat();
    CalcolaDatiPercorsiFacciata(st);
    const auto e = CalcolaD2mnTw(st, Metodo::IndiceUnico);
    ASSERT_TRUE(e.has_value());
    const double S = 10.8, V = S * 4;
    const double tau = ((S - areaFinestre) * std::pow(10.0, -RwParete / 10) + tauFinestre) / S;
    const double RPrimo = -10 * std::log10(tau) - 2;
    EXPECT_NEAR(st.RwPrimo, RPrimo, 0.1);
    EXPECT_NEAR(st.D2mnTw, std::nearbyint(RPrimo + 10 * std::log10(V / (6 * 0.5 * S))), 0.5);
    // Plausible: a facade with double-glazed windows rates in the thirties.
    EXPECT_GT(st.D2mnTw, 30);
    EXPECT_LT(st.D2mnTw, RwParete - 10);
    const auto bande = CalcolaD2mnTw(st, Metodo::Frequenza);
    ASSERT_FALSE(bande.has_value());
    EXPECT_EQ(bande.error().messaggio, RigaSpettroRApertura);
    EXPECT_EQ(bande.error().argomenti, (std::vector<std::string>{"1", "100"}));
}

// Every shipped wall lining says it is calculated, names its model and its base
// wall, and holds to EN 12354-1 Annex D (Table D.1) on 200 mm concrete (460 kg/m²,
// Rw 56): f0 and ΔRw by tests/reference/lining_annex_d.py. The table gives no
// bands, so none is stored: an empty band is not computed, never 0 dB. Fault
// mended: the SEA lining model shipped ΔRw 15-25 dB, 10-18 dB over the table.
TEST(ContropareteCalcolate, SayTheyAreCalculatedAndHoldToTheAnnexDTable) {
    const QString file = elementi("Strati aggiuntivi verticali (DRw)/ZUMAROpro - Contropareti calcolate.db");
    const QString tabella = s("ZUMAROpro - Contropareti calcolate");
    const QStringList nomi = NomiRecord(file, tabella);
    ASSERT_EQ(nomi.size(), 5);
    struct Atteso {
        const char* nome;
        const char* f0; // Hz, as the description gives it
        double DRw;
    };
    const Atteso attesi[] = {
        {"1 x cartongesso 12,5 mm, lana di vetro 50 mm, intercapedine 50 mm", "82,5", 6.58},
        {"2 x cartongesso 12,5 mm, lana di vetro 50 mm, intercapedine 50 mm", "58,9", 7.0},
        {"1 x cartongesso 12,5 mm, lana di roccia 50 mm, intercapedine 75 mm", "67,4", 7.0},
        {"2 x cartongesso 12,5 mm, lana di roccia 100 mm, intercapedine 100 mm", "41,6", 7.0},
        {"1 x gessofibra 12,5 mm, lana di vetro 50 mm, intercapedine 50 mm", "63,9", 7.0},
    };
    for (const Atteso& a : attesi) {
        const QStringList n = nomi.filter(s(a.nome));
        ASSERT_EQ(n.size(), 1) << a.nome;
        const Record r = record(file, tabella, n[0]);
        const auto campo = CampiDi(r);
        EXPECT_EQ(campo(s("Certificato")).toString(), s("calcolato"));
        EXPECT_TRUE(campo(s("Ente di prova")).toString().contains(s("EN 12354-1, Allegato D")));
        const QString descrizione = campo(s("Descrizione")).toString();
        EXPECT_TRUE(descrizione.contains(s("Parete di base: Calcestruzzo normale 200 mm")));
        EXPECT_TRUE(descrizione.contains(s("non misurati")));
        EXPECT_TRUE(descrizione.contains(s("= %1 Hz").arg(s(a.f0)))) << descrizione.toStdString();
        const double DRw = campo(s("DRw (dB)")).toDouble();
        EXPECT_NEAR(DRw, a.DRw, 3.0) << a.nome;
        EXPECT_NEAR(DRw, a.DRw, 0.051) << a.nome; // stored with one decimal
        for (int b = 0; b < kBande; ++b)
            EXPECT_TRUE(campo(CampoBanda(s("DRi - "), b)).isNull()) << a.nome << " band " << b;
        // Picked in Pirn, the bands stay empty rather than read 0.
        const VistaStruttura v = VistaStrato(campo, TipoStruttura::DRw, true, false);
        EXPECT_TRUE(v.bande[0].isEmpty());
        EXPECT_NEAR(NumeroBox(v.Rw), a.DRw, 0.051);
    }
}

// The shipped bare 200 mm concrete floor with a shipped 50 mm screed on
// elastified EPS 20 mm: by the single-number method of EN 12354-2,
// L'n,w = Ln,w,eq - ΔLw + K, with K 0..3 dB for flanking walls lighter than
// the floor. The screed's ΔLw is 18 + 15 lg(m'/s') = 18 + 15 lg(100/30) = 25.8 dB.
TEST(CalcoliDaDatiForniti, CalpestioConMassettoGalleggiante) {
    const QStringList strati = NomiRecord(kMassetti, s("ZUMAROpro - Massetti galleggianti calcolati"));
    EXPECT_GE(strati.size(), 6);
    const QStringList eps = strati.filter(s("EPS elasticizzato 20 mm"));
    ASSERT_EQ(eps.size(), 1);
    const Record massetto = record(kMassetti, s("ZUMAROpro - Massetti galleggianti calcolati"), eps[0]);
    const VistaStruttura strato = VistaStrato(CampiDi(massetto), TipoStruttura::DLw, false, false);
    EXPECT_NEAR(NumeroBox(strato.Rw), 18 + 15 * std::log10(100.0 / 30), 0.1);
    EXPECT_TRUE(CampiDi(massetto)(s("Ente di prova")).toString().contains(s("pavimento galleggiante")));

    const QString teorico = elementi("Database_teorico.db");
    const QStringList solai = NomiRecord(teorico, s("Livello_calpestio")).filter(s("senza massetto"));
    ASSERT_FALSE(solai.isEmpty());
    const VistaStruttura solaio =
        VistaBase(CampiDi(record(teorico, s("Livello_calpestio"), solai[0])), /*impatto=*/true);
    StatoCalcolo st;
    st.ModoCalcolo = Modo::Calpestio;
    st.AreaDivisorio = 20;
    st.LunghezzeGiunti = {5, 5, 4, 4};
    auto& E = st.Elementi;
    E[ElD].Valori.MassaBase = NumeroBox(solaio.m1);
    E[ElD].Valori.RwBase = NumeroBox(solaio.Rw);
    E[ElD].Valori.DeltaRwStrato = NumeroBox(strato.Rw);
    for (int k = 1; k <= 4; ++k) {
        E[k].Valori.MassaBase = E[k + 4].Valori.MassaBase = 150;
        E[k].Valori.RwBase = E[k + 4].Valori.RwBase = 45;
        st.TabellaGiunti[k - 1].Tipo = 1;
    }
    (void)CalcolaDatiPercorsiAmbienti(st);
    ASSERT_TRUE(st.CalcoloValido);
    const auto e = CalcolaLnwPrimo(st, Metodo::IndiceUnico);
    ASSERT_TRUE(e.has_value());
    const double Lnw = NumeroBox(solaio.Rw), DLw = NumeroBox(strato.Rw);
    EXPECT_GE(e->valore, Lnw - DLw - 0.5);
    EXPECT_LE(e->valore, Lnw - DLw + 3.5);
    // Plausible: a concrete floor with a floating screed lies well below the
    // bare floor and in the fifties, as the national limits of 55-63 dB expect.
    EXPECT_LT(e->valore, Lnw - 15);
    EXPECT_GT(e->valore, 40);
}

// Qex, facade in bands: the shipped urban traffic source at 65 dB(A) outside a
// facade of the shipped 6 mm float pane (the shipped glazing with bands), T 0.5 s
// (no room correction). Every band falls by R, so the level inside is LpA less
// the pane's rating against this very spectrum, Rw + Ctr (Ctr over 100-3150 Hz;
// the bands 50-80 Hz and 4-5 kHz move it by little): 65 - (31 - 3) = 37 dB(A),
// the level a busy street leaves behind a closed single-glazed window.
TEST(CalcoliDaDatiForniti, QexFacciataDaSorgenteDiTrafficoFornita) {
    const auto db = dao::Database::open(qEnvironmentVariable("SUITE_DATA_DIR") +
                                            s("/Databases/Database/DatabaseSorgenti.db"),
                                        dao::OpenMode::ReadOnly);
    auto rs = db.openTable(s("CaratteristicheSorgenti"));
    std::optional<std::array<double, 21>> traffico;
    double LpA = 0;
    int interne = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const std::string nome = rs.field(s("NomeSorgente")).toString().toStdString();
        EXPECT_FALSE(rs.field(s("Fonte")).toString().isEmpty()) << nome;
        // Every band holds a level (the band calculations refuse an empty one),
        // and the A-weighted bands add up to the overall level the record names.
        double energia = 0;
        for (int k = 0; k < 21; ++k) {
            const double Lp = rs.field(s("f%1").arg(k)).toDouble();
            EXPECT_GT(Lp, 0) << nome << " band " << k;
            energia += std::pow(10.0, (Lp + qex::PonderazioneA[static_cast<std::size_t>(k)]) / 10);
        }
        EXPECT_NEAR(10 * std::log10(energia), rs.field(s("fA")).toDouble(), 0.1) << nome;
        if (rs.field(s("SorgenteInterna")).toBool()) {
            ++interne;
            continue;
        }
        if (!rs.field(s("NomeSorgente")).toString().contains(s("65 dB(A)")))
            continue;
        traffico.emplace();
        for (int k = 0; k < 21; ++k)
            (*traffico)[static_cast<std::size_t>(k)] = rs.field(s("f%1").arg(k)).toDouble();
        LpA = rs.field(s("fA")).toDouble();
    }
    EXPECT_GE(interne, 1); // the picker of the indoor calculations is not empty
    ASSERT_TRUE(traffico.has_value());
    EXPECT_DOUBLE_EQ(LpA, 65);

    const QStringList vetri =
        NomiRecord(kVetrate, s("ZUMAROpro - Vetrate calcolate")).filter(s("Vetro float 6 mm"));
    ASSERT_EQ(vetri.size(), 1);
    const Record recordVetro = record(kVetrate, s("ZUMAROpro - Vetrate calcolate"), vetri[0]);
    const auto vetro = CampiDi(recordVetro);
    qex::InputFacciataBande in;
    for (int k = 0; k < 21; ++k) {
        const auto b = static_cast<std::size_t>(k);
        in.ri[b] = vetro(CampoBanda(s("R - "), k)).toString().toStdString();
        in.lp[b] = QString::number((*traffico)[b]).toStdString();
        in.tdr[b] = k == 10 ? "0.5" : "";
        in.fondo[b] = "0";
    }
    const auto r = qex::CalcolaFacciataBande(in, {}, qex::GeometriaFacciata{});
    ASSERT_EQ(r.stato, qex::Stato::Successo) << (r.messaggi.empty() ? 0 : r.messaggi.front());
    const double RwCtr = vetro(s("Rw (dB)")).toDouble() + vetro(s("Ctr (dB)")).toDouble();
    EXPECT_NEAR(r.LivelloL2, LpA - RwCtr, 2.0);
    EXPECT_GT(r.LivelloL2, 25);
    EXPECT_LT(r.LivelloL2, 45);
}

// Every calculated record names its picture, drawn at build time with the element
// window's cross-section into the pictures' folder of its category, so the pickers
// show what was built and not the "missing picture" placeholder. Fault mended: the
// records named no picture.
TEST(CollezioniCalcolate, EachRecordHasItsCrossSectionPicture) {
    const QDir immagini(qEnvironmentVariable("SUITE_BIN_DIR") + s("/immagine"));
    const QImage segnaposto(immagini.filePath(s("senza.jpg")));
    ASSERT_FALSE(segnaposto.isNull());
    const struct {
        const char* cartella;
        const char* nome;
        int minimo;
    } collezioni[] = {
        {"Infissi", "ZUMAROpro - Vetrate calcolate", 9},
        {"Strati aggiuntivi orizzontali (DLw)", "ZUMAROpro - Massetti galleggianti calcolati", 6},
        {"Strati aggiuntivi verticali (DRw)", "ZUMAROpro - Contropareti calcolate", 5},
    };
    for (const auto& c : collezioni) {
        const QString file = elementi(c.cartella) + s("/") + s(c.nome) + s(".db");
        const QStringList nomi = NomiRecord(file, s(c.nome));
        EXPECT_GE(nomi.size(), c.minimo) << c.nome;
        for (const QString& nome : nomi) {
            const Record r = record(file, s(c.nome), nome);
            const QString immagine = CampiDi(r)(s("Immagine")).toString();
            EXPECT_EQ(immagine, nome + s(".png"));
            EXPECT_EQ(NomeImmagineNudo(immagine), immagine) << immagine.toStdString();
            const QImage figura(immagini.filePath(s(c.cartella) + s("/") + immagine));
            ASSERT_FALSE(figura.isNull()) << immagine.toStdString();
            EXPECT_NE(figura.size(), segnaposto.size());
            EXPECT_GT(figura.width(), 200);
            // Drawn, not blank: the section's outline and callouts are dark.
            int scuri = 0;
            for (int y = 0; y < figura.height(); y += 2)
                for (int x = 0; x < figura.width(); x += 2)
                    scuri += qGray(figura.pixel(x, y)) < 128;
            EXPECT_GT(scuri, 50) << immagine.toStdString();
        }
    }
    // The starter set of calculated walls and floors: each picture lies in the folder
    // of its table, where the structure picker looks for it.
    const QString teorico = elementi("Database_teorico.db");
    for (const auto& [tabella, cartella, impatto] :
         {std::tuple{"Potere_fonoisolante", "Partizioni verticali (Rw)", false},
          std::tuple{"Livello_calpestio", "Partizioni orizzontali (Lnw)", true}}) {
        const QStringList nomi = NomiRecord(teorico, s(tabella)).filter(s("ZUMAROpro - "));
        EXPECT_GE(nomi.size(), 2) << tabella;
        for (const QString& nome : nomi) {
            const Record r = record(teorico, s(tabella), nome);
            const VistaStruttura v = VistaBase(CampiDi(r), impatto);
            EXPECT_EQ(v.immagine, s(cartella) + s("/") + nome + s(".png"));
            EXPECT_FALSE(QImage(immagini.filePath(v.immagine)).isNull()) << v.immagine.toStdString();
        }
    }
    // The layer picker of Pirn resolves a lining's picture inside its category's folder.
    const QString linings =
        elementi("Strati aggiuntivi verticali (DRw)/ZUMAROpro - Contropareti calcolate.db");
    const QString nome = NomiRecord(linings, s("ZUMAROpro - Contropareti calcolate")).first();
    const Record r = record(linings, s("ZUMAROpro - Contropareti calcolate"), nome);
    const VistaStruttura v = VistaStrato(CampiDi(r), TipoStruttura::DRw, true, false);
    EXPECT_EQ(v.immagine, s("Strati aggiuntivi verticali (DRw)/") + nome + s(".png"));
}

// A data folder seeded before the calculated collections shipped: the next
// start brings the new collection files and leaves the user's own source
// database as it is, whatever the shipped one now holds.
TEST(CartellaSeminataPrima, RiceveLeCollezioniNuoveETieneLeSueSorgenti) {
    const QString predefiniti = qEnvironmentVariable("SUITE_DATA_DIR");
    QTemporaryDir radice;
    const QString dati = radice.filePath(s("ZUMAROpro"));
    ASSERT_TRUE(ZumaroCommonModule::SeminaCartellaDati(predefiniti, dati).errori.isEmpty());
    const QStringList nuove = {
        s("Databases/Database/Infissi/ZUMAROpro - Vetrate calcolate.db"),
        s("Databases/Database/Strati aggiuntivi orizzontali (DLw)/ZUMAROpro - Massetti "
          "galleggianti calcolati.db"),
        s("Databases/Database/Strati aggiuntivi verticali (DRw)/ZUMAROpro - Contropareti "
          "calcolate.db")};
    for (const QString& f : nuove)
        ASSERT_TRUE(QFile::remove(QDir(dati).filePath(f))) << f.toStdString();
    const QString sorgenti = QDir(dati).filePath(s("Databases/Database/DatabaseSorgenti.db"));
    QFile::remove(sorgenti);
    {
        QFile f(sorgenti);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own sources");
    }
    auto esito = ZumaroCommonModule::SeminaCartellaDati(predefiniti, dati);
    EXPECT_TRUE(esito.errori.isEmpty());
    esito.copiati.sort();
    EXPECT_EQ(esito.copiati, nuove);
    QFile f(sorgenti);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the user's own sources"));
}

} // namespace
