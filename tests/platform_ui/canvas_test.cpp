#include "platform/ui/canvas.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A chart-like drawing: y grows upwards from 0 to 100, x from 0 to 200.
void drawChart(ui::CanvasPainter& p) {
    p.box(50, 25, 150, 75, Qt::red, true);
    p.setDrawWidth(2);
    p.line(0, 0, 200, 100, Qt::blue);
    p.currentX = 10;
    p.currentY = 95;
    p.print("dB");
}

ui::UserScale chartScale() {
    return ui::UserScale::fromCorners(0, 100, 200, 0);
}

TEST(Canvas, UserScaleMapsCornersAndBack) {
    QImage image(400, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    ui::CanvasPainter p(painter, QRectF(0, 0, 400, 200), chartScale(), 96);
    EXPECT_EQ(p.toDevice(0, 100), QPointF(0, 0));
    EXPECT_EQ(p.toDevice(200, 0), QPointF(400, 200));
    EXPECT_EQ(p.toDevice(100, 25), QPointF(200, 150));
    EXPECT_EQ(p.toUser(QPointF(200, 150)), QPointF(100, 25));
    EXPECT_DOUBLE_EQ(p.pixelWidth(), 0.5);
}

TEST(Canvas, ScaleChangedInTheMiddleOfADrawing) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(11811);
    QPainter painter(&image);
    EXPECT_NEAR(ui::deviceDpi(image), 300, 0.1);
    ui::CanvasPainter p(painter, QRectF(0, 0, 400, 200), chartScale(), ui::deviceDpi(image));
    p.setScale(ui::UserScale::fromCorners(0, 0, 10, 10));
    EXPECT_EQ(p.toDevice(5, 5), QPointF(200, 100));
    // One screen pixel is 300/96 device pixels: 0.078 of a unit of 40 device pixels.
    EXPECT_NEAR(p.pixelWidth(), 300.0 / 96.0 / 40.0, 1e-9);
}

TEST(Canvas, DefaultScaleIsTwipsOfTheClientArea) {
    ui::Canvas canvas;
    canvas.resize(200, 100);
    EXPECT_EQ(canvas.scale(), (ui::UserScale{0, 0, 3000, 1500}));
    canvas.setScale(chartScale());
    EXPECT_EQ(canvas.toUser(QPointF(100, 50)), QPointF(100, 50));
    canvas.resetScale();
    EXPECT_EQ(canvas.toUser(QPointF(100, 50)), QPointF(1500, 750));
}

TEST(Canvas, ScreenAndImagePaintTheSame) {
    ui::Canvas canvas;
    canvas.resize(200, 100);
    canvas.setScale(chartScale());
    canvas.setDrawing(drawChart);
    const QImage screen = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage image = canvas.renderImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), image.size());
    EXPECT_EQ(screen, image);
    // The filled box spans x 50..150 of 200 and y 75..25 of 100 upwards.
    EXPECT_EQ(image.pixelColor(100, 60), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(40, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::white));
}

TEST(Canvas, HigherResolutionKeepsTheGeometry) {
    ui::Canvas canvas;
    canvas.resize(200, 100);
    canvas.setScale(chartScale());
    canvas.setDrawing(drawChart);
    const QImage fine = canvas.renderImage(300);
    ASSERT_EQ(fine.size(), QSize(625, 313)); // 200 and 100 pixels at 96 dpi, in 300 dpi
    // Box edges at a quarter and three quarters of the width.
    EXPECT_EQ(fine.pixelColor(160, 180), QColor(Qt::red));
    EXPECT_NE(fine.pixelColor(150, 180), QColor(Qt::red));
    EXPECT_EQ(fine.pixelColor(465, 180), QColor(Qt::red));
    EXPECT_NE(fine.pixelColor(475, 180), QColor(Qt::red));
    // A 2-pixel pen is 2/96 inch: about 6 device pixels at 300 dpi. The blue
    // diagonal at x = 0.3 of the width crosses y = 0.7 of the height.
    int blue = 0;
    for (int y = 0; y < fine.height(); ++y)
        if (fine.pixelColor(188, y).blue() > 200 && fine.pixelColor(188, y).red() < 100)
            ++blue;
    EXPECT_GE(blue, 5);
    EXPECT_LE(blue, 9);
}

TEST(Canvas, PrintsOnAPrinterPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("canvas.pdf");
    ui::Canvas canvas;
    canvas.resize(200, 100);
    canvas.setScale(chartScale());
    int runs = 0;
    QRectF onPaper;
    canvas.setDrawing([&](ui::CanvasPainter& p) {
        ++runs;
        onPaper = p.target();
        // The routine sees the same user coordinates on paper.
        EXPECT_NEAR(p.toUser(p.toDevice(150, 25)).x(), 150, 1e-9);
        drawChart(p);
    });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    canvas.print(printer);
    EXPECT_EQ(runs, 1);
    // Same size on paper as on a 96-dpi screen: 200 x 100 pixels are
    // 2.083 x 1.042 inches, at the printer's resolution.
    const double dpi = printer.resolution();
    EXPECT_NEAR(onPaper.width(), 200.0 / 96.0 * dpi, 1.0);
    EXPECT_NEAR(onPaper.height(), 100.0 / 96.0 * dpi, 1.0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_GT(file.size(), 500);
}

TEST(Canvas, PrintLinesStepDownAndReturnLeft) {
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    ui::CanvasPainter p(painter, QRectF(0, 0, 200, 100), ui::UserScale::twips(QSizeF(200, 100)), 96);
    p.currentX = 300;
    p.currentY = 150;
    const double h = p.textHeight();
    p.print("prima");
    EXPECT_DOUBLE_EQ(p.currentX, 0);
    EXPECT_DOUBLE_EQ(p.currentY, 150 + h);
    p.print("a", false);
    EXPECT_DOUBLE_EQ(p.currentX, p.textWidth("a"));
}

} // namespace
