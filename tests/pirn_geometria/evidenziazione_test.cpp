// The element of a grid cell in the main window's picture and in 3D.

#include "pirn/geometria/evidenziazione.h"

#include <gtest/gtest.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

namespace {

using namespace pirn::geometria;
using pirn::Colori3d;
using pirn::engine::StatoCalcolo;

// Both rooms measure 5 x 4 x 2.7, so the pictures of two calls differ only through tipologia: 0
// puts the rooms side by side, 1 one above the other. Rooms count from 1, which is why entry 0 of
// each array is a filler.
DisegnoAmbienti Disegno(int tipologia) {
    StatoCalcolo s;
    s.TipologiaAmbienti = static_cast<std::uint8_t>(tipologia);
    s.LunghezzaAmbiente = {0, 5, 5};
    s.LarghezzaAmbiente = {0, 4, 4};
    s.AltezzaAmbiente = {0, 2.7, 2.7};
    return DisegnaAmbienti(s, {3774, 3345}, {3774, 3345}, false);
}

// Takes x and y from separately chosen points of view v: R(d, 0, 12, 8, 11, 11) runs from
// (P[12].x, P[8].y) to (P[11].x, P[11].y). Expected corners therefore follow the drawing's own
// points instead of fixed coordinates.
Rettangolo R(const DisegnoAmbienti& d, int v, int xa, int ya, int xb, int yb) {
    const auto& P = d.viste[v].P;
    return {{P[xa].x, P[ya].y}, {P[xb].x, P[yb].y}};
}

TEST(ChiaveCella, RulesAAndB) {
    struct Caso {
        Modo modo;
        int tipologia, colonna, riga;
        const char* chiave;
        bool giunto;
    };
    // The key is a prefix chosen by mode, type and column, plus a number. Junction keys count one
    // behind their row, so row 3 gives "giunto2", and row 1 gives "giunto0" without the junction
    // flag. In impact mode column 1 reads "ric" for type 1 but "emitt" for type 0. A column past
    // the grid gives an empty key.
    const Caso casi[] = {
        {Modo::Ambienti, 0, 1, 3, "emitt3", false}, {Modo::Ambienti, 0, 5, 1, "str ric1", false},
        {Modo::Ambienti, 0, 3, 2, "giunto1", true}, {Modo::Ambienti, 0, 3, 1, "giunto0", false},
        {Modo::Calpestio, 1, 1, 2, "ric2", false},  {Modo::Calpestio, 1, 2, 6, "str ric6", false},
        {Modo::Calpestio, 1, 4, 2, "", false},      {Modo::Calpestio, 0, 1, 2, "emitt2", false},
        {Modo::Ambienti, 1, 4, 1, "ric1", false},   {Modo::Ambienti, 0, 6, 1, "", false},
    };
    for (const Caso& c : casi) {
        const ChiaveElemento k = ChiaveCella(c.modo, c.tipologia, c.colonna, c.riga);
        EXPECT_EQ(k.chiave, c.chiave);
        EXPECT_EQ(k.RigaGiunto, c.giunto) << c.chiave;
    }
}

TEST(EvidenziaAmbienti, JunctionOfSideBySideRooms) {
    const DisegnoAmbienti d = Disegno(0);
    const auto e = EvidenziaAmbienti(d, Modo::Ambienti, 0, 3, 3); // "giunto2"
    const std::vector<Rettangolo> attesi = {R(d, 0, 10, 10, 13, 11), R(d, 1, 10, 10, 13, 11),
                                            R(d, 0, 12, 8, 11, 11),  R(d, 0, 10, 13, 16, 16),
                                            R(d, 1, 10, 13, 16, 16), R(d, 0, 16, 16, 15, 5)};
    ASSERT_EQ(e.size(), attesi.size());
    // The order of the highlights is checked too, as entry i is compared with expected entry i.
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].r, attesi[i]) << i;
        EXPECT_EQ(e[i].colore, kVerdeChiaro);
    }
    const Colori3d c = ColoriAmbienti3d(ChiaveCella(Modo::Ambienti, 0, 3, 3));
    // A junction gives these four elements one colour, while element 3 has its own and keeps the
    // 0.2 alpha that elements also have when no cell is chosen. Alpha 0 on 1 and 2 makes them
    // opaque.
    for (int k : {1, 2, 4, 8})
        EXPECT_EQ(c.ColoreParete[k], 0x7F573D) << k;
    EXPECT_EQ(c.ColoreParete[3], 0x40392);
    EXPECT_EQ(c.AlphaParete[1], 0);
    EXPECT_EQ(c.AlphaParete[2], 0);
    EXPECT_FLOAT_EQ(c.AlphaParete[3], 0.2f);
}

TEST(EvidenziaAmbienti, SeparatingElementOnTheReceivingSide) {
    // "ric1": the wall lights up beside each other, nothing one above the other.
    const auto affiancati = EvidenziaAmbienti(Disegno(0), Modo::Ambienti, 0, 4, 1);
    EXPECT_EQ(affiancati.size(), 4u);
    EXPECT_EQ(affiancati[0].colore, kRosso);
    EXPECT_TRUE(EvidenziaAmbienti(Disegno(1), Modo::Ambienti, 1, 4, 1).empty());
    // The 3D colours come from the key alone, without a drawing. The cell that lights nothing in
    // the 2D views for type 1 still colours elements 1 and 2 here.
    const Colori3d c = ColoriAmbienti3d(ChiaveCella(Modo::Ambienti, 1, 4, 1));
    EXPECT_EQ(c.ColoreParete[1], 0x2FDFFF);
    EXPECT_EQ(c.ColoreParete[2], 0x2FDFFF);

    // "str ric1" one above the other: R1 pink in both views, 3D opaque.
    const DisegnoAmbienti d = Disegno(1);
    const auto e = EvidenziaAmbienti(d, Modo::Ambienti, 1, 5, 1);
    // One rectangle for each view; the size must hold before the entries are indexed.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].r, R(d, 0, 10, 10, 11, 13));
    EXPECT_EQ(e[1].vista, 1);
    EXPECT_EQ(e[0].colore, kRosa);
    const Colori3d c2 = ColoriAmbienti3d(ChiaveCella(Modo::Ambienti, 1, 5, 1));
    EXPECT_EQ(c2.ColoreParete[1], 0x28ABE2);
    EXPECT_EQ(c2.AlphaParete[1], 0);
}

TEST(EvidenziaAmbienti, ImpactRows) {
    const DisegnoAmbienti d = Disegno(1);
    // "str ric6": the upper half of the separating floor; 3D at its defaults.
    auto e = EvidenziaAmbienti(d, Modo::Calpestio, 1, 2, 6);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].r, R(d, 0, 13, 10, 16, 16));
    // An empty key yields the default colours, which serve as the reference for the whole-array
    // comparisons below.
    const Colori3d predefiniti = ColoriAmbienti3d({});
    const Colori3d c = ColoriAmbienti3d(ChiaveCella(Modo::Calpestio, 1, 2, 6));
    EXPECT_EQ(c.ColoreParete, predefiniti.ColoreParete);
    EXPECT_EQ(c.AlphaParete, predefiniti.AlphaParete);

    // Junction row 6 ("giunto5"): only the row flag acts.
    e = EvidenziaAmbienti(d, Modo::Calpestio, 1, 3, 6);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].colore, kVerdeChiaro);
    const Colori3d g = ColoriAmbienti3d(ChiaveCella(Modo::Calpestio, 1, 3, 6));
    // This is the separating element's colour, as for "ric1", and not the 0x7F573D that "giunto2"
    // gives: the key "giunto5" adds no colour of its own to element 1.
    EXPECT_EQ(g.ColoreParete[1], 0x2FDFFF);
    EXPECT_EQ(g.AlphaParete[2], 0);

    // "giunto1" in "cal": upper floor half, f1 and the upper room's wall above it.
    e = EvidenziaAmbienti(d, Modo::Calpestio, 1, 3, 2);
    ASSERT_EQ(e.size(), 4u);
    // The first two entries belong to the floor, so f1 and the upper wall are looked up at 2 and
    // 3.
    EXPECT_EQ(e[2].r, R(d, 0, 1, 9, 10, 10));
    EXPECT_EQ(e[3].r, R(d, 0, 4, 13, 14, 14));
}

TEST(EvidenziaAmbienti, NoCellNoHighlight) {
    // Column 0, row 0 stands for no chosen cell. It must give an empty list for side by side rooms
    // and for type 2 alike.
    EXPECT_TRUE(EvidenziaAmbienti(Disegno(0), Modo::Ambienti, 0, 0, 0).empty());
    EXPECT_TRUE(EvidenziaAmbienti(Disegno(0), Modo::Ambienti, 2, 0, 0).empty());
    const Colori3d c = ColoriAmbienti3d(ChiaveCella(Modo::Ambienti, 0, 0, 0));
    for (int k = 1; k <= 10; ++k)
        EXPECT_FLOAT_EQ(c.AlphaParete[k], 0.2f);
}

TEST(ColoriFacciata3d, ChosenCells) {
    // The arguments are column and row. Rows 4 and 5 reach elements 9 and 10, five above the row
    // number. A junction cell also recolours the wall, element 1, whereas row 1 of the junction
    // column leaves it without the junction colour.
    EXPECT_EQ(ColoriFacciata3d(1, 1).ColoreParete[1], 0x2FDFFF);
    EXPECT_EQ(ColoriFacciata3d(2, 4).ColoreParete[9], 0x7F3D5);
    const Colori3d g = ColoriFacciata3d(3, 5);
    EXPECT_EQ(g.ColoreParete[1], 0x7F573D);
    EXPECT_EQ(g.ColoreParete[10], 0x7F573D);
    EXPECT_EQ(ColoriFacciata3d(3, 1).ColoreParete[1], 0x28ABE2);
}

} // namespace
