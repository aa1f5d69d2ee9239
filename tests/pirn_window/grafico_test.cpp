// The spectrum graph (main window and pickers) and the graph of the path
// spectra window: level ranges, captions, the shifted reference curves and the
// lines between bands with values. Levels are worked out by hand from the
// ISO 717-1 and ISO 717-2 reference values.

#include "pirn/window/form3.h"
#include "pirn/window/module2.h"
#include "tests/pirn_window/app.h"

#include <QLocale>

#include <gtest/gtest.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;
using pirn::engine::StatoCalcolo;

namespace {

constexpr double kTol = 1e-9;

// The level that y stands for on a graph.
template <typename G> double livello(const G& g, double y) {
    return g.massimo - (80 - y) * (g.massimo - g.minimo) / 70;
}

// Reference level at band x (3..18) from the lines of the curve.
template <typename G> double riferimentoA(const G& g, const std::vector<QLineF>& linee, int x) {
    for (const QLineF& l : linee) {
        if (l.x1() == x)
            return livello(g, l.y1());
        if (l.x2() == x)
            return livello(g, l.y2());
    }
    ADD_FAILURE() << "no reference at band " << x;
    return 0;
}

class Grafico : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(Grafico, ZerosOnlyAndASingleBand) {
    StatoCalcolo s;
    auto g = Module2::CalcolaGrafico(s, false);
    EXPECT_EQ(g.testoMassimo, "1");
    EXPECT_EQ(g.testoMinimo, "0");
    EXPECT_TRUE(g.spettro.empty());
    EXPECT_TRUE(g.punti.empty());
    EXPECT_TRUE(g.riferimento.empty());
    // On the main window the reference is drawn all the same.
    EXPECT_EQ(Module2::CalcolaGrafico(s, true).riferimento.size(), 15u);

    s.SpettroGrafico[12] = 40;
    g = Module2::CalcolaGrafico(s, false);
    EXPECT_TRUE(g.spettro.empty());
    ASSERT_EQ(g.punti.size(), 1u);
    EXPECT_EQ(g.punti[0].x(), 12);
    // The zero at 500 Hz keeps the minimum at 0: 40 dB is at the top line.
    EXPECT_EQ(g.testoMassimo, "40");
    EXPECT_EQ(g.testoMinimo, "0");
    EXPECT_NEAR(g.punti[0].y(), 80, kTol);
    EXPECT_EQ(g.larghezzaPunti, 3);
}

TEST_F(Grafico, GapsAreBridgedAndTheMainWindowShowsTheRatedBands) {
    StatoCalcolo s;
    for (int b = 0; b < 21; ++b)
        s.SpettroGrafico[b] = 30.0f + b;
    s.SpettroGrafico[5] = 0;  // 160 Hz
    s.SpettroGrafico[6] = 0;  // 200 Hz
    s.SpettroGrafico[0] = 95; // 50 Hz: only the pickers see it
    auto g = Module2::CalcolaGrafico(s, true);
    EXPECT_EQ(g.larghezzaPunti, 6);
    EXPECT_EQ(g.massimo, 48); // 3150 Hz
    EXPECT_EQ(g.minimo, 33);  // 100 Hz
    ASSERT_EQ(g.punti.size(), 14u);
    EXPECT_EQ(g.punti.front().x(), 3);
    EXPECT_EQ(g.punti.back().x(), 18);
    // One line from 125 Hz to 250 Hz over the two missing bands.
    ASSERT_EQ(g.spettro.size(), 13u);
    EXPECT_EQ(g.spettro[1].x1(), 4);
    EXPECT_EQ(g.spettro[1].x2(), 7);
    EXPECT_NEAR(g.spettro[1].y1(), g.y(34), kTol);
    EXPECT_NEAR(g.y(48), 80, kTol);
    EXPECT_NEAR(g.y(33), 10, kTol);

    g = Module2::CalcolaGrafico(s, false);
    EXPECT_EQ(g.massimo, 95);
    EXPECT_EQ(g.minimo, 31); // 63 Hz: the 50 Hz band holds 95
    EXPECT_EQ(g.punti.size(), 19u);
}

TEST_F(Grafico, AnImprovementSpectrumWithAGap) {
    StatoCalcolo s;
    for (int b = 0; b < 21; ++b)
        s.SpettroGrafico[b] = -2.0f - b;
    s.SpettroGrafico[7] = 0;
    const auto g = Module2::CalcolaGrafico(s, false);
    EXPECT_EQ(g.testoMassimo, "0"); // the missing band counts for the maximum
    EXPECT_EQ(g.testoMinimo, "-22");
}

TEST_F(Grafico, ReferenceCurveMeetsTheResultAt500Hz) {
    StatoCalcolo s;
    for (int b = 0; b < 21; ++b)
        s.SpettroGrafico[b] = 40.0f + b;
    s.ModoCalcolo = Modo::Ambienti;
    s.RwPrimo = 52;
    auto g = Module2::CalcolaGrafico(s, true);
    ASSERT_EQ(g.riferimento.size(), 15u);
    EXPECT_NEAR(riferimentoA(g, g.riferimento, 10), 52, 1e-6);
    EXPECT_NEAR(riferimentoA(g, g.riferimento, 3), 33, 1e-6);
    for (int x = 14; x <= 18; ++x)
        EXPECT_NEAR(riferimentoA(g, g.riferimento, x), 56, 1e-6) << x;
    // The facade rates against the same airborne curve at D2m,nT,w.
    s.ModoCalcolo = Modo::Facciata;
    s.D2mnTw = 40;
    g = Module2::CalcolaGrafico(s, true);
    EXPECT_NEAR(riferimentoA(g, g.riferimento, 3), 21, 1e-6);

    s.ModoCalcolo = Modo::Calpestio;
    s.LnwPrimo = 60;
    g = Module2::CalcolaGrafico(s, true);
    for (int x = 3; x <= 8; ++x)
        EXPECT_NEAR(riferimentoA(g, g.riferimento, x), 62, 1e-6) << x;
    EXPECT_NEAR(riferimentoA(g, g.riferimento, 10), 60, 1e-6);
    EXPECT_NEAR(riferimentoA(g, g.riferimento, 18), 42, 1e-6);
}

TEST_F(Grafico, PathSpectraOnTheFixedScaleAndScaledToTheData) {
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Ambienti;
    for (int b = 0; b < 21; ++b) {
        s.SpettroGrafico[b] = 45.0f + b;
        s.SpettroDd[b] = 50 + b;
        s.SpettroDf[b] = 60 + b;
        s.SpettroFd[b] = b == 9 ? 0 : 58 + b;
        s.SpettroFf[b] = 70 + b;
    }
    // ISO 717-1 relative to 1250 Hz, shifted to R'w 52 (entry 7 + shift).
    s.CurvaRiferimento = {-23, -20, -17, -14, -11, -8, -5, -4, -3, -2, -1, 0, 0, 0, 0, 0};
    s.TraslazioneRiferimento = 56;
    auto g = CalcolaGraficoPercorsi(s, false);
    EXPECT_EQ(g.minimo, 10);
    EXPECT_EQ(g.massimo, 80);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(g.livelli[i], QString::number(10 * (i + 1)));
    // On the fixed scale y is the level.
    EXPECT_NEAR(g.curve[0].linee[7].y1(), 52, kTol);
    EXPECT_NEAR(g.curve[0].linee[0].y1(), 33, kTol);
    EXPECT_EQ(g.curve[1].linee.size(), 20u);
    EXPECT_EQ(g.curve[1].larghezza, 2);
    EXPECT_EQ(g.curve[3].linee.size(), 19u); // Fd: one band missing, bridged
    EXPECT_EQ(g.curve[3].stile, ui::DrawStyle::Dot);
    EXPECT_EQ(g.curve[5].stile, ui::DrawStyle::DashDotDot);

    g = CalcolaGraficoPercorsi(s, true);
    // Every band drawn counts: Ff at 5000 Hz (90) is the top, the reference at 100 Hz (33) the bottom.
    EXPECT_EQ(g.massimo, 90);
    EXPECT_EQ(g.minimo, 33);
    EXPECT_EQ(g.livelli[0], "33");
    EXPECT_EQ(g.livelli[7], "90");
    EXPECT_EQ(g.livelli[1], "41"); // 33 + 57/7 = 41.14
    EXPECT_NEAR(g.y(90), 80, kTol);
    // No curve leaves the graph (10 to 80 in its own scale).
    for (const auto& c : g.curve)
        for (const QLineF& l : c.linee) {
            EXPECT_GE(std::min(l.y1(), l.y2()), 10 - kTol);
            EXPECT_LE(std::max(l.y1(), l.y2()), 80 + kTol);
        }

    // After an impact run Fd and Ff are 0: no curve.
    s.SpettroFd.fill(0);
    s.SpettroFf.fill(0);
    g = CalcolaGraficoPercorsi(s, false);
    EXPECT_TRUE(g.curve[3].linee.empty());
    EXPECT_TRUE(g.curve[5].linee.empty());
}
