/*
 * Covers what surrounds the calculations: the check of the facade's dimensions, nominal room sizes
 * derived from an area, the mouse-driven 3D view, pasted text split into bands, and the limits of
 * the results chart. The view keeps its state between calls and measures a drag from the previous
 * mouse position, so those tests depend on the order of their moves.
 */
#include "qex/calcoli/geometria.h"
#include "qex/calcoli/grafico.h"
#include "qex/calcoli/incolla.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

using namespace qex;

// e holds the building's sizes, height and width first; s the source's height, distance and
// offset; r the receiver's height and offset.
TestiFacciata facciata(std::array<std::string, 3> e, std::array<std::string, 3> s,
                       std::array<std::string, 2> r) {
    return {std::move(e), std::move(s), std::move(r)};
}

TEST(CheckDimensioni3d, CasesWithAndWithoutSource) {
    struct Caso {
        TestiFacciata t;
        bool sorgente;
        std::vector<int> messaggi;
    };
    // Messages are 125 for the building, 126 for the source and 127 for the receiver. The source
    // must be more than 2 m away, while the receiver may reach the building's height and width
    // exactly. Checks run across the groups, first fields, then second, then third, which gives
    // 125, 126, 127, 125, 126, 127, 126. Without a source only the building is checked.
    const std::vector<Caso> casi{
        {facciata({"10", "20", "30"}, {"2", "5", "0"}, {"5", "10"}), true, {}},
        {facciata({"10", "20", "30"}, {"2", "2", "0"}, {"5", "10"}), true, {126}}, // 2 m from the facade
        {facciata({"10", "20", "30"}, {"0", "2,5", "-3"}, {"5", "10"}),
         true,
         {}}, // ground, 2.5 m, negative offset
        {facciata({"10", "20", "30"}, {"-1", "5", "0"}, {"5", "10"}), true, {126}},
        {facciata({"10", "20", "30"}, {"2", "5", ""}, {"5", "10"}), true, {126}},
        {facciata({"10", "20", "30"}, {"2", "5", "0"}, {"10", "20"}),
         true,
         {}}, // as high and wide as the building
        {facciata({"10", "20", "30"}, {"2", "5", "0"}, {"10,1", "10"}), true, {127}},
        {facciata({"10", "20", "30"}, {"2", "5", "0"}, {"5", "20,5"}), true, {127}},
        {facciata({"10", "20", "30"}, {"2", "5", "0"}, {"", "99"}), true, {127}}, // no comparison then
        {facciata({"", "0", "30"}, {"", "", ""}, {"", ""}), false, {125, 125}},
        {facciata({"", "0", "30"}, {"", "", ""}, {"", ""}), true, {125, 126, 127, 125, 126, 127, 126}},
        {facciata({"10", "x", "30"}, {"", "", ""}, {"", ""}), false, {125}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CheckDimensioni3d(c.t, c.sorgente), c.messaggi);
}

TEST(RicalcolaDatiAmbienti, NominalSizesKeepTheArea) {
    // Length and height are fixed and the width follows from the area: 10.8 / 2.7 = 4.
    const auto a = RicalcolaDatiAmbienti(10.8f, false);
    EXPECT_FLOAT_EQ(a.lunghezza, 5.0f);
    EXPECT_NEAR(a.larghezza, 4.0f, 1e-6);
    EXPECT_FLOAT_EQ(a.altezza, 2.7f);
    // With the flag set, width and height are equal, each the square root of 10.8, and the length
    // is 2.7.
    const auto s = RicalcolaDatiAmbienti(10.8f, true);
    EXPECT_FLOAT_EQ(s.lunghezza, 2.7f);
    EXPECT_NEAR(s.larghezza, 3.286f, 1e-3);
    EXPECT_NEAR(s.altezza, 3.286f, 1e-3);
}

TEST(Vista3d, OrbitWrapsAndClamps) {
    Vista3d v;
    v.Init3d();
    for (int x = -1; x >= -315; --x)
        v.MouseMove(1, 0, x, 0); // 315 px to the left
    // A pixel turns the view by 0.01 rad: 0.46 + 3.15 = 3.61 passes pi, so a full turn is taken
    // off.
    EXPECT_NEAR(v.OrbitLongitude, 0.46 + 3.15 - 2 * M_PI, 1e-4);
    for (int y = 1; y <= 200; ++y)
        v.MouseMove(1, 0, -315, y);
    // Latitude stops at a quarter turn, short of what 200 px would give. The excess isn't stored,
    // so one pixel back shows at once.
    EXPECT_FLOAT_EQ(v.OrbitLatitude, 1.5707964f);
    v.MouseMove(1, 0, -315, 199); // no dead travel on the way back
    EXPECT_NEAR(v.OrbitLatitude, 1.5607964, 1e-6);
    // A right drag of 200 px up ends at the origin; down moves out again.
    const auto e = v.MouseMove(2, 0, -315, 0);
    EXPECT_EQ(e.puntatore, Vista3d::Puntatore::NordSud);
    EXPECT_FLOAT_EQ(v.OrbitRadius, 0.0f);
    v.MouseMove(2, 0, -315, 10);
    EXPECT_FLOAT_EQ(v.OrbitRadius, 10.0f);
    v.MouseMove(3, 0, 0, 0); // two buttons: nothing
    EXPECT_FLOAT_EQ(v.OrbitRadius, 10.0f);
}

TEST(Vista3d, HeightShiftOfTheFacadeOnly) {
    Vista3d f;
    f.facciata = true;
    f.Init3d();
    EXPECT_FLOAT_EQ(f.OrbitRadius, 367.0f);
    for (int y = -1; y >= -12; --y)
        f.MouseMove(1, 1, 0, y);
    // 12 moves up and 31 moves down end at 45 and -45, the two ends of the range.
    EXPECT_FLOAT_EQ(f.m_OFFSET_ALTEZZA, 45.0f);
    EXPECT_FALSE(f.MouseMove(1, 1, 50, -12).altezza); // horizontal: nothing
    for (int y = 0; y <= 30; ++y)
        f.MouseMove(1, 1, 0, y);
    EXPECT_FLOAT_EQ(f.m_OFFSET_ALTEZZA, -45.0f);
    f.Init3d();
    EXPECT_FLOAT_EQ(f.m_OFFSET_ALTEZZA, -45.0f); // a view reset keeps it
    Vista3d r;                                   // rooms: a modifier still orbits
    r.Init3d();
    // Without facciata the modifier is ignored: 10 px add 0.10 to the starting 0.46.
    r.MouseMove(1, 1, -10, 0);
    EXPECT_NEAR(r.OrbitLongitude, 0.56, 1e-6);
    EXPECT_FLOAT_EQ(r.m_OFFSET_ALTEZZA, 0.0f);
}

TEST(DividiIncolla, RowsAndColumnsIntoBands) {
    struct Caso {
        std::string testo;
        int primo;
        int ultimo;
        std::map<int, std::string> celle;
    };
    // Tabs and CR LF pairs both step to the next band, counted from primo. One closing CR LF is
    // dropped, but a second leaves an empty cell, and so does a closing line feed on its own.
    const std::vector<Caso> casi{
        {"12,5\r\n13\r\n14\r\n", 3, 5, {{3, "12,5"}, {4, "13"}, {5, "14"}}},
        {"1\t2\t3", 10, 12, {{10, "1"}, {11, "2"}, {12, "3"}}},
        // Line feeds alone keep the whole value.
        {"7\n8\n9\n", 0, 3, {{0, "7"}, {1, "8"}, {2, "9"}, {3, ""}}},
        {"45\n", 0, 1, {{0, "45"}, {1, ""}}},
        {"1\r\n\r\n3", 0, 2, {{0, "1"}, {1, ""}, {2, "3"}}},
        {"1\r\n2\r\n\r\n", 0, 2, {{0, "1"}, {1, "2"}, {2, ""}}},
        {"Rw\r\n40", 4, 5, {{4, "Rw"}, {5, "40"}}},
        {"5", 20, 20, {{20, "5"}}},
    };
    for (const auto& c : casi) {
        const auto p = DividiIncolla(c.testo, c.primo);
        ASSERT_TRUE(p) << c.testo;
        EXPECT_EQ(p.value().ClipUltimo, c.ultimo) << c.testo;
        for (const auto& [b, t] : c.celle)
            EXPECT_EQ(p.value().ClipCelle[static_cast<std::size_t>(b)], t) << c.testo;
    }
    std::string ventuno;
    for (int i = 1; i <= 21; ++i)
        ventuno += std::to_string(i) + "\r\n";
    // 21 rows from band 5 would run to 25. Those past band 20 are dropped, so the last one kept is
    // row 16, and slot 21 stays empty.
    const auto p = DividiIncolla(ventuno, 5);
    EXPECT_EQ(p.value().ClipUltimo, 20);
    EXPECT_EQ(p.value().ClipCelle[20], "16");
    EXPECT_EQ(p.value().ClipCelle[21], "");
    EXPECT_FALSE(DividiIncolla("", 0));
    EXPECT_FALSE(DividiIncolla("\r\n", 0));
}

TEST(ClipToCrLf, RowsEndWithCrLf) {
    EXPECT_EQ(ClipToCrLf(""), "");
    EXPECT_EQ(ClipToCrLf("45,2"), "45,2\r\n");
    EXPECT_EQ(ClipToCrLf("a\tb\rc\td"), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(ClipToCrLf("\r"), "\r\n\r\n");
    // Each CR becomes CR LF and an LF already there is kept, so text that has CR LF comes out with
    // a doubled line feed.
    EXPECT_EQ(ClipToCrLf("a\r\nb"), "a\r\n\nb\r\n");
}

// Bands not listed keep no value, which the scale treats differently from a value of 0.
CurvaGrafico curva(std::initializer_list<std::pair<int, double>> v) {
    CurvaGrafico c;
    for (auto [b, x] : v)
        c.valori[static_cast<std::size_t>(b)] = x;
    return c;
}

TEST(ScalaRisultati, LimitsFromTheBandsAboveTheLowest) {
    CurvaGrafico piatta;
    for (auto& v : piatta.valori)
        v = 40.0;
    auto s = ScalaRisultati(piatta, piatta, piatta);
    // Equal limits would leave no height to draw in, so M is raised by 1. The lower limit is drawn
    // at 10 and the upper one at 80.
    EXPECT_DOUBLE_EQ(s.M, 41.0);
    EXPECT_DOUBLE_EQ(s.m, 40.0);
    EXPECT_DOUBLE_EQ(s.y(40.0), 10.0);
    // Band 0 is left out; a band missing one curve widens M only.
    s = ScalaRisultati(curva({{0, 99}, {5, 72.4}, {10, 60}}), curva({{0, 1}, {5, 35.6}, {10, 50}, {12, 20}}),
                       curva({{5, 40}, {10, 52}, {12, 30}}));
    // The 99 in band 0 doesn't count. Band 12 lacks the first curve, so its 20 doesn't pull m
    // below 35.6.
    EXPECT_DOUBLE_EQ(s.M, 72.4);
    EXPECT_DOUBLE_EQ(s.m, 35.6);
    EXPECT_DOUBLE_EQ(s.y(72.4), 80.0);
    // Without a 500 Hz value the first band with one starts the limits.
    s = ScalaRisultati(curva({{4, 70}}), curva({{4, 30}}), curva({{4, 31}}));
    EXPECT_DOUBLE_EQ(s.M, 70.0);
    EXPECT_DOUBLE_EQ(s.m, 30.0);
}

} // namespace
