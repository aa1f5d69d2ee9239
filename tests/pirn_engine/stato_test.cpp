#include "pirn/engine/stato_calcolo.h"

#include <gtest/gtest.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::engine;

TEST(StatoCalcolo, ProgramStartValues) {
    const StatoCalcolo s;
    EXPECT_EQ(s.ModoCalcolo, Modo::Ambienti);
    EXPECT_EQ(s.Distacco3d, 2);
    EXPECT_EQ(s.Spessore3d, 2);
    EXPECT_EQ(s.ClassiTenutaAria, (std::array<double, 5>{0, 8, 6, 4, 2}));
    EXPECT_EQ(FrequenzeBande[0], 50);
    EXPECT_EQ(FrequenzeBande[10], 500);
    EXPECT_EQ(FrequenzeBande[20], 5000);
    const char* etichette[] = {"D ", "F1", "F2", "F3", "F4", "f1", "f2", "f3", "f4", "d "};
    for (int e = 0; e < kElementi; ++e) {
        EXPECT_EQ(s.Elementi[e].Testi[2], etichette[e]);
        EXPECT_TRUE(s.Elementi[e].Testi[0].empty());
    }
    const char* percorsi[] = {"Dd",  "Df1", "Df2", "Df3", "Df4", "Fd1", "Ff1",
                              "Fd2", "Ff2", "Fd3", "Ff3", "Fd4", "Ff4"};
    for (int p = 0; p < kPercorsi; ++p) {
        EXPECT_EQ(s.GraficoPercorsi[p].Nome, percorsi[p]);
        EXPECT_EQ(s.GraficoPercorsi[p].Quota, 0);
    }
    EXPECT_EQ(s.TabellaPercorsi[12][7], 0);
    EXPECT_EQ(s.SpettriR[20][9], 0);
    EXPECT_EQ(s.NumeroAperture, 0);
}

TEST(StatoCalcolo, TwoIndexOrdersOfElementsAndSpectra) {
    // f1 is element 5 but spectrum column 6; d is element 9 but column 5.
    EXPECT_EQ(Elf1, 5);
    EXPECT_EQ(Colf1, 6);
    EXPECT_EQ(Eld, 9);
    EXPECT_EQ(Cold, 5);
    StatoCalcolo s;
    s.SpettriR[10][Colf1] = 45;               // (band, column)
    s.Elementi[Elf1].Valori[MassaBase] = 150; // (element, quantity)
    EXPECT_EQ(s.SpettriR[10][6], 45);
    EXPECT_EQ(s.Elementi[5].Valori[0], 150);
}
