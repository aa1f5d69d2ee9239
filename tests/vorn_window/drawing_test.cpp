// The element's cross-section: band edges, slots and leaders worked out by
// hand, the layer totals, and a picture of every structure kind.

#include "fixture.h"
#include "form1_page.h"
#include "platform/runtime/numbers.h"
#include "vorn/window/comuni/form1_drawing_layout.h"
#include "vorn/window/comuni/form1_drawing_paint.h"
#include "vorn/window/finestra/form1.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using namespace vorn::window;
using namespace vorn::window::disegno;

namespace {

// Expected band in strip units, where 990 units span the total thickness. medio is the midpoint of
// the rounded edges, so {466, 522} gives 494, and testo is where the band's number sits along the
// strip.
struct Atteso {
    int inizio, fine;
    float medio;
    float testo;
};

// One hand-worked case: the input bands and the expected result, matched by index, so both lists
// must have the same length and order.
struct CasoSchema {
    const char* nome;
    Forma forma;
    std::vector<Banda> bande;
    // Given apart from the bands because the scale comes from this figure, not from their sum. Two
    // 1 mm bands against 9900 give scale 0.1, and both collapse to 0 units.
    double totale;
    std::vector<Atteso> attesi;
};

Banda b(double mm, int fill = colore::Nessuno) {
    return Banda{mm, fill};
}
// Air band whose drawn box is cut to whole millimetres while the next band still starts after the
// full thickness. 12.5 mm is drawn as 12, which leaves a small gap before the following leaf.
Banda alMillimetro(double mm) {
    return Banda{mm, colore::Bianco, true};
}
// The existing wall or floor behind a lining or ceiling: the same whole-millimetre flag, plus the
// one that marks it as the base, whose number stays in the first half of the strip.
Banda base(double mm) {
    return Banda{mm, colore::Bianco, true, true};
}

} // namespace

// Every expected value below is worked out by hand from scale = 990 / total.
TEST(DrawingLayout, BandsSlotsAndNumbersOfTheWorkedCases) {
    // Each width is rounded and then added to the running start, so rounding errors add up: a
    // strip may end at 989 or 991 instead of 990. Numbers ignore the band widths. Bands with a
    // middle below 500 share the first 495 units in equal slots and the others share the second
    // 495. With middles 198, 495 and 792, two slots of 247.5 put the numbers at 123.75 and 371.25,
    // and the single band of the second half gets 742.5.
    const std::vector<CasoSchema> casi{
        {"one sheet", Forma::Singola, {b(120)}, 120, {{0, 990, 495, 495}}},
        {"two walls of 100 (scale 4.95)",
         Forma::Singola,
         {b(100), b(100)},
         200,
         {{0, 495, 247.5f, 247.5f}, {495, 990, 742.5f, 742.5f}}},
        {"double wall 100 / air 50 / 100 (scale 3.96)",
         Forma::Doppia,
         {b(100), b(50, colore::Bianco), b(100)},
         250,
         {{0, 396, 198, 123.75f}, {396, 594, 495, 371.25f}, {594, 990, 792, 742.5f}}},
        {"SEA 12.5+12.5 / fibre 50 + air 25 / 12.5+12.5 (scale 7.92)",
         Forma::DoppiaSEA,
         {b(12.5), b(12.5), b(50, colore::Fibroso), b(25, colore::Bianco), b(12.5), b(12.5)},
         125,
         {{0, 99, 49.5f, 82.5f},
          {99, 198, 148.5f, 247.5f},
          {198, 594, 396, 412.5f},
          {594, 792, 693, 577.5f},
          {792, 891, 841.5f, 742.5f},
          {891, 990, 940.5f, 907.5f}}},
        // 100 mm = 465.88; the air box ends at 12 mm (55.9) but leaf 2 starts at 12.5 mm (58.2).
        {"SEA empty cavity of 12.5",
         Forma::DoppiaSEA,
         {b(100), alMillimetro(12.5), b(100)},
         212.5,
         {{0, 466, 233, 123.75f}, {466, 522, 494, 371.25f}, {524, 990, 757, 742.5f}}},
        {"floor: screed 50 / resilient 5 / base 200 (scale 3.882)",
         Forma::SolaioDoppio,
         {b(50), b(5, colore::Resiliente), b(200)},
         255,
         {{0, 194, 97, 123.75f}, {194, 213, 203.5f, 371.25f}, {213, 989, 601, 742.5f}}},
        {"floor of 200 and 50 (scale 3.96)",
         Forma::SolaioSingolo,
         {b(200), b(50)},
         250,
         {{0, 792, 396, 247.5f}, {792, 990, 891, 742.5f}}},
        {"lining: base 200, air 10, fibre 40, sheet 12.5 (scale 3.771)",
         Forma::Controplaccaggio,
         {base(200), b(10, colore::Bianco), b(40, colore::Fibroso), b(12.5)},
         262.5,
         {{0, 754, 377, 247.5f},
          {754, 792, 773, 577.5f},
          {792, 943, 867.5f, 742.5f},
          {943, 990, 966.5f, 907.5f}}},
        {"lining with a damping layer (scale 4.304)",
         Forma::Controplaccaggio,
         {base(100), alMillimetro(100), b(12.5), b(12.5), b(5, colore::Smorzante)},
         230,
         {{0, 430, 215, 247.5f},
          {430, 860, 645, 556.875f},
          {860, 914, 887, 680.625f},
          {914, 968, 941, 804.375f},
          {968, 990, 979, 928.125f}}},
        {"lining: base 50 (always first half), air 200, fibre 100, sheet 12.5",
         Forma::Controplaccaggio,
         {base(50), b(200, colore::Bianco), b(100, colore::Fibroso), b(12.5)},
         362.5,
         {{0, 137, 68.5f, 123.75f},
          {137, 683, 410, 371.25f},
          {683, 956, 819.5f, 618.75f},
          {956, 990, 973, 866.25f}}},
        // 30.5 mm of air at scale 6.923: the box ends at 30 mm, the next band starts at 30.5 mm.
        {"lining: air of 30.5 leaves a gap",
         Forma::Controplaccaggio,
         {base(100), alMillimetro(30.5), b(12.5)},
         143,
         {{0, 692, 346, 247.5f}, {692, 900, 796, 618.75f}, {903, 990, 946.5f, 866.25f}}},
        {"ceiling: base 200, air 100, sheet 12.5 (scale 3.168)",
         Forma::Controsoffitto,
         {base(200), alMillimetro(100), b(12.5)},
         312.5,
         {{0, 634, 317, 247.5f}, {634, 951, 792.5f, 618.75f}, {951, 991, 971, 866.25f}}},
        // Sheets of 33.3 units: each edge rounds on its own.
        {"three sheets of 33.3 units",
         Forma::Singola,
         {b(10), b(10), b(10), b(267.297)},
         297.297,
         {{0, 33, 16.5f, 82.5f}, {33, 66, 49.5f, 247.5f}, {66, 99, 82.5f, 412.5f}, {99, 989, 544, 742.5f}}},
        // A middle of exactly 500 belongs to the second half.
        {"middle on the centre line",
         Forma::Singola,
         {b(250), b(500), b(240)},
         990,
         {{0, 250, 125, 247.5f}, {250, 750, 500, 618.75f}, {750, 990, 870, 866.25f}}},
        // No band in the second half: the bands share the whole strip.
        {"all bands in the first half",
         Forma::Doppia,
         {b(1), b(1)},
         9900,
         {{0, 0, 0, 247.5f}, {0, 0, 0, 742.5f}}},
    };
    // The case name and the band index go into the trace, so a failure deep in the table says
    // which row is wrong. The two ASSERTs stop the test before a missing result or a shorter list
    // is dereferenced.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto s = calcolaSchema(c.forma, c.bande, c.totale);
        ASSERT_TRUE(s.has_value());
        EXPECT_NEAR(s->scala, 990.0 / c.totale, 1e-12);
        ASSERT_EQ(s->bande.size(), c.attesi.size());
        for (std::size_t i = 0; i < c.attesi.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& d = s->bande[i];
            EXPECT_EQ(d.inizio, c.attesi[i].inizio);
            EXPECT_EQ(d.fine, c.attesi[i].fine);
            EXPECT_FLOAT_EQ(d.medio, c.attesi[i].medio);
            EXPECT_FLOAT_EQ(d.posizioneTesto, c.attesi[i].testo);
            // Numbers count from 1 in band order, whichever half of the strip the band falls in.
            EXPECT_EQ(d.numero, QString::number(i + 1));
            EXPECT_EQ(d.riempimento, c.bande[i].riempimento);
        }
    }
}

// A missing result means the section cannot be drawn at all, while a result without bands is a
// valid empty picture. The form tests further down depend on that difference.
TEST(DrawingLayout, ImpossibleTotalsAndEdgesDrawNothing) {
    EXPECT_FALSE(calcolaSchema(Forma::Singola, {b(100)}, 0));
    EXPECT_FALSE(calcolaSchema(Forma::Singola, {b(100)}, -5));
    EXPECT_FALSE(calcolaSchema(Forma::Singola, {b(100)}, std::numeric_limits<double>::quiet_NaN()));
    // A total far smaller than the layers: an edge past 32767 units.
    EXPECT_FALSE(calcolaSchema(Forma::Singola, {b(100), b(4000)}, 100));
    // An infinite thickness gives an edge that does not fit 16 bits, so it is refused by the same
    // range limit as an oversized one.
    EXPECT_FALSE(calcolaSchema(Forma::Singola, {b(std::numeric_limits<double>::infinity())}, 100));
    // No band at all: a valid, empty section.
    const auto vuoto = calcolaSchema(Forma::DoppiaSEA, {}, 100);
    ASSERT_TRUE(vuoto);
    EXPECT_TRUE(vuoto->bande.empty());
    // A layer of no thickness is still a numbered band.
    const auto zero = calcolaSchema(Forma::Singola, {b(0), b(100)}, 100);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->bande[0].inizio, 0);
    EXPECT_EQ(zero->bande[0].fine, 0);
    // The zero-thickness band keeps number 1, so the visible one is still 2 and the numbers stay
    // in step with the layer list.
    EXPECT_EQ(zero->bande[1].numero, "2");
}

TEST(DrawingLayout, SixteenBitRoundingGoesToEven) {
    // Rounding comes before the range check. 32767.5 goes to the even neighbour 32768 and is
    // refused, and -32768.6 becomes -32769 and is refused too, while both exact limits pass. On
    // ties the even neighbour wins: 866.5 gives 866 but 867.5 gives 868.
    const std::vector<std::pair<double, std::optional<int>>> casi{
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {866.5, 866},
        {867.5, 868},
        {32767.0, 32767},
        {32767.5, std::nullopt},
        {-32768.0, -32768},
        {-32768.6, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt}};
    for (const auto& [v, atteso] : casi)
        EXPECT_EQ(intero16(v), atteso) << v;
}

TEST(DrawingLayout, LeadersRunFromTheNumberToTheBandMiddle) {
    // Bottom strip: w 20, h 100 units; the band middle 0 lands on strip x 209, 1000 on 791.
    const Richiamo sotto0 = calcolaRichiamo(true, 247.5, 0, 20, 100);
    EXPECT_DOUBLE_EQ(sotto0.testoX, 247.5);
    EXPECT_DOUBLE_EQ(sotto0.testoY, 900);
    EXPECT_DOUBLE_EQ(sotto0.x1, 257.5);
    EXPECT_DOUBLE_EQ(sotto0.y1, 840);
    EXPECT_DOUBLE_EQ(sotto0.x2, 257.5);
    EXPECT_DOUBLE_EQ(sotto0.y2, 500);
    EXPECT_DOUBLE_EQ(sotto0.x3, 209);
    EXPECT_DOUBLE_EQ(sotto0.y3, 0);
    // Changing the middle from 0 to 1000 moves the far end from 209 to 791, so the bands' 1000
    // units are squeezed into 582 units of the bottom strip.
    EXPECT_DOUBLE_EQ(calcolaRichiamo(true, 0, 1000, 20, 100).x3, 791);
    // Side strip: w 300, h 40; the band middle 0 lands on strip y 249, 1000 on 750.
    const Richiamo lato = calcolaRichiamo(false, 495, 0, 300, 40);
    EXPECT_DOUBLE_EQ(lato.testoX, 700);
    EXPECT_DOUBLE_EQ(lato.testoY, 495);
    EXPECT_DOUBLE_EQ(lato.x1, 610);
    EXPECT_DOUBLE_EQ(lato.y1, 515);
    EXPECT_DOUBLE_EQ(lato.x2, 500);
    EXPECT_DOUBLE_EQ(lato.y2, 515);
    EXPECT_DOUBLE_EQ(lato.x3, 0);
    EXPECT_DOUBLE_EQ(lato.y3, 249);
    EXPECT_DOUBLE_EQ(calcolaRichiamo(false, 0, 1000, 300, 40).y3, 750);
}

TEST(DrawingLayout, EveryStructureKindHasOneShape) {
    // Both strings are needed: the same "verticale singola" gives a plain or a SEA section
    // depending on the calculation, and "SINGOLA" is a wall or a floor depending on the type. An
    // unmatched pair falls back to Nessuna.
    const std::vector<std::tuple<const char*, const char*, Forma>> casi{
        {"verticale singola", "SINGOLA", Forma::Singola},
        {"verticale singola", "SEA SINGOLO", Forma::SingolaSEA},
        {"verticale doppia", "DOPPIA", Forma::Doppia},
        {"verticale doppia", "SHARP", Forma::Doppia},
        {"verticale doppia", "SEA", Forma::DoppiaSEA},
        {"CONTROPLACCAGGIO", "CONTROPLACCAGGIO", Forma::Controplaccaggio},
        {"CONTROSOFFITTO", "CONTROSOFFITTO", Forma::Controsoffitto},
        {"orizzontale singola", "SINGOLA", Forma::SolaioSingolo},
        {"orizzontale doppia", "CALPESTIO", Forma::SolaioDoppio},
        {"Parete composta", "FACCIATA", Forma::Composta},
        {"", "", Forma::Nessuna},
        {"Verticale singola", "SINGOLA", Forma::Nessuna}, // comparisons are exact
    };
    for (const auto& [tipo, calcolo, forma] : casi)
        EXPECT_EQ(formaDa(QString::fromUtf8(tipo), QString::fromUtf8(calcolo)), forma)
            << tipo << " " << calcolo;
    // Ceilings and floors are stacked top-down; a lining stands upright like a wall, although it
    // too is built on a base.
    EXPECT_TRUE(orizzontale(Forma::Controsoffitto));
    EXPECT_TRUE(orizzontale(Forma::SolaioDoppio));
    EXPECT_FALSE(orizzontale(Forma::Controplaccaggio));
}

namespace {

// Drives the real form and reads back its totals, its drawing model and the rendered pixels. The
// helpers write thickness and density straight into the layer sets, so no test here depends on the
// material database.
class DrawingForm : public fixture::LoadedForm1 {
protected:
    // Leaf rows with their own thickness and density, as the material picker leaves them.
    void righe(int leaf, LayerSet<StratoMateriale, 10>& set,
               const std::vector<std::tuple<double, double, int>>& r) {
        const fixture::Form1Page page(*form);
        page.layerRowCountBox(leaf)->setText(QString::number(r.size()));
        for (std::size_t i = 0; i < r.size(); ++i) {
            const auto& [mm, densita, n] = r[i];
            // Layer-set rows count from 1 while the page's boxes count from 0, hence the shifted
            // index here and the plain one for the count box. The set has room for 10 rows, so r
            // must not be longer.
            set.row(static_cast<int>(i) + 1).Spessore = mm;
            set.row(static_cast<int>(i) + 1).Densita = densita;
            page.layerCountBox(leaf, static_cast<int>(i))->setText(QString::number(n));
        }
    }
    // The combo holds the number of sheets and the set their data, so both are filled together.
    // The set has 3 rows, so mm may have at most 3 entries. The fixed density of 720 makes a 12.5
    // mm sheet weigh 12.5 x 720 / 1000 = 9 kg/m2, a figure the lining test relies on.
    void seaLeaf(ui::LegacyCombo* n, LayerSet<StratoSEA, 3>& set, const std::vector<double>& mm) {
        n->setText(QString::number(mm.size()));
        for (std::size_t i = 0; i < mm.size(); ++i) {
            set.row(static_cast<int>(i) + 1).Spessore = mm[i];
            set.row(static_cast<int>(i) + 1).Densita = 720;
        }
    }
    // The picture as the window shows it, saved for a look when asked.
    QImage picture(const QString& name) {
        QImage img = form->controllo<ui::Canvas>(QStringLiteral("Disegno"))->renderImage();
        // With the variable unset nothing is written and the image is just returned. QImage does
        // not create folders, so the directory has to exist beforehand.
        const QString dir = qEnvironmentVariable("VORN_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            img.save(QDir(dir).filePath(name));
        return img;
    }
    // The mask drops the alpha byte, so callers can pass a bare 0xE0E0E0 or a qRgb value, which
    // carries full alpha, and get the same count.
    static int pixelsOf(const QImage& img, QRgb rgb) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF) ? 1 : 0;
        return n;
    }
    // End edge of each drawn band. No schema and a schema without bands both give an empty list,
    // so tests that must tell them apart look at the schema itself.
    std::vector<int> edges() const {
        std::vector<int> e;
        if (form->pannelloDisegno().quadro().schema)
            for (const auto& d : form->pannelloDisegno().quadro().schema->bande)
                e.push_back(d.fine);
        return e;
    }
};

} // namespace

TEST_F(DrawingForm, SingleWallTotalsAndCaption) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    // Set to true so that the later EXPECT_FALSE proves the totals step marks the project as
    // modified.
    f.st.ProgettoSalvato = true;
    righe(1, f.st.sets.StratiParete1, {{12.5, 900, 2}, {100, 800, 1}});
    f.calcolo_spessore();
    // 2 x 12.5 + 100 = 125 mm; 2 x 12.5 x 900 / 1000 + 100 x 800 / 1000 = 22.5 + 80 = 102.5 kg/m2.
    EXPECT_EQ(page.totalThickness(), "125");
    EXPECT_EQ(page.surfaceMass(), "102,5"); // in the window's language
    EXPECT_EQ(page.drawingCaption(), QLocale().toString(125.0, 'f', 2) + " (mm)");
    // The reports and the project file read the totals in the document, as shown.
    EXPECT_EQ(f.documentoElemento.totali().spessore, 125.0);
    EXPECT_EQ(f.documentoElemento.totali().massa, 102.5);
    EXPECT_FALSE(f.st.ProgettoSalvato);
    // Three bands: 12.5 mm = 99 units at scale 7.92.
    EXPECT_EQ(edges(), (std::vector<int>{99, 198, 990}));
    const QImage img = picture("vorn_section_single.png");
    EXPECT_GT(pixelsOf(img, 0xE0E0E0), 1000); // the picture's grey

    // A count of 0 adds nothing and draws nothing.
    fixture::Form1Page(f).layerCountBox(1, 0)->setText(QStringLiteral("0"));
    f.calcolo_spessore();
    EXPECT_EQ(page.totalThickness(), "100");
    EXPECT_EQ(page.surfaceMass(), "80");
    // With the sheets gone the 100 mm layer is the whole total, so its band fills the strip.
    EXPECT_EQ(edges(), (std::vector<int>{990}));
}

TEST_F(DrawingForm, SeaSingleWallWithDampingOnBothSides) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // The index selects the calculation within the single-wall menu: 4 is the SEA one, which the
    // ASSERT confirms before its own controls are filled.
    f.TIPO_PARETE_SINGOLA_Click(4);
    ASSERT_EQ(f.documentoElemento.tipo().calcolo, "SEA SINGOLO");
    seaLeaf(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1")), f.st.sets.StratiSEA1, {100});
    f.st.sets.StratiSmorzantiSEA1.row(1).Spessore = 5;
    f.st.sets.StratiSmorzantiSEA1.row(2).Spessore = 5;
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(0)"))->setChecked(true);
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(1)"))
        ->setCheckState(Qt::PartiallyChecked); // grey counts as set
    f.calcolo_spessore();
    EXPECT_EQ(page.totalThickness(), "110");
    // 5 mm at scale 9: 45; 100 mm: 900.
    EXPECT_EQ(edges(), (std::vector<int>{45, 945, 990}));
    ASSERT_TRUE(f.pannelloDisegno().quadro().schema);
    // The damping layer is drawn as a band of its own outside the sheet: 5 + 100 + 5 mm makes the
    // 110 mm total.
    EXPECT_EQ(f.pannelloDisegno().quadro().schema->bande[0].riempimento, colore::Smorzante);
    EXPECT_EQ(f.pannelloDisegno().quadro().schema->bande[1].riempimento, colore::Nessuno);
    const QImage img = picture("vorn_section_sea_single.png");
    EXPECT_GT(pixelsOf(img, qRgb(211, 221, 169)), 100);
}

TEST_F(DrawingForm, DoubleWallCavityFills) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_DOPPIA_Click(0);
    righe(1, f.st.sets.StratiParete1, {{100, 800, 1}});
    righe(2, f.st.sets.StratiParete2, {{100, 800, 1}});
    // Kind 0 is the empty cavity: its typed depth becomes a single white band between the leaves,
    // here 50 x 3.96 = 198 units from 396 to 594.
    page.pickCavityKind(0);
    page.typeCavityDepth(QStringLiteral("50"));
    f.calcolo_spessore();
    EXPECT_EQ(page.totalThickness(), "250");
    EXPECT_EQ(edges(), (std::vector<int>{396, 594, 990}));
    EXPECT_GT(pixelsOf(picture("vorn_section_double_empty.png"), 0xFFFFFF), 100);

    // Generic fill: two absorbing sheets and one that is not, mass but no depth;
    // the depth counts once, as a single: 60.1 adds 60.0999984741211.
    page.pickCavityKind(2);
    page.typeCavityRowCount(QStringLiteral("2"));
    auto& c = f.st.sets.StratiIntercapedine;
    c.row(1).Spessore = 20;
    c.row(1).Densita = 40;
    // This flag picks the colour: an absorbing row is drawn as fibre, another one as generic
    // non-absorbing material.
    c.row(1).Fonoassorbente = true;
    c.row(2).Spessore = 10;
    c.row(2).Densita = 1000;
    c.row(2).Fonoassorbente = false;
    page.typeCavityLayerCount(0, QStringLiteral("2"));
    page.typeCavityLayerCount(1, QStringLiteral("1"));
    // The sheets take 2 x 20 + 10 = 50 mm of the depth, and the remaining 10.1 mm is drawn as air
    // after them.
    page.typeCavityDepth(QStringLiteral("60.1"));
    f.calcolo_spessore();
    EXPECT_DOUBLE_EQ(runtime::parseNumber(page.totalThickness().toStdString()).value(),
                     200 + static_cast<double>(60.1f));
    // 80 + 80 + 2 x 20 x 40 / 1000 + 10 = 171.6 kg/m2.
    EXPECT_DOUBLE_EQ(runtime::parseNumber(page.surfaceMass().toStdString()).value(), 171.6);
    ASSERT_TRUE(f.pannelloDisegno().quadro().schema);
    std::vector<int> fills;
    for (const auto& d : f.pannelloDisegno().quadro().schema->bande)
        fills.push_back(d.riempimento);
    // Leaf, two fibrous sheets from the count of 2, one non-absorbing sheet, the leftover air,
    // leaf.
    EXPECT_EQ(fills, (std::vector<int>{colore::Nessuno, colore::Fibroso, colore::Fibroso,
                                       colore::GenericoNonAssorbente, colore::Bianco, colore::Nessuno}));
    EXPECT_GT(pixelsOf(picture("vorn_section_double_generic.png"), qRgb(128, 128, 0)), 50);

    // A count that is not a number: the empty picture, no failure.
    page.typeCavityLayerCount(0, QStringLiteral("x"));
    f.DisegnaStruttura();
    // An unreadable count leaves no schema at all, unlike the empty cavity depth in the SEA test,
    // which leaves a schema without bands.
    EXPECT_FALSE(f.pannelloDisegno().quadro().schema);
}

TEST_F(DrawingForm, SeaDoubleWallMassFibreMass) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SEA_Click(0);
    ASSERT_EQ(f.formaElemento(), Forma::DoppiaSEA);
    seaLeaf(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1")), f.st.sets.StratiSEA1, {12.5, 12.5});
    seaLeaf(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2")), f.st.sets.StratiSEA2, {12.5});
    auto& s = f.st.sets;
    s.StratiMassaIntercSEA.row(1).Spessore = 10;
    s.StratiMassaIntercSEA.row(2).Spessore = 10;
    s.StratiSmorzantiIntercSEA.row(1).Spessore = 5;
    s.StratiFibraIntercSEA.row(1).Spessore = 40;
    // Index 3 is the mass, fibre, mass filling. It takes both mass rows, the fibre row and those
    // damping rows whose box is checked, so the second damping box is cleared explicitly.
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(3);
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteIntercSEA(0)"))->setChecked(true);
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteIntercSEA(1)"))->setChecked(false);
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("80"));
    f.calcolo_spessore();
    // 2 x 12.5 + 80 + 12.5. The cavity counts with its typed depth, not with the sum of the layers
    // inside it.
    EXPECT_EQ(page.totalThickness(), "117,5");
    ASSERT_TRUE(f.pannelloDisegno().quadro().schema);
    std::vector<int> fills;
    for (const auto& d : f.pannelloDisegno().quadro().schema->bande)
        fills.push_back(d.riempimento);
    // The cavity layers take 10 + 5 + 40 + 10 = 65 of the 80 mm, and the other 15 mm become the
    // white band before the second leaf.
    EXPECT_EQ(fills,
              (std::vector<int>{colore::Nessuno, colore::Nessuno, colore::Massa, colore::SmorzanteMassa,
                                colore::Fibroso, colore::Massa, colore::Bianco, colore::Nessuno}));
    EXPECT_GT(pixelsOf(picture("vorn_section_sea_double.png"), qRgb(146, 123, 114)), 20);

    // An empty depth: the picture stays empty.
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QString());
    // A positive total is put in place first, so the empty section below comes from the missing
    // depth and not from a total that cannot be scaled.
    page.markTotalThickness(QStringLiteral("100"));
    f.DisegnaStruttura();
    ASSERT_TRUE(f.pannelloDisegno().quadro().schema);
    EXPECT_TRUE(f.pannelloDisegno().quadro().schema->bande.empty());
}

TEST_F(DrawingForm, LiningTotalsAndSection) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.mnuCalcoloControplaccaggiScelta_Click(2);
    // 0 stands for a base of unknown thickness, which the totals and the drawing treat differently
    // from a known one.
    f.st.SpessoreParteBase = 0;
    // A tie on purpose: it rounds to the even 250, where rounding up would give a total mass of
    // 262.
    f.st.MassaComponenti[0] = 250.5f;
    seaLeaf(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2")), f.st.sets.StratiSEA2, {12.5});
    f.st.sets.StratiFibraIntercSEA.row(1).Spessore = 40;
    f.st.sets.StratiFibraIntercSEA.row(1).Densita = 50;
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(1);
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("50"));
    f.calcolo_spessore();
    // The base's thickness is not known: drawn with a 200 mm stand-in (+ 12.5 + 50),
    // marked as not to scale, and no total counts it: the total is not known.
    // 250 (250.5 to even) + 9 + 2 = 261 kg/m2.
    EXPECT_EQ(f.st.SpessoreParteBase, 0);
    ASSERT_TRUE(f.pannelloDisegno().quadro().schema);
    ASSERT_FALSE(f.pannelloDisegno().quadro().schema->bande.empty());
    EXPECT_TRUE(f.pannelloDisegno().quadro().schema->bande.front().fuoriScala);
    for (std::size_t i = 1; i < f.pannelloDisegno().quadro().schema->bande.size(); ++i)
        EXPECT_FALSE(f.pannelloDisegno().quadro().schema->bande[i].fuoriScala) << i;
    EXPECT_EQ(page.totalThickness(), "-");
    EXPECT_EQ(page.drawingCaption(), "- (mm)");
    EXPECT_EQ(page.surfaceMass(), "261");
    // The lining's own figures leave the base out: 12.5 + 50 mm, and 9 + 2 kg/m2 from the sheet
    // and the fibre. They are therefore known even while the total shows a dash.
    EXPECT_DOUBLE_EQ(f.st.SpessoreControplaccaggio, 62.5);
    EXPECT_DOUBLE_EQ(f.st.MassaControplaccaggio, 11);
    // Same edges as the hand-worked lining of 262.5 mm: base, 10 mm of air, 40 mm of fibre, sheet.
    // The air left over in the 50 mm cavity lies against the base.
    EXPECT_EQ(edges(), (std::vector<int>{754, 792, 943, 990}));
    EXPECT_GT(pixelsOf(picture("vorn_section_lining.png"), qRgb(255, 255, 192)), 100);
    // A known base counts: 240 + 12.5 + 50 = 302.5 mm.
    f.st.SpessoreParteBase = 240;
    f.calcolo_spessore();
    EXPECT_EQ(page.totalThickness(), "302,5");
    EXPECT_EQ(page.drawingCaption(), QLocale().toString(302.5, 'f', 2) + " (mm)");
    EXPECT_FALSE(f.pannelloDisegno().quadro().schema->bande.front().fuoriScala);
}

TEST_F(DrawingForm, CeilingAndFloorsAreDrawnTopDown) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.mnuCalcoloControsoffittiScelta_Click(1);
    f.st.SpessoreParteBase = 200;
    seaLeaf(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2")), f.st.sets.StratiSEA2, {12.5});
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(0);
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("100"));
    f.calcolo_spessore();
    EXPECT_EQ(page.totalThickness(), "312,5");
    // Cavity plus sheet, 100 + 12.5, without the base.
    EXPECT_DOUBLE_EQ(f.st.SpessoreControsoffitto, 112.5);
    // Ends at 991 because the widths 634, 317 and 40 are each rounded up.
    EXPECT_EQ(edges(), (std::vector<int>{634, 951, 991}));
    EXPECT_FALSE(f.pannelloDisegno().quadro().schema->bande.front().fuoriScala);
    picture("vorn_section_ceiling.png");
    // A known base is drawn at its own thickness: 300 of 412.5 mm is 720 of 990 units.
    f.st.SpessoreParteBase = 300;
    f.calcolo_spessore();
    EXPECT_EQ(page.totalThickness(), "412,5");
    EXPECT_EQ(f.pannelloDisegno().quadro().schema->bande.front().fine, 720);
    EXPECT_FALSE(f.pannelloDisegno().quadro().schema->bande.front().fuoriScala);
    // Back to 200 mm, the value this test began with, before the form moves on to the floors.
    f.st.SpessoreParteBase = 200;
    f.calcolo_spessore();

    f.TIPO_PARETE_SINGOLA_Click(17); // the floor of the single-element menu
    ASSERT_EQ(f.formaElemento(), Forma::SolaioSingolo);
    righe(1, f.st.sets.StratiParete1, {{200, 1000, 1}, {50, 2000, 1}});
    f.calcolo_spessore();
    EXPECT_EQ(page.totalThickness(), "250");
    EXPECT_EQ(page.surfaceMass(), "300");
    // A single floor is drawn in row order: row 1 with 200 mm x 3.96 = 792 units comes first.
    EXPECT_EQ(edges(), (std::vector<int>{792, 990}));
    picture("vorn_section_floor.png");

    f.TIPO_SOLAIO_DOPPIO_Click();
    ASSERT_EQ(f.formaElemento(), Forma::SolaioDoppio);
    righe(1, f.st.sets.StratiParete1, {{200, 1000, 1}});
    righe(2, f.st.sets.StratiParete2, {{50, 2000, 1}});
    fixture::Form1Page(f).layerRowCountBox(3)->setText(QStringLiteral("1"));
    f.st.sets.StratiResilienti.row(1).Spessore = 5;
    f.st.sets.StratiResilienti.row(1).Densita = 100;
    fixture::Form1Page(f).layerCountBox(3, 0)->setText(QStringLiteral("1"));
    fixture::Form1Page(f).layerThicknessBox(3, 0)->setText(QStringLiteral("5"));
    f.calcolo_spessore();
    // 200 + 50 + 5 mm; 200 + 100 + 0.5 kg/m2.
    EXPECT_EQ(page.totalThickness(), "255");
    EXPECT_EQ(page.surfaceMass(), "300,5"); // in the window's language
    // The second leaf is on top: its 50 mm take the first 194 units, then 19 for the resilient
    // layer and 776 for the 200 mm base. Listing the leaves in input order would give other edges.
    EXPECT_EQ(edges(), (std::vector<int>{194, 213, 989}));
    EXPECT_GT(pixelsOf(picture("vorn_section_floating_floor.png"), 0xC0C0C0), 20);
}

TEST_F(DrawingForm, CompositeWallAndNoTypeLeaveTheDrawing) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    righe(1, f.st.sets.StratiParete1, {{100, 800, 1}});
    f.calcolo_spessore();
    // A single-wall picture must exist first, otherwise the later checks that it stays in place
    // would prove nothing.
    ASSERT_TRUE(f.pannelloDisegno().quadro().schema);
    f.cal_facciata_Click();
    ASSERT_EQ(f.formaElemento(), Forma::Composta);
    f.calcolo_spessore();
    // The composite wall takes nothing from the layer rows, so the 100 mm still typed there are
    // not counted.
    EXPECT_EQ(page.totalThickness(), "0");
    EXPECT_EQ(page.surfaceMass(), "0");
    EXPECT_EQ(page.drawingCaption(), QLocale().toString(0.0, 'f', 2) + " (mm)");
    EXPECT_EQ(f.pannelloDisegno().quadro().forma, Forma::Singola); // a total of 0 keeps the picture

    // No type yet: both totals read 0, the caption and the drawing stay; the
    // layers typed are unsaved input all the same.
    f.documentoElemento.impostaTipo(
        {f.documentoElemento.tipo().calcolo, f.documentoElemento.tipo().sottotipo, {}});
    f.st.ProgettoSalvato = true;
    const QString caption = page.drawingCaption();
    // A value other than 0, so that the "0" read afterwards must have been written by this run and
    // not left by the previous one.
    page.markTotalThickness(QStringLiteral("12"));
    f.calcolo_spessore();
    EXPECT_EQ(page.totalThickness(), "0");
    EXPECT_FALSE(f.st.ProgettoSalvato);
    EXPECT_EQ(page.drawingCaption(), caption);
    EXPECT_EQ(f.pannelloDisegno().quadro().forma, Forma::Singola);
}
