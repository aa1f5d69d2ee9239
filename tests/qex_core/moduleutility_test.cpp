#include "qex/core/moduleutility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ModuleUtility::Spettro;

Spettro piatto(float v) {
    Spettro s;
    s.fill(v);
    return s;
}

TEST(QexTraslaSpettro, LevelOfAFlatSpectrum) {
    // 21 equal bands of 60 dB: 60 + 10 log10(21) = 73.2222 dB; 18 bands: 60 + 10 log10(18) = 72.5527 dB.
    EXPECT_NEAR(ModuleUtility::LivelloComplessivo(piatto(60), 0), 73.2222f, 1e-3f);
    EXPECT_NEAR(ModuleUtility::LivelloComplessivo(piatto(60), 3), 72.5527f, 1e-3f);
}

TEST(QexTraslaSpettro, CloseEnoughIsCopiedUnchanged) {
    Spettro uscita = piatto(0);
    ModuleUtility::TraslaSpettro(piatto(60), uscita, 73.2222f + 0.3f, false);
    EXPECT_EQ(uscita, piatto(60));
}

TEST(QexTraslaSpettro, RaisedInTenthsToJustInsideTheWindow) {
    Spettro ingresso = piatto(60);
    ingresso[5] = 50; // a shape to keep
    Spettro uscita = piatto(-7);
    const float prima = ModuleUtility::LivelloComplessivo(ingresso, 3);
    const float voluto = prima + 2.0f;
    ModuleUtility::TraslaSpettro(ingresso, uscita, voluto, true);
    const float dopo = ModuleUtility::LivelloComplessivo(uscita, 3);
    EXPECT_GE(dopo, voluto - 0.5f);
    EXPECT_LT(dopo, voluto - 0.5f + 0.1f);
    // 15 or 16 steps of 0.1 dB: every band moved by the same amount.
    const float spostamento = uscita[10] - 60.0f;
    EXPECT_NEAR(spostamento, 1.5f, 0.11f);
    EXPECT_NEAR(uscita[5] - 50.0f, spostamento, 1e-4f);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(uscita[k], -7.0f); // below 100 Hz untouched
}

TEST(QexTraslaSpettro, LoweredToTheUpperLimit) {
    Spettro uscita{};
    ModuleUtility::TraslaSpettro(piatto(60), uscita, 70.0f, false);
    const float dopo = ModuleUtility::LivelloComplessivo(uscita, 0);
    EXPECT_LE(dopo, 70.5f);
    EXPECT_GT(dopo, 70.4f);
}

} // namespace

namespace {
// Levels whose overall sum no float holds end the call: bands of 3e7 dB sum to
// infinity, so the copy is left as it came; a target of 10000 dB cannot be
// reached, so the steps stop at their limit with every band still finite and
// moved alike.
TEST(QexTraslaSpettro, HugeLevelsEnd) {
    Spettro uscita{};
    ModuleUtility::TraslaSpettro(piatto(3.0e7f), uscita, 10.0f, false);
    EXPECT_EQ(uscita, piatto(3.0e7f));

    ModuleUtility::TraslaSpettro(piatto(60), uscita, 1.0e4f, false);
    for (float banda : uscita) {
        EXPECT_TRUE(std::isfinite(banda));
        EXPECT_GT(banda, 60.0f);
        EXPECT_EQ(banda, uscita[0]);
    }
}
} // namespace
