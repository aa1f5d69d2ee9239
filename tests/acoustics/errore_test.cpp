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
    EXPECT_EQ(ComponiTesto({RigaMessaggio{231}, std::string("\r\n"), RigaMessaggio{245}}, riga),
              "<231>\r\n<245>");
    EXPECT_EQ(ComponiTesto({std::string("a"), std::string("b")}, riga), "ab");
}

// The message a user reads: the row or the joined parts, then each %n in
// place of the n-th value, once; a silent error says nothing.
TEST(Errore, MessageTakesItsValuesInPlace) {
    const auto riga = [](int n) -> std::string {
        switch (n) {
        case 500:
            return "manca R(f) di %1 a %2 Hz";
        case 501:
            return "apertura %1";
        case 502:
            return "100% a %1 Hz";
        default:
            return "<" + std::to_string(n) + ">";
        }
    };
    struct Caso {
        Errore errore;
        const char* atteso;
    };
    const Caso casi[] = {
        {Errore(500, Errore::Icona::Esclamazione, {}, {}, Errore::Causa::DatoNonValido, {"f3", "125"}),
         "manca R(f) di f3 a 125 Hz"},
        // A value holding a placeholder is not read again.
        {Errore(500, Errore::Icona::Esclamazione, {}, {}, Errore::Causa::DatoNonValido, {"%2", "800"}),
         "manca R(f) di %2 a 800 Hz"},
        // A placeholder without its value stays; a % that is no placeholder stays.
        {Errore(500, Errore::Icona::Esclamazione, {}, {}, Errore::Causa::DatoNonValido, {"D"}),
         "manca R(f) di D a %2 Hz"},
        {Errore(502, Errore::Icona::Critica, {}, {}, Errore::Causa::DatoNonValido, {"50"}), "100% a 50 Hz"},
        // No values: the row as it stands.
        {Errore(500, Errore::Icona::Critica), "manca R(f) di %1 a %2 Hz"},
        // Joined parts take the values too.
        {Errore(0, Errore::Icona::Critica, {}, {RigaMessaggio{501}, std::string(" / "), RigaMessaggio{231}},
                Errore::Causa::Messaggio, {"7"}),
         "apertura 7 / <231>"},
        // The details are not part of the message.
        {Errore(231, Errore::Icona::Critica, "Lx = 0"), "<231>"},
        {Errore(), ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TestoMessaggio(c.errore, riga), c.atteso) << c.atteso;
}
