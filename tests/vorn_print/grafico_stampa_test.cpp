// The reports' chart: a scale that holds every curve drawn with even steps,
// whatever the window's scale, and the curves inside the picture.

#include "vorn/reports/print/grafico_stampa.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace vorn::stampa;

namespace {

DatiGraficoStampa parete(double primo, double passo) {
    DatiGraficoStampa d;
    for (std::size_t i = 0; i < 21; ++i)
        d.risultato[i] = primo + passo * static_cast<double>(i);
    // ISO 717-1 reference curve, not shifted.
    d.riferimento = {33, 36, 39, 42, 45, 48, 51, 52, 53, 54, 55, 56, 56, 56, 56, 56};
    return d;
}

std::array<int, 8> da(int primo, int passo) {
    std::array<int, 8> e{};
    for (std::size_t k = 0; k < 8; ++k)
        e[k] = primo + passo * static_cast<int>(k);
    return e;
}

} // namespace

TEST(ScalaStampa, HoldsEveryCurveWithEvenSteps) {
    struct Caso {
        const char* nome;
        DatiGraficoStampa d;
        std::array<int, 8> attese;
    };
    std::vector<Caso> casi;
    // 30..90 dB and the reference 33..56: 10 dB steps from 30 reach 100.
    casi.push_back({"parete", parete(30, 3), da(30, 10)});
    // A heavy wall rising to 108.2 dB at 5000 Hz: the fixed 10..80 of the window would
    // cut 3150-5000 Hz; 40..110 holds it, in steps of 10 (not 108/98/88/79/69).
    {
        DatiGraficoStampa d = parete(40.2, 3.4);
        d.traslazione = 18;
        casi.push_back({"parete pesante", d, da(40, 10)});
    }
    // A narrow range: 5 dB steps, the spare room split below and above.
    {
        DatiGraficoStampa d;
        for (std::size_t i = 0; i < 21; ++i)
            d.risultato[i] = 50 + 0.5 * static_cast<double>(i % 4);
        d.conRiferimento = false;
        casi.push_back({"piatta", d, da(35, 5)});
    }
    // A lining: bands outside 100-3150 Hz are not calculated (0) and do not pull the
    // scale down; the base element's curve and a comparison count.
    {
        DatiGraficoStampa d = parete(30, 3);
        d.prima = 3;
        d.ultima = 18;
        d.risultato[0] = d.risultato[1] = d.risultato[2] = 0;
        d.risultato[19] = d.risultato[20] = 0;
        d.base = Bande21{};
        for (std::size_t i = 3; i <= 18; ++i)
            (*d.base)[i] = 25 + static_cast<double>(i);
        d.opera = Bande21{};
        (*d.opera)[10] = 112;
        // 28..112 dB: 10 dB steps reach 90 only, 15 dB steps from 15 reach 120.
        casi.push_back({"controparete", d, da(15, 15)});
    }
    // Nothing to draw: the plain 10..80.
    {
        DatiGraficoStampa d;
        d.conRiferimento = false;
        casi.push_back({"vuoto", d, da(10, 10)});
    }
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const ScalaStampa s = scalaStampa(c.d);
        EXPECT_EQ(s.etichette, c.attese);
        // The labelled grid lines sit at 10..80 of the 0..90 plot.
        EXPECT_DOUBLE_EQ(s.y(s.etichette[0]), 10);
        EXPECT_DOUBLE_EQ(s.y(s.etichette[7]), 80);
    }
}

TEST(ScalaStampa, TheCurvesAreInsideThePicture) {
    // Result 40.2..108.2 dB: its top band lands inside the picture, near the top.
    DatiGraficoStampa d = parete(40.2, 3.4);
    d.traslazione = 18;
    const ScalaStampa s = scalaStampa(d);
    const QImage img = immagineCurve(d, s, QSizeF(3.3, 2.25), 300);
    ASSERT_EQ(img.width(), 990);
    ASSERT_EQ(img.height(), 675);
    EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 300, 0.1);
    const QColor risultato(169, 3, 132);
    auto vicino = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <
               40;
    };
    // The 4000 Hz dot: band 19 of 0..20, half a band of room each side, at 40.2 + 19 x 3.4 = 104.8 dB.
    const int x = static_cast<int>(19.5 / 21 * img.width());
    const int y = static_cast<int>(img.height() * (1 - s.y(104.8) / 90));
    ASSERT_GT(y, 0);
    EXPECT_TRUE(vicino(img.pixelColor(x, y), risultato)) << img.pixelColor(x, y).name().toStdString();
    // Fault mended: the 50 and 5000 Hz dots sat on the frame, half outside the picture. Each
    // stands whole inside it, its centre well in from either edge.
    for (const auto& [banda, px] : {std::pair{0, 0.5 / 21}, std::pair{20, 20.5 / 21}}) {
        const int xb = static_cast<int>(px * img.width());
        const int yb = static_cast<int>(img.height() * (1 - s.y(40.2 + banda * 3.4) / 90));
        EXPECT_GT(xb, 20) << banda;
        EXPECT_LT(xb, img.width() - 20) << banda;
        EXPECT_TRUE(vicino(img.pixelColor(xb, yb), risultato)) << banda;
    }
}
