// Room checks and view geometry. Expected values are worked out by hand from
// the view size (4500 x 3400 units, 500 and 400 kept free) and the rooms.
#include "dimensioni/core/module2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace dimensioni;

// The second extent is negative because y grows upwards in these views: a raised room has the
// larger y. Taking the free 500 and 400 off the magnitudes leaves the 4000 x 3000 box behind the
// expected scales and margins below.
const ScalaVista kVista{4500, -3400};

// Both views get the same extents, so any difference between plan and side view comes from the
// rooms alone. The default empty key highlights nothing.
EsitoAmbienti Calcola(const TestiAmbienti& t, std::string_view chiave = "") {
    return calculateRooms(t, kVista, kVista, chiave);
}

// The label tells which point failed, since calls made in a loop all report the same line.
void ExpectPunto(const Punto& p, double x, double y, const char* nome) {
    EXPECT_NEAR(p.x, x, 1e-9) << nome;
    EXPECT_NEAR(p.y, y, 1e-9) << nome;
}

// Corners are compared in the order given, not sorted first. A wall running from x 4300 back to
// 4200 would fail with its corners swapped, although it covers the same area.
void ExpectRettangolo(const Rettangolo& r, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(r.a.x, x1, 1e-9);
    EXPECT_NEAR(r.a.y, y1, 1e-9);
    EXPECT_NEAR(r.b.x, x2, 1e-9);
    EXPECT_NEAR(r.b.y, y2, 1e-9);
}

// Rooms left at their defaults are 5 m long, 4 m wide and 2.5 m high, with no offset. Across, 4000
// / 10 gives 400; upwards the plan would allow 3000 / 4 = 750 and the side view 3000 / 2.5 = 1200.
// The smallest wins and serves both views.
TEST(DisegnaAmbienti, DefaultRoomsFillBothViewsAtScale400) {
    const EsitoAmbienti e = Calcola(TestiAmbienti{});
    ASSERT_FALSE(e.errore);
    ASSERT_TRUE(e.pianta && e.laterale);
    const DisegnoVista& p = e.pianta.value();
    const DisegnoVista& l = e.laterale.value();
    // U = 4000, V = 3000; T = 10 m gives 400 units per metre across.
    EXPECT_DOUBLE_EQ(p.fit.s, 400);
    EXPECT_DOUBLE_EQ(p.fit.mx, 0);
    EXPECT_DOUBLE_EQ(p.fit.my, 700); // (3000 - 400 * 4) / 2
    EXPECT_DOUBLE_EQ(l.fit.s, 400);
    EXPECT_DOUBLE_EQ(l.fit.mx, 0);
    EXPECT_DOUBLE_EQ(l.fit.my, 1000); // (3000 - 400 * 2.5) / 2

    // Plan: every point of the outline and the insides.
    const double piano[17][2] = {{0, 0},       {0, 700},     {2100, 700},  {2200, 700}, {4300, 700},
                                 {4300, 2500}, {2200, 2500}, {2100, 2500}, {0, 2500},   {100, 800},
                                 {2100, 800},  {2100, 2400}, {100, 2400},  {2200, 800}, {4200, 800},
                                 {4200, 2400}, {2200, 2400}};
    // Points count from 1, so row 0 of the table is only a filler. Walls add to the scaled rooms:
    // 100 + 5 * 400 = 2100 reaches the common wall, 2200 leaves it, and 2200 + 2000 + 100 = 4300
    // is the far end. Points 1 to 8 are the outline, 9 to 12 the source room's inside, 13 to 16
    // the receiving room's.
    for (int k = 1; k <= 16; ++k)
        ExpectPunto(p.P[k], piano[k][0], piano[k][1], ("P" + std::to_string(k)).c_str());
    // Side view: from (0, 1000) to (4300, 2200).
    ExpectPunto(l.P[1], 0, 1000, "P1");
    // Upwards: 1000 + 100 of wall + 2.5 * 400 + 100 of wall = 2200.
    ExpectPunto(l.P[5], 4300, 2200, "P5");

    // One pair of positions fits both views because they share the scale and the same middle
    // height: (700 + 2500) / 2 and (1000 + 2200) / 2 are both 1600.
    for (const DisegnoVista* v : {&p, &l}) {
        ExpectPunto(v->iconaSorgente, 900, 1810, "source icon");
        ExpectPunto(v->iconaRicevitore, 2980, 1830, "receiving icon");
        EXPECT_TRUE(v->evidenziati.empty());
    }
    // c is the length of common wall the two rooms share, in metres and not in view units: along
    // the width in the plan, along the height in the side view.
    EXPECT_DOUBLE_EQ(p.c, 4);
    EXPECT_DOUBLE_EQ(l.c, 2.5);

    // Walls of the plan, each 100 units thick.
    ExpectRettangolo(p.pareti[0], 0, 700, 2100, 800);     // source, low side
    ExpectRettangolo(p.pareti[1], 2100, 700, 4300, 800);  // receiving, low side
    ExpectRettangolo(p.pareti[2], 4300, 700, 4200, 2500); // receiving, end wall
    ExpectRettangolo(p.pareti[3], 2100, 700, 2200, 2500); // common wall, source extent
    ExpectRettangolo(p.pareti[6], 2100, 2400, 0, 2500);   // source, high side
    ExpectRettangolo(p.pareti[7], 0, 2500, 100, 700);     // source, end wall
}

// Offset 1 moves the receiving room along the width and shows in the plan; offset 2 moves it along
// the height and shows in the side view. Here the rooms cover 0 to 4 m and 1 to 5 m, so they share
// 3 m.
TEST(DisegnaAmbienti, WidthOffsetRaisesTheReceivingRoom) {
    TestiAmbienti t;
    t.scostamenti[1] = "1";
    const EsitoAmbienti e = Calcola(t, "SCOSTAMENTO1");
    ASSERT_FALSE(e.errore);
    const DisegnoVista& p = e.pianta.value();
    // E = 1 + 4 = 5 m: s stays 400, my = (3000 - 2000) / 2.
    EXPECT_DOUBLE_EQ(p.fit.s, 400);
    EXPECT_DOUBLE_EQ(p.fit.my, 500);
    EXPECT_DOUBLE_EQ(p.P[3].y - p.P[2].y, 400); // receiving room 1 m higher
    EXPECT_DOUBLE_EQ(p.c, 3);
    ASSERT_EQ(p.evidenziati.size(), 1u);
    // The red piece spans the thickness of the common wall and the step between the rooms' low
    // sides, from y 500 up to 500 + 400.
    ExpectRettangolo(p.evidenziati[0], 2100, 500, 2200, 900);
    // The side view has no key of its own here.
    EXPECT_TRUE(e.laterale.value().evidenziati.empty());
}

// The offset must lie strictly between -W2 and W1. At 4 or -4 the two 4 m rooms meet only at a
// corner and share no wall, while 3.99 and -3.99 both leave 0.01 m. In the row with W2 = 3 and
// offset 1 the far ends coincide at 4 m.
TEST(DisegnaAmbienti, WidthOffsetBoundaries) {
    struct Caso {
        const char* W1;
        const char* W2;
        const char* O;
        bool valido;
        double c;
    };
    const Caso casi[] = {
        {"4", "4", "4", false, 0},           {"4", "4", "3,99", true, 4 - 3.99}, {"4", "4", "-4", false, 0},
        {"4", "4", "-3.99", true, 4 - 3.99}, {"4", "3", "1", true, 3},           {"4", "4", "5", false, 0},
        {"4", "4", "-7", false, 0},
    };
    for (const Caso& caso : casi) {
        TestiAmbienti t;
        t.larghezze[1] = caso.W1;
        t.larghezze[2] = caso.W2;
        t.scostamenti[1] = caso.O;
        const EsitoAmbienti e = Calcola(t);
        EXPECT_EQ(!e.errore, caso.valido) << caso.O;
        if (caso.valido) {
            // The shared length may be reached through a different order of subtractions than 4 -
            // 3.99, so the last bits can differ. The c of a refused row is never compared.
            EXPECT_NEAR(e.pianta.value().c, caso.c, 1e-12) << caso.O;
        } else {
            // Nothing is drawn, in either view.
            EXPECT_FALSE(e.pianta) << caso.O;
            EXPECT_FALSE(e.laterale) << caso.O;
            EXPECT_EQ(e.errore.value().casella, Casella::Scostamento);
            EXPECT_EQ(e.errore.value().indice, 1);
        }
    }
}

// The message names the open range of the offset: from minus the receiving
// room's size to the source room's.
TEST(DisegnaAmbienti, OffsetMessageNamesTheRange) {
    // Only the source width changes, so the limits -4 and 5 show which room supplies which end. In
    // the second case the offset 0.5 equals the source height, which is already outside the open
    // range.
    TestiAmbienti t;
    t.larghezze[1] = "5";
    t.scostamenti[1] = "6";
    EXPECT_EQ(Calcola(t).errore.value().messaggio,
              (Messaggio{riga::kScostamentoLarghezzaNonValido, {-4, 5}}));
    TestiAmbienti u;
    u.altezze[1] = "0,5";
    u.scostamenti[2] = "0.5";
    EXPECT_EQ(Calcola(u).errore.value().messaggio,
              (Messaggio{riga::kScostamentoAltezzaNonValido, {-2.5, 0.5}}));
}

// A height offset out of range leaves the plan drawn, while a width offset out of range leaves
// neither view. The scale has already taken in the refused offset: the plan alone would keep 400,
// but the side extent from -10 to 2.5 m brings it down to 240.
TEST(DisegnaAmbienti, RefusedHeightOffsetStillRedrawsThePlanAtTheCommonScale) {
    TestiAmbienti t;
    t.scostamenti[2] = "-10";
    const EsitoAmbienti e = Calcola(t);
    ASSERT_TRUE(e.errore);
    EXPECT_EQ(e.errore.value().casella, Casella::Scostamento);
    EXPECT_EQ(e.errore.value().indice, 2);
    ASSERT_TRUE(e.pianta);
    EXPECT_FALSE(e.laterale);
    // Side extent 2.5 + 10 = 12.5 m: s = 3000 / 12.5 = 240, which the plan takes:
    // mx = (4000 - 240 * 10) / 2, my = (3000 - 240 * 4) / 2.
    EXPECT_DOUBLE_EQ(e.pianta.value().fit.s, 240);
    EXPECT_DOUBLE_EQ(e.pianta.value().fit.mx, 800);
    EXPECT_DOUBLE_EQ(e.pianta.value().fit.my, 1020);
    EXPECT_DOUBLE_EQ(e.pianta.value().c, 4);
}

TEST(DisegnaAmbienti, DimensionChecksInOrderWithTheirBoxes) {
    struct Caso {
        Casella casella;
        int indice;
        int messaggio;
    };
    const Caso casi[] = {
        {Casella::Lunghezza, 1, riga::kLunghezzaSorgenteNonValida},
        {Casella::Lunghezza, 2, riga::kLunghezzaRicevitoreNonValida},
        {Casella::Larghezza, 1, riga::kLarghezzaSorgenteNonValida},
        {Casella::Larghezza, 2, riga::kLarghezzaRicevitoreNonValida},
        {Casella::Altezza, 1, riga::kAltezzaSorgenteNonValida},
        {Casella::Altezza, 2, riga::kAltezzaRicevitoreNonValida},
    };
    // Returns a reference into t, so assigning to the result changes that box. Any kind other than
    // length or width ends in the heights, so an offset must not be asked for here.
    const auto testo = [](TestiAmbienti& t, Casella c, int i) -> std::string& {
        return c == Casella::Lunghezza   ? t.lunghezze[i]
               : c == Casella::Larghezza ? t.larghezze[i]
                                         : t.altezze[i];
    };
    for (const Caso& caso : casi) {
        // The boundary: below a building's smallest size fails, and so does a text
        // that is no number as a whole; the smallest size passes.
        for (const char* cattivo :
             {"0", "-1", "", "abc", "0,0", "-0", "1e400", "0,09", "1e9", "1001", "2,5,3", "2,5 m", "4,0,1"}) {
            TestiAmbienti t;
            testo(t, caso.casella, caso.indice) = cattivo;
            const EsitoAmbienti e = Calcola(t);
            ASSERT_TRUE(e.errore) << caso.messaggio << " / " << cattivo;
            EXPECT_EQ(e.errore.value().messaggio, (Messaggio{caso.messaggio, {}}));
            EXPECT_EQ(e.errore.value().casella, caso.casella);
            EXPECT_EQ(e.errore.value().indice, caso.indice);
            EXPECT_FALSE(e.pianta);
            EXPECT_FALSE(e.laterale);
        }
        TestiAmbienti t;
        // Both ends of the accepted range, 0.1 and 1000 m, are included; 0,09 and 1001 in the list
        // above fall just outside.
        testo(t, caso.casella, caso.indice) = "0,1";
        EXPECT_FALSE(Calcola(t).errore) << caso.messaggio;
        testo(t, caso.casella, caso.indice) = "1000";
        EXPECT_FALSE(Calcola(t).errore) << caso.messaggio;
    }
    // Only the first failure is told.
    TestiAmbienti t;
    // All lengths are checked before any width. A check going room by room would name the source
    // width first.
    t.lunghezze[2] = "0";
    t.larghezze[1] = "0";
    EXPECT_EQ(Calcola(t).errore.value().messaggio, (Messaggio{riga::kLunghezzaRicevitoreNonValida, {}}));
}

TEST(DisegnaAmbienti, TextsAreReadWholeEitherSeparator) {
    TestiAmbienti t;
    t.altezze[1] = "2.5"; // point or comma
    t.altezze[2] = "2,5";
    t.larghezze[1] = " 4 "; // blanks around
    const EsitoAmbienti e = Calcola(t);
    ASSERT_FALSE(e.errore);
    EXPECT_DOUBLE_EQ(e.pianta.value().c, 4);
    EXPECT_DOUBLE_EQ(e.laterale.value().c, 2.5);
    // An offset that is no number as a whole is refused, never read as 0 or as its start.
    for (const char* cattivo : {"abc", "", "0,5,1", "1 m"}) {
        TestiAmbienti u;
        u.scostamenti[1] = cattivo;
        const EsitoAmbienti r = Calcola(u);
        ASSERT_TRUE(r.errore) << cattivo;
        EXPECT_EQ(r.errore.value().casella, Casella::Scostamento) << cattivo;
        EXPECT_EQ(r.errore.value().indice, 1) << cattivo;
    }
}

// A length shows in both views, a width only in the plan and a height only in the side view, each
// as two walls; an offset marks one piece in its own view. Keys match by exact case, so
// "lunghezza1" marks nothing.
TEST(DisegnaAmbienti, HighlightOfEachKeyInEachView) {
    const EsitoAmbienti base = Calcola(TestiAmbienti{});
    const auto& P = base.pianta.value().P;
    const auto& Q = base.laterale.value().P;
    struct Caso {
        const char* chiave;
        std::size_t pianta, laterale;
    };
    const Caso casi[] = {{"LUNGHEZZA1", 2, 2},   {"LUNGHEZZA2", 2, 2},
                         {"LARGHEZZA1", 2, 0},   {"LARGHEZZA2", 2, 0},
                         {"ALTEZZA1", 0, 2},     {"ALTEZZA2", 0, 2},
                         {"SCOSTAMENTO1", 1, 0}, {"SCOSTAMENTO2", 0, 1},
                         {"lunghezza1", 0, 0},   {"", 0, 0}};
    for (const Caso& caso : casi) {
        const EsitoAmbienti e = Calcola(TestiAmbienti{}, caso.chiave);
        EXPECT_EQ(e.pianta.value().evidenziati.size(), caso.pianta) << caso.chiave;
        EXPECT_EQ(e.laterale.value().evidenziati.size(), caso.laterale) << caso.chiave;
    }
    // The red walls by their corners.
    const auto rossi = [](std::string_view chiave, bool pianta) {
        const EsitoAmbienti e = Calcola(TestiAmbienti{}, chiave);
        return pianta ? e.pianta->evidenziati : e.laterale->evidenziati;
    };
    auto r = rossi("LUNGHEZZA1", true);
    // With the default numbers this is (100, 700) to (2100, 800): the low wall over the inside
    // length only, without the corners.
    ExpectRettangolo(r[0], P[9].x, P[1].y, P[11].x, P[9].y);
    ExpectRettangolo(r[1], P[9].x, P[11].y, P[11].x, P[8].y);
    r = rossi("LARGHEZZA2", true);
    ExpectRettangolo(r[0], P[11].x, P[13].y, P[13].x, P[15].y);
    ExpectRettangolo(r[1], P[15].x, P[13].y, P[5].x, P[15].y);
    r = rossi("ALTEZZA1", false);
    ExpectRettangolo(r[0], Q[1].x, Q[9].y, Q[9].x, Q[11].y);
    // With offset 0 the offset's red wall has no height: a line across the common wall.
    r = rossi("SCOSTAMENTO1", true);
    ExpectRettangolo(r[0], 2100, 700, 2200, 700);
}

// The receiving room runs from 1 to 1 + 3 = 4 m, exactly where the source room ends, so points 5
// to 8 must share one y with no step at the common wall.
TEST(DisegnaAmbienti, EqualFarEndsKeepTheOutlineStraight) {
    TestiAmbienti t;
    t.larghezze[2] = "3";
    t.scostamenti[1] = "1";
    const DisegnoVista p = Calcola(t).pianta.value();
    EXPECT_DOUBLE_EQ(p.P[6].x, 2200);
    EXPECT_DOUBLE_EQ(p.P[7].x, 2100);
    for (int k : {6, 7, 8})
        EXPECT_DOUBLE_EQ(p.P[k].y, p.P[5].y) << k;
    EXPECT_DOUBLE_EQ(p.c, 3);
}

// 40 m across 4000 units gives 100 units per metre. The wall is still 100 units, here as much as a
// metre of room, because its thickness does not follow the scale.
TEST(DisegnaAmbienti, VeryLongRoomsKeepWallsOneHundredUnitsThick) {
    TestiAmbienti t;
    t.lunghezze[1] = "20";
    t.lunghezze[2] = "20";
    const EsitoAmbienti e = Calcola(t);
    EXPECT_DOUBLE_EQ(e.pianta.value().fit.s, 100);
    EXPECT_DOUBLE_EQ(e.laterale.value().fit.s, 100);
    EXPECT_DOUBLE_EQ(e.pianta.value().P[9].y - e.pianta.value().P[1].y, 100);
}

TEST(DisegnaAmbienti, CommonWallOfEveryCaseMatchesTheOverlap) {
    // The overlap of [0, B1] and [O, O + B2] along the wall, worked out
    // independently of the case table.
    const double valori[] = {1, 2, 3, 4};
    for (double B1 : valori)
        for (double B2 : valori)
            for (double O = -3.5; O <= 3.5; O += 0.5) {
                // Geometria is called directly, without the range check of calculateRooms, so
                // offsets that leave no shared wall are skipped here. Steps of 0.5 are exact in
                // binary, so the loop does reach 3.5.
                if (!(-B2 < O && O < B1))
                    continue;
                const MisureVista m{5, 5, B1, B2, O};
                const DisegnoVista d = Geometria(m, fitToBox(m, 4000, 3000), Vista::Pianta, "");
                // For B1 = 2, B2 = 3 and O = -1.5 the rooms share min(2, 1.5) - max(0, -1.5) = 1.5
                // m.
                EXPECT_DOUBLE_EQ(d.c, std::min(B1, O + B2) - std::max(0.0, O)) << B1 << ' ' << B2 << ' ' << O;
            }
}

TEST(DisegnaAmbienti, OffsetBeyondRangeIsRefusedBeforeAnyDrawing) {
    for (int indice : {1, 2}) {
        TestiAmbienti t;
        // Too large for a double, so it is refused before either view exists, even as the height
        // offset, where a readable -10 still lets the plan be drawn.
        t.scostamenti[indice] = "-1e999";
        const EsitoAmbienti e = Calcola(t);
        ASSERT_TRUE(e.errore);
        EXPECT_EQ(e.errore.value().indice, indice);
        EXPECT_FALSE(e.pianta);
        EXPECT_FALSE(e.laterale);
    }
}

// These are the strings the highlighting compares with, so both must change together. The digit is
// the room for a dimension, but the direction for an offset: 1 for width, 2 for height.
TEST(DisegnaAmbienti, KeysOfTheBoxes) {
    EXPECT_EQ(ChiaveCasella(Casella::Lunghezza, 1), "LUNGHEZZA1");
    EXPECT_EQ(ChiaveCasella(Casella::Larghezza, 2), "LARGHEZZA2");
    EXPECT_EQ(ChiaveCasella(Casella::Altezza, 1), "ALTEZZA1");
    EXPECT_EQ(ChiaveCasella(Casella::Scostamento, 2), "SCOSTAMENTO2");
}

} // namespace
