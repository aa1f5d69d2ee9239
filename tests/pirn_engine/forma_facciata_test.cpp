/*
 * Checks CercaDeltaLfs, which turns a facade shape, a picture number, an absorption class and a
 * height class into a level correction and a picture name. A table of expected cells drives the
 * first test, the second feeds list texts through the two class parsers into the lookup, and the
 * third tries choices outside the table. Three outcomes are kept apart: accepted with a value,
 * refused with an empty picture name, and ignored.
 */
#include "pirn/engine/forma_facciata.h"

#include <gtest/gtest.h>

using namespace pirn::engine;
using Esito = SceltaFacciata::Esito;

namespace {

// Marks a cell that must be refused. The real corrections in the table run from -1 to 7, so 99
// cannot be taken for one of them.
constexpr int R = 99; // refused

struct Riga {
    FormaFacciata forma;
    int immagine;
    int valori[3][3]; // [absorption class][height class]
};

// ΔLfs of EN 12354-3 Annex C as the dialog offers it.
const Riga kTavola[] = {
    {FormaFacciata::Piatta, 1, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {FormaFacciata::Ballatoio, 1, {{-1, R, R}, {-1, R, R}, {0, R, R}}},
    {FormaFacciata::Ballatoio, 2, {{-1, -1, 1}, {-1, 0, 1}, {0, 2, 2}}},
    {FormaFacciata::Ballatoio, 3, {{0, 0, 2}, {0, 1, 2}, {1, 3, 3}}},
    {FormaFacciata::Ballatoio, 4, {{R, R, 3}, {R, R, 4}, {R, R, 6}}},
    {FormaFacciata::Balcone, 1, {{-1, -1, 1}, {-1, 1, 2}, {0, 3, 3}}},
    {FormaFacciata::Balcone, 2, {{0, 0, 2}, {0, 2, 3}, {1, 4, 4}}},
    {FormaFacciata::Balcone, 3, {{1, 1, 1}, {1, 1, 1}, {2, 2, 2}}},
    {FormaFacciata::Balcone, 4, {{1, 1, 1}, {1, 1, 1}, {2, 2, 2}}},
    {FormaFacciata::Terrazza, 1, {{2, 3, 4}, {1, 4, 4}, {1, 5, 5}}},
    {FormaFacciata::Terrazza, 2, {{3, 5, 6}, {3, 6, 6}, {3, 7, 7}}},
};

} // namespace

TEST(CercaDeltaLfs, WholeTable) {
    for (const Riga& r : kTavola)
        for (int a = 0; a < 3; ++a)
            for (int h = 0; h < 3; ++h) {
                const SceltaFacciata s = CercaDeltaLfs(r.forma, r.immagine, a, h);
                SCOPED_TRACE(testing::Message()
                             << static_cast<int>(r.forma) << "/" << r.immagine << " " << a << h);
                // A refused cell must also clear the picture name; its DeltaLfs is not compared.
                if (r.valori[a][h] == R) {
                    EXPECT_EQ(s.esito, Esito::Rifiutata);
                    EXPECT_TRUE(s.immagine.empty());
                } else {
                    EXPECT_EQ(s.esito, Esito::Accettata);
                    EXPECT_EQ(s.DeltaLfs, r.valori[a][h]);
                    EXPECT_EQ(s.immagine, NomeImmagine(r.forma, r.immagine));
                }
            }
}

TEST(CercaDeltaLfs, PictureNamesAndListTexts) {
    EXPECT_EQ(NomeImmagine(FormaFacciata::Piatta, 1), "Facciata piatta.jpg");
    EXPECT_EQ(NomeImmagine(FormaFacciata::Ballatoio, 3), "Ballatoio_3.jpg");
    // The texts give classes 1 and 2, and valori[1][2] of Balcone 2 is 3.
    const SceltaFacciata s =
        CercaDeltaLfs(FormaFacciata::Balcone, 2, ClasseAssorbimento("0,3 < alfa <= 0,9").value(),
                      ClasseAltezza(">2,5").value());
    EXPECT_EQ(s.DeltaLfs, 3);
    EXPECT_EQ(s.immagine, "Balcone_2.jpg");
    const SceltaFacciata t =
        CercaDeltaLfs(FormaFacciata::Terrazza, 2, ClasseAssorbimento("alfa > 0,9").value(),
                      ClasseAltezza("1,5<=h<=2,5").value());
    EXPECT_EQ(t.DeltaLfs, 7);
    EXPECT_EQ(t.immagine, "Terrazza_2.jpg");
    EXPECT_EQ(ClasseAssorbimento("alfa <= 0,3"), 0);
    EXPECT_EQ(ClasseAltezza("<1,5"), 0);
    // The list texts carry a decimal comma, so the same text with a point has no class at all.
    EXPECT_FALSE(ClasseAltezza("<1.5").has_value());
}

TEST(CercaDeltaLfs, EmptyBoxesIgnoreTheClick) {
    for (int n : {2, 3, 4})
        EXPECT_EQ(CercaDeltaLfs(FormaFacciata::Piatta, n, 0, 0).esito, Esito::Ignorata);
    for (int n : {3, 4})
        EXPECT_EQ(CercaDeltaLfs(FormaFacciata::Terrazza, n, 2, 2).esito, Esito::Ignorata);
    EXPECT_EQ(CercaDeltaLfs(FormaFacciata::Balcone, 5, 0, 0).esito, Esito::Ignorata);
    // An absorption class of 3 is past the last row, 2, and is ignored like a picture that does
    // not exist.
    EXPECT_EQ(CercaDeltaLfs(FormaFacciata::Balcone, 1, 3, 0).esito, Esito::Ignorata);
}
