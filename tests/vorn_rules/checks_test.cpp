// The element catalogue and the range checks of the empirical relations.

#include "vorn/rules/catalogue.h"
#include "vorn/rules/relation_checks.h"

#include "vorn/models/impact_floor.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace vorn::rules;
namespace models = vorn::models;

// Guards the catalogue as a whole, then samples single rows. The subtype must be unique because
// rigaDelSottotipo() finds a row by that text alone.
TEST(Catalogue, FortySevenRowsWithExactKeys) {
    const auto rows = catalogo::righe();
    ASSERT_EQ(rows.size(), 47u);
    std::set<QString> sottotipi;
    for (const auto& r : rows) {
        // insert() reports false in second when the key is already in the set, so a duplicate
        // fails here and its text is printed.
        EXPECT_TRUE(sottotipi.insert(vorn::kinds::chiave(r.SottotipoCalcolo)).second)
            << vorn::kinds::chiaveUtf8(r.SottotipoCalcolo);
        EXPECT_GE(r.bottone, 17);
        EXPECT_LE(r.bottone, 22);
    }
    // One expected row: the menu name and index to look up, then the texts and button the row must
    // hold.
    struct Case {
        const char* menu;
        int index;
        const char* tipo;
        const char* sottotipo;
        const char* struttura;
        int bottone;
    };
    // In these cases the button goes with the structure: both single ones have 17, the vertical
    // double 18, the horizontal double 19, the composed wall 20 and the ceiling 22.
    const Case cases[] = {
        {"TIPO_PARETE_SINGOLA", 0, "SINGOLA", "Parete singola Generica", "verticale singola", 17},
        {"TIPO_PARETE_SINGOLA", 4, "SEA SINGOLO", "Laterizio SEA singola", "verticale singola", 17},
        {"TIPO_PARETE_SINGOLA", 17, "SINGOLA", "Solaio in laterocemento", "orizzontale singola", 17},
        {"TIPO_PARETE_DOPPIA", 0, "DOPPIA", "Parete doppia Generica", "verticale doppia", 18},
        {"TIPO_PARETE_DOPPIA2", -1, "DOPPIA", "Parete doppia in calcestruzzo", "verticale doppia", 18},
        {"TIPO_SOLAIO_DOPPIO", -1, "DOPPIA", "Solaio in laterocemento con pav. galleggiante",
         "orizzontale doppia", 19},
        {"VETRATURE", 0, "SINGOLA", "Vetro singolo generico", "verticale singola", 17},
        {"VETRATURE", 4, "SHARP", "Vetrocamera generico", "verticale doppia", 18},
        {"cal_facciata", -1, "FACCIATA", "Parete composta", "Parete composta", 20},
        {"cal_solaio_new", 2, "CALPESTIO", "Solaio in laterocemento Lnw", "orizzontale doppia", 19},
        {"mnuCalcoloControsoffittiScelta", 1, "CONTROSOFFITTO", "Controsoffitto SEA", "CONTROSOFFITTO", 22},
    };
    for (const auto& c : cases) {
        const auto* r = catalogo::rigaDelMenu(QString::fromLatin1(c.menu), c.index);
        // Stops the test on a failed lookup, since the lines below dereference r.
        ASSERT_NE(r, nullptr) << c.menu << c.index;
        EXPECT_EQ(vorn::kinds::chiave(r->TipoCalcoloElemento), QString::fromUtf8(c.tipo));
        EXPECT_EQ(vorn::kinds::chiave(r->SottotipoCalcolo), QString::fromUtf8(c.sottotipo));
        EXPECT_EQ(vorn::kinds::chiave(r->TipoStruttura), QString::fromUtf8(c.struttura));
        EXPECT_EQ(r->bottone, c.bottone);
        // Compares pointers, not contents: both lookups must lead to the very same catalogue row.
        EXPECT_EQ(catalogo::rigaDelSottotipo(QString::fromUtf8(c.sottotipo)), r);
    }
    // Separators and a prefix are no rows; the comparison is exact.
    EXPECT_EQ(catalogo::rigaDelMenu(QStringLiteral("TIPO_PARETE_SINGOLA"), 1), nullptr);
    // Differs from an existing key only in the case of its first letter.
    EXPECT_EQ(catalogo::rigaDelSottotipo(QStringLiteral("parete singola generica")), nullptr);
    // Differs only by the space at the end, so the lookup must not trim.
    EXPECT_EQ(catalogo::rigaDelSottotipo(QStringLiteral("Solaio in laterocemento ")), nullptr);
}

// Labels are composed from the message table at the moment of asking, so these checks depend on
// the texts in it as well as on the catalogue.
TEST(Catalogue, LabelsAndCavityKinds) {
    MessageTable m(420);
    const auto* solaio = catalogo::rigaDelMenu(QStringLiteral("cal_solaio"), -1);
    EXPECT_EQ(solaio->tipo.testo(m), QString()); // message 141 with no ":"
    const auto* c = catalogo::rigaDelMenu(QStringLiteral("TIPO_PARETE_DOPPIA2"), -1);
    EXPECT_EQ(c->tipo.testo(m), "Parete doppia in calcestruzzo:");
    // The theory label brings its own leading space, ready to be put after another text.
    EXPECT_EQ(c->etichettaTeoria(m), " [3]");
    EXPECT_EQ(catalogo::tipiIntercapedineSEA(m).size(), 7);
    EXPECT_EQ(catalogo::tipiIntercapedineRivestimento(m).size(), 2);
}

namespace {
// Starting state for the checks: a mass, an index and a flat spectrum. It leaves MassaLastra1 and
// MassaLastra2 alone, so double wall tests must set them afterwards.
models::CalcoloInCorso run(double m, double rw) {
    models::CalcoloInCorso c;
    c.MassaSuperficialeElemento = m;
    c.IndiceRw = rw;
    c.valutazione.CurvaRiferimento = models::kRiferimentoAereo;
    c.valutazione.TraslazioneRiferimento = rw; // reference value at 500 Hz is element 7 (-4) + shift
    // With every band at 40, any later difference from 40 is exactly the shift applied to that
    // band.
    for (double& v : c.SpettroCalcolato)
        v = 40;
    return c;
}
} // namespace

// The callback is called with a message number when the mass is out of range, and its answer
// decides whether to go on. Here it always says yes, so every case ends accepted and only the
// question asked differs.
TEST(WallRelationCheck, BoundsAskAndAlign) {
    struct Case {
        const char* key;
        double m;
        int asked; // message shown, 0 none
    };
    // Bounds are inclusive: 80 and 400 for relation 1, 150 for relation 3, 60 for glass.
    const Case cases[] = {{"Parete singola in laterizio", 80, 0},
                          {"Parete singola in laterizio", 400, 0},
                          {"Parete singola in laterizio", 401, 195},
                          {"Parete in cartongesso", 150, 0},
                          {"Parete in cartongesso", 151, 196},
                          {"Vetro monolitico", 60, 0},
                          {"Vetro monolitico", 61, 216},
                          {"Gasbeton", 69, 206},
                          {"Parete singola Generica", 1, 0}};
    for (const auto& c : cases) {
        auto calc = run(c.m, 50);
        verifiche::DatiVerificaPareti d;
        d.SottotipoCalcolo = QString::fromUtf8(c.key);
        // Reset for each case, so 0 afterwards means the callback was not called.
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

// The reference curve moves in whole decibels while the bands move by the exact difference, so the
// two shifts are checked apart.
TEST(WallRelationCheck, DeltaRoundsHalfEvenForTheCurveOnly) {
    // Relation 1 at m' = 200: 16 lg 200 + 7 = 43.8165 (worked by hand).
    auto c = run(200, 50);
    verifiche::DatiVerificaPareti d;
    d.SottotipoCalcolo = QStringLiteral("Parete singola in laterizio");
    // 200 lies inside 80 to 400, so no question comes up and an empty callback is enough.
    const auto e = verifiche::VerificaRelazionePareti(c, d, {});
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->RwEmpirico, 43.8165, 1e-3);
    const double delta = 50 - e->RwEmpirico; // 6.18: curve down 6, bands down 6.18
    EXPECT_DOUBLE_EQ(c.valutazione.TraslazioneRiferimento, 44);
    EXPECT_NEAR(c.SpettroCalcolato[0], 40 - delta, 1e-9);

    // Delta 2.5 lowers the curve by 2 and the bands by 2.5; -1.5 raises by 2 and 1.5.
    for (auto [delta2, curve] : {std::pair{2.5, 2.0}, std::pair{-1.5, -2.0}}) {
        auto r = run(100, 40);
        // The target is 37.5 for the first delta and 41.5 for the second. Index and bands both
        // start at 40, so the bands end on the target while the curve stops at 38 and 42.
        models::AllineaARelazione(r, 40 - delta2);
        EXPECT_DOUBLE_EQ(r.valutazione.TraslazioneRiferimento, 40 - curve);
        EXPECT_DOUBLE_EQ(r.SpettroCalcolato[5], 40 - delta2);
    }
}

// Separates two outcomes: a refusal still returns a result, with RisultatoAccettato false, while
// unusable input returns none at all.
TEST(WallRelationCheck, NoRefusesWithoutMovingAndBadInputIsAnError) {
    auto c = run(500, 50);
    // The check works on c in place, so a copy is needed to show that a refusal left it unchanged.
    const auto before = c;
    verifiche::DatiVerificaPareti d;
    d.SottotipoCalcolo = QStringLiteral("Parete singola in laterizio");
    // 500 is above the limit of 400 for this relation, so the question is asked and answered with
    // no.
    const auto no = verifiche::VerificaRelazionePareti(c, d, [](int) { return false; });
    ASSERT_TRUE(no);
    EXPECT_FALSE(no->RisultatoAccettato);
    EXPECT_EQ(c.SpettroCalcolato, before.SpettroCalcolato);
    EXPECT_EQ(c.valutazione.TraslazioneRiferimento, before.valutazione.TraslazioneRiferimento);

    // A zero mass, a missing thickness text or a zero cavity depth is no question but an error.
    auto zero = run(0, 50);
    // The relation takes the logarithm of the mass, which has no value at 0.
    EXPECT_FALSE(verifiche::VerificaRelazionePareti(zero, d, {}));
    auto conc = run(300, 50);
    d.SottotipoCalcolo = QStringLiteral("Blocchi in argilla espansa");
    EXPECT_FALSE(verifiche::VerificaRelazionePareti(conc, d, {})); // Text3 not a number
    d.Text3 = 0.0f;
    EXPECT_FALSE(verifiche::VerificaRelazionePareti(conc, d, {})); // s = 0: density undefined
    d.SottotipoCalcolo = QStringLiteral("Parete doppia in cartongesso con ossatura unica");
    // The thickness is now valid, so the failure can come only from the cavity texts set to 0
    // below.
    d.Text3 = 100.0f;
    d.Text9 = 0.0f;
    d.Text31 = 0.0f;
    auto dw = run(30, 40);
    // run() sets only the total mass; the leaves are given as 15 + 15 = 30 to agree with it.
    dw.MassaLastra1 = dw.MassaLastra2 = 15;
    EXPECT_FALSE(verifiche::VerificaRelazionePareti(dw, d, {}));
}

// Thickness is entered in mm and limited in m, and 0.11 has no exact binary form. The converted
// 110 mm must still count as inside, or a wall right at the limit would raise a question.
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
    // Two leaves of 150 make up the 300 passed to run().
    dw.MassaLastra1 = dw.MassaLastra2 = 150;
    d.SottotipoCalcolo = QStringLiteral("Parete doppia in calcestruzzo");
    d.Text3 = 250.0f;
    d.opzioneIntercapedine = 1;
    ASSERT_TRUE(verifiche::VerificaRelazionePareti(dw, d, [&](int n) {
        asked = n;
        return true;
    }));
    // asked was still 0 after the first check, so this value can come only from the second call.
    EXPECT_EQ(asked, verifiche::kDomandaIntercapedineVuota);
}

// Covers the impact sound version of the check, which also subtracts each band's DeltaL while
// aligning.
TEST(FloorRelationCheck, ReinforcedConcreteAt300) {
    // 183 - 42 lg 300 = 78.9604 dB (by hand); Ln,w 80: every band drops 1.04 + its DeltaL.
    models::CalpestioInCorso c;
    c.Massa = 300;
    c.IndiceLnw = 80;
    for (int i = 0; i < 21; ++i) {
        c.SpettroRisultato[i] = 70;
        // DeltaL equals the band number, so band 0 shows the alignment alone and band 10 shows it
        // plus 10: 70 - 1.04 - 10 = 58.96.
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
    // Starts from the spectrum already aligned above; what counts is that the refused call adds no
    // further change.
    models::CalpestioInCorso out = c;
    out.Massa = 501;
    const auto before = out.SpettroRisultato;
    // Here the refusal itself comes back as false, whereas the wall check returns a result and
    // marks it as not accepted.
    EXPECT_FALSE(models::VerificaRelazioneSolai(out, "Solaio in cemento armato", [&](int n) {
        asked = n;
        return false;
    }));
    EXPECT_EQ(asked, 191);
    EXPECT_EQ(out.SpettroRisultato, before);
}

// Each mass and cavity is chosen inside its range, so the value returned is the bare relation and
// no question interferes.
TEST(WallRelationCheck, RelationValuesWithTheirCavityTerms) {
    // Values by hand from each relation (lg = log10), inside every range.
    struct Case {
        const char* key;
        // m is the mass of a single element and M that of both leaves together; the one not used
        // by the relation is 0.
        double m, M;
        std::optional<float> text3, text9, text31;
        double rw;
    };
    const Case cases[] = {
        {"Gasbeton", 100, 0, {}, {}, {}, 45.6},      // 21.5 lg 100 + 2.6
        {"Vetrocamera", 0, 40, {}, {}, {}, 36.2247}, // 12 lg 40 + 17
        {"Parete doppia in cartongesso con ossatura unica", 0, 40, 100.0f, 50.0f, 50.0f,
         49.0309}, // 20 lg 40 + 10 lg 5 + 5 + 5
        {"Parete doppia in cartongesso, lastra singola - orditura semplice",
         0,
         20,
         {},
         50.0f,
         40.0f,
         43.9856}, // 14 lg 20 + 11 + 10 lg 6 + 10 lg 5
        {"Parete doppia in laterizio calvenor", 0, 200, {}, 60.0f, 40.0f, 49.3680}, // 23.7 lg 200 - 9.5 + 6.2
                                                                                    // lg 5
    };
    for (const auto& k : cases) {
        // Takes whichever mass is given as the total: 100 for Gasbeton, 40 for the Vetrocamera.
        auto calc = run(k.m > 0 ? k.m : k.M, 50);
        // Splits M evenly, so 40 becomes two leaves of 20 whose sum is 40 again.
        calc.MassaLastra1 = calc.MassaLastra2 = k.M / 2;
        verifiche::DatiVerificaPareti d;
        d.SottotipoCalcolo = QString::fromUtf8(k.key);
        // Cases without a text pass an empty optional, which must do no harm where the relation
        // does not use it.
        d.Text3 = k.text3;
        d.Text9 = k.text9;
        d.Text31 = k.text31;
        int asked = 0;
        const auto e = verifiche::VerificaRelazionePareti(calc, d, [&](int n) {
            asked = n;
            return true;
        });
        ASSERT_TRUE(e) << k.key;
        EXPECT_EQ(asked, 0) << k.key;
        // The tolerance allows for expected values rounded to four decimals.
        EXPECT_NEAR(e->RwEmpirico, k.rw, 1e-3) << k.key;
    }
}

// testiLetti() tells from the subtype alone which of the three texts matter, before any of them is
// converted.
TEST(WallRelationCheck, TextsReadFollowTheRelation) {
    struct Case {
        const char* key;
        bool t3, t9, t31;
    };
    // Covers none, one, two and all three texts. Near twins are included on purpose: the plain
    // brick double wall reads Text9 only, and the calvenor one adds Text31.
    const Case cases[] = {
        {"Parete singola in laterizio", false, false, false},
        {"Blocchi in gesso", true, false, false},
        {"Parete doppia in calcestruzzo", true, false, false},
        {"Parete doppia in laterizio", false, true, false},
        {"Parete doppia in laterizio calvenor", false, true, true},
        {"Parete doppia in cartongesso con ossature separate", true, true, true},
        {"Parete doppia in cartongesso, lastra multipla - orditura doppia", false, true, true},
        {"Solaio in laterocemento con pav. galleggiante", false, false, false}};
    for (const auto& k : cases) {
        // All three flags are checked, so a text reported as read without need fails as well as
        // one left out.
        const auto t = verifiche::testiLetti(QString::fromUtf8(k.key));
        EXPECT_EQ(t.Text3, k.t3) << k.key;
        EXPECT_EQ(t.Text9, k.t9) << k.key;
        EXPECT_EQ(t.Text31, k.t31) << k.key;
    }
}
