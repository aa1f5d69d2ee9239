// Pure parts of the results: the chart scale and the copy of the result table.

#include "vorn/window/form_dimensioni_elemento.h"
#include "vorn/window/form_tabella_risultati.h"
#include "vorn/window/result_chart.h"

#include "vorn/models/rating.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorn::window;
namespace models = vorn::models;

TEST(ResultChart, ScaleAndLabels) {
    grafico::DatiGrafico d;
    d.CurvaRiferimento = models::kRiferimentoAereo;
    d.TraslazioneRiferimento = 50; // 100 Hz 27, 2500 Hz 50: inside 25..60
    for (int i = 1; i <= 20; ++i)
        d.SpettroRisultato[i] = 25 + 35.0 * (i - 1) / 19.0;
    d.SpettroRisultato[0] = 5; // not searched
    // Fixed scale: 10..80, y(v) = v.
    auto s = grafico::CalcolaScala(d);
    EXPECT_EQ(s.etichette, (std::array<int, 8>{10, 20, 30, 40, 50, 60, 70, 80}));
    EXPECT_DOUBLE_EQ(s.y(45), 45);
    // Automatic: 25..60, k = 2, 25 at y 10 and 60 at y 80.
    d.autoscala = true;
    s = grafico::CalcolaScala(d);
    EXPECT_EQ(s.etichette, (std::array<int, 8>{25, 30, 35, 40, 45, 50, 55, 60}));
    EXPECT_DOUBLE_EQ(s.k, 2);
    EXPECT_DOUBLE_EQ(s.y(25), 10);
    EXPECT_DOUBLE_EQ(s.y(60), 80);
    // 10..13.5: halves go to the even neighbour.
    d.SpettroRisultato = {};
    d.SpettroRisultato[10] = 10;
    d.SpettroRisultato[12] = 13.5;
    d.TraslazioneRiferimento = 12;
    s = grafico::CalcolaScala(d);
    EXPECT_EQ(s.etichette, (std::array<int, 8>{10, 10, 11, 12, 12, 12, 13, 14}));
    // Equal ends: min..min + 1.
    d.SpettroRisultato = {};
    d.SpettroRisultato[10] = 40;
    d.CurvaRiferimento = {};
    d.TraslazioneRiferimento = 40;
    s = grafico::CalcolaScala(d);
    EXPECT_DOUBLE_EQ(s.max, 41);
    EXPECT_DOUBLE_EQ(s.min, 40);
}

TEST(ResultChart, LiningRangeIncludesTheBase) {
    grafico::DatiGrafico d;
    d.autoscala = true;
    d.prima = 3;
    d.ultima = 18;
    d.CurvaRiferimento = models::kRiferimentoAereo;
    d.TraslazioneRiferimento = 60; // 100 Hz 37, 2500 Hz 60
    models::Spectrum21 base;
    for (int i = 4; i <= 18; ++i) {
        d.SpettroRisultato[i] = 40 + 30.0 * (i - 4) / 14.0;
        base[i] = 35 + 25.0 * (i - 4) / 14.0;
    }
    base[3] = 20; // band `first` takes no part in the search
    d.base = base;
    const auto s = grafico::CalcolaScala(d);
    EXPECT_EQ(s.etichette, (std::array<int, 8>{35, 40, 45, 50, 55, 60, 65, 70}));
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
    QLocale::setDefault(QLocale(QLocale::Italian));
    EXPECT_EQ(AreaFacciata(QStringLiteral("4"), QStringLiteral("2,7")), QStringLiteral("10,8"));
    QLocale::setDefault(QLocale::c());
}
