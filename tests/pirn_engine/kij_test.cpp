#include "pirn/engine/calcolo_percorso.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pirn::engine;
using Calcolo_percorso::CalcolaKij;
using Calcolo_percorso::CalcolaKijFacciata;
using Calcolo_percorso::Log10;

namespace {

// Every element has a mass, so the mass guard never acts.
StatoCalcolo conMasse() {
    StatoCalcolo s;
    for (int e = 0; e < kElementi; ++e)
        s.Elementi[e].Valori.MassaBase = 100;
    return s;
}

constexpr int Hz50 = 0, Hz125 = 4, Hz500 = 10, Hz5000 = 20;

struct CasoKij {
    int tipo;
    int banda;
    double M;
    double Fd, Df, Ff; // expected, after single precision
};

// Values worked by hand from the junction formulas of EN 12354-1 Annex E,
// then stored as float (python3: struct.pack("f", ...)).
const CasoKij kCasi[] = {
    // rigid cross: X2 = 8.7 + 5.7 M², X1 = 8.7 + 17.1 M + 5.7 M²
    {1, Hz500, 0.0, 8.699999809265137, 8.699999809265137, 8.699999809265137},
    {1, Hz500, 0.5, 10.125, 10.125, 18.674999237060547},
    // rigid T: T1 = 5.7 + 14.1 M + 5.7 M² = 25.5 at M = 1, T2 = 11.4
    {2, Hz500, 1.0, 11.399999618530273, 11.399999618530273, 25.5},
    {3, Hz500, 1.0, 25.5, 11.399999618530273, 11.399999618530273},
    {4, Hz500, 1.0, 11.399999618530273, 25.5, 11.399999618530273},
    // flexible interlayer at 500 Hz: Δ = 10 lg 4 = 6.0206, E1 = 5.7 + 2Δ = 17.7412, E2 = 11.7206
    {9, Hz500, 0.0, 11.720600128173828, 11.720600128173828, 17.741199493408203},
    {10, Hz500, 0.0, 11.720600128173828, 11.720600128173828, 17.741199493408203},
    {7, Hz500, 0.0, 17.741199493408203, 11.720600128173828, 11.720600128173828},
    {8, Hz500, 0.0, 11.720600128173828, 17.741199493408203, 11.720600128173828},
    {9, Hz125, 0.0, 5.699999809265137, 5.699999809265137, 5.699999809265137},
    // Δ applies above 125 Hz only: at 50 Hz E1 = E2 = 5.7, not 5.7 + 20 lg 0.4 = -2.26
    {9, Hz50, 0.0, 5.699999809265137, 5.699999809265137, 5.699999809265137},
    {5, Hz50, 0.0, 5.699999809265137, 5.699999809265137, 0.0},
    // E3 = 3.7 + 14.1 M + 5.7 M², limited to -4..0
    {5, Hz500, 0.0, 11.720600128173828, 11.720600128173828, 0.0},
    {5, Hz500, -0.5, 13.145600318908691, 13.145600318908691, -1.9249999523162842},
    {6, Hz500, -1.0, 17.42059898376465, 17.42059898376465, -4.0},
    {11, Hz500, -0.5, -1.9249999523162842, 13.145600318908691, 13.145600318908691},
    {12, Hz500, -1.0, 17.42059898376465, -4.0, 17.42059898376465},
    // lightweight: L5 = 5 + 10 M at least 5; L2 = 10 + 10 |M|
    {15, Hz500, -1.0, 5.0, 20.0, 20.0},
    {16, Hz500, -1.0, 20.0, 5.0, 20.0},
    {18, Hz500, 0.5, 15.0, 15.0, 10.0},
    // Λ = 3.3 lg(f/500) = 3.3 at 5000 Hz: L1 = 13.3, L3 = 6.7, L4 = 10 - 3.3 raised to 10
    {17, Hz5000, 0.0, 13.300000190734863, 13.300000190734863, 10.0},
    {21, Hz5000, 0.0, 6.699999809265137, 6.699999809265137, 10.0},
    {22, Hz5000, 0.0, 6.699999809265137, 6.699999809265137, 10.0},
    {23, Hz5000, 0.0, 10.0, 6.699999809265137, 6.699999809265137},
    {24, Hz5000, 0.0, 6.699999809265137, 10.0, 6.699999809265137},
    // Λ = -3.3 at 50 Hz: L4 = 10 + 20 M + 3.3 = 23.3 at M = 0.5
    {17, Hz50, 0.5, 11.699999809265137, 11.699999809265137, 23.299999237060547},
    // G = 3 + 14.1 M + 5.7 M² when |M| >= lg 3, else 0
    {13, Hz500, 1.0, 20.0, 20.0, 22.799999237060547},
    {13, Hz500, 0.3, 13.0, 13.0, 0.0},
    {14, Hz500, 0.5, 15.0, 15.0, 11.475000381469727},
    {14, Hz50, 0.5, 15.0, 15.0, 11.475000381469727},
    {14, Hz500, -0.3, 13.0, 13.0, 0.0},
    {19, Hz500, -1.0, -5.400000095367432, 20.0, 20.0},
    {20, Hz500, -1.0, 20.0, -5.400000095367432, 20.0},
};

} // namespace

TEST(Log10, FormedAsQuotientOfNaturalLogarithms) {
    EXPECT_EQ(Log10(1000), 2.9999999999999996);
    EXPECT_EQ(Log10(10), 1.0);
    EXPECT_EQ(Log10(3), 0.47712125471966244);
    EXPECT_TRUE(std::isinf(Log10(0)) || std::isnan(Log10(0)));
}

TEST(CalcolaKij, EveryJunctionTypeOnEveryPathKind) {
    const StatoCalcolo s = conMasse();
    for (const CasoKij& c : kCasi) {
        SCOPED_TRACE(testing::Message() << "type " << c.tipo << " band " << c.banda << " M " << c.M);
        EXPECT_NEAR(CalcolaKij(s, c.banda, 2, 0, c.tipo, c.M).value(), c.Fd, 1e-6);
        EXPECT_NEAR(CalcolaKij(s, c.banda, 0, 2, c.tipo, c.M).value(), c.Df, 1e-6);
        EXPECT_NEAR(CalcolaKij(s, c.banda, 2, 2, c.tipo, c.M).value(), c.Ff, 1e-6);
    }
}

TEST(CalcolaKij, ReturnsTheSinglePrecisionValueWidened) {
    const StatoCalcolo s = conMasse();
    EXPECT_EQ(CalcolaKij(s, Hz500, 1, 1, 1, 0.0).value(), static_cast<double>(8.7f));
    EXPECT_EQ(CalcolaKij(s, Hz500, 1, 1, 1, 0.0).value(), 8.699999809265137);
    EXPECT_EQ(CalcolaKij(s, Hz500, 1, 1, 9, 0.0).value(), 17.741199493408203);
}

// A path is computed from the elements it joins: Dfk from D and fk, Fdk from
// Fk and D, Ffk from Fk and fk. Fault mended: the guard read Fk for Dfk, so a
// source-room element left out gave the kept path Dfk a Kij of 0 dB.
TEST(CalcolaKij, AMissingElementOnThePathGivesZero) {
    StatoCalcolo s = conMasse();
    s.Elementi[ElD].Valori.MassaBase = 0;
    for (int tipo = 1; tipo <= 24; ++tipo)
        for (int banda : {Hz50, Hz500, Hz5000}) {
            EXPECT_EQ(CalcolaKij(s, banda, 0, 1, tipo, 0.5).value(), 0.0);
            EXPECT_EQ(CalcolaKij(s, banda, 1, 0, tipo, 0.5).value(), 0.0);
            EXPECT_EQ(CalcolaKij(s, banda, 1, 1, tipo, 0.5).value(), 0.0);
        }
    // Type 1, M = 0: X2 = 8.7 round the corner.
    s = conMasse();
    s.Elementi[3].Valori.MassaBase = 0; // F3
    EXPECT_NEAR(CalcolaKij(s, Hz500, 0, 3, 1, 0.0).value(), 8.7, 1e-6);
    EXPECT_EQ(CalcolaKij(s, Hz500, 3, 0, 1, 0.0).value(), 0.0);
    EXPECT_EQ(CalcolaKij(s, Hz500, 3, 3, 1, 0.0).value(), 0.0);
    s = conMasse();
    s.Elementi[7].Valori.MassaBase = 0; // f3
    EXPECT_EQ(CalcolaKij(s, Hz500, 0, 3, 1, 0.0).value(), 0.0);
    EXPECT_NEAR(CalcolaKij(s, Hz500, 3, 0, 1, 0.0).value(), 8.7, 1e-6);
    EXPECT_EQ(CalcolaKij(s, Hz500, 3, 3, 1, 0.0).value(), 0.0);
}

TEST(CalcolaKij, BothEndsZeroSelectsDf) {
    const StatoCalcolo s = conMasse();
    EXPECT_EQ(CalcolaKij(s, Hz500, 0, 0, 4, 1.0).value(), 25.5);
}

TEST(CalcolaKij, IndexOutOfItsTableIsAnError) {
    const StatoCalcolo s = conMasse();
    EXPECT_EQ(CalcolaKij(s, Hz500, 0, 10, 1, 0.0).error().dettaglio, kIndiceElemento);
    EXPECT_EQ(CalcolaKij(s, Hz500, 0, -1, 1, 0.0).error().dettaglio, kIndiceElemento);
    EXPECT_EQ(CalcolaKij(s, 21, 0, 1, 9, 0.0).error().dettaglio, kIndiceBanda);
    EXPECT_EQ(CalcolaKij(s, 21, 0, 1, 9, 0.0).error().causa, acoustics::Errore::Causa::IndiceFuoriTabella);
    // Band-independent types never read the band.
    EXPECT_TRUE(CalcolaKij(s, 21, 0, 1, 1, 0.0).has_value());
    // Unknown junction type: 0.
    EXPECT_EQ(CalcolaKij(s, Hz500, 0, 1, 25, 0.0).value(), 0.0);
}

TEST(CalcolaKijFacciata, TypesOneToEightAt500HzAndPerBand) {
    // 5.7 + 5.7 M²; 15 |M| + 2; + 10 lg(f/125) above 125 Hz for 3 and 4; 10 + 10 |M|.
    EXPECT_DOUBLE_EQ(CalcolaKijFacciata(Hz500, 1, 0.0), 5.7);
    EXPECT_DOUBLE_EQ(CalcolaKijFacciata(Hz500, 2, 1.0), 17.0);
    EXPECT_NEAR(CalcolaKijFacciata(Hz500, 3, 0.0), 11.7206, 1e-4);
    EXPECT_NEAR(CalcolaKijFacciata(Hz500, 4, -1.0), 17.4206, 1e-4);
    EXPECT_NEAR(CalcolaKijFacciata(Hz500, 3, 1.0), 17.4206, 1e-4);
    EXPECT_DOUBLE_EQ(CalcolaKijFacciata(Hz500, 5, 2.0), 30.0);
    EXPECT_DOUBLE_EQ(CalcolaKijFacciata(Hz500, 6, -2.0), 30.0);
    EXPECT_DOUBLE_EQ(CalcolaKijFacciata(Hz500, 7, 2.0), 30.0);
    EXPECT_DOUBLE_EQ(CalcolaKijFacciata(Hz500, 8, 2.0), 30.0);
    // Band dependence of the flexible types: 2000 Hz gives 5.7 + 10 lg 16 = 17.7412; 50 Hz gives 5.7.
    EXPECT_NEAR(CalcolaKijFacciata(16, 3, 0.0), 17.7412, 1e-4);
    EXPECT_DOUBLE_EQ(CalcolaKijFacciata(Hz50, 4, 0.0), 5.7);
    EXPECT_DOUBLE_EQ(CalcolaKijFacciata(Hz50, 1, 0.0), CalcolaKijFacciata(Hz5000, 1, 0.0));
    EXPECT_EQ(CalcolaKijFacciata(Hz500, 9, 1.0), 0.0);
}
