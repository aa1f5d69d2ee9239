#include "platform/office/bandchart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace office {

ChartScale evenScale(double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    if (high < low)
        std::swap(low, high);
    for (double decade = 1; std::isfinite(decade); decade *= 10)
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * decade;
            const double bottom = std::floor(low / step) * step;
            if (bottom + 7 * step >= high)
                return {bottom, bottom + 7 * step, step};
        }
    return {};
}

QImage drawBandChart(const BandChart& chart) {
    const double dpi = std::clamp(chart.dpi, 72, 1200);
    auto px = [&](double mm) { return mm / 25.4 * dpi; };
    const int width = std::max(1, static_cast<int>(std::lround(px(std::clamp(chart.widthMm, 20.0, 400.0)))));
    const int height =
        std::max(1, static_cast<int>(std::lround(px(std::clamp(chart.heightMm, 20.0, 400.0)))));
    QImage image(width, height, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);

    double low = 0, high = 0;
    bool any = false;
    for (const ChartCurve& c : chart.curves)
        for (const auto& v : c.values)
            if (v && std::isfinite(*v)) {
                low = any ? std::min(low, *v) : *v;
                high = any ? std::max(high, *v) : *v;
                any = true;
            }
    const ChartScale scale = evenScale(low, high);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    p.setFont(font);
    const QFontMetricsF fm(font, &image);
    const double line = fm.height();

    // Legend on top, scale labels left, band labels and the title below.
    double labelWidth = fm.horizontalAdvance(chart.yTitle);
    for (int i = 0; i <= 7; ++i)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(QString::number(scale.low + i * scale.step)));
    const QRectF plot(QPointF(px(3) + labelWidth + px(1.5), px(2) + 1.6 * line),
                      QPointF(width - px(3), height - px(2) - 2.4 * line));
    auto x = [&](int band) { return plot.left() + (band + 0.5) * plot.width() / 21; };
    auto y = [&](double level) {
        return plot.bottom() - (level - scale.low) / (scale.high - scale.low) * plot.height();
    };

    const double thin = px(0.15), thick = px(0.45);
    p.setPen(QPen(QColor(200, 200, 200), thin));
    for (int i = 0; i <= 7; ++i)
        p.drawLine(QPointF(plot.left(), y(scale.low + i * scale.step)),
                   QPointF(plot.right(), y(scale.low + i * scale.step)));
    static const int octaves[] = {63, 125, 250, 500, 1000, 2000, 4000};
    for (int n = 0; n < 7; ++n)
        p.drawLine(QPointF(x(1 + 3 * n), plot.top()), QPointF(x(1 + 3 * n), plot.bottom()));
    p.setPen(QPen(Qt::black, thin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    for (int b = 0; b < 21; ++b)
        p.drawLine(QPointF(x(b), plot.bottom()), QPointF(x(b), plot.bottom() + px(b % 3 == 1 ? 1.2 : 0.6)));

    // Scale, bands and titles.
    for (int i = 0; i <= 7; ++i) {
        const QString t = QString::number(scale.low + i * scale.step);
        const double yy = y(scale.low + i * scale.step);
        p.drawText(QRectF(px(3), yy - line / 2, labelWidth, line), Qt::AlignRight | Qt::AlignVCenter, t);
    }
    for (int n = 0; n < 7; ++n) {
        const QString t = QString::number(octaves[n]);
        p.drawText(QRectF(x(1 + 3 * n) - px(10), plot.bottom() + px(1.3), px(20), line), Qt::AlignCenter, t);
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + px(1.3) + line, plot.width(), line), Qt::AlignCenter,
               chart.xTitle);
    p.drawText(QRectF(px(3), plot.top() - 1.4 * line, labelWidth, line), Qt::AlignRight | Qt::AlignVCenter,
               chart.yTitle);

    // Legend: a sample of each line and its text, in a row over the plot.
    double lx = plot.left();
    const double ly = px(2) + line / 2;
    for (const ChartCurve& c : chart.curves) {
        QPen pen(c.colour, thick, c.dashed ? Qt::DashLine : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(QPointF(lx, ly), QPointF(lx + px(7), ly));
        if (c.points) {
            p.setBrush(c.colour);
            p.drawEllipse(QPointF(lx + px(3.5), ly), px(0.6), px(0.6));
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(Qt::black);
        p.drawText(QPointF(lx + px(8.5), ly + fm.ascent() / 2 - fm.descent() / 2), c.label);
        lx += px(8.5) + fm.horizontalAdvance(c.label) + px(6);
    }

    // Curves, clipped to the frame though the scale holds them.
    p.setClipRect(plot.adjusted(-thick, -thick, thick, thick));
    for (const ChartCurve& c : chart.curves) {
        QPainterPath path;
        bool started = false;
        for (int b = 0; b < 21; ++b) {
            const auto& v = c.values[static_cast<std::size_t>(b)];
            if (!v || !std::isfinite(*v))
                continue;
            const QPointF at(x(b), y(*v));
            if (started)
                path.lineTo(at);
            else
                path.moveTo(at);
            started = true;
        }
        p.setPen(QPen(c.colour, thick, c.dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (c.points) {
            p.setBrush(c.colour);
            p.setPen(Qt::NoPen);
            for (int b = 0; b < 21; ++b)
                if (const auto& v = c.values[static_cast<std::size_t>(b)]; v && std::isfinite(*v))
                    p.drawEllipse(QPointF(x(b), y(*v)), px(0.6), px(0.6));
        }
    }
    return image;
}

} // namespace office
