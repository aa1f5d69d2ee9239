#include "graphics3d/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace g3d {

RasterImage::RasterImage(int width, int height, uint32_t back)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(size_t(width_) * height_, back) {}

uint32_t RasterImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[size_t(y) * width_ + x];
}

void RasterImage::clear(uint32_t colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

uint32_t RasterImage::fromLong(int32_t bgr) {
    const uint32_t r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

void RasterImage::plot(int x, int y, uint32_t colour, RasterOp op) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return; // the toolkit clips to the picture
    uint32_t& px = pixels_[size_t(y) * width_ + x];
    switch (op) {
    case RasterOp::CopyPen:
        px = colour | 0xFF000000u;
        break;
    case RasterOp::MergePen:
        px = (px | colour) | 0xFF000000u;
        break;
    case RasterOp::Invert:
        px = (~px & 0x00FFFFFFu) | 0xFF000000u;
        break;
    }
}

void RasterImage::setPixel(int x, int y, uint32_t colour) {
    plot(x, y, colour, RasterOp::CopyPen);
}

void RasterImage::line(ScreenPoint a, ScreenPoint b) {
    if (penStyle == PenStyle::Invisible)
        return;
    // Bresenham; the last point is left out so joined outlines invert each pixel once.
    int x = a.x, y = a.y;
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    while (!(x == b.x && y == b.y)) {
        plot(x, y, foreColor, drawMode);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void RasterImage::fillTriangle(const ScreenPoint (&p)[3],
                               const std::function<uint32_t(double, double, double)>& shade) {
    const double x0 = p[0].x, y0 = p[0].y, x1 = p[1].x, y1 = p[1].y, x2 = p[2].x, y2 = p[2].y;
    const double area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (area == 0)
        return;
    const int minX = std::max(0, int(std::floor(std::min({x0, x1, x2}))));
    const int maxX = std::min(width_ - 1, int(std::ceil(std::max({x0, x1, x2}))));
    const int minY = std::max(0, int(std::floor(std::min({y0, y1, y2}))));
    const int maxY = std::min(height_ - 1, int(std::ceil(std::max({y0, y1, y2}))));
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            // Pixel centres; barycentric weights of the three corners.
            const double px = x + 0.5, py = y + 0.5;
            const double w0 = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area;
            const double w1 = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area;
            const double w2 = 1.0 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            plot(x, y, shade(w0, w1, w2), drawMode);
        }
}

void RasterImage::polygon(const ScreenPoint (&p)[3]) {
    if (fillStyle == FillStyle::Solid && drawMode != RasterOp::Invert) {
        const uint32_t c = fillColor;
        fillTriangle(p, [c](double, double, double) { return c; });
    }
    line(p[0], p[1]);
    line(p[1], p[2]);
    line(p[2], p[0]);
}

void RasterImage::gradientTriangle(const ScreenPoint (&p)[3], const ColorRGB (&c)[3]) {
    const RasterOp saved = drawMode;
    drawMode = RasterOp::CopyPen; // the gradient call ignores the raster operation
    fillTriangle(p, [&c](double w0, double w1, double w2) {
        auto ch = [&](int16_t a, int16_t b, int16_t d) {
            const double v = w0 * a + w1 * b + w2 * d;
            return uint32_t(std::clamp(int(std::lround(v)), 0, 255));
        };
        return 0xFF000000u | (ch(c[0].R, c[1].R, c[2].R) << 16) | (ch(c[0].G, c[1].G, c[2].G) << 8) |
               ch(c[0].B, c[1].B, c[2].B);
    });
    drawMode = saved;
}

void RasterImage::bezier(const ScreenPoint (&p)[4]) {
    ScreenPoint last = p[0];
    constexpr int steps = 32;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        const double x =
            u * u * u * p[0].x + 3 * u * u * t * p[1].x + 3 * u * t * t * p[2].x + t * t * t * p[3].x;
        const double y =
            u * u * u * p[0].y + 3 * u * u * t * p[1].y + 3 * u * t * t * p[2].y + t * t * t * p[3].y;
        const ScreenPoint next{int(std::lround(x)), int(std::lround(y))};
        line(last, next);
        last = next;
    }
    plot(last.x, last.y, foreColor, drawMode);
}

} // namespace g3d
