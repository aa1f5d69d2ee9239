#pragma once
// The band chart of a printed or Word report, drawn off-screen at print
// resolution and at the size it is printed: third-octave bands from 50 Hz to
// 5000 Hz along x, levels on seven equal steps along y, a legend over the
// plot. Every curve drawn lies inside the frame.

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace office {

struct ChartCurve {
    QString label; // its legend entry
    QColor colour;
    std::array<std::optional<double>, 21> values; // by band, 0 = 50 Hz; a band without one is bridged
    bool dashed = false;
    bool points = true; // a dot on each band
};

struct BandChart {
    std::vector<ChartCurve> curves;
    QString xTitle, yTitle;
    double widthMm = 160, heightMm = 90;
    int dpi = 300;
};

// Seven equal steps of 1, 2 or 5 times a power of ten, from a multiple of the
// step, that hold `low` to `high`.
struct ChartScale {
    double low = 0, high = 7, step = 1;
};
[[nodiscard]] ChartScale evenScale(double low, double high);

// The picture, with its resolution recorded so that it goes into a document at its printed size.
[[nodiscard]] QImage drawBandChart(const BandChart& chart);

} // namespace office
