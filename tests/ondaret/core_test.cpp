// Category codes, resize arithmetic and band curve of Ondaret (no windows).

#include "ondaret/core/categorie.h"
#include "ondaret/core/curva.h"
#include "ondaret/core/layout.h"

#include <gtest/gtest.h>

using namespace ondaret;

namespace {

// One expected row, keyed by the category code. A tipoDato of -1 marks a code without an editor
// data kind, and a null terzoIndice a category whose third index field is absent.
struct CasoCategoria {
    int codice;
    const char* tabella;
    const char* cartella; // nullptr: no collection folder
    int tipoDato;
    const char* primoIndice;
    const char* terzoIndice;
    const char* banda50;
    const char* banda5000;
};

} // namespace

TEST(Categorie, CodesTablesFoldersAndFieldNames) {
    const CasoCategoria casi[] = {
        {1, "Rw_laboratorio", "Partizioni verticali (Rw)", 0, "Rw (dB)", "Ctr (dB)", "R - 50Hz (dB)",
         "R - 5000Hz (dB)"},
        {2, "Rw_in_opera", "Dati in opera_Rw", 0, "Rw (dB)", "Ctr (dB)", "R - 50Hz (dB)", "R - 5000Hz (dB)"},
        {3, "DRw_laboratorio", "Strati aggiuntivi verticali (DRw)", 1, "DRw (dB)", "Ctr (dB)",
         "DRi - 50Hz (dB)", "DRi - 5000Hz (dB)"},
        {4, "Lnw_laboratorio", "Partizioni orizzontali (Lnw)", 2, "Lnw (dB)", "Ci 50_5000 (dB)",
         "Ln - 50Hz (dB)", "Ln - 5000Hz (dB)"},
        {5, "Lnw_in_opera", "Dati in opera_Lnw", 5, "Lnw (dB)", "C50_5000 (dB)", "Ln - 50Hz (dB)",
         "Ln - 5000Hz (dB)"},
        {6, "DLw_laboratorio", "Strati aggiuntivi orizzontali (DLw)", 3, "DLnw (dB)", "Ci 50-3150 (dB)",
         "DLn - 50Hz (dB)", "DLn - 5000Hz (dB)"},
        {7, "Infissi", "Infissi", 0, "Rw (dB)", "Ctr (dB)", "R - 50Hz (dB)", "R - 5000Hz (dB)"},
        {10, "Dnew_laboratorio", "Piccoli elementi (Dnew)", 4, "Dnew (dB)", "Ctr (dB)", "Dn - 50Hz (dB)",
         "Dn - 5000Hz (dB)"},
        {8, "Potere_fonoisolante", nullptr, -1, "Rw (dB)", "Ctr (dB)", "R - 50Hz (dB)", "R - 5000Hz (dB)"},
        {9, "Livello_calpestio", nullptr, -1, "Lnw (dB)", nullptr, "Ln - 50Hz (dB)", "Ln - 5000Hz (dB)"},
        {100, "DRw", nullptr, -1, "DRw (dB)", "Ctr (dB)", "R - 50Hz (dB)", "R - 5000Hz (dB)"},
    };
    for (const auto& c : casi) {
        // The same assertions run for all the rows, so the code is added to a failure message to
        // tell which row broke.
        SCOPED_TRACE(c.codice);
        const Categoria* cat = category(c.codice);
        // Stops the test on an unknown code, since the following lines read through the pointer.
        ASSERT_NE(cat, nullptr);
        EXPECT_STREQ(cat->tabella, c.tabella);
        if (c.cartella)
            EXPECT_STREQ(cat->cartella, c.cartella);
        else
            EXPECT_EQ(cat->cartella, nullptr);
        EXPECT_EQ(cat->tipoDato, c.tipoDato);
        // Measurement and data kind must agree: codes 1 to 7 and 10 are measurements, while 8, 9
        // and 100 are not.
        EXPECT_EQ(isMeasurement(c.codice), c.tipoDato >= 0);
        EXPECT_STREQ(cat->campiIndici[0], c.primoIndice);
        if (c.terzoIndice)
            EXPECT_STREQ(cat->campiIndici[2], c.terzoIndice);
        else
            EXPECT_EQ(cat->campiIndici[2], nullptr);
        // Band indices run from 0 (50 Hz) to 20 (5000 Hz), so checking both ends catches a table
        // that is shifted or too short.
        EXPECT_EQ(bandFieldName(cat->prefissoBanda, 0), QString::fromUtf8(c.banda50));
        EXPECT_EQ(bandFieldName(cat->prefissoBanda, 20), QString::fromUtf8(c.banda5000));
        // Codes 1, 2 and 7 share kind 0, so a change to that kind's field names has to suit all
        // three.
        if (c.tipoDato >= 0) {
            // The editor's data kind names the same fields as the browser's category.
            const TipoDato* tipo = dataType(c.tipoDato);
            ASSERT_NE(tipo, nullptr);
            EXPECT_STREQ(tipo->indici[0], c.primoIndice);
            EXPECT_STREQ(tipo->indici[2], c.terzoIndice);
            EXPECT_STREQ(tipo->prefissoBanda, cat->prefissoBanda);
        }
    }
    // 11 is the first code after the run 1 to 10 and 99 the one just below 100; neither may fall
    // back to a neighbour.
    for (int codice : {0, 11, 99, -1})
        EXPECT_EQ(category(codice), nullptr) << codice;
    // The kinds used above go from 0 to 5, so 6 is the first index past the end and must give
    // null, not a read beyond the table.
    EXPECT_EQ(dataType(6), nullptr);
    EXPECT_EQ(category(100)->cartellaImmagini, nullptr);
    // Code 8 has no collection folder of its own but takes its pictures from the folder of code 1.
    EXPECT_STREQ(category(8)->cartellaImmagini, "Partizioni verticali (Rw)");
    EXPECT_EQ(bandFieldName("DRi", 13), QStringLiteral("DRi - 1000Hz (dB)"));
    EXPECT_EQ(bandLabel(4), QStringLiteral("125 Hz"));
}

TEST(Categorie, PhysicalFieldsInSaveOrderWithTheirBoxes) {
    // Flattens the fields to name and box pairs. Vector comparison respects order, so one check
    // covers the names, the boxes and the save order.
    auto campi = [](int codice) {
        std::vector<std::pair<std::string, int>> r;
        for (const auto& c : structureFields(codice))
            r.emplace_back(c.campo, c.casella);
        return r;
    };
    using V = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(campi(1),
              (V{{"m' (kg/m²)", 10}, {"s (mm)", 11}, {"Area (m²)", 12}, {"fc (Hz)", 13}, {"Eta int", 14}}));
    // Code 2: the receiving room's volume stands in box 13, the source room's in box 14.
    EXPECT_EQ(campi(2), (V{{"m' (kg/m²)", 10},
                           {"s (mm)", 11},
                           {"V emittente (m³)", 14},
                           {"V ricevente (m³)", 13},
                           {"Area (m²)", 12}}));
    EXPECT_EQ(campi(5), (V{{"m' (kg/m²)", 10}, {"s (mm)", 11}, {"V ricevente (m³)", 13}}));
    // The area in box 12 is saved before the thickness in box 11, so the save order can't be
    // derived by sorting the boxes.
    EXPECT_EQ(campi(7), (V{{"m' (kg/m²)", 10}, {"Area (m²)", 12}, {"s (mm)", 11}}));
    EXPECT_EQ(campi(10), (V{{"s (mm)", 11}, {"fc (Hz)", 13}}));
    EXPECT_TRUE(campi(8).empty());
    EXPECT_TRUE(hasBuildingSite(2) && hasBuildingSite(5) && !hasBuildingSite(1));
}

TEST(Layout, WidthAndHeightShiftsRoundHalfToEven) {
    struct Caso {
        double w;
        int a, c;
    };
    // a = (W - 12105) / 2, c = a + a / 2, each rounded to the even neighbour on a half.
    for (const Caso& k : {Caso{12135, 15, 22}, Caso{12165, 30, 45}, Caso{12105, 0, 0}, Caso{11000, 0, 0},
                          Caso{12106, 0, 0}, Caso{12108, 2, 3}, Caso{12109, 2, 3}, Caso{12111, 3, 4}}) {
        // Width 12135 gives 30 / 2 = 15, then 15 + 7.5 = 22.5, which rounds to 22. Width 12108
        // gives 1.5, rounded to 2, and c starts from that rounded 2 to reach 3; from 1.5 it would
        // be 2. A width below 12105 gives 0, not a negative shift.
        const auto s = horizontalShift(k.w);
        EXPECT_EQ(s.a, k.a) << k.w;
        EXPECT_EQ(s.c, k.c) << k.w;
    }
    EXPECT_EQ(verticalShift(8700), 0);
    EXPECT_EQ(verticalShift(8000), 0);
    // Height above 8700 is passed on whole, not halved as the width is: 9000 - 8700 = 300. The
    // half cases below go to 0 and 2.
    EXPECT_EQ(verticalShift(9000), 300);
    EXPECT_EQ(verticalShift(8700.5), 0);
    EXPECT_EQ(verticalShift(8701.5), 2);
}

namespace {
// Bands not listed keep the zero of the initialiser, which computeCurve takes as no value. A
// measured 0 therefore can't be expressed through this helper.
Spettro spettro(std::initializer_list<std::pair<int, float>> valori) {
    Spettro s{};
    for (auto [i, v] : valori)
        s[static_cast<std::size_t>(i)] = v;
    return s;
}
} // namespace

TEST(Curva, TopOnLine80BottomOnLine10) {
    // Hand values: top 60, bottom 30, k = 70 / 30; 45 dB lies half way (y 45).
    const auto c = computeCurve(spettro({{0, 40}, {3, 60}, {10, 30}, {20, 45}}));
    EXPECT_FLOAT_EQ(c.alto, 60);
    EXPECT_FLOAT_EQ(c.basso, 30);
    ASSERT_EQ(c.punti.size(), 4u);
    EXPECT_NEAR(c.punti[1].y(), 80, 1e-4);
    EXPECT_NEAR(c.punti[2].y(), 10, 1e-4);
    EXPECT_NEAR(c.punti[3].y(), 45, 1e-4);
    // 40 dB lies 20 below the top, and 20 * 70 / 30 = 46.67, so the point stands at 80 - 46.67 =
    // 33.33.
    EXPECT_NEAR(c.punti[0].y(), 80 - 70.0 * 20 / 30, 1e-4);
    // x is the band index, not the frequency, and y grows with the value.
    EXPECT_DOUBLE_EQ(c.punti[0].x(), 0);
    EXPECT_DOUBLE_EQ(c.punti[3].x(), 20);
}

TEST(Curva, EmptyBandsNeverSetTheBottom) {
    // No 500 Hz value: the bottom is the lowest band that has one, not 0.
    auto c = computeCurve(spettro({{2, 35}, {5, 50}, {15, 42}}));
    EXPECT_FLOAT_EQ(c.basso, 35);
    EXPECT_FLOAT_EQ(c.alto, 50);
    // The 50 Hz value lowest of all is the bottom, on line 10.
    c = computeCurve(spettro({{0, 12}, {10, 40}, {12, 44}}));
    EXPECT_FLOAT_EQ(c.basso, 12);
    // The 50 Hz band has index 0, so its point comes first in the list.
    EXPECT_NEAR(c.punti.front().y(), 10, 1e-4);
    // Negative improvements are values too.
    c = computeCurve(spettro({{0, -3}, {10, 5}}));
    // A negative value counts as present; testing for values above zero would drop it and put the
    // bottom at 5.
    EXPECT_FLOAT_EQ(c.basso, -3);
    EXPECT_FLOAT_EQ(c.alto, 5);
}

TEST(Curva, DegenerateSpectra) {
    // Nothing: top 1, bottom 0, no point.
    auto c = computeCurve(Spettro{});
    EXPECT_FLOAT_EQ(c.alto, 1);
    EXPECT_FLOAT_EQ(c.basso, 0);
    EXPECT_TRUE(c.punti.empty());
    // One band: one point; top raised by 1, the value lies on line 10.
    c = computeCurve(spettro({{7, 48}}));
    ASSERT_EQ(c.punti.size(), 1u);
    // Top and bottom would both be 48 and leave a zero range to divide by. With the top at 49 the
    // factor is 70, and the value lands on 80 - 70 = 10.
    EXPECT_FLOAT_EQ(c.alto, 49);
    EXPECT_NEAR(c.punti[0].y(), 10, 1e-4);
    // All equal: flat on line 10.
    c = computeCurve(spettro({{4, 30}, {10, 30}, {16, 30}}));
    for (const auto& p : c.punti)
        EXPECT_NEAR(p.y(), 10, 1e-4);
    // Bands 5 and 6 empty between 4 and 7: consecutive points 4 and 7 (one line).
    c = computeCurve(spettro({{4, 30}, {7, 40}, {8, 41}}));
    ASSERT_EQ(c.punti.size(), 3u);
    EXPECT_DOUBLE_EQ(c.punti[0].x(), 4);
    EXPECT_DOUBLE_EQ(c.punti[1].x(), 7);
}
