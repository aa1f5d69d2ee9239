// The calculation error shared by the models and the engine: when it is
// silent, how its parts join into one text.
#include "acoustics/errore.h"

#include <gtest/gtest.h>

using namespace acoustics;

TEST(Errore, SilentOnlyWithoutRowAndText) {
    EXPECT_TRUE(Errore().silenzioso());
    EXPECT_FALSE(Errore(230, Errore::Icona::Critica).silenzioso());
    Errore soloTesto;
    soloTesto.testo = {std::string("x")};
    EXPECT_FALSE(soloTesto.silenzioso());
    // Details alone say nothing to the user: still silent.
    Errore soloDettaglio;
    soloDettaglio.dettaglio = "Lx = 0";
    EXPECT_TRUE(soloDettaglio.silenzioso());
}

TEST(Errore, CarriesRowIconDetailsAndCause) {
    const Errore e(257, Errore::Icona::Esclamazione, "missing band value at 500 Hz", {RigaMessaggio{257}},
                   Errore::Causa::DatoNonValido);
    EXPECT_EQ(e.messaggio, 257);
    EXPECT_EQ(e.icona, Errore::Icona::Esclamazione);
    EXPECT_EQ(e.dettaglio, "missing band value at 500 Hz");
    EXPECT_EQ(e.testo, (std::vector<ParteTesto>{RigaMessaggio{257}}));
    EXPECT_EQ(e.causa, Errore::Causa::DatoNonValido);
}

TEST(Errore, PartsJoinInOrder) {
    const auto riga = [](int n) { return "<" + std::to_string(n) + ">"; };
    EXPECT_EQ(ComponiTesto({}, riga), "");
    EXPECT_EQ(ComponiTesto({RigaMessaggio{231}, std::string("\r\n"), RigaMessaggio{245}}, riga), "<231>\r\n<245>");
    EXPECT_EQ(ComponiTesto({std::string("a"), std::string("b")}, riga), "ab");
}
