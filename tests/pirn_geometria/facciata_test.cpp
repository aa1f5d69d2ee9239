// Facade drawing, facade sizes and the opening checks.

#include "pirn/geometria/facciata.h"

#include <gtest/gtest.h>

namespace {

using namespace pirn::geometria;
using pirn::engine::StatoCalcolo;

// Scales and sums of decimal sizes carry binary rounding, so they are compared within this margin
// instead of exactly.
constexpr double kTol = 1e-9;

TEST(ScalaFacciata, LargestSizeThatFits) {
    // Extent 4600 x 3300: room 4000 x 2700.
    struct Caso {
        double larghezza, altezza, scala;
    };
    // The scale is the smaller of 4000 / width and 2700 / height: 5 x 2 gives min(800, 1350) =
    // 800, and 4 x 5 gives min(1000, 540) = 540. A side of zero sets no limit, so 0 x 3 gives 900,
    // and two zero sides give 0 instead of a division by zero.
    const Caso casi[] = {{5, 2, 800}, {4, 5, 540}, {8, 2.7, 500}, {0, 3, 900}, {4, 0, 1000}, {0, 0, 0}};
    for (const Caso& c : casi) {
        StatoCalcolo s;
        s.LarghezzaDivisorio = c.larghezza;
        s.AltezzaDivisorio = c.altezza;
        // The call also writes its results into s, which is why the state's own scale is checked
        // beside the returned one.
        const DisegnoFacciata d = AggiornaFacciata(s, 0, {4600, 3300});
        EXPECT_NEAR(d.scala, c.scala, kTol) << c.larghezza << " x " << c.altezza;
        EXPECT_NEAR(s.ScalaFacciata, c.scala, kTol);
    }
}

TEST(ScalaFacciata, ExtentsColoursAreaAndJunctions) {
    StatoCalcolo s;
    s.LarghezzaDivisorio = 5;
    s.AltezzaDivisorio = 2;
    DisegnoFacciata d = AggiornaFacciata(s, 0, {4600, 3300});
    // Without openings the maxima must be 0, since a facade may then shrink freely. The wall is 5
    // x 800 by 2 x 800.
    EXPECT_TRUE(d.aperture.empty());
    EXPECT_EQ(s.MassimoXAperture, 0);
    EXPECT_EQ(s.MassimoYAperture, 0);
    EXPECT_EQ(d.parete.r, (Rettangolo{{0, 0}, {4000, 1600}}));

    s.NumeroAperture = 2;
    // The values are width, height, x and y, in metres. Openings are numbered from 1 in the state
    // but sit from index 0 in the drawing.
    ScriviApertura(s, 1, {1, 1.5, 0.5, 0.2});
    ScriviApertura(s, 2, {2, 0.5, 2.2, 1});
    d = AggiornaFacciata(s, 2, {4600, 3300});
    // Each maximum is the farthest edge over all openings, and the two may come from different
    // ones: x from the second, 2 + 2.2 = 4.2, and y from the first, 1.5 + 0.2 = 1.7.
    EXPECT_NEAR(s.MassimoXAperture, 4.2, kTol);
    EXPECT_NEAR(s.MassimoYAperture, 1.7, kTol);
    ASSERT_EQ(d.aperture.size(), 2u);
    // The second argument of the update names the chosen opening, here 2, which turns green while
    // the other stays yellow.
    EXPECT_EQ(d.aperture[0].colore, kGialloChiaro);
    EXPECT_EQ(d.aperture[1].colore, kVerdeChiaro);
    // At 800 units a metre the left edge is 0.5 x 800 = 400 and the top 1.7 x 800 = 1360.
    EXPECT_EQ(d.aperture[0].r, (Rettangolo{{400, 160}, {1200, 1360}}));
    EXPECT_NEAR(s.AreaDivisorio, 10, kTol);
    // The first two junctions run along the height and the last two along the width.
    EXPECT_EQ(s.LunghezzeGiunti, (std::array<double, 4>{2, 2, 5, 5}));
}

TEST(FacciataPrincipale, FitsItsOwnPicture) {
    // The main window's picture, 3825 x 3400 twips: the dialog's scale (1008
    // for the default 4 m x 2.7 m) would run past its right edge.
    StatoCalcolo s;
    s.LarghezzaDivisorio = 4;
    s.AltezzaDivisorio = 2.7;
    const ScalaVista principale = ScalaDaTwips(3825, 3400);
    const ScalaVista dialogo = ScalaDaTwips(4695, 3400);
    const double scalaDialogo = AggiornaFacciata(s, 0, dialogo).scala;
    // Shows that the main picture needs a scale of its own: 4 x 1008 + 200 = 4232 units do not fit
    // its width.
    EXPECT_GT(kScalaLeft + scalaDialogo * 4 + 200, kScalaLeft + principale.larghezza);

    // An ordinary, a very wide and a very tall facade, so that either side gets to limit the
    // scale.
    for (const auto& [l, h] : {std::pair{4.0, 2.7}, std::pair{20.0, 1.0}, std::pair{1.0, 15.0}}) {
        s.LarghezzaDivisorio = l;
        s.AltezzaDivisorio = h;
        const FacciataPrincipale f = DisegnaFacciataPrincipale(s, principale, 0, 0);
        // Wall and strips inside the picture: x from -100, y from 3300 down.
        const double destra = kScalaLeft + principale.larghezza, basso = kScalaTop - principale.altezza;
        for (const auto& st : f.strisce)
            for (const Punto& p : {st.r.a, st.r.b}) {
                EXPECT_GE(p.x, kScalaLeft);
                EXPECT_LE(p.x, destra);
                EXPECT_GE(p.y, basso);
                EXPECT_LE(p.y, kScalaTop);
            }
        // The wall must really be drawn at the reported scale; clipping it to the picture would
        // fail here.
        EXPECT_NEAR(f.parete.r.b.x - f.parete.r.a.x, f.scala * l, 1e-6);
    }
}

TEST(FacciataPrincipale, ColoursOfTheChosenElement) {
    StatoCalcolo s;
    s.LarghezzaDivisorio = 4;
    s.AltezzaDivisorio = 2.7;
    s.NumeroAperture = 1;
    ScriviApertura(s, 1, {1, 1, 0.5, 0.5});
    const ScalaVista v = ScalaDaTwips(3825, 3400);
    // Collects the colours as wall first, then the four strips, so that one comparison also proves
    // that nothing else lit up.
    auto colori = [&](int c, int r) {
        const FacciataPrincipale f = DisegnaFacciataPrincipale(s, v, c, r);
        std::array<std::uint32_t, 5> out{f.parete.colore};
        for (int k = 0; k < 4; ++k)
            out[k + 1] = f.strisce[k].colore;
        return out;
    };
    const auto G = kGrigio;
    // Rows 2 to 5 belong to strips 0 to 3, so row 4 lights the third strip. A layer cell lights
    // the strip alone and a junction cell the strip with the wall. Row 1 of the junction column
    // and column 4 light nothing.
    EXPECT_EQ(colori(1, 1), (std::array<std::uint32_t, 5>{kRosso, G, G, G, G}));
    EXPECT_EQ(colori(2, 4), (std::array<std::uint32_t, 5>{G, G, G, kRosa, G}));
    EXPECT_EQ(colori(3, 5), (std::array<std::uint32_t, 5>{kVerdeChiaro, G, G, G, kVerdeChiaro}));
    EXPECT_EQ(colori(3, 1), (std::array<std::uint32_t, 5>{G, G, G, G, G}));
    EXPECT_EQ(colori(4, 2), (std::array<std::uint32_t, 5>{G, G, G, G, G}));
    EXPECT_EQ(DisegnaFacciataPrincipale(s, v, 0, 0).aperture.at(0).colore, kGialloChiaro);
}

TEST(MisuraFacciata, RaisedToTheOpeningsAndAboveZero) {
    struct Caso {
        const char* testo;
        double minimo, valore;
        EsitoMisura esito;
    };
    // What valore holds depends on the outcome: 0 for text that is no number or not positive, the
    // minimum when the size is raised ("3" against 3.2 gives 3.2), and the number as read when it
    // is out of range. 1000 is still accepted.
    const Caso casi[] = {
        {"-2", 0, 0, EsitoMisura::NonPositiva},
        {"0", 0, 0, EsitoMisura::NonPositiva},
        // Only a whole text is a number: nothing is read up to where it stops.
        {"abc", 0, 0, EsitoMisura::NonNumero},
        {"2,5,3", 0, 0, EsitoMisura::NonNumero},
        {"3 m", 0, 0, EsitoMisura::NonNumero},
        {"3", 3.2, 3.2, EsitoMisura::Innalzata},
        {"2,5", 0, 2.5, EsitoMisura::Valida},
        {"6", 3.2, 6, EsitoMisura::Valida},
        // Beyond a building: refused with the range, never drawn.
        {"1e38", 0, 1e38, EsitoMisura::FuoriIntervallo},
        {"1000,5", 0, 1000.5, EsitoMisura::FuoriIntervallo},
        {"0,05", 0, 0.05, EsitoMisura::FuoriIntervallo},
        {"1000", 0, 1000, EsitoMisura::Valida},
    };
    for (const Caso& c : casi) {
        const MisuraFacciata m = LeggiMisuraFacciata(c.testo, c.minimo);
        EXPECT_NEAR(m.valore, c.valore, kTol) << c.testo;
        EXPECT_EQ(m.esito, c.esito) << c.testo;
    }
}

// A facade without openings, so a check against it meets only the wall's limits until a test adds
// some.
StatoCalcolo Facciata(double larghezza, double altezza) {
    StatoCalcolo s;
    s.LarghezzaDivisorio = larghezza;
    s.AltezzaDivisorio = altezza;
    return s;
}

TEST(VerificaApertura, AgainstTheFacade) {
    struct Caso {
        TestiApertura t;
        int messaggio, casella; // 0: accepted
    };
    // Boxes 1 to 4 are width, height, x and y. Messages 126 to 129 refuse the text of one box,
    // while 124 and 125 mean that position plus size passes the edge: 0.1 + 4 is over 4, and 0.8 +
    // 2 is over 2.7. Comma and point both separate decimals. A zero distance passes as "0" but not
    // as "0,0". "1e400", too large for a double, counts as too wide, not as no number.
    const Caso casi[] = {
        {{"0,5", "1", "0", "0"}, 0, 0},
        {{"4", "1", "0", "0"}, 0, 0},
        {{"4", "1", "0,1", "0"}, 124, 1},
        {{"1", "2,7", "0", "0"}, 0, 0},
        {{"1", "2", "0", "0.8"}, 125, 2},
        {{"0", "1", "0", "0"}, 126, 1},
        {{"1", "", "0", "0"}, 127, 2},
        {{"1", "1", "0,0", "0"}, 128, 3},
        {{"1", "1", "", "0"}, 128, 3},
        {{"1", "1", "0", ""}, 129, 4},
        {{"1.1", "1", "2,9", "0"}, 0, 0}, // ends on the right edge, whatever the binary sum
        {{"1e400", "1", "0", "0"}, 124, 1},
        // A text that is not wholly a number is refused by its own box, never read in part.
        {{"0,5,3", "1", "0", "0"}, 126, 1},
        {{"1", "1m", "0", "0"}, 127, 2},
        {{"1", "1", "1,5,3", "0"}, 128, 3},
        {{"1", "1", "0", "abc"}, 129, 4},
    };
    for (const Caso& c : casi) {
        const auto e = VerificaApertura(Facciata(4, 2.7), 1, c.t);
        SCOPED_TRACE(c.t.larghezza + " " + c.t.altezza + " " + c.t.x + " " + c.t.y);
        if (c.messaggio == 0) {
            EXPECT_FALSE(e);
        } else {
            // Stops here when no fault came back, because the lines below dereference the
            // optional.
            ASSERT_TRUE(e);
            EXPECT_EQ(e->messaggio, c.messaggio);
            EXPECT_EQ(e->casella, c.casella);
        }
    }
}

TEST(VerificaApertura, AgainstEveryOtherOpening) {
    struct Caso {
        Apertura esistente;
        TestiApertura nuova;
        bool sovrapposte;
    };
    // Sharing an edge is no overlap: 0 to 1 and 1 to 2 only touch, while 0 to 1 and 0.5 to 1.5
    // collide. In the plus sign neither opening has a corner inside the other, so a test of
    // corners alone would miss it.
    const Caso casi[] = {
        {{1, 1, 0, 0}, {"1", "1", "1", "0"}, false},   // touch along an edge
        {{1, 1, 0, 0}, {"1", "1", "0,5", "0"}, true},  // overlap
        {{1, 1, 0, 0}, {"1", "1", "0", "1,5"}, false}, // same left edge, apart in height
        {{3, 3, 0, 0}, {"1", "1", "1", "1"}, true},    // inside
        {{1, 1, 1, 1}, {"3", "3", "0", "0"}, true},    // around
        {{3, 1, 0, 1}, {"1", "3", "1", "0"}, true},    // crossing like a plus sign
        {{1, 1, 2, 2}, {"1", "1", "0", "0"}, false},   // apart
    };
    for (const Caso& c : casi) {
        StatoCalcolo s = Facciata(4, 4);
        s.NumeroAperture = 1;
        ScriviApertura(s, 1, c.esistente);
        // Number 2 marks the candidate as a new opening, so the stored number 1 is compared with
        // it.
        const auto e = VerificaApertura(s, 2, c.nuova);
        EXPECT_EQ(e.has_value(), c.sovrapposte) << c.nuova.x << " " << c.nuova.y;
        if (e) {
            EXPECT_EQ(e->messaggio, 130);
            // An overlap is the fault of no single box, hence 0.
            EXPECT_EQ(e->casella, 0);
        }
    }
}

TEST(VerificaApertura, AChangedOpeningMeetsHigherNumbersButNotItself) {
    StatoCalcolo s = Facciata(4, 2.7);
    s.NumeroAperture = 2;
    ScriviApertura(s, 1, {1, 1, 0, 0});
    ScriviApertura(s, 2, {1, 1, 2, 0});
    EXPECT_FALSE(VerificaApertura(s, 1, {"1", "1", "0,2", "0"})); // overlaps only its old place
    // The new span 1.5 to 2.5 runs into opening 2, which starts at 2. The move before it ended at
    // 1.2 and met only opening 1's own stored place.
    const auto e = VerificaApertura(s, 1, {"1", "1", "1,5", "0"});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->messaggio, 130);
    // Nothing was stored by the checks.
    EXPECT_EQ(s.DistanzaXApertura[1], 0);
}

TEST(Aperture, FiftyAtMostAndDeleteAll) {
    StatoCalcolo s;
    s.NumeroAperture = 49;
    EXPECT_TRUE(NuovaAperturaPossibile(s));
    s.NumeroAperture = 50;
    EXPECT_FALSE(NuovaAperturaPossibile(s));

    s.NumeroAperture = 3;
    // Each x distance equals its opening's number, so a slot that was cleared or moved shows up
    // below.
    for (int k = 1; k <= 3; ++k) {
        ScriviApertura(s, k, {1, 1, double(k), 0});
        s.FlagAperture[k][0] = true;
    }
    CancellaAperture(s);
    EXPECT_EQ(s.NumeroAperture, 0);
    // The loop uses the fixed 3, as the count in the state is already 0.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(s.LarghezzaApertura[k], 0);
        EXPECT_EQ(s.AltezzaApertura[k], 0);
        EXPECT_FALSE(s.FlagAperture[k][0]);
        EXPECT_EQ(s.DistanzaXApertura[k], k); // the distances stay in their slots
    }
}

} // namespace
