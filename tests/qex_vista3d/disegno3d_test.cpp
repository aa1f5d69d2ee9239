#include "qex/vista3d/disegno3d.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using g3d::Vector3;
using namespace qex::v3d;

struct Estensione {
    Vector3 min, max;
};

// Bounds of the eight vertices of box k of a merged mesh (boxes in the
// merged mesh run from the newest piece to the first).
Estensione scatola(const Renderer3d& r, int mesh, int pezzo, int pezzi) {
    // With 10 pieces, piece 10 starts at offset 0, piece 6 at 32 and piece 1 at 72. The piece
    // number must lie between 1 and the total, as nothing here checks it.
    const int first = r.mesh(mesh).FirstVertex + (pezzi - pezzo) * 8;
    Estensione e{r.vertex(first), r.vertex(first)};
    for (int i = 0; i < 8; ++i) {
        const Vector3& v = r.vertex(first + i);
        e.min = {std::min(e.min.X, v.X), std::min(e.min.Y, v.Y), std::min(e.min.Z, v.Z)};
        e.max = {std::max(e.max.X, v.X), std::max(e.max.Y, v.Y), std::max(e.max.Z, v.Z)};
    }
    return e;
}

void vicino(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.X, b.X, 1e-4);
    EXPECT_NEAR(a.Y, b.Y, 1e-4);
    EXPECT_NEAR(a.Z, b.Z, 1e-4);
}

Etichette3d etichette(float pixelPerCarattere = 7) {
    // The size is captured by value because the functions outlive this call. At 7 pixels a
    // character "10 m" is 28 wide, and the second function gives 14 for any text.
    return {[=](const std::string& s) { return pixelPerCarattere * float(s.size()); },
            [=](const std::string&) { return 2 * pixelPerCarattere; },
            [](float v) {
                // std::to_string writes six decimals, so 2.5 comes as 2.500000 and is cut to 2.5.
                // For 10 the zeros are stripped only back to the decimal point, which then goes
                // too, leaving 10.
                std::string s = std::to_string(v);
                s.erase(s.find_last_not_of('0') + 1);
                if (s.back() == '.')
                    s.pop_back();
                return s;
            }};
}

struct Vista : ::testing::Test {
    Vista() {
        // Collects the renderer's error numbers, so a test can require that none was raised.
        r.onError = [this](int n) { errori.push_back(n); };
    }
    Renderer3d r;
    std::vector<int> errori;
};

TEST_F(Vista, SetUpKeepsCameraAndLightAndAPlaceholder) {
    // With true as last argument the set-up leaves one placeholder mesh; with false, as in the
    // second call below, it leaves none and also drops the earlier one.
    Init3d(r, TipoVista3d::AmbientiAdiacenti, true);
    EXPECT_EQ(r.Mycamera, 1);
    EXPECT_EQ(r.Mylight, 1);
    EXPECT_EQ(r.OrbitRadius, 150);
    EXPECT_FLOAT_EQ(r.OrbitLongitude, 0.46f);
    EXPECT_EQ(r.MeshRange().Count, 1);
    EXPECT_EQ(r.camera(1).DrawStyle, 5);
    EXPECT_EQ(r.camera(1).ColorCorrect, g3d::kTrue);
    Init3d(r, TipoVista3d::Facciata, false); // again: still one camera and one light
    EXPECT_EQ(r.OrbitRadius, 367);
    EXPECT_EQ(r.CameraRange().Count, 1);
    EXPECT_EQ(r.LightRange().Count, 1);
    EXPECT_EQ(r.MeshRange().Count, 0);
    EXPECT_TRUE(errori.empty());
}

TEST_F(Vista, RoomsOnOneFloor) {
    Init3d(r, TipoVista3d::AmbientiAdiacenti, true);
    DisegnaAmbientiAdiacenti(r, false, 0, 0, {5, 3.7037036f, 2.7f}, {5, 3.7037036f, 2.7f});
    ASSERT_EQ(r.MeshRange().Count, 1); // the placeholder went, the ten pieces are one mesh
    // Ten boxes of eight vertices.
    EXPECT_EQ(r.mesh(1).VertexCount, 80);
    const Estensione separante2 = scatola(r, 1, 6, 10);
    vicino(separante2.min, {0, 0, 0});
    // The 2.7 m height runs along Y as 27 units and the 3.7037036 m side along Z.
    vicino(separante2.max, {2, 27, 37.037036f});
    const Estensione fronte1 = scatola(r, 1, 2, 10);
    // Room 1 lies on the negative X side: its 5 m become 50 units from -52 to -2, which leaves the
    // last 2 units before X = 0 free of this wall.
    EXPECT_NEAR(fronte1.min.X, -52, 1e-4);
    EXPECT_NEAR(fronte1.max.X, -2, 1e-4);
    EXPECT_NEAR(fronte1.min.Z, -2, 1e-4);
    EXPECT_NEAR(fronte1.max.Z, 0, 1e-4);
    const Estensione pavimento2 = scatola(r, 1, 9, 10);
    EXPECT_NEAR(pavimento2.min.Y, -4, 1e-4);
    EXPECT_NEAR(pavimento2.max.Y, -2, 1e-4);
    // Colours by piece: 1 and 2 the separating elements, 7..10 room 2's walls.
    EXPECT_EQ(r.face(r.mesh(1).FirstFace).Color, g3d::ColorFromLong(299648)); // piece 10 first
    // A box has 12 triangles and nine boxes come before piece 1, so its faces start 108 after the
    // first.
    EXPECT_EQ(r.face(r.mesh(1).FirstFace + 9 * 12).Color, g3d::ColorFromLong(2665442));
    EXPECT_EQ(r.RefreshScene, g3d::kTrue);
    EXPECT_TRUE(errori.empty());
}

TEST_F(Vista, SizesBeyondSinglePrecisionLeaveAnEmptySceneAndNoException) {
    // A room or a facade of 1e38 m overflows the renderer's arithmetic.
    for (bool facciata : {false, true}) {
        Renderer3d s;
        s.onError = [](int) {};
        Init3d(s, facciata ? TipoVista3d::Facciata : TipoVista3d::AmbientiAdiacenti, true);
        // Starts as true so that a call which throws before returning can't satisfy the check for
        // false below.
        bool disegnata = true;
        if (facciata) {
            Facciata3d f;
            // 1e38 still fits a float, whose largest value is about 3.4e38, but ten units a metre
            // take it past that limit.
            f.larghezzaEdificio = 1e38f;
            EXPECT_NO_THROW(disegnata = DisegnaFacciata(s, f, etichette(), 0));
        } else {
            EXPECT_NO_THROW(disegnata =
                                DisegnaAmbientiAdiacenti(s, false, 0, 0, {1e38f, 4, 2.7f}, {5, 4, 2.7f}));
        }
        EXPECT_FALSE(disegnata);
        // Even the placeholder is gone after a refused drawing.
        EXPECT_EQ(s.MeshRange().Count, 0);
        g3d::RasterImage picture(100, 80);
        EXPECT_NO_THROW((void)Ridisegna3d(s, picture, 0xFFFFFFFF));
        // The same renderer must accept ordinary sizes afterwards, so a refused drawing may not
        // leave it unusable. Both renderers draw rooms here, including the one set up for a
        // facade.
        EXPECT_TRUE(DisegnaAmbientiAdiacenti(s, false, 0, 0, {5, 4, 2.7f}, {5, 4, 2.7f}));
    }
}

TEST_F(Vista, RoomsOneAboveTheOther) {
    Init3d(r, TipoVista3d::AmbientiAdiacenti, true);
    const float L1 = 3;
    // With the rooms stacked, a room's first size runs along Y instead of X, so 3 m give walls
    // from -32 to -2. The offsets of 1 and 0.5 m move the first slab to -10 in X and -5 in Z.
    DisegnaAmbientiAdiacenti(r, true, 1, 0.5f, {L1, 4, 5}, {2.7f, 4, 5});
    ASSERT_EQ(r.MeshRange().Count, 1);
    const Estensione soletta1 = scatola(r, 1, 1, 10);
    vicino(soletta1.min, {-10, 0, -5});
    for (int pezzo = 2; pezzo <= 5; ++pezzo) {
        const Estensione parete = scatola(r, 1, pezzo, 10);
        EXPECT_NEAR(parete.min.Y, -L1 * 10 - 2, 1e-4) << pezzo;
        EXPECT_NEAR(parete.max.Y, -2, 1e-4) << pezzo;
    }
}

// Meshes other than the merged one, by their first vertex.
const g3d::Mesh3d* trova(const Renderer3d& r, int vertici, Vector3 primo) {
    // Mesh numbers start at 1. The first mesh that fits is returned, and null when none does, so
    // callers assert on the result before using it.
    for (int m = 1; m <= r.MeshRange().LastIndex(); ++m) {
        const g3d::Mesh3d& mesh = r.mesh(m);
        const Vector3 v = r.vertex(mesh.FirstVertex);
        if (mesh.VertexCount == vertici && std::abs(v.X - primo.X) < 1e-3 && std::abs(v.Y - primo.Y) < 1e-3 &&
            std::abs(v.Z - primo.Z) < 1e-3)
            return &mesh;
    }
    return nullptr;
}

TEST_F(Vista, FacadeWithoutSource) {
    Init3d(r, TipoVista3d::Facciata, true);
    DisegnaFacciata(r, {}, etichette(), 0);
    EXPECT_EQ(r.MeshRange().Count, 5); // six pieces, building and panel merged
    int merged = 0, texts = 0, lines = 0;
    for (int m = 1; m <= r.MeshRange().LastIndex(); ++m) {
        // The vertex count tells the kinds apart: 16 for the two merged boxes, 2 for a line, 1 for
        // a label.
        merged += r.mesh(m).VertexCount == 16;
        lines += r.mesh(m).VertexCount == 2;
        texts += r.mesh(m).VertexCount == 1;
    }
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(texts, 2);
    // Height label: "10 m" (28 px) placed 2 widths left of the dimension line.
    ASSERT_NE(trova(r, 1, {-100 - 10 - 56, 50, -12}), nullptr);
    // Width label: centred by its own width, raised by the width of "200 m".
    ASSERT_NE(trova(r, 1, {-14, 100 + 1.2f * 35, -12}), nullptr);
    // Meshes keep the order in which they are expected here: number 2 is the height label, which
    // the font test below relies on.
    EXPECT_EQ(r.mesh(2).Tag, "10 m");
}

TEST_F(Vista, FacadeWithSourceAndHeightOffset) {
    Facciata3d f;
    // Filling in these fields adds the source; the default facade drawn in the test above has
    // none.
    f.altezzaSorgente = 2, f.distanzaSorgente = 5, f.scostamentoSorgente = 0;
    f.altezzaPunto = 5, f.scostamentoPunto = 10;
    for (float h0 : {0.0f, 45.0f}) {
        Renderer3d s;
        Init3d(s, TipoVista3d::Facciata, true);
        // The offset h0 is already in scene units: 45 raises everything by 45, not by 450.
        DisegnaFacciata(s, f, etichette(), h0);
        // Line from the source centre to the facade point.
        const g3d::Mesh3d* linea = trova(s, 2, {-100, 20 + h0, -62});
        // Offsets count from the left edge at X = -100, so 0 m stays there and 10 m reaches X = 0.
        // The 5 m distance puts the source 50 units before the facade point at Z = -12, hence -62.
        ASSERT_NE(linea, nullptr) << h0;
        vicino(s.vertex(linea->FirstVertex + 1), {0, 50 + h0, -12});
        ASSERT_NE(trova(s, 1, {0, 50 + h0 + 14, -14}), nullptr); // "Pos. facciata"
        // The merged mesh: building, panel and the 18-vertex sphere around the source.
        const g3d::Mesh3d* unito = nullptr;
        for (int m = 1; m <= s.MeshRange().LastIndex(); ++m)
            if (s.mesh(m).VertexCount == 34)
                unito = &s.mesh(m);
        ASSERT_NE(unito, nullptr);
        Vector3 centro{0, 0, 0};
        // The sphere is the newest piece, so its 18 vertices open the merged mesh. They are
        // symmetric about the centre, which makes their average the source position.
        for (int i = 0; i < 18; ++i)
            centro = g3d::Vector3Add(centro, s.vertex(unito->FirstVertex + i));
        vicino(g3d::Vector3Scale(centro, 1.0f / 18), {-100, 20 + h0, -62});
        EXPECT_EQ(s.MeshRange().Count, 10);
    }
}

TEST_F(Vista, LargerFontMovesLabelsOut) {
    Init3d(r, TipoVista3d::Facciata, true);
    DisegnaFacciata(r, {}, etichette(7), 0);
    // Copied before the second drawing, which replaces these meshes. Going from 7 to 10 pixels a
    // character moves the height label from -166 to -190 in X, as two label widths grow from 56 to
    // 80.
    const float x7 = r.vertex(r.mesh(2).FirstVertex).X, y7 = r.vertex(r.mesh(4).FirstVertex).Y;
    DisegnaFacciata(r, {}, etichette(10), 0);
    EXPECT_LT(r.vertex(r.mesh(2).FirstVertex).X, x7); // height label further left
    EXPECT_GT(r.vertex(r.mesh(4).FirstVertex).Y, y7); // width label higher
}

// The rendered default scenes: mostly white picture with the rooms' or the
// facade's colours in the middle, and the same picture every time.
TEST_F(Vista, RenderedScenes) {
    struct Caso {
        const char* nome;
        bool facciata;
    };
    for (const Caso caso : {Caso{"ambienti", false}, Caso{"facciata", true}}) {
        Renderer3d s;
        g3d::RasterImage picture(400, 300);
        if (caso.facciata) {
            Init3d(s, TipoVista3d::Facciata, true);
            Facciata3d f;
            f.altezzaSorgente = 2, f.distanzaSorgente = 5, f.scostamentoSorgente = 0;
            f.altezzaPunto = 5, f.scostamentoPunto = 10;
            DisegnaFacciata(s, f, etichette(), 0);
        } else {
            Init3d(s, TipoVista3d::AmbientiAdiacenti, true);
            DisegnaAmbientiAdiacenti(s, false, 0, 0, {5, 3.7037036f, 2.7f}, {5, 3.7037036f, 2.7f});
        }
        Ridisegna3d(s, picture, 0xFFFFFFFF);
        int colorati = 0;
        for (uint32_t px : picture.pixels())
            colorati += px != 0xFFFFFFFFu;
        // Of 120000 pixels between 12000 and 108000 must differ from the white background, which
        // catches both an empty picture and one filled edge to edge.
        EXPECT_GT(colorati, 400 * 300 / 10) << caso.nome;
        EXPECT_LT(colorati, 400 * 300 * 9 / 10) << caso.nome;
        int centro = 0; // the scene sits around the orbit centre
        for (int y = 140; y <= 160; ++y)
            for (int x = 190; x <= 210; ++x)
                centro += picture.pixel(x, y) != 0xFFFFFFFFu;
        EXPECT_GT(centro, 0) << caso.nome;
        // A second rendering of the unchanged scene must match pixel for pixel, so drawing once
        // may not alter what is drawn next.
        g3d::RasterImage again(400, 300);
        Ridisegna3d(s, again, 0xFFFFFFFF);
        EXPECT_EQ(again.pixels(), picture.pixels()) << caso.nome;
        if (const char* dir = std::getenv("SUITE_SCREENSHOTS")) {
            // QImage uses the pixel buffer without copying it, so picture must outlive img. The
            // file is written only when the variable is set, and a failed save does not fail the
            // test.
            QImage img(reinterpret_cast<const uchar*>(picture.pixels().data()), 400, 300,
                       QImage::Format_ARGB32);
            img.save(QString::fromUtf8(dir) + QStringLiteral("/vista3d_") + QString::fromUtf8(caso.nome) +
                     QStringLiteral(".png"));
        }
    }
}

} // namespace
