/*
 * Fixes the start values of StatoCalcolo, the order of its ten elements and the texts that stand
 * for modes and choices. One index serves all elements: D is 0, F1 to F4 are 1 to 4, f1 to f4 are
 * 5 to 8 and d is 9. The named accessors refer into that same array, so what is written through
 * them is read back by index.
 */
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
    // D and d carry a trailing blank that makes them as long as the other labels, and the
    // comparison includes it.
    const char* etichette[] = {"D ", "F1", "F2", "F3", "F4", "f1", "f2", "f3", "f4", "d "};
    for (int e = 0; e < kElementi; ++e) {
        EXPECT_EQ(s.Elementi[e].Etichetta, etichette[e]);
        EXPECT_TRUE(s.Elementi[e].NomeBase.empty());
    }
    // After Dd and the four Df paths, Fd and Ff alternate: Fd of flank i is at 5 + 2(i - 1), so
    // Fd3 is 9 and Ff3 is 10.
    const char* percorsi[] = {"Dd",  "Df1", "Df2", "Df3", "Df4", "Fd1", "Ff1",
                              "Fd2", "Ff2", "Fd3", "Ff3", "Fd4", "Ff4"};
    for (int p = 0; p < kPercorsi; ++p) {
        EXPECT_EQ(s.GraficoPercorsi[p].Nome, percorsi[p]);
        EXPECT_EQ(s.GraficoPercorsi[p].Quota, 0);
    }
    EXPECT_EQ(s.TabellaPercorsi[12][7], 0);
    EXPECT_EQ(s.Elementi[8].SpettroR[20], 0);
    EXPECT_EQ(s.NumeroAperture, 0);
}

TEST(StatoCalcolo, OneIndexOrderOfElementsAndTheirNames) {
    EXPECT_EQ(Elf1, 5);
    EXPECT_EQ(Eld, 9);
    StatoCalcolo s;
    s.LateraleRicevente(1).SpettroR[10] = 45;
    s.LateraleRicevente(1).Valori.MassaBase = 150;
    EXPECT_EQ(s.Elementi[5].SpettroR[10], 45);
    EXPECT_EQ(s.Elementi[5].Valori.MassaBase, 150);
    s.DivisorioRicevente().SpettroDeltaR[3] = 2;
    s.LateraleEmittente(4).Valori.RwBase = 50;
    s.Divisorio().BaseScelta = true;
    EXPECT_EQ(s.Elementi[9].SpettroDeltaR[3], 2);
    EXPECT_EQ(s.Elementi[4].Valori.RwBase, 50);
    EXPECT_TRUE(s.Elementi[0].BaseScelta);
    // The receiving side of path position j: d for 0, fj for 1..4.
    EXPECT_EQ(ElementoRicevente(0), 9);
    EXPECT_EQ(ElementoRicevente(1), 5);
    EXPECT_EQ(ElementoRicevente(4), 8);
    // The labels the reports print, in the same order.
    EXPECT_EQ(s.Elementi[0].Etichetta, "D ");
    EXPECT_EQ(s.Elementi[5].Etichetta, "f1");
    EXPECT_EQ(s.Elementi[9].Etichetta, "d ");
}

TEST(StatoCalcolo, ModeAndChoiceTextsOfTheFiles) {
    for (const auto& [modo, testo] : {std::pair{Modo::Ambienti, "amb"}, std::pair{Modo::Calpestio, "cal"},
                                      std::pair{Modo::Facciata, "fac"}}) {
        EXPECT_STREQ(TestoModo(modo), testo);
        EXPECT_EQ(ModoDaTesto(testo), modo);
    }
    // A mode text must match whole and in case; anything else gives no value.
    for (const char* altro : {"amb0", "AMB", "", "calpestio"})
        EXPECT_FALSE(ModoDaTesto(altro).has_value()) << altro;
    EXPECT_STREQ(TestoSelezione(Selezione::MatBase), "Mat base");
    EXPECT_STREQ(TestoSelezione(Selezione::StratiAdd), "Strati add");
    EXPECT_EQ(SelezioneDaTesto("Strati add"), Selezione::StratiAdd);
    // Unlike a mode, an unknown choice text has a fallback value, Nessuna.
    EXPECT_EQ(SelezioneDaTesto("mat base"), Selezione::Nessuna);
}
