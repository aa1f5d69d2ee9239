// The common wall: scale and the checks of a new opening.
#include "dimensioni/core/parete.h"

#include <gtest/gtest.h>

namespace {

using namespace dimensioni;

// The second extent is negative, yet the scales expected below are positive, so its sign must not
// reach the result. The usable drawing is 5400 units across and 3400 up.
const ScalaVista kParete{6000, -4000};

// Fills in the three wall fields by hand and leaves the rest at its defaults. ScalaParete has to
// agree with the two sizes, because openingRectangle gets no scale of its own: it is handed the
// state and a slot number.
StatoProgramma ParetePredefinita() {
    StatoProgramma s;
    s.LarghezzaDivisorio = 4;
    s.AltezzaDivisorio = 2.5;
    s.ScalaParete = wallScale(4, 2.5, kParete);
    return s;
}

TEST(Parete, DefaultWallIsDrawnAt1350UnitsPerMetre) {
    // 5400 / 4 = 1350 across; 3400 / 2.5 = 1360 would be higher, so the width decides.
    EXPECT_DOUBLE_EQ(wallScale(4, 2.5, kParete), 1350);
    // 4 * 1350 = 5400 reaches the full width, while 2.5 * 1350 = 3375 stays under the 3400
    // available.
    const Rettangolo r = wallRectangle(1350, 4, 2.5);
    EXPECT_EQ(r, (Rettangolo{{0, 0}, {5400, 3375}}));
}

// The lower of the two ratios wins each time. A wall 1 m wide could be drawn at 5400 across but
// gets 1000 from its height; one 0.5 m high could take 3400 / 0.5 = 6800 but gets 540 from its
// width.
TEST(Parete, TallWallFillsTheHeight) {
    EXPECT_DOUBLE_EQ(wallScale(1, 3.4, kParete), 1000);   // 3400 / 3.4
    EXPECT_DOUBLE_EQ(wallScale(5.4, 3.4, kParete), 1000); // both reach their edge at once
    EXPECT_DOUBLE_EQ(wallScale(10, 0.5, kParete), 540);   // 5400 / 10
}

TEST(Parete, OpeningChecksInOrder) {
    struct Caso {
        TestiApertura testi;
        int messaggio; // 0: accepted
        // The box the refusal must point at. Accepted rows fill it with Larghezza, which the loop
        // doesn't compare.
        CasellaApertura casella;
    };
    // Zero marks an accepted row, so a message number used here must not be 0, or its row would be
    // tested as an acceptance.
    constexpr int kLarghezzaParete = riga::kOltreLarghezzaParete;
    constexpr int kAltezzaParete = riga::kOltreAltezzaParete;
    constexpr int kLarghezza = riga::kLarghezzaNonValida;
    constexpr int kAltezza = riga::kAltezzaNonValida;
    constexpr int kX = riga::kXNonValida;
    constexpr int kY = riga::kYNonValida;
    using C = CasellaApertura;
    // Texts use comma and point alike. The sums decide at the edges: 3.01 + 1 = 4.01 is past the 4
    // m wall, 1.51 + 1 = 2.51 past its 2.5 m height. In the last row width and X are both
    // unreadable, and the width must be the one reported.
    const Caso casi[] = {
        {{"0.5", "1", "0", "0"}, 0, C::Larghezza},                 // the dialog's own values
        {{"1", "1", "3", "0"}, 0, C::Larghezza},                   // ends at the right end of the wall
        {{"1", "1", "3,01", "0"}, kLarghezzaParete, C::Larghezza}, // just past it
        {{"1", "1", "1", "1,5"}, 0, C::Larghezza},                 // ends at the top
        {{"1", "1", "1", "1,51"}, kAltezzaParete, C::Altezza},
        {{"1", "2,6", "1", "0"}, kAltezzaParete, C::Altezza},
        {{"0", "1", "0", "0"}, kLarghezza, C::Larghezza},
        {{"-1", "1", "5", "0"}, kLarghezza, C::Larghezza}, // 5 - 1 = 4 passes the width check
        {{"abc", "1", "0", "0"}, kLarghezza, C::Larghezza},
        {{"1", "0", "0", "0"}, kAltezza, C::Altezza},
        {{"1", "-0,5", "0", "0"}, kAltezza, C::Altezza},
        {{"1", "1", "0,0", "0"}, 0, C::Larghezza}, // zero in any form
        {{"1", "1", " 0", "0"}, 0, C::Larghezza},
        {{"1", "1", "", "0"}, kX, C::X},
        {{"1", "1", "-0,1", "0"}, kX, C::X},
        {{"1", "1", "x", "0"}, kX, C::X},
        {{"1", "1", "0", "abc"}, kY, C::Y},
        {{"1", "1", "0", "0.0"}, 0, C::Larghezza},
        {{"1", "1", "0", "-1"}, kY, C::Y},
        {{"1", "1", "0", "1abc"}, kY, C::Y},                  // never read as 1
        {{"0,5,1", "1", "0", "0"}, kLarghezza, C::Larghezza}, // never read as 0.5
        {{"1", "1,5 m", "0", "0"}, kAltezza, C::Altezza},
        {{"1", "1", "1e400", "0"}, kX, C::X}, // beyond any number
        {{"1", "1", "-1e400", "0"}, kX, C::X},
        {{"1e400", "1", "-1e400", "0"}, kLarghezza, C::Larghezza},
    };
    for (const Caso& caso : casi) {
        // A fresh state for each row, so that an accepted opening can't influence the rows after
        // it.
        StatoProgramma s = ParetePredefinita();
        // Sets the count without storing three openings: the next slot is then 4, still zero, and
        // a stray write into it would show.
        s.NumeroAperture = 3;
        const auto esito = addOpening(s, caso.testi);
        const std::string nome =
            caso.testi.larghezza + " " + caso.testi.altezza + " " + caso.testi.x + " " + caso.testi.y;
        if (!caso.messaggio) {
            // Fatal, because the next line reads the value, which exists on success alone.
            ASSERT_TRUE(esito) << nome;
            EXPECT_EQ(*esito, 4) << nome;
            EXPECT_EQ(s.NumeroAperture, 4) << nome;
            continue;
        }
        // Fatal for the opposite reason: error() may be read only on a refusal.
        ASSERT_FALSE(esito) << nome;
        EXPECT_EQ(esito.error().messaggio, (Messaggio{caso.messaggio, {}})) << nome;
        EXPECT_EQ(esito.error().casella, caso.casella) << nome;
        // A refused opening leaves the list and the next slot as they were.
        EXPECT_EQ(s.NumeroAperture, 3) << nome;
        EXPECT_EQ(s.LarghezzaApertura[4], 0) << nome;
        EXPECT_EQ(s.DistanzaXApertura[4], 0) << nome;
    }
}

TEST(Parete, AcceptedOpeningIsStoredInTheNextSlot) {
    StatoProgramma s = ParetePredefinita();
    // One call mixes comma and point, and both must be read as decimals.
    ASSERT_TRUE(addOpening(s, {"0,8", "2,1", "0.3", "0"}));
    ASSERT_TRUE(addOpening(s, {"1.2", "1", "2", "1"}));
    EXPECT_EQ(s.NumeroAperture, 2);
    EXPECT_DOUBLE_EQ(s.LarghezzaApertura[1], 0.8);
    EXPECT_DOUBLE_EQ(s.AltezzaApertura[1], 2.1);
    EXPECT_DOUBLE_EQ(s.DistanzaXApertura[1], 0.3);
    EXPECT_DOUBLE_EQ(s.DistanzaYApertura[2], 1);
    // 1350 units per metre: (0.3, 0) to (1.1, 2.1) m.
    const Rettangolo r = openingRectangle(s, 1);
    // 0.3 * 1350 = 405 and (0.3 + 0.8) * 1350 = 1485; the top is 2.1 * 1350 = 2835.
    EXPECT_DOUBLE_EQ(r.a.x, 405);
    EXPECT_DOUBLE_EQ(r.a.y, 0);
    EXPECT_DOUBLE_EQ(r.b.x, 1485);
    EXPECT_DOUBLE_EQ(r.b.y, 2835);
}

TEST(Parete, FiftyFirstOpeningIsRefusedBeforeAnythingIsStored) {
    StatoProgramma s = ParetePredefinita();
    // The same 5 cm square is accepted each time, so openings may overlap. The returned slot
    // counts from 1, not 0.
    for (int n = 1; n <= kMaxAperture; ++n) {
        const auto esito = addOpening(s, {"0,05", "0,05", "0", "0"});
        ASSERT_TRUE(esito) << n;
        EXPECT_EQ(*esito, n);
    }
    // Copy taken with the list full. The refused opening has width 1 and X 1 against 0.05 and 0 in
    // the slots, so an overwritten slot would differ from it.
    const StatoProgramma prima = s;
    const auto esito = addOpening(s, {"1", "1", "1", "1"});
    ASSERT_FALSE(esito);
    // No box is named, since no other text typed would make room. The limit travels as the
    // message's parameter.
    EXPECT_FALSE(esito.error().casella);
    EXPECT_EQ(esito.error().messaggio, (Messaggio{riga::kApertureEsaurite, {50}}));
    EXPECT_EQ(s.NumeroAperture, kMaxAperture);
    EXPECT_EQ(s.LarghezzaApertura, prima.LarghezzaApertura);
    EXPECT_EQ(s.DistanzaXApertura, prima.DistanzaXApertura);
    // Slot 0 is never a home for an opening either.
    EXPECT_EQ(s.LarghezzaApertura[0], 0);
}

TEST(Parete, RemovingEmptiesTheList) {
    StatoProgramma s = ParetePredefinita();
    ASSERT_TRUE(addOpening(s, {"1", "1", "0", "0"}));
    removeOpenings(s);
    EXPECT_EQ(s.NumeroAperture, 0);
    // The slot itself is zeroed as well as the count. Below, value_or(0) turns a refusal into 0,
    // which can't be mistaken for slot 1.
    EXPECT_EQ(s.LarghezzaApertura[1], 0);
    EXPECT_EQ(s.AltezzaApertura[1], 0);
    // The list takes openings again from slot 1.
    EXPECT_EQ(addOpening(s, {"1", "1", "0", "0"}).value_or(0), 1);
}

} // namespace
