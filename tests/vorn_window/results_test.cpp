// Pure parts of element type selection and results: the catalogue, the wall
// relation check, the chart scale and the copy of the result table.

#include "vorn/window/catalogue.h"
#include "vorn/window/form_dimensioni_elemento.h"
#include "vorn/window/form_tabella_risultati.h"
#include "vorn/window/relation_checks.h"
#include "vorn/window/result_chart.h"

#include "vorn/models/impact_floor.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <set>

using namespace vorn::window;
namespace models = vorn::models;

TEST(Catalogue, FortySevenRowsWithExactKeys) {
    const auto rows = catalogo::righe();
    ASSERT_EQ(rows.size(), 47u);
    std::set<QString> sottotipi;
    for (const auto& r : rows) {
        EXPECT_TRUE(sottotipi.insert(QString::fromUtf8(r.SottotipoCalcolo)).second) << r.SottotipoCalcolo;
        EXPECT_GE(r.bottone, 17);
        EXPECT_LE(r.bottone, 22);
    }
    struct Case {
        const char* menu;
        int index;
        const char* tipo;
        const char* sottotipo;
        const char* struttura;
        int bottone;
    };
    const Case cases[] = {
        {"TIPO_PARETE_SINGOLA", 0, "SINGOLA", "Parete singola Generica", "verticale singola", 17},
        {"TIPO_PARETE_SINGOLA", 4, "SEA SINGOLO", "Laterizio SEA singola", "verticale singola", 17},
        {"TIPO_PARETE_SINGOLA", 17, "SINGOLA", "Solaio in laterocemento", "orizzontale singola", 17},
        {"TIPO_PARETE_DOPPIA", 0, "DOPPIA", "Parete doppia Generica", "verticale doppia", 18},
        {"TIPO_PARETE_DOPPIA2", -1, "DOPPIA", "Parete doppia in calcestruzzo", "verticale doppia", 18},
        {"TIPO_SOLAIO_DOPPIO", -1, "DOPPIA", "Solaio in laterocemento con pav. galleggiante", "orizzontale doppia", 19},
        {"VETRATURE", 0, "SINGOLA", "Vetro singolo generico", "verticale singola", 17},
        {"VETRATURE", 4, "SHARP", "Vetrocamera generico", "verticale doppia", 18},
        {"cal_facciata", -1, "FACCIATA", "Parete composta", "Parete composta", 20},
        {"cal_solaio_new", 2, "CALPESTIO", "Solaio in laterocemento Lnw", "orizzontale doppia", 19},
        {"mnuCalcoloControsoffittiScelta", 1, "CONTROSOFFITTO", "Controsoffitto SEA", "CONTROSOFFITTO", 22},
    };
    for (const auto& c : cases) {
        const auto* r = catalogo::rigaDelMenu(QString::fromLatin1(c.menu), c.index);
        ASSERT_NE(r, nullptr) << c.menu << c.index;
        EXPECT_STREQ(r->TipoCalcoloElemento, c.tipo);
        EXPECT_STREQ(r->SottotipoCalcolo, c.sottotipo);
        EXPECT_STREQ(r->TipoStruttura, c.struttura);
        EXPECT_EQ(r->bottone, c.bottone);
        EXPECT_EQ(catalogo::rigaDelSottotipo(QString::fromUtf8(c.sottotipo)), r);
    }
    // Separators and a prefix are no rows; the comparison is exact.
    EXPECT_EQ(catalogo::rigaDelMenu(QStringLiteral("TIPO_PARETE_SINGOLA"), 1), nullptr);
    EXPECT_EQ(catalogo::rigaDelSottotipo(QStringLiteral("parete singola generica")), nullptr);
    EXPECT_EQ(catalogo::rigaDelSottotipo(QStringLiteral("Solaio in laterocemento ")), nullptr);
}

TEST(Catalogue, LabelsAndCavityKinds) {
    MessageTable m(420);
    const auto* solaio = catalogo::rigaDelMenu(QStringLiteral("cal_solaio"), -1);
    EXPECT_EQ(solaio->tipo.testo(m), QString());  // message 141 with no ":"
    const auto* c = catalogo::rigaDelMenu(QStringLiteral("TIPO_PARETE_DOPPIA2"), -1);
    EXPECT_EQ(c->tipo.testo(m), "Parete doppia in calcestruzzo:");
    EXPECT_EQ(c->teoria.testo(m), " [3]");
    EXPECT_EQ(catalogo::tipiIntercapedineSEA(m).size(), 7);
    EXPECT_EQ(catalogo::tipiIntercapedineRivestimento(m).size(), 2);
}

namespace {
models::CalcoloInCorso run(double m, double rw) {
    models::CalcoloInCorso c;
    c.MassaSuperficialeElemento = m;
    c.IndiceRw = rw;
    c.valutazione.CurvaRiferimento = models::kRiferimentoAereo;
    c.valutazione.TraslazioneRiferimento = rw;  // reference value at 500 Hz is element 7 (-4) + shift
    for (double& v : c.SpettroCalcolato) v = 40;
    return c;
}
}  // namespace

TEST(WallRelationCheck, BoundsAskAndAlign) {
    struct Case {
        const char* key;
        double m;
        int asked;  // message shown, 0 none
    };
    // Bounds are inclusive: 80 and 400 for relation 1, 150 for relation 3, 60 for glass.
    const Case cases[] = {{"Parete singola in laterizio", 80, 0},  {"Parete singola in laterizio", 400, 0},
                          {"Parete singola in laterizio", 401, 195}, {"Parete in cartongesso", 150, 0},
                          {"Parete in cartongesso", 151, 196},     {"Vetro monolitico", 60, 0},
                          {"Vetro monolitico", 61, 216},           {"Gasbeton", 69, 206},
                          {"Parete singola Generica", 1, 0}};
    for (const auto& c : cases) {
        auto calc = run(c.m, 50);
        verifiche::DatiVerificaPareti d;
        d.SottotipoCalcolo = QString::fromUtf8(c.key);
        int asked = 0;
        const auto e = verifiche::VerificaRelazionePareti(calc, d, [&](int n) {
            asked = n;
            return true;
        });
        ASSERT_TRUE(e) << c.key;
        EXPECT_TRUE(e->RisultatoAccettato);
        EXPECT_EQ(asked, c.asked) << c.key << " " << c.m;
    }
}

TEST(WallRelationCheck, DeltaRoundsHalfEvenForTheCurveOnly) {
    // Relation 1 at m' = 200: 16 lg 200 + 7 = 43.8165 (worked by hand).
    auto c = run(200, 50);
    verifiche::DatiVerificaPareti d;
    d.SottotipoCalcolo = QStringLiteral("Parete singola in laterizio");
    const auto e = verifiche::VerificaRelazionePareti(c, d, {});
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->RwEmpirico, 43.8165, 1e-3);
    const double delta = 50 - e->RwEmpirico;  // 6.18: curve down 6, bands down 6.18
    EXPECT_DOUBLE_EQ(c.valutazione.TraslazioneRiferimento, 44);
    EXPECT_NEAR(c.SpettroCalcolato[0], 40 - delta, 1e-9);

    // Delta 2.5 lowers the curve by 2 and the bands by 2.5; -1.5 raises by 2 and 1.5.
    for (auto [delta2, curve] : {std::pair{2.5, 2.0}, std::pair{-1.5, -2.0}}) {
        auto r = run(100, 40);
        models::AllineaARelazione(r, 40 - delta2);
        EXPECT_DOUBLE_EQ(r.valutazione.TraslazioneRiferimento, 40 - curve);
        EXPECT_DOUBLE_EQ(r.SpettroCalcolato[5], 40 - delta2);
    }
}

TEST(WallRelationCheck, NoRefusesWithoutMovingAndBadInputIsAnError) {
    auto c = run(500, 50);
    const auto before = c;
    verifiche::DatiVerificaPareti d;
    d.SottotipoCalcolo = QStringLiteral("Parete singola in laterizio");
    const auto no = verifiche::VerificaRelazionePareti(c, d, [](int) { return false; });
    ASSERT_TRUE(no);
    EXPECT_FALSE(no->RisultatoAccettato);
    EXPECT_EQ(c.SpettroCalcolato, before.SpettroCalcolato);
    EXPECT_EQ(c.valutazione.TraslazioneRiferimento, before.valutazione.TraslazioneRiferimento);

    // A zero mass, a missing thickness text or a zero cavity depth is no question but an error.
    auto zero = run(0, 50);
    EXPECT_FALSE(verifiche::VerificaRelazionePareti(zero, d, {}));
    auto conc = run(300, 50);
    d.SottotipoCalcolo = QStringLiteral("Blocchi in argilla espansa");
    EXPECT_FALSE(verifiche::VerificaRelazionePareti(conc, d, {}));  // Text3 not a number
    d.Text3 = 0.0f;
    EXPECT_FALSE(verifiche::VerificaRelazionePareti(conc, d, {}));  // s = 0: density undefined
    d.SottotipoCalcolo = QStringLiteral("Parete doppia in cartongesso con ossatura unica");
    d.Text3 = 100.0f;
    d.Text9 = 0.0f;
    d.Text31 = 0.0f;
    auto dw = run(30, 40);
    dw.MassaLastra1 = dw.MassaLastra2 = 15;
    EXPECT_FALSE(verifiche::VerificaRelazionePareti(dw, d, {}));
}

TEST(WallRelationCheck, ThicknessAtTheNominalBoundIsInside) {
    // Expanded clay blocks, 110 mm and m' = 150 kg/m2: density 1363.6 kg/m3, s = 0.11 m inside.
    auto c = run(150, 45);
    verifiche::DatiVerificaPareti d;
    d.SottotipoCalcolo = QStringLiteral("Blocchi in argilla espansa");
    d.Text3 = 110.0f;
    int asked = 0;
    const auto e = verifiche::VerificaRelazionePareti(c, d, [&](int n) {
        asked = n;
        return true;
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(asked, 0);
    // The concrete double wall with a fibrous cavity asks the fixed question.
    auto dw = run(300, 50);
    dw.MassaLastra1 = dw.MassaLastra2 = 150;
    d.SottotipoCalcolo = QStringLiteral("Parete doppia in calcestruzzo");
    d.Text3 = 250.0f;
    d.opzioneIntercapedine = 1;
    ASSERT_TRUE(verifiche::VerificaRelazionePareti(dw, d, [&](int n) {
        asked = n;
        return true;
    }));
    EXPECT_EQ(asked, verifiche::kDomandaIntercapedineVuota);
}

TEST(FloorRelationCheck, ReinforcedConcreteAt300) {
    // 183 - 42 lg 300 = 78.9604 dB (by hand); Ln,w 80: every band drops 1.04 + its DeltaL.
    models::CalpestioInCorso c;
    c.Massa = 300;
    c.IndiceLnw = 80;
    for (int i = 0; i < 21; ++i) {
        c.SpettroRisultato[i] = 70;
        c.SpettroDeltaL[i] = i;
    }
    int asked = 0;
    ASSERT_TRUE(models::VerificaRelazioneSolai(c, "Solaio in cemento armato", [&](int n) {
        asked = n;
        return true;
    }));
    EXPECT_EQ(asked, 0);
    EXPECT_NEAR(c.SpettroRisultato[0], 70 - 1.0396, 1e-3);
    EXPECT_NEAR(c.SpettroRisultato[10], 70 - 1.0396 - 10, 1e-3);
    models::CalpestioInCorso out = c;
    out.Massa = 501;
    const auto before = out.SpettroRisultato;
    EXPECT_FALSE(models::VerificaRelazioneSolai(out, "Solaio in cemento armato", [&](int n) {
        asked = n;
        return false;
    }));
    EXPECT_EQ(asked, 191);
    EXPECT_EQ(out.SpettroRisultato, before);
}

TEST(ResultChart, ScaleAndLabels) {
    grafico::DatiGrafico d;
    d.CurvaRiferimento = models::kRiferimentoAereo;
    d.TraslazioneRiferimento = 50;  // 100 Hz 27, 2500 Hz 50: inside 25..60
    for (int i = 1; i <= 20; ++i) d.SpettroRisultato[i] = 25 + 35.0 * (i - 1) / 19.0;
    d.SpettroRisultato[0] = 5;  // not searched
    // Fixed scale: 10..80, y(v) = v.
    auto s = grafico::CalcolaScala(d);
    EXPECT_EQ(s.etichette, (std::array<int, 8>{10, 20, 30, 40, 50, 60, 70, 80}));
    EXPECT_DOUBLE_EQ(s.y(45), 45);
    // Automatic: 25..60, k = 2, 25 at y 10 and 60 at y 80.
    d.autoscala = true;
    s = grafico::CalcolaScala(d);
    EXPECT_EQ(s.etichette, (std::array<int, 8>{25, 30, 35, 40, 45, 50, 55, 60}));
    EXPECT_DOUBLE_EQ(s.k, 2);
    EXPECT_DOUBLE_EQ(s.y(25), 10);
    EXPECT_DOUBLE_EQ(s.y(60), 80);
    // 10..13.5: halves go to the even neighbour.
    d.SpettroRisultato = {};
    d.SpettroRisultato[10] = 10;
    d.SpettroRisultato[12] = 13.5;
    d.TraslazioneRiferimento = 12;
    s = grafico::CalcolaScala(d);
    EXPECT_EQ(s.etichette, (std::array<int, 8>{10, 10, 11, 12, 12, 12, 13, 14}));
    // Equal ends: min..min + 1.
    d.SpettroRisultato = {};
    d.SpettroRisultato[10] = 40;
    d.CurvaRiferimento = {};
    d.TraslazioneRiferimento = 40;
    s = grafico::CalcolaScala(d);
    EXPECT_DOUBLE_EQ(s.max, 41);
    EXPECT_DOUBLE_EQ(s.min, 40);
}

TEST(ResultChart, LiningRangeIncludesTheBase) {
    grafico::DatiGrafico d;
    d.autoscala = true;
    d.prima = 3;
    d.ultima = 18;
    d.CurvaRiferimento = models::kRiferimentoAereo;
    d.TraslazioneRiferimento = 60;  // 100 Hz 37, 2500 Hz 60
    models::Spectrum21 base;
    for (int i = 4; i <= 18; ++i) {
        d.SpettroRisultato[i] = 40 + 30.0 * (i - 4) / 14.0;
        base[i] = 35 + 25.0 * (i - 4) / 14.0;
    }
    base[3] = 20;  // band `first` takes no part in the search
    d.base = base;
    const auto s = grafico::CalcolaScala(d);
    EXPECT_EQ(s.etichette, (std::array<int, 8>{35, 40, 45, 50, 55, 60, 65, 70}));
}

TEST(ResultTable, CopyTextFormat) {
    std::array<QString, 24> c1, c2;
    for (int i = 0; i < 24; ++i) {
        c1[static_cast<std::size_t>(i)] = QStringLiteral("f%1").arg(i);
        c2[static_cast<std::size_t>(i)] = QStringLiteral("v%1").arg(i);
    }
    const auto curva = models::kRiferimentoAereo;
    const QString t = TestoCopiaRisultati(QStringLiteral("Frequenza [Hz]"), QStringLiteral("Ri [dB]"), c1, c2, curva,
                                          52, true);
    EXPECT_FALSE(t.contains(QChar(13)));
    EXPECT_TRUE(t.endsWith(QChar(9)));
    const QStringList lines = t.split(QChar(10));
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], "Frequenza [Hz]\tRi [dB]\tRif [dB]\t");
    EXPECT_EQ(lines[1], "f0\tv0\t\t");
    EXPECT_EQ(lines[4], "f3\tv3\t29\t");   // 100 Hz: -23 + 52
    EXPECT_EQ(lines[11], "f10\tv10\t48\t");  // 500 Hz: -4 + 52
    EXPECT_EQ(lines[24], "f23\tv23\t\t");
    // Without a rating (composite wall of single numbers) the third column stays empty.
    const QString u = TestoCopiaRisultati(QStringLiteral("a"), QStringLiteral("b"), c1, c2, curva, 52, false);
    EXPECT_EQ(u.split(QChar(10))[4], "f3\tv3\t\t");
}

TEST(DimensionsDialog, AcceptsTwoNonZeroNumbers) {
    EXPECT_FALSE(DimensioniValide(QStringLiteral("0"), QStringLiteral("3")));
    EXPECT_FALSE(DimensioniValide(QStringLiteral("0,0"), QStringLiteral("3")));
    EXPECT_FALSE(DimensioniValide(QString(), QStringLiteral("3")));
    EXPECT_FALSE(DimensioniValide(QStringLiteral(","), QStringLiteral("3")));
    EXPECT_TRUE(DimensioniValide(QStringLiteral("4,50"), QStringLiteral("3")));
    QLocale::setDefault(QLocale(QLocale::Italian));
    EXPECT_EQ(AreaFacciata(QStringLiteral("4"), QStringLiteral("2,7")), QStringLiteral("10,8"));
    QLocale::setDefault(QLocale::c());
}
