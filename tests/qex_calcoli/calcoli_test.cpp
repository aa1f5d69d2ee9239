/*
 * Checks the level calculations for rooms and facades, in their single-value and per-band forms,
 * against worked figures. Inputs are texts as typed, with a decimal comma. A calculation first
 * checks them and answers Rifiutato with a list of message numbers; inputs that pass but cannot be
 * computed give Errore, and the rest Successo with the levels. Per-band columns hold 21 texts,
 * with 100 Hz at index 3, 500 Hz at 10 and 1000 Hz at 13.
 */
#include "qex/calcoli/calcoli.h"
#include "qex/calcoli/tabelle.h"
#include "righe/qex.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qex;

Testi21 tutte(const std::string& t) {
    Testi21 a;
    a.fill(t);
    return a;
}

// In order: area, volume, insulation, reverberation time, background level, source level. Tests
// change one field of this valid set at a time.
InputAmbientiUnico esempioUnico() {
    return {"10", "40", "50", "0,5", "30", "90"};
}

// S 10 m², V 40 m³, T 0.5 s: A = 0.16 V / T = 12.8 m² (ISO 16283-1); L'2 = 90 - 50 + 10 lg(10 / 12.8)
// (tests/reference/qex_attenuazione.py).
TEST(AmbientiUnico, HandWorkedExample) {
    // 10 lg(10 / 12.8) = -1.0721, so the level is 90 - 50 - 1.0721 = 38.9279.
    const auto r = CalcolaAmbientiUnico(esempioUnico());
    ASSERT_EQ(r.stato, Stato::Successo);
    EXPECT_NEAR(r.LivelloL2, 38.9279, 1e-3);
    EXPECT_NEAR(r.LivelloL2Fondo, 39.4510, 1e-3); // 10 lg(10^3.89279 + 10^3)
}

TEST(AmbientiUnico, RefusalListInCheckOrder) {
    struct Caso {
        InputAmbientiUnico in;
        std::vector<int> messaggi;
    };
    // The checks don't stop at the first failure, so one call lists a message for each bad field.
    // Empty and zero have separate numbers: an empty area gives 79, a zero one 80. Text that is no
    // number shares the number of the zero case.
    const std::vector<Caso> casi{
        {{"", "", "", "", "", ""}, {79, 81, 104, 106, 108, 110}},
        {{"0", "0", "0", "0", "0", "0"}, {80, 82, 103, 105, 107, 109}},
        {{"-1", "-1", "-1", "-1", "-1", "-1"}, {103, 105, 107, 109}}, // negative area and volume pass
        {{"10", "40", "x", "0,5", "30", "90"}, {103}},                // no number: a bad value
    };
    for (const auto& c : casi) {
        const auto r = CalcolaAmbientiUnico(c.in);
        EXPECT_EQ(r.stato, Stato::Rifiutato);
        EXPECT_EQ(r.messaggi, c.messaggi);
    }
}

TEST(AmbientiUnico, NegativeAreaEndsInTheErrorBox) {
    // The negative area passes the checks, but then the logarithm's argument, -10 / 12.8, is
    // negative and has no result.
    auto in = esempioUnico();
    in.area = "-10";
    EXPECT_EQ(CalcolaAmbientiUnico(in).stato, Stato::Errore);
}

TEST(Fondo, EqualLevelsAddThreeAndNoLevelTakesTheBackground) {
    EXPECT_NEAR(ConFondo(40.0f, 40.0), 40.0 + 10 * std::log10(2.0), 1e-4);
    // Zero or less counts as no level at all. A true energy sum of 0 dB and 25 dB would be 25.014,
    // which this comparison would reject.
    EXPECT_FLOAT_EQ(ConFondo(0.0f, 25.0), 25.0f);
    EXPECT_NEAR(ConFondo(-3.0f, 25.0), 25.0, 1e-5);
}

InputAmbientiBande esempioBande() {
    InputAmbientiBande in{"10", "40", tutte("50"), Testi21{}, tutte("0"), tutte("90")};
    // Only 500 Hz is filled in the reverberation column, so its 0.5 s serves all the bands.
    in.tdr[10] = "0,5";
    return in;
}

TEST(AmbientiBande, FiveHundredHertzRuleAndSkippedBand) {
    auto in = esempioBande();
    // Insulation and source level both at 0 leave the band out: it is marked as not calculated and
    // adds nothing to the overall level.
    in.ri[3] = "0";
    in.lp[3] = "0";
    const auto r = CalcolaAmbientiBande(in);
    ASSERT_EQ(r.stato, Stato::Successo);
    EXPECT_FALSE(r.calcolata[3]);
    EXPECT_FLOAT_EQ(r.SpettroL2[3], 0.0f);
    for (int b : {0, 10, 20}) {
        EXPECT_TRUE(r.calcolata[static_cast<std::size_t>(b)]);
        EXPECT_NEAR(r.SpettroL2[static_cast<std::size_t>(b)], 38.9279, 1e-3);
        // Background 0 dB adds almost nothing to 38.9 dB.
        EXPECT_NEAR(r.SpettroL2Fondo[static_cast<std::size_t>(b)], 38.9279, 1e-3);
    }
    // The overall level is A-weighted. Twenty equal bands of 38.9279 dB would sum to 38.9279 +
    // 13.0103 = 51.94 unweighted; the weighting brings that to 49.92.
    EXPECT_NEAR(r.LivelloL2, 49.9240, 1e-3); // tests/reference/qex_attenuazione.py
}

TEST(AmbientiBande, RefusalsAndTheRule) {
    InputAmbientiBande vuoto;
    EXPECT_EQ(CalcolaAmbientiBande(vuoto).messaggi, (std::vector<int>{79, 81, 83, 84, 85, 86}));
    auto in = esempioBande();
    in.tdr[13] = "1"; // 500 Hz and 1000 Hz filled: every band is needed
    EXPECT_EQ(CalcolaAmbientiBande(in).messaggi, std::vector<int>{84});
    in.tdr = tutte("0,5");
    EXPECT_EQ(CalcolaAmbientiBande(in).stato, Stato::Successo);
    // Bands are worked in rising order and the first failure ends the run, so band 6 is done and
    // band 7 is not.
    in.tdr[7] = "0"; // zero passes the check, fails the division
    const auto r = CalcolaAmbientiBande(in);
    EXPECT_EQ(r.stato, Stato::Errore);
    EXPECT_TRUE(r.calcolata[6]);
    EXPECT_FALSE(r.calcolata[7]);
    // The rule holds when 500 Hz has a value above zero and the other bands from the given first
    // index on are empty. The second argument is that first index.
    EXPECT_FALSE(Regola500Hz(tutte(""), 0));
    Testi21 t;
    t[10] = "0";
    EXPECT_FALSE(Regola500Hz(t, 0));
    t[10] = "2";
    EXPECT_TRUE(Regola500Hz(t, 0));
    t[1] = "1";
    EXPECT_FALSE(Regola500Hz(t, 0));
    EXPECT_TRUE(Regola500Hz(t, 3)); // window "4" has no band below 100 Hz
}

TEST(AmbientiBande, EveryBandSkippedIsAFailure) {
    auto in = esempioBande();
    in.ri = tutte("0");
    in.lp = tutte("0");
    // With no band left there is no energy to take a logarithm of, so the result is Errore and not
    // a level of 0.
    EXPECT_EQ(CalcolaAmbientiBande(in).stato, Stato::Errore);
}

GeometriaFacciata posizioniPredefinite() {
    GeometriaFacciata g;
    g.AltezzaSorgente = 2;
    g.DistanzaSorgente = 5;
    g.ScostamentoSorgente = 0;
    g.AltezzaRicevitore = 5;
    g.ScostamentoRicevitore = 10;
    return g;
}

TEST(Facciata, SoundPowerAtTheDefaultPositions) {
    const auto g = posizioniPredefinite();
    // 118 = 3² + 10² + 3²: height 5 - 2, sideways offset 10 - 0, and the 5 m distance less 2 m.
    EXPECT_NEAR(DistanzaSorgenteFacciata(g), std::sqrt(118.0), 1e-6);
    // 10 lg 118 = 20.719, and 5 dB more make the 25.719.
    EXPECT_NEAR(LivelloDaPotenza(100.0, std::sqrt(118.0)), 100.0 - 25.719, 1e-3);
    // The leading true marks the last field as a sound power, so the distance is used to get L1.
    // At 0.5 s the reverberation term is 0, hence 74.281 - 40 = 34.281.
    InputFacciataIndice in{true, "40", "0", "0", "0,5", "20", "100"};
    const auto r = CalcolaFacciataIndice(in, {}, g);
    ASSERT_EQ(r.stato, Stato::Successo);
    EXPECT_NEAR(r.LivelloL1, 74.281, 1e-3);
    EXPECT_FLOAT_EQ(r.L2C, r.L2Ctr);
    EXPECT_NEAR(r.L2C, 34.281, 1e-3);
}

// Fault mended: an adaptation term not given counted 0, so a 4-20-4 window (Ctr -4)
// let in the level "with Ctr" 4 dB low, equal to the one "with C". Unknown is refused by name.
TEST(Facciata, AnUnknownAdaptationTermIsRefusedByName) {
    struct Caso {
        const char *c, *ctr;
        std::vector<int> messaggi;
    };
    // An empty term means unknown, whereas "0" is a value: the test above passes 0 for both and is
    // accepted.
    for (const Caso& k :
         {Caso{"", "", {riga::kAdattamentoCNonNoto, riga::kAdattamentoCtrNonNoto}},
          Caso{"-1", "", {riga::kAdattamentoCtrNonNoto}}, Caso{"", "-4", {riga::kAdattamentoCNonNoto}}}) {
        const auto r = CalcolaFacciataIndice({false, "40", k.c, k.ctr, "1", "25", "70"}, {}, {});
        EXPECT_EQ(r.stato, Stato::Rifiutato) << k.c << "/" << k.ctr;
        EXPECT_EQ(r.messaggi, k.messaggi) << k.c << "/" << k.ctr;
    }
}

TEST(Facciata, IndexWindowWithAdaptationTermsAndReverberation) {
    // T 1 s: K = 10 lg 2 = 3.01 dB; L2 = 70 - (40 - 1) + 3.01, and with Ctr -4.
    const auto r = CalcolaFacciataIndice({false, "40", "-1", "-4", "1", "25", "70"}, {}, {});
    ASSERT_EQ(r.stato, Stato::Successo);
    // A negative term lowers the insulation and so raises the level: 70 - 39 + 3.01 here, 70 - 36
    // + 3.01 with Ctr.
    EXPECT_NEAR(r.L2C, 34.0103, 1e-3);
    EXPECT_NEAR(r.L2Ctr, 37.0103, 1e-3);
    EXPECT_NEAR(r.LivelloL2FondoC, 10 * std::log10(std::pow(10, 3.40103) + std::pow(10, 2.5)), 1e-3);
}

TEST(Facciata, RefusalListsStartWithTheGeometry) {
    // The second argument carries messages the caller already has from the geometry check; they
    // come first, unchanged.
    const auto r2 = CalcolaFacciataIndice({false, "", "", "", "0", "", "0"}, {125}, {});
    EXPECT_EQ(r2.messaggi, (std::vector<int>{125, 151, 154, 108, 140, riga::kAdattamentoCNonNoto,
                                             riga::kAdattamentoCtrNonNoto}));
    // One bad band is enough for a column's message, and a column is named once. Unlike the room
    // form, a zero reverberation time is refused here, with 84.
    InputFacciataBande b3;
    b3.ri = tutte("30");
    b3.ri[4] = "0";
    b3.tdr = tutte("0,5");
    b3.tdr[2] = "0";
    b3.lp = tutte("60");
    b3.lp[0] = "";
    EXPECT_EQ(CalcolaFacciataBande(b3, {126, 127}, {}).messaggi,
              (std::vector<int>{126, 127, 124, 84, 85, 86}));
    InputFacciataUnico b4;
    b4.lpa = "0";
    EXPECT_EQ(CalcolaFacciataUnico(b4, {}, {}).messaggi, (std::vector<int>{124, 84, 85, 140}));
    b4.lpa = "";
    EXPECT_EQ(CalcolaFacciataUnico(b4, {}, {}).messaggi, (std::vector<int>{124, 84, 85, 139}));
}

TEST(Facciata, BandWindowLevelPerBand) {
    InputFacciataBande in;
    in.ri = tutte("30");
    in.tdr[10] = "1";
    in.fondo = tutte("0");
    in.lp = tutte("60");
    const auto r = CalcolaFacciataBande(in, {}, {});
    ASSERT_EQ(r.stato, Stato::Successo);
    // 60 - 30 + 10 lg(1 / 0.5) = 33.01 in each band, the single 500 Hz time serving them all.
    for (float v : r.SpettroL2)
        EXPECT_NEAR(v, 33.0103, 1e-3);
    EXPECT_FLOAT_EQ(r.SpettroL1[5], 60.0f);
}

// The overall level is an A-weighted level: spread by the A-weighted traffic
// spectrum and unweighted again per band, its A-weighted sum comes back to
// L1 + 10 lg of the spectrum's energy.
TEST(Facciata, OverallLevelSpreadWithoutDoubleWeighting) {
    InputFacciataUnico in;
    in.ri = tutte("30");
    in.tdr[10] = "0,5";
    in.fondo = tutte("0");
    // Results here have 18 bands starting at 100 Hz, inputs 21 starting lower, so input 13 and
    // result 10 are both 1000 Hz.
    in.fondo[13] = "30";
    in.lpa = "70";
    in.ponderazione = 0;
    const auto r = CalcolaFacciataUnico(in, {}, {});
    ASSERT_EQ(r.stato, Stato::Successo);
    ASSERT_EQ(r.SpettroL1.size(), 18u);
    EXPECT_NEAR(r.SpettroL1[0], 69.1, 1e-4);  // 100 Hz: 70 - 20 + 19.1
    EXPECT_NEAR(r.SpettroL1[10], 62.0, 1e-4); // 1000 Hz: 70 - 8 - 0
    EXPECT_NEAR(r.SpettroL2[10], 32.0, 1e-4);
    EXPECT_NEAR(r.SpettroL2Fondo[10], 34.124, 1e-3); // 32 with a 30 dB background
    EXPECT_NEAR(r.LivelloL2, 40.1597, 1e-3);         // tests/reference/qex_attenuazione.py
    // ponderazione picks the spectrum used for the spreading: its 100 Hz entry is -20 for 0 and
    // -35 for 1.
    in.ponderazione = 1;
    const auto f = CalcolaFacciataUnico(in, {}, {});
    EXPECT_NEAR(f.SpettroL1[0], 70 - 35 + 19.1, 1e-4);
    in.lpa = "-5"; // a negative overall level is taken as it stands
    EXPECT_EQ(CalcolaFacciataUnico(in, {}, {}).stato, Stato::Successo);
}

TEST(Overall, EnergySumOfTheColumn) {
    Testi21 t;
    t[0] = "60";
    t[5] = "60";
    t[6] = "0";
    t[7] = "-3";
    // Two equal levels add 3.01 dB. The 0 and -3 entries would add only some 0.000003 dB, so this
    // tolerance doesn't show whether they count.
    EXPECT_NEAR(OverallColonna(t).value(), 63.0103, 1e-4);
    EXPECT_FALSE(OverallColonna(Testi21{}));
    // One text that is no number voids the whole sum, as an empty column does.
    t[8] = "abc";
    EXPECT_FALSE(OverallColonna(t));
}

TEST(Tabelle, KnownEntries) {
    EXPECT_DOUBLE_EQ(PonderazioneA[0], -30.2);
    EXPECT_DOUBLE_EQ(PonderazioneA[10], -3.2);
    EXPECT_DOUBLE_EQ(PonderazioneA[13], 0.0);
    EXPECT_DOUBLE_EQ(PonderazioneA[17], 1.3);
    // The rows start at 100 Hz, not at the weighting table's first band: 1000 Hz is row 10 here
    // and index 13 above.
    EXPECT_EQ(SpettriAdattamento[0][0], -20);
    EXPECT_EQ(SpettriAdattamento[10][0], -8);
    EXPECT_EQ(SpettriAdattamento[17][0], -18);
    EXPECT_EQ(SpettriAdattamento[7][1], -9);
    EXPECT_EQ(SpettriAdattamento[13][2], -7);
    EXPECT_FLOAT_EQ(RumoreFondoPredefinito[0], 37.1f);
    EXPECT_FLOAT_EQ(RumoreFondoPredefinito[20], 13.6f);
}

} // namespace
