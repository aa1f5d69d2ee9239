// The three reports drawn on a recording surface: the blocks and their
// order per kind and method, the page geometry, the graph and the band
// table, pagination of a long facade, and what the reports refuse.

#include "pirn/print/blocchi.h"
#include "pirn/print/stampa.h"
#include "righe/pirn.h"
#include "tests/pirn_print/registratore.h"
#include "tests/pirn_print/stato.h"

#include <QGuiApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::print;
using pirn::engine::StatoCalcolo;
using Op = Operazione;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr double kEps = 1e-9;
// The drawable area of a common printer's A4 sheet.
constexpr double kSW = 8.0, kSH = 11.3;

class Relazioni : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

using Blocchi = std::vector<std::pair<int, std::string>>;

Blocchi Pagina1(const std::vector<std::string>& dopoViste) {
    Blocchi b = {{1, "PageBorder"},  {1, "LogoMark"},       {1, "TitleBand"},  {1, "MakerLine"},
                 {1, "HeaderLines"}, {1, "SectionHeading"}, {1, "InfoBlock"},  {1, "SectionHeading"},
                 {1, "ViewsBlock"},  {1, "SectionHeading"}, {1, "ElementList"}};
    for (const auto& n : dopoViste)
        b.emplace_back(1, n);
    return b;
}

void Aggiungi(Blocchi& b, int pagina, const std::vector<std::string>& nomi) {
    for (const auto& n : nomi)
        b.emplace_back(pagina, n);
}

struct CasoBlocchi {
    Modo modo;
    bool frequenza;
    Blocchi attesi;
};

std::vector<CasoBlocchi> CasiBlocchi() {
    const std::vector<std::string> corta = {"PageBorder", "LogoMark", "TitleBand", "ShortHeader"};
    const std::vector<std::string> giunti = {"SectionHeading", "JunctionTextTable", "GridTable"};
    const std::vector<std::string> grafico = {"SpectrumGraph", "GraphLegend", "ResultLine", "BandTable"};
    std::vector<CasoBlocchi> c;
    // Between rooms.
    for (bool f : {false, true}) {
        Blocchi b = Pagina1({"SectionHeading", "GridTable"});
        Aggiungi(b, 2, corta);
        Aggiungi(b, 2, giunti);
        Aggiungi(b, 2, {"SectionHeading"});
        if (f)
            Aggiungi(b, 2, grafico);
        else
            Aggiungi(b, 2, {"GridTable", "ResultRow"});
        c.push_back({Modo::Ambienti, f, b});
    }
    // Facade: one view, the junctions on page 1; the calculation on page 2.
    for (bool f : {false, true}) {
        Blocchi b = Pagina1({"SectionHeading", "GridTable"});
        Aggiungi(b, 1, giunti);
        Aggiungi(b, 2, corta);
        if (f)
            Aggiungi(b, 2, grafico);
        else
            Aggiungi(b, 2,
                     {"SectionHeading", "GridTable", "ResultRow", "SectionHeading", "OpeningsTable",
                      "SectionHeading", "FacadeTable"});
        c.push_back({Modo::Facciata, f, b});
    }
    // Impact: the layer line of d after the list.
    for (bool f : {false, true}) {
        Blocchi b = Pagina1({"LayerLine", "SectionHeading", "GridTable"});
        Aggiungi(b, 1, giunti);
        Aggiungi(b, 2, corta);
        Aggiungi(b, 2, {"SectionHeading"});
        if (f)
            Aggiungi(b, 2, grafico);
        else
            Aggiungi(b, 2, {"GridTable"});
        c.push_back({Modo::Calpestio, f, b});
    }
    return c;
}

TEST_F(Relazioni, BlocksAndTheirOrderPerKindAndMethod) {
    for (const CasoBlocchi& c : CasiBlocchi()) {
        SCOPED_TRACE(std::string(TestoModo(c.modo)) + (c.frequenza ? " frequenza" : " indice unico"));
        const StatoCalcolo s = stato::completo(c.modo);
        stato::Ingressi in(s, c.frequenza);
        Registratore r(kSW, kSH);
        const EsitoStampa e = StampaRelazione(c.modo, r, 1.0, in.d);
        ASSERT_TRUE(e.has_value()) << e.error().motivo.toStdString();
        EXPECT_EQ(*e, 2);
        EXPECT_EQ(r.pagina, 2);
        EXPECT_EQ(r.blocchi, c.attesi);
    }
}

TEST_F(Relazioni, HeadingsAndStandardsPerKind) {
    struct Caso {
        Modo modo;
        bool frequenza;
        std::vector<QString> testi;   // printed
        std::vector<QString> assenti; // not printed
    };
    const Caso casi[] = {
        {Modo::Ambienti,
         false,
         {"UNI EN 12354-1", "M293", "M294", "M302", "M307", "R'w", "53,0", "F1", "F4", "Dd", "Ff4"},
         {"M301", "M303", "Giunti"}},
        {Modo::Ambienti,
         true,
         {"M301", "M303", "M265", "R'w (C; Ctr) = 53 (-1; -4) dB", "R' [dB]", "M304 [dB]"},
         {"M302", "Dd", "Frequenza"}},
        {Modo::Facciata,
         false,
         {"UNI EN 12354-3", "M292", "M305", "M307", "M302", "M308", "M309", "Dd", "Df4", "47,3"},
         {"M301", "Vista laterale"}},
        {Modo::Facciata,
         true,
         {"M310", "M265", "D2m,nT,w (C; Ctr) = 46 (-1; -4) dB", "D2m,nT [dB]"},
         {"M302", "M308", "M309"}},
        {Modo::Calpestio,
         false,
         {"UNI EN 12354-2", "M311", "M309", "M307", "K [dB]", "L'n,w [dB]", "78,0", "22,0", "2", "58"},
         {"M301", "Giunti"}},
        {Modo::Calpestio, true, {"M301", "M312", "L'n,w (Ci) = 58 (-1) dB", "L'n [dB]"}, {"M309", "K [dB]"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(TestoModo(c.modo)) + (c.frequenza ? " frequenza" : " indice unico"));
        const StatoCalcolo s = stato::completo(c.modo);
        stato::Ingressi in(s, c.frequenza);
        Registratore r(kSW, kSH);
        ASSERT_TRUE(StampaRelazione(c.modo, r, 1.0, in.d));
        for (const QString& t : c.testi)
            EXPECT_TRUE(r.contiene(t)) << t.toStdString();
        for (const QString& t : c.assenti)
            EXPECT_FALSE(r.contiene(t)) << t.toStdString();
    }
}

TEST_F(Relazioni, PageOneGeometryAtZoomOne) {
    const StatoCalcolo s = stato::completo(Modo::Ambienti);
    stato::Ingressi in(s);
    Registratore r(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneAmbienti(r, 1.0, in.d));
    const auto bordo = r.di("PageBorder", 0, Op::Rettangolo);
    ASSERT_EQ(bordo.size(), 1u);
    EXPECT_NEAR(bordo[0].x1, 0.25, kEps);
    EXPECT_NEAR(bordo[0].y1, 0.3, kEps);
    EXPECT_NEAR(bordo[0].x2, 7.75, kEps);
    EXPECT_NEAR(bordo[0].y2, 11.0, kEps);
    EXPECT_EQ(bordo[0].spessore, 2);
    const auto logo = r.di("LogoMark", 0, Op::Immagine);
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_NEAR(logo[0].x1, 0.4, kEps);
    EXPECT_NEAR(logo[0].y1, 0.4, kEps);
    EXPECT_NEAR(logo[0].x2 - logo[0].x1, 0.6, kEps);
    EXPECT_NEAR(logo[0].y2 - logo[0].y1, 0.6, kEps);
    // "ZUMAROpro" at 28 points: 9 characters of 14/72 inch, a line of 33.6/72.
    const double TWt = 9 * 14.0 / 72, THt = 33.6 / 72;
    const auto banda = r.di("TitleBand", 0, Op::RettangoloPieno);
    ASSERT_EQ(banda.size(), 1u);
    EXPECT_NEAR(banda[0].x1, 1.0, kEps);
    EXPECT_NEAR(banda[0].y1, 0.4, kEps);
    EXPECT_NEAR(banda[0].x2, 1.3 + TWt, kEps);
    EXPECT_NEAR(banda[0].y2, 1.0, kEps);
    EXPECT_EQ(banda[0].colore, QColor(200, 200, 200));
    const auto titolo = r.di("TitleBand", 0, Op::Testo);
    ASSERT_EQ(titolo.size(), 1u);
    EXPECT_NEAR(titolo[0].x1, 1.2, kEps);
    EXPECT_NEAR(titolo[0].y1, 0.7 - THt / 2, kEps);
    EXPECT_TRUE(titolo[0].grassetto);
    EXPECT_EQ(titolo[0].punti, 28);
    // Header column centred between the title's end and the right edge.
    const auto testata = r.di("HeaderLines", 0, Op::Testo);
    ASSERT_EQ(testata.size(), 4u);
    const double xc = kSW / 2 + 0.5 + TWt / 2;
    const double wA = 4 * 8.0 / 72; // "M291" at 16 points
    EXPECT_NEAR(testata[0].x1, xc - wA / 2, kEps);
    EXPECT_EQ(testata[1].testo, "UNI EN 12354-1");
    EXPECT_NEAR(testata[1].x1, xc - 14 * 8.0 / 72 / 2, kEps);
    EXPECT_NEAR(testata[2].x1, testata[0].x1, kEps);
    EXPECT_NEAR(testata[2].y1, 0.87, kEps);
    EXPECT_NEAR(testata[3].y1, 0.87 + 9.6 / 72, kEps);
    // The information block starts under the first heading: Y = 0.87 + 2 lines + m/2,
    // heading (12 points) + m/10, rule, m/10.
    const double Y0 = 0.87 + 2 * 9.6 / 72 + 0.15;
    const auto info = r.di("InfoBlock", 0, Op::Testo);
    ASSERT_EQ(info.size(), 6u);
    EXPECT_NEAR(info[0].y1, Y0 + 14.4 / 72 + 0.03 + 0.03, kEps);
    EXPECT_EQ(info[0].testo, "Progetto: Scuola media");
    EXPECT_EQ(info[1].testo, "Cliente: ");
    EXPECT_EQ(info[5].testo, "Note: Prima riga seconda riga");
    EXPECT_NEAR(info[1].y1 - info[0].y1, 9.6 / 72 + 0.03, kEps);
}

TEST_F(Relazioni, PreviewDrawsTheChosenPageOnlyAndNoPageBreak) {
    const StatoCalcolo s = stato::completo(Modo::Ambienti);
    struct Caso {
        int pagina;
        const char* primoBlocco;
        std::size_t blocchi;
    };
    for (const Caso c : {Caso{1, "PageBorder", 13u}, Caso{2, "PageBorder", 10u}, Caso{0, "PageBorder", 13u},
                         Caso{7, "PageBorder", 13u}}) {
        SCOPED_TRACE(c.pagina);
        stato::Ingressi in(s);
        in.d.paginaAnteprima = c.pagina;
        Registratore r(3.76, 5.34);
        const EsitoStampa e = StampaRelazioneAmbienti(r, 0.45, in.d);
        ASSERT_TRUE(e);
        EXPECT_EQ(*e, 2);
        EXPECT_EQ(r.pagina, 1); // no NewPage on the preview box
        ASSERT_EQ(r.blocchi.size(), c.blocchi);
        EXPECT_EQ(r.blocchi[0].second, c.primoBlocco);
        const bool seconda = c.pagina == 2;
        EXPECT_EQ(r.blocchi[3].second, seconda ? "ShortHeader" : "MakerLine");
    }
}

TEST_F(Relazioni, ZoomScalesTheLayoutAndSquaresTheRuleWidths) {
    const StatoCalcolo s = stato::completo(Modo::Ambienti);
    stato::Ingressi uno(s), anteprima(s);
    Registratore a(kSW, kSH), b(kSW * 0.45, kSH * 0.45);
    ASSERT_TRUE(StampaRelazioneAmbienti(a, 1.0, uno.d));
    ASSERT_TRUE(StampaRelazioneAmbienti(b, 0.45, anteprima.d));
    std::vector<Op> pagina1;
    for (const Op& o : a.ops)
        if (o.pagina == 1)
            pagina1.push_back(o);
    ASSERT_EQ(pagina1.size(), b.ops.size());
    for (std::size_t i = 0; i < b.ops.size(); ++i) {
        EXPECT_NEAR(b.ops[i].x1, 0.45 * pagina1[i].x1, 1e-9) << i;
        EXPECT_NEAR(b.ops[i].y2, 0.45 * pagina1[i].y2, 1e-9) << i;
        EXPECT_EQ(b.ops[i].testo, pagina1[i].testo);
    }
    // Rules: 8·z²; the border: 2·z.
    const auto regola = b.di("SectionHeading", 0, Op::Linea);
    ASSERT_EQ(regola.size(), 1u);
    EXPECT_NEAR(regola[0].spessore, 8 * 0.45 * 0.45, 1e-12);
    EXPECT_NEAR(b.di("PageBorder", 0)[0].spessore, 0.9, 1e-12);
}

TEST_F(Relazioni, ElementListLayersAndTheLabelsTheReportOwns) {
    StatoCalcolo s = stato::completo(Modo::Ambienti);
    // Labels left by another report, and a 'd' without a layer.
    for (int i = 1; i <= 4; ++i)
        s.Elementi[i].Etichetta = "f" + std::to_string(i);
    s.Elementi[9].NomeStrato = "";
    const auto prima = s.Elementi;
    stato::Ingressi in(s);
    Registratore r(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneAmbienti(r, 1.0, in.d));
    EXPECT_EQ(s.Elementi, prima);
    const auto t = r.di("ElementList", 0, Op::Testo);
    ASSERT_EQ(t.size(), 20u);
    EXPECT_EQ(t[0].testo, "D : Laterizio 25; ");
    EXPECT_EQ(t[1].testo, "M298: Controparete 5 cm");
    EXPECT_EQ(t[2].testo, "F1: Muro A; ");
    EXPECT_EQ(t[3].testo, ""); // "senza": an empty line, still one line lower
    EXPECT_NEAR(t[3].y1 - t[2].y1, 9.6 / 72 + 0.3 / 15, kEps);
    EXPECT_NEAR(t[4].y1 - t[3].y1, 9.6 / 72 + 0.03, kEps);
    // d: its label only, and its layer on the same line.
    EXPECT_EQ(t[18].testo, "d : ");
    EXPECT_EQ(t[19].testo, "");
    EXPECT_NEAR(t[19].y1, t[18].y1, kEps);
    // The element table shows the report's labels too.
    const auto tabella = r.testi("GridTable", 0);
    EXPECT_EQ(std::count(tabella.begin(), tabella.end(), QStringLiteral("F3")), 1);
    EXPECT_EQ(std::count(tabella.begin(), tabella.end(), QStringLiteral("f3")), 1); // element 7 only

    // The facade and impact reports print f1..f4, whatever the state holds.
    for (const Modo modo : {Modo::Facciata, Modo::Calpestio}) {
        StatoCalcolo f = stato::completo(modo);
        const auto etichette = f.Elementi;
        stato::Ingressi fi(f);
        Registratore rf(kSW, kSH);
        ASSERT_TRUE(StampaRelazione(modo, rf, 1.0, fi.d));
        EXPECT_EQ(f.Elementi, etichette);
        EXPECT_TRUE(rf.contiene(QStringLiteral("f4: Solaio D; ")));
        EXPECT_FALSE(rf.contiene(QStringLiteral("F4: Solaio D; ")));
    }
}

TEST_F(Relazioni, ImpactElementTableHasItsSecondHeaderAndTheLayerOfD) {
    const StatoCalcolo s = stato::completo(Modo::Calpestio);
    stato::Ingressi in(s);
    Registratore r(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneCalpestio(r, 1.0, in.d));
    EXPECT_EQ(r.testi("LayerLine"), std::vector<QString>{"d: M311: Massetto galleggiante"});
    const auto g = r.di("GridTable", 0, Op::Testo);
    // 5 headers, D with four values, the second header line, f1..f4 with four values, d with two.
    ASSERT_EQ(g.size(), 5u + 5 + 3 + 4 * 5 + 3);
    EXPECT_EQ(g[5].testo, "D ");
    EXPECT_EQ(g[7].testo, "78,0");
    EXPECT_EQ(g[10].testo, "");
    EXPECT_EQ(g[11].testo, "Rw [dB]");
    EXPECT_EQ(g[12].testo, "ΔRw [dB]");
    // Centred on 2000 and 4000 twips.
    EXPECT_NEAR(g[11].x1, 0.3 + 2000.0 / 1440 - 7 * 4.0 / 72 / 2, kEps);
    EXPECT_NEAR(g[12].x1, 0.3 + 4000.0 / 1440 - 8 * 4.0 / 72 / 2, kEps);
    EXPECT_EQ(g[g.size() - 3].testo, "d");
    EXPECT_EQ(g[g.size() - 2].testo, "90,0"); // masses to the tenth, as the Word report
    EXPECT_EQ(g[g.size() - 1].testo, "27,0");
    // Without a layer, d's line stays empty but takes its height.
    StatoCalcolo senza = s;
    senza.Elementi[9].NomeStrato = "senza";
    stato::Ingressi in2(senza);
    Registratore r2(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneCalpestio(r2, 1.0, in2.d));
    EXPECT_TRUE(r2.testi("LayerLine").empty());
    EXPECT_NEAR(r2.di("SectionHeading", 3, Op::Testo)[0].y1, r.di("SectionHeading", 3, Op::Testo)[0].y1,
                kEps);
}

TEST_F(Relazioni, JunctionTableWidensWithItsLongestDescription) {
    StatoCalcolo s = stato::completo(Modo::Ambienti);
    const QString lunga = QStringLiteral("Giunto flessibile con strato resiliente continuo");
    s.TabellaGiunti[2].Descrizione = lunga.toStdString();
    stato::Ingressi in(s);
    Registratore r(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneAmbienti(r, 1.0, in.d));
    const double Wd = lunga.size() * 4.0 / 72;
    const double Xr = 0.6 + 500.0 / 1440 + Wd + 0.03;
    const auto linee = r.di("JunctionTextTable", 0, Op::Linea);
    ASSERT_EQ(linee.size(), 3u + 1 + 5);
    EXPECT_NEAR(linee[2].x1, Xr, kEps);
    for (std::size_t i = 3; i < linee.size(); ++i)
        EXPECT_NEAR(linee[i].x2, Xr, kEps);
}

TEST_F(Relazioni, PathTableHasThirteenRowsAndTheResultRow) {
    const StatoCalcolo s = stato::completo(Modo::Ambienti);
    stato::Ingressi in(s);
    Registratore r(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneAmbienti(r, 1.0, in.d));
    // The third grid of the report: elements, junction masses, paths.
    const auto t = r.testi("GridTable", 2);
    ASSERT_EQ(t.size(), 7u + 13 * 7);
    // Dd crosses no junction: no Kij or length term; (Ri+Rj)/2 is D's Rw 55
    // and the linings add Rij 60 - 55.
    const std::vector<QString> dd(t.begin() + 7, t.begin() + 14);
    EXPECT_EQ(dd, (std::vector<QString>{"Dd", "-", "-", "5,0", "55,0", "60,0", "7,7"}));
    EXPECT_EQ(t[7 + 7 + 1], "6,5"); // Df1's Kij
    EXPECT_EQ(t[7 + 12 * 7], "Ff4");
    EXPECT_EQ(t[7 + 12 * 7 + 5], "72,0");
    const auto riga = r.di("ResultRow", 0, Op::Testo);
    ASSERT_EQ(riga.size(), 2u);
    EXPECT_EQ(riga[0].testo, "R'w");
    EXPECT_NEAR(riga[0].x1, 0.3 + 3800.0 / 1440 + 3 * 4.0 / 72 / 2, kEps);
    EXPECT_EQ(riga[1].testo, "53"); // the rating in whole decibels, as every view shows it
    // Its three borders run one row further down than the grid.
    const auto linee = r.di("ResultRow", 0, Op::Linea);
    ASSERT_EQ(linee.size(), 4u);
    EXPECT_NEAR(linee[0].y2 - linee[0].y1, 9.6 / 72 + 0.03, kEps);
    EXPECT_NEAR(linee[3].y1, linee[0].y2, kEps);
}

// The graph holds all it draws: the bands of its curve and the whole shifted
// reference, on seven equal steps that start at a multiple of the step.
TEST_F(Relazioni, GraphRangeHoldsTheCurveOnEvenSteps) {
    StatoCalcolo s = stato::completo(Modo::Calpestio);
    for (int b = 0; b < pirn::engine::kBande; ++b)
        s.SpettroRisultato[b] = 50;
    s.SpettroRisultato[7] = 61;
    s.SpettroRisultato[0] = 90;  // 50 Hz: not drawn in the impact report (100-3150 Hz)
    s.SpettroRisultato[19] = 20; // 4000 Hz: likewise
    s.CurvaRiferimento = stato::kRiferimentoCalpestio;
    s.TraslazioneRiferimento = 57; // 100 Hz: 57, 3150 Hz: 37
    // 37 to 61 dB: steps of 2 reach 36 + 14 = 50 only; steps of 5 from 35 reach 70.
    const Intervallo r = IntervalloGrafico(s, 3, 18);
    EXPECT_EQ(r.Lmin, 35);
    EXPECT_EQ(r.Lmax, 70);
    const auto e = EtichetteLivelli(r);
    EXPECT_EQ(e, (std::array<QString, 8>{"70", "65", "60", "55", "50", "45", "40", "35"}));
    // Between rooms the curve runs 50 to 5000 Hz: 20 and 90 dB come into the range.
    const Intervallo ampio = IntervalloGrafico(s, 0, 20);
    EXPECT_EQ(ampio.Lmin, 20);
    EXPECT_EQ(ampio.Lmax, 90);

    stato::Ingressi in(s, true);
    Registratore rec(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneCalpestio(rec, 1.0, in.d));
    const auto testi = rec.testi("SpectrumGraph");
    EXPECT_EQ(testi.front(), "M312");
    EXPECT_EQ(std::vector<QString>(testi.end() - 8, testi.end()), std::vector<QString>(e.begin(), e.end()));
    EXPECT_EQ(testi[testi.size() - 9], "M265");
    // The legend names the curve and the reference as the band table heads them.
    EXPECT_EQ(rec.testi("GraphLegend"), (std::vector<QString>{"L'n [dB]", "M304 [dB]"}));
    const auto tratti = rec.di("GraphLegend", 0, Op::Linea);
    ASSERT_EQ(tratti.size(), 2u);
    EXPECT_EQ(tratti[0].colore, QColor(0, 0, 255));
    EXPECT_EQ(tratti[1].colore, QColor(Qt::black));
    // Level 70 on the first grid line, 35 on the eighth: GH = 2.25, k = -(7/9)·GH/35.
    const auto frame = rec.di("SpectrumGraph", 0, Op::Rettangolo);
    ASSERT_EQ(frame.size(), 1u);
    const double Y = frame[0].y1, GW = 4800.0 / 1440, Xg = kSW - 0.3 - GW;
    EXPECT_NEAR(frame[0].x1, Xg, kEps);
    EXPECT_NEAR(frame[0].y2 - Y, 2.25, kEps);
    const auto linee = rec.di("SpectrumGraph", 0, Op::Linea);
    const double k = -(7.0 / 9) * 2.25 / 35, b = Y + 0.25 - k * 70;
    // Reference: 15 segments from 100 Hz; the first starts at 57 dB, the last ends at 37 dB.
    // 21 bands, 50 to 5000 Hz, each in the middle of a slot of its own.
    EXPECT_NEAR(linee[0].x1, Xg + 3.5 * GW / 21 + 0.005, kEps);
    EXPECT_NEAR(linee[0].y1, b + k * 57, kEps);
    EXPECT_NEAR(linee[14].y2, b + k * 37, kEps);
    // Every line of the curve and the reference inside the frame.
    for (const auto& l : linee)
        if (l.x1 > Xg && l.x2 < Xg + GW)
            for (double y : {l.y1, l.y2}) {
                EXPECT_GE(y, Y - kEps);
                EXPECT_LE(y, Y + 2.25 + 0.16 + kEps);
            }
}

TEST_F(Relazioni, GraphRangeOfAFlatSpectrum) {
    StatoCalcolo s = stato::completo(Modo::Ambienti);
    s.SpettroRisultato.fill(50);
    s.CurvaRiferimento.fill(0);
    s.TraslazioneRiferimento = 50;
    const Intervallo r = IntervalloGrafico(s);
    EXPECT_EQ(r.Lmin, 50);
    EXPECT_EQ(r.Lmax, 57);
    EXPECT_EQ(EtichetteLivelli(r), (std::array<QString, 8>{"57", "56", "55", "54", "53", "52", "51", "50"}));
    // A wide spectrum: 12 to 108 dB takes steps of 20 from 0.
    s.SpettroRisultato[5] = 12;
    s.SpettroRisultato[12] = 108;
    const Intervallo w = IntervalloGrafico(s);
    EXPECT_EQ(w.Lmin, 0);
    EXPECT_EQ(w.Lmax, 140);
}

// The blue segments of the spectrum curve as band pairs.
std::vector<std::pair<int, int>> Segmenti(const Registratore& r, double Xg) {
    const double GW = 4800.0 / 1440;
    std::vector<std::pair<int, int>> s;
    for (const Op& o : r.di("SpectrumGraph", 0, Op::Linea))
        if (o.colore == QColor(0, 0, 255))
            s.emplace_back(static_cast<int>(std::lround((o.x1 - Xg - 0.005) * 21 / GW - 0.5)),
                           static_cast<int>(std::lround((o.x2 - Xg - 0.005) * 21 / GW - 0.5)));
    return s;
}

TEST_F(Relazioni, SpectrumCurveSkipsBandsAtZeroAndStaysInItsRange) {
    const double Xg = kSW - 0.3 - 4800.0 / 1440;
    {
        StatoCalcolo s = stato::completo(Modo::Ambienti);
        s.SpettroRisultato.fill(50);
        s.SpettroRisultato[5] = 0;
        stato::Ingressi in(s, true);
        Registratore r(kSW, kSH);
        ASSERT_TRUE(StampaRelazioneAmbienti(r, 1.0, in.d));
        std::vector<std::pair<int, int>> attesi;
        for (int j = 0; j < 20; ++j)
            if (j != 4 && j != 5)
                attesi.emplace_back(j, j + 1);
        attesi.insert(attesi.begin() + 4, {4, 6});
        EXPECT_EQ(Segmenti(r, Xg), attesi); // up to 5000 Hz, as the band table goes
    }
    for (const Modo modo : {Modo::Facciata, Modo::Calpestio}) {
        StatoCalcolo s = stato::completo(modo);
        s.SpettroRisultato.fill(50);
        stato::Ingressi in(s, true);
        Registratore r(kSW, kSH);
        ASSERT_TRUE(StampaRelazione(modo, r, 1.0, in.d));
        std::vector<std::pair<int, int>> attesi;
        for (int j = 3; j < 18; ++j)
            attesi.emplace_back(j, j + 1);
        EXPECT_EQ(Segmenti(r, Xg), attesi) << TestoModo(modo);
    }
}

TEST_F(Relazioni, BandTableHasTwentyOneRows) {
    const StatoCalcolo s = stato::completo(Modo::Ambienti);
    stato::Ingressi in(s, true);
    Registratore r(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneAmbienti(r, 1.0, in.d));
    const auto linee = r.di("BandTable", 0, Op::Linea);
    ASSERT_EQ(linee.size(), 23u + 4);
    const double h = 12.0 / 72;        // a 10-point line
    const double u = 4 * 5.0 / 72 / 2; // half the width of "M265" at 10 points
    EXPECT_NEAR(linee[22].y1 - linee[0].y1, 22 * h, kEps);
    EXPECT_NEAR(linee[0].x2, 0.3 + 5.5 * u, kEps);
    const auto t = r.testi("BandTable");
    ASSERT_EQ(t.size(), 3u + 21 + 21 + 16);
    EXPECT_EQ((std::vector<QString>(t.begin(), t.begin() + 3)),
              (std::vector<QString>{"M265", "R' [dB]", "M304 [dB]"}));
    // Row i: frequency, value, and the shifted reference for 100..3150 Hz only.
    EXPECT_EQ(t[3], "50");
    EXPECT_EQ(t[4], "40,0");
    EXPECT_EQ(t[5], "63");
    EXPECT_EQ(t[9], "100");
    EXPECT_EQ(t[11], "29,0");    // -23 + 52
    EXPECT_EQ(t.back(), "60,0"); // 5000 Hz has no reference
    EXPECT_EQ(t[t.size() - 2], "5000");
    const auto celle = r.di("BandTable", 0, Op::Testo);
    // Centred on the row's middle: Y + (1.5 + i)·h.
    EXPECT_NEAR(celle[3].y1 + 9.6 / 72 / 2, linee[0].y1 + 1.5 * h, kEps);
}

TEST_F(Relazioni, FacadeTablesShowTheComponentsAndTheResult) {
    const StatoCalcolo s = stato::completo(Modo::Facciata);
    stato::Ingressi in(s);
    Registratore r(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneFacciata(r, 1.0, in.d));
    const auto c = r.testi("OpeningsTable");
    ASSERT_EQ(c.size(), 6u + 5 + 3 * 6);
    EXPECT_EQ((std::vector<QString>(c.begin(), c.begin() + 6)),
              (std::vector<QString>{"M286", "R [dB]", "%", "M187", "M288", "M264"}));
    EXPECT_EQ((std::vector<QString>(c.begin() + 6, c.begin() + 11)),
              (std::vector<QString>{"M289", "47,3", "61,2", "8,40", "77,8"}));
    EXPECT_EQ(c[11], "M290 1");
    EXPECT_EQ(c[16], "Finestra 1");
    // The grid's right border is at SW - 2m whatever the names.
    const auto linee = r.di("OpeningsTable", 0, Op::Linea);
    double destra = 0;
    for (const Op& o : linee)
        destra = std::max({destra, o.x1, o.x2});
    EXPECT_NEAR(destra, kSW - 0.6, kEps);
    // fac | R'w 43,1 | no -2 | ΔLfs 2,0 | V = 4 x 2,7 x 4 = 43,20 | 10·lg(4/3) = 1.249 | 46,
    // every term a reader needs to redo the result.
    const auto f = r.testi("FacadeTable");
    EXPECT_EQ((std::vector<QString>(f.end() - 7, f.end())),
              (std::vector<QString>{"fac", "43,1", "-", "2,0", "43,20", "1,2", "46"}));
    // The path table's R'w cell shows the opaque wall's R'.
    EXPECT_EQ(r.testi("ResultRow").back(), "47,3");

    StatoCalcolo s2 = s;
    s2.ProfonditaAmbiente = 3;
    s2.DeltaLfs = -1;
    s2.NumeroAperture = 0;
    stato::Ingressi in2(s2);
    Registratore r2(kSW, kSH);
    ASSERT_TRUE(StampaRelazioneFacciata(r2, 1.0, in2.d));
    const auto f2 = r2.testi("FacadeTable");
    EXPECT_EQ(f2[f2.size() - 4], "-1,0");
    EXPECT_EQ(f2[f2.size() - 2], "0,0");
    EXPECT_EQ(r2.testi("OpeningsTable").size(), 6u + 5);
}

// A facade with the most openings runs onto a third page; nothing is drawn
// past the bottom border.
TEST_F(Relazioni, LongFacadeGoesOnOverANewPage) {
    const StatoCalcolo s = stato::facciataLunga();
    stato::Ingressi in(s);
    Registratore r(kSW, kSH);
    const EsitoStampa e = StampaRelazioneFacciata(r, 1.0, in.d);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, 3);
    EXPECT_EQ(r.pagina, 3);
    for (const Op& o : r.ops) {
        if (o.blocco == "PageBorder")
            continue;
        EXPECT_LE(std::max(o.y1, o.y2), kSH - 0.3) << o.blocco << " " << o.testo.toStdString();
    }
    // Every component once, the headers again on the new page, the facade table last.
    for (int i = 1; i <= s.NumeroAperture; ++i)
        EXPECT_TRUE(r.contiene(QStringLiteral("M290 %1").arg(i))) << i;
    int intestazioni = 0;
    for (const Op& o : r.ops)
        intestazioni += o.tipo == Op::Testo && o.testo == "M286";
    EXPECT_EQ(intestazioni, 2);
    EXPECT_EQ(r.blocchi.back(), (std::pair<int, std::string>{3, "FacadeTable"}));
    EXPECT_EQ(r.testi("FacadeTable").back(), "46");

    // The preview offers the third page and draws it alone.
    stato::Ingressi anteprima(s);
    anteprima.d.paginaAnteprima = 3;
    Registratore box(kSW * 0.45, kSH * 0.45);
    const EsitoStampa e3 = StampaRelazioneFacciata(box, 0.45, anteprima.d);
    ASSERT_TRUE(e3);
    EXPECT_EQ(*e3, 3);
    EXPECT_EQ(box.blocchi.front().second, "PageBorder");
    EXPECT_TRUE(box.contiene(QStringLiteral("M290 50")));
    EXPECT_FALSE(box.contiene(QStringLiteral("M290 1")));
}

TEST_F(Relazioni, FacadeDepthOfZeroOrLessIsRefusedBeforeDrawing) {
    for (double profondita : {0.0, -2.0, std::nan("")}) {
        SCOPED_TRACE(profondita);
        StatoCalcolo s = stato::completo(Modo::Facciata);
        s.ProfonditaAmbiente = profondita;
        stato::Ingressi in(s);
        const auto motivo = MotivoRifiuto(Modo::Facciata, in.d);
        ASSERT_TRUE(motivo.has_value());
        EXPECT_TRUE(motivo.value().contains(QStringLiteral("profondità"))) << motivo.value().toStdString();
        Registratore r(kSW, kSH);
        const EsitoStampa e = StampaRelazioneFacciata(r, 1.0, in.d);
        ASSERT_FALSE(e);
        EXPECT_EQ(e.error().motivo, motivo.value());
        EXPECT_TRUE(r.ops.empty());
        // The band method prints no volume term, and the other kinds none at all.
        stato::Ingressi bande(s, true);
        EXPECT_FALSE(MotivoRifiuto(Modo::Facciata, bande.d).has_value());
        EXPECT_FALSE(MotivoRifiuto(Modo::Ambienti, in.d).has_value());
    }
    // The message row's own text, with the depth.
    StatoCalcolo s = stato::completo(Modo::Facciata);
    s.ProfonditaAmbiente = 0;
    stato::Ingressi in(s);
    in.d.messaggio = [](int n) {
        return n == pirn::riga::kProfonditaNonValida ? QStringLiteral("Profondità %1 m") : QString();
    };
    EXPECT_EQ(MotivoRifiuto(Modo::Facciata, in.d).value_or(QString()), "Profondità 0 m");
}

TEST_F(Relazioni, MissingLogoFailsOnPaperAndIsLeftOutOfThePreview) {
    const StatoCalcolo s = stato::completo(Modo::Calpestio);
    stato::Ingressi in(s);
    in.d.percorsoLogo = in.cartella.filePath(QStringLiteral("assente.ico"));
    Registratore carta(kSW, kSH);
    const EsitoStampa e = StampaRelazioneCalpestio(carta, 1.0, in.d);
    ASSERT_FALSE(e);
    EXPECT_TRUE(e.error().motivo.contains(QStringLiteral("assente.ico")));
    Registratore box(3.7, 5.3);
    ASSERT_TRUE(StampaRelazioneCalpestio(box, 0.45, in.d));
    EXPECT_TRUE(box.di("LogoMark").empty());
    EXPECT_FALSE(box.di("TitleBand").empty());
}

TEST_F(Relazioni, FailedPageBreakStopsTheReport) {
    const StatoCalcolo s = stato::completo(Modo::Ambienti);
    stato::Ingressi in(s);
    Registratore r(kSW, kSH, false);
    const EsitoStampa e = StampaRelazioneAmbienti(r, 1.0, in.d);
    ASSERT_FALSE(e);
    for (const Op& o : r.ops)
        EXPECT_EQ(o.pagina, 1);
}

TEST(PaginaStampa, ZoomIsTheSmallerRatio) {
    // The preview box (5420 x 7695 twips) and an A4 sheet: the width decides.
    const QSizeF box(5420.0 / 1440, 7695.0 / 1440), a4(8.2677, 11.6929);
    EXPECT_NEAR(ImpostaPaginaStampa(box, a4), (5420.0 / 1440) / 8.2677, 1e-12);
    // A wide box: the height decides.
    EXPECT_NEAR(ImpostaPaginaStampa(QSizeF(6, 4), QSizeF(8, 10)), 0.4, 1e-15);
    EXPECT_NEAR(ImpostaPaginaStampa(QSizeF(4, 5), QSizeF(8, 10)), 0.5, 1e-15);
}

} // namespace
