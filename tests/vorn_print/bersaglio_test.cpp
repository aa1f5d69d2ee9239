// The painter target: inches to device, Arial's metrics through its metric
// twin, fractional widths that scale with the size, line widths in dots.

#include "tests/support/gui_app.h"
#include "vorn/reports/print/bersaglio.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn::stampa;

namespace {

QImage pagina(double dpi, double w, double h) {
    QImage img(static_cast<int>(w * dpi), static_cast<int>(h * dpi), QImage::Format_ARGB32_Premultiplied);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

} // namespace

TEST(BersaglioPainter, ArialMetricsWithFractionalWidths) {
    testsupport::guiApplication("test_vorn_print");
    const QFontInfo info(fontStampa({QStringLiteral("Arial"), false, 10}));
    EXPECT_TRUE(info.family() == u"Arial" || info.family() == u"Liberation Sans")
        << info.family().toStdString();

    QImage img = pagina(600, 2, 2);
    QPainter p(&img);
    BersaglioPainter t(p, QRectF(0, 0, img.width(), img.height()), 600, 1.0 / 300);
    EXPECT_NEAR(t.ScaleWidth(), 2, 1e-9);
    t.FontName(QStringLiteral("Arial"));
    t.FontSize(10);
    // Arial's advances (2048 units per em): F 1251, r 682, e q u n a 1139, z 1024, space [ ] 569,
    // H 1479: "Frequenza [Hz]" is 14001 units, 0.9495 inch at 10 points.
    const QString testo = QStringLiteral("Frequenza [Hz]");
    EXPECT_NEAR(t.TextWidth(testo), 14001.0 / 2048 * 10 / 72, 0.004);
    // Line height: ascent 1854 + descent 434 units.
    EXPECT_NEAR(t.TextHeight(testo), 2288.0 / 2048 * 10 / 72, 0.003);
    EXPECT_NEAR(t.TextHeight(QStringLiteral("a\r\nb\nc")), 3 * t.TextHeight(QStringLiteral("a")), 1e-9);
    // Unhinted: a preview size of 10 × 0.4545 points keeps the proportions of the page.
    const double pieno = t.TextWidth(testo);
    t.FontSize(10 * 5.0 / 11.0);
    EXPECT_NEAR(t.TextWidth(testo) / pieno, 5.0 / 11.0, 0.002);
}

TEST(BersaglioPainter, PositionsAndLineWidthsInInches) {
    testsupport::guiApplication("test_vorn_print");
    const double dpi = 200;
    QImage img = pagina(dpi, 2, 2);
    {
        QPainter p(&img);
        BersaglioPainter t(p, QRectF(0, 0, img.width(), img.height()), dpi, 1.0 / 100);
        t.DrawWidth(4); // 4 dots of 1/100 inch: 8 pixels at 200 dpi
        t.Line(0.5, 1.0, 1.5, 1.0);
        t.Box(0.2, 0.2, 0.4, 0.4, QColor(200, 200, 200), true);
        t.DrawWidth(0); // never less than one dot
        EXPECT_EQ(t.DrawWidth(), 1);
    }
    auto nero = [&img](int x, int y) { return qGray(img.pixel(x, y)) < 64; };
    // The line spans x 100..300 at y 200, 8 pixels thick.
    EXPECT_TRUE(nero(200, 200));
    EXPECT_TRUE(nero(200, 197));
    EXPECT_TRUE(nero(200, 202));
    EXPECT_FALSE(nero(200, 206));
    EXPECT_FALSE(nero(200, 193));
    // The filled box in its grey, outline included.
    EXPECT_EQ(img.pixel(60, 60), QColor(200, 200, 200).rgb());
    EXPECT_EQ(img.pixel(20, 20), QColor(Qt::white).rgb());
}
