// Weighted improvement of a lining from its resonance frequency, against the
// table of EN 12354-1 Annex D (Table D.1) worked by tests/reference/lining_annex_d.py.
#include "vorn/models/lining_table.h"

#include <gtest/gtest.h>

using namespace vorn::models;

TEST(ContropareteTabella, ResonanceFrequency) {
    // 200 mm concrete (460 kg/m²) behind 2 x 12.5 mm plasterboard (17 kg/m²), 100 mm cavity.
    EXPECT_NEAR(FrequenzaRisonanzaControparete(0.1, 460, 17), 41.63, 0.01);
    EXPECT_NEAR(FrequenzaRisonanzaControparete(0.05, 460, 8.5), 82.52, 0.01);
    EXPECT_NEAR(FrequenzaRisonanzaControparete(0.05, 230, 17), 59.92, 0.01);
    EXPECT_EQ(FrequenzaRisonanzaControparete(0, 460, 17), 0);
    EXPECT_EQ(FrequenzaRisonanzaControparete(0.1, 460, 0), 0);
}

TEST(ContropareteTabella, RowsAndInterpolation) {
    struct Caso {
        double f0, Rw, DRw;
    };
    const Caso casi[] = {
        {63, 40, 15},    {80, 40, 15},     {90, 40, 13.416}, {100, 40, 12},     {125, 40, 10},
        {160, 40, 8},    {180, 40, 3.249}, {200, 40, -1},    {250, 40, -3},     {400, 40, -7},
        {1000, 40, -10}, {2000, 40, -5},   {41.63, 56, 7},   {82.52, 56, 6.58}, {59.92, 47, 11.5},
        {160, 60, 0},    {125, 60, 0}, // 28 - 30 and 30 - 30: not below 0 under 200 Hz
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(DeltaRwRisonanza(c.f0, c.Rw), c.DRw, 0.005) << c.f0 << " Hz, Rw " << c.Rw;
}
