// Pure parts of the results: the chart scale and the copy of the result table.

#include "vorn/window/comuni/result_chart.h"
#include "vorn/window/dialoghi/form8.h"
#include "vorn/window/dialoghi/form_dimensioni_elemento.h"
#include "vorn/window/dialoghi/form_tabella_risultati.h"

#include "vorn/models/rating.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorn::window;
namespace models = vorn::models;
namespace rules = vorn::rules;

namespace {
// A straight result from `from` at 50 Hz to `to` at 5000 Hz over an airborne reference shifted by `shift`.
grafico::DatiGrafico retta(double from, double to, double shift) {
    grafico::DatiGrafico d;
    d.CurvaRiferimento = models::kRiferimentoAereo;
    d.TraslazioneRiferimento = shift;
    for (int i = 0; i < 21; ++i)
        d.SpettroRisultato[i] = from + (to - from) * i / 20.0;
    return d;
}
} // namespace

TEST(ResultChart, ScaleHoldsEveryValueDrawnOnRoundSteps) {
    // Steps worked by hand: the smallest of 5, 10, 15 .. dB (10 or more without "Autoscala")
    // whose eight lines hold the lowest and highest value drawn; room left above goes half below.
    struct Case {
        const char* what;
        grafico::DatiGrafico d;
        std::array<int, 8> labels;
    };
    auto autoscala = [](grafico::DatiGrafico d) {
        d.autoscala = true;
        return d;
    };
    grafico::DatiGrafico piatta = retta(50, 50, 52); // reference 29 at 100 Hz .. 52 from 1250 Hz
    const Case cases[] = {
        // 25..60 and the reference 27..50: inside the usual scale.
        {"inside 10..80", retta(25, 60, 50), {10, 20, 30, 40, 50, 60, 70, 80}},
        // 30..95: 10 dB steps from 20 reach 90 only; 15 dB from 15 reach 120.
        {"above 80", retta(30, 95, 50), {15, 30, 45, 60, 75, 90, 105, 120}},
        // 5..40, reference 7..30: 0..70 in 10 dB, three steps free above, one moved below.
        {"below 10", retta(5, 40, 30), {-10, 0, 10, 20, 30, 40, 50, 60}},
        {"Autoscala, 25..60", autoscala(retta(25, 60, 50)), {25, 30, 35, 40, 45, 50, 55, 60}},
        // A flat result still sees the whole reference, 29..52.
        {"Autoscala, the reference", autoscala(piatta), {25, 30, 35, 40, 45, 50, 55, 60}},
    };
    for (const Case& c : cases) {
        const grafico::ScalaGrafico s = grafico::CalcolaScala(c.d);
        EXPECT_EQ(s.etichette, c.labels) << c.what;
        // Each label lies on its grid line, and every value drawn between the first and the last.
        for (int k = 0; k < 8; ++k)
            EXPECT_DOUBLE_EQ(s.y(c.labels[static_cast<std::size_t>(k)]), 10.0 * (k + 1)) << c.what;
        for (int i = 0; i < 21; ++i) {
            EXPECT_GE(s.y(c.d.SpettroRisultato[i]), 10) << c.what << " band " << i;
            EXPECT_LE(s.y(c.d.SpettroRisultato[i]), 80) << c.what << " band " << i;
        }
    }
}

TEST(ResultChart, LiningAndComparisonCurvesCountWhereTheyAreDrawn) {
    grafico::DatiGrafico d;
    d.autoscala = true;
    d.prima = 3;
    d.ultima = 18;
    d.CurvaRiferimento = models::kRiferimentoAereo;
    d.TraslazioneRiferimento = 60; // 37 at 100 Hz .. 60
    models::Spectrum21 base;
    for (int i = 4; i <= 18; ++i) {
        d.SpettroRisultato[i] = 40 + 30.0 * (i - 4) / 14.0;
        base[i] = 35 + 25.0 * (i - 4) / 14.0;
    }
    d.SpettroRisultato[0] = 5;   // outside the lining's bands: not drawn, not counted
    d.SpettroRisultato[20] = 99; // the same
    base[19] = 1;                // the same
    d.base = base;
    // 35..70 in 5 dB steps from 35.
    EXPECT_EQ(grafico::CalcolaScala(d).etichette, (std::array<int, 8>{35, 40, 45, 50, 55, 60, 65, 70}));
    base[3] = 20; // the first band is drawn: 20..70 needs 10 dB steps, 10..80
    d.base = base;
    EXPECT_EQ(grafico::CalcolaScala(d).etichette, (std::array<int, 8>{10, 20, 30, 40, 50, 60, 70, 80}));

    // A laboratory record widens the scale once it is drawn: ticked and picked.
    vorn::rules::ComparisonInputs in;
    in.risultato = d.SpettroRisultato;
    in.CurvaRiferimento = d.CurvaRiferimento;
    in.TraslazioneRiferimento = 60;
    in.autoscala = true;
    in.prima = 3;
    in.ultima = 18;
    for (int i = 0; i < 21; ++i)
        in.laboratorio[i] = i == 10 ? -1 : 90; // a band at or below 0 holds no measurement
    in.labTicked = true;
    EXPECT_FALSE(Form8::datiGrafico(in).laboratorio);
    EXPECT_EQ(grafico::CalcolaScala(Form8::datiGrafico(in)).etichette.back(), 70);
    in.labSelected = true;
    const grafico::DatiGrafico c = Form8::datiGrafico(in);
    ASSERT_TRUE(c.laboratorio);
    EXPECT_EQ((*c.laboratorio)[10], 0);
    // 37..90: 10 dB steps from 30 reach 100, the free step stays above.
    EXPECT_EQ(grafico::CalcolaScala(c).etichette, (std::array<int, 8>{30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST(ResultTable, CopyTextFormat) {
    std::array<QString, 24> c1, c2;
    for (int i = 0; i < 24; ++i) {
        c1[static_cast<std::size_t>(i)] = QStringLiteral("f%1").arg(i);
        c2[static_cast<std::size_t>(i)] = QStringLiteral("v%1").arg(i);
    }
    const auto curva = models::kRiferimentoAereo;
    const QString t = TestoCopiaRisultati(QStringLiteral("Frequenza [Hz]"), QStringLiteral("Ri [dB]"), c1, c2,
                                          curva, 52, true);
    EXPECT_FALSE(t.contains(QChar(13)));
    EXPECT_TRUE(t.endsWith(QChar(9)));
    const QStringList lines = t.split(QChar(10));
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], "Frequenza [Hz]\tRi [dB]\tRif [dB]\t");
    EXPECT_EQ(lines[1], "f0\tv0\t\t");
    EXPECT_EQ(lines[4], "f3\tv3\t29\t");    // 100 Hz: -23 + 52
    EXPECT_EQ(lines[11], "f10\tv10\t48\t"); // 500 Hz: -4 + 52
    EXPECT_EQ(lines[24], "f23\tv23\t\t");
    // Without a rating (composite wall of single numbers) the third column stays empty.
    const QString u = TestoCopiaRisultati(QStringLiteral("a"), QStringLiteral("b"), c1, c2, curva, 52, false);
    EXPECT_EQ(u.split(QChar(10))[4], "f3\tv3\t\t");
}

TEST(DimensionsDialog, AcceptsTwoNonZeroNumbers) {
    EXPECT_FALSE(DimensioniValide(QStringLiteral("0"), QStringLiteral("3")));
    EXPECT_FALSE(DimensioniValide(QStringLiteral("0,0"), QStringLiteral("3")));
    EXPECT_FALSE(DimensioniValide(QString(), QStringLiteral("3")));
    EXPECT_FALSE(DimensioniValide(QStringLiteral(","), QStringLiteral("3")));
    EXPECT_TRUE(DimensioniValide(QStringLiteral("4,50"), QStringLiteral("3")));
    EXPECT_DOUBLE_EQ(AreaFacciata(QStringLiteral("4"), QStringLiteral("2,7")).value_or(0), 10.8);
    // Fault mended: the area was rounded to a tenth (4,0 computed for 3,9525 m²).
    EXPECT_DOUBLE_EQ(AreaFacciata(QStringLiteral("1,55"), QStringLiteral("2.55")).value_or(0), 3.9525);
    EXPECT_FALSE(AreaFacciata(QStringLiteral("4"), QStringLiteral("x")));
}
