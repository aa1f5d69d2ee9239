#include "vorn/models/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vorn::models;

namespace {

// Point counts per band of the 40 Hz grid, as the frame lists them.
constexpr int kPuntiPerBanda[kBandCount] = {2,  2,  1,  3,  3,  3,  5,  6,  7,  9, 12,
                                            14, 19, 23, 29, 36, 46, 58, 73, 92, 53};

TEST(MediaBande, FortyHertzGridPointsPerBand) {
    // Each point's value is its own frequency, so a band's mean is the mean of
    // an arithmetic run of frequencies: first + 10 (count - 1) / 2.
    std::vector<double> valori(kPuntiGriglia);
    for (int j = 0; j < kPuntiGriglia; ++j)
        valori[j] = 40.0 + 10.0 * j;
    const Spectrum21 bande = MediaBande(valori, kInizioGriglia);
    double primo = 40;
    int totale = 0;
    for (int i = 0; i < kBandCount; ++i) {
        EXPECT_NEAR(bande[i], primo + 10.0 * (kPuntiPerBanda[i] - 1) / 2.0, 1e-9) << "band " << i;
        primo += 10.0 * kPuntiPerBanda[i];
        totale += kPuntiPerBanda[i];
    }
    EXPECT_EQ(totale, kPuntiGriglia);
    EXPECT_DOUBLE_EQ(bande[Hz50], 45);     // 40 and 50 Hz
    EXPECT_DOUBLE_EQ(bande[Hz80], 80);     // 80 Hz alone
    EXPECT_DOUBLE_EQ(bande[Hz5000], 4730); // 4470 .. 4990 Hz
}

TEST(MediaBande, FiftyHertzGridStartsBandZeroAtItsCentre) {
    std::vector<double> valori(495);
    for (int j = 0; j < 495; ++j)
        valori[j] = 50.0 + 10.0 * j;
    const Spectrum21 bande = MediaBande(valori, 50);
    EXPECT_DOUBLE_EQ(bande[Hz50], 50); // 50 Hz alone
    EXPECT_DOUBLE_EQ(bande[Hz63], 65); // 60 and 70 Hz
    EXPECT_DOUBLE_EQ(bande[Hz80], 80);
}

TEST(MediaBande, ShortInputLeavesLaterBandsAtZero) {
    const std::vector<double> valori = {10, 20, 30};
    const Spectrum21 bande = MediaBande(valori, kInizioGriglia);
    EXPECT_DOUBLE_EQ(bande[Hz50], 15);
    EXPECT_DOUBLE_EQ(bande[Hz63], 30);
    EXPECT_DOUBLE_EQ(bande[Hz80], 0);
}

TEST(AllineaARelazione, ShiftMovesByRoundedDifferenceBandsByExactOne) {
    CalcoloInCorso calcolo;
    for (int i = 0; i < kBandCount; ++i)
        calcolo.SpettroCalcolato[i] = 40;
    calcolo.valutazione.TraslazioneRiferimento = 44;
    calcolo.IndiceRw = 40;
    AllineaARelazione(calcolo, 37.5); // d = 2.5 -> shift moves 2 (half to even)
    EXPECT_DOUBLE_EQ(calcolo.valutazione.TraslazioneRiferimento, 42);
    EXPECT_DOUBLE_EQ(calcolo.SpettroCalcolato[Hz500], 37.5);
}

TEST(PubblicaRisultato, RefusalPublishesNothingAcceptanceFollowsTheMove) {
    CalcoloInCorso calcolo;
    for (int i = 0; i < kBandCount; ++i)
        calcolo.SpettroCalcolato[i] = 40; // flat 40 dB rates Rw 40
    RisultatoElemento rifiutato;
    PubblicaRisultato(
        calcolo, [](CalcoloInCorso&) { return false; }, rifiutato);
    EXPECT_FALSE(rifiutato.RisultatoAccettato);
    EXPECT_EQ(rifiutato.IndiceRw, 0);
    EXPECT_EQ(rifiutato.SpettroRisultato, Spectrum21{});

    RisultatoElemento mosso;
    PubblicaRisultato(
        calcolo,
        [](CalcoloInCorso& c) {
            AllineaARelazione(c, 43); // 3 dB up
            return true;
        },
        mosso);
    ASSERT_TRUE(mosso.RisultatoAccettato);
    EXPECT_EQ(mosso.IndiceRw, 43);
    EXPECT_DOUBLE_EQ(mosso.SpettroRisultato[Hz1000], 43);
    EXPECT_EQ(mosso.AdattamentoC, 0); // a flat spectrum: C = Ctr = 0 at any level
    EXPECT_EQ(mosso.AdattamentoCtr, 0);
}

} // namespace
