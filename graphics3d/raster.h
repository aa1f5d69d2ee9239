#pragma once
// A small picture of our own that the renderer paints into: 32-bit pixels
// 0xFFRRGGBB, with the raster operations and primitives the drawing stages
// use (filled and outlined triangles, gradient triangles, lines, cubic
// curves, single pixels). Pure C++ so both programs and the tests share it.

#include "graphics3d/maths3d.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace g3d {

enum class RasterOp { CopyPen = 13, MergePen = 15, Invert = 6 };
enum class PenStyle { Solid = 0, Invisible = 5 };
enum class FillStyle { Solid = 0, Transparent = 1 };

class RasterImage {
public:
    RasterImage(int width, int height, uint32_t back = 0xFFFFFFFF);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] uint32_t pixel(int x, int y) const;
    [[nodiscard]] const std::vector<uint32_t>& pixels() const { return pixels_; }
    void clear(uint32_t colour);

    // Drawing settings, kept between calls like a device context's.
    RasterOp drawMode = RasterOp::CopyPen;
    PenStyle penStyle = PenStyle::Solid;
    FillStyle fillStyle = FillStyle::Solid;
    uint32_t foreColor = 0xFF000000; // pen colour, 0xFFRRGGBB
    uint32_t fillColor = 0xFF000000;
    // Text markers need a font, which this layer has not: the window layer
    // plugs its painter in here. Unset, text markers are skipped.
    std::function<void(RasterImage&, int x, int y, const std::string& text, uint32_t colour)> textHook;

    void setPixel(int x, int y, uint32_t colour); // always a plain copy
    void polygon(const ScreenPoint (&p)[3]);      // filled with fillColor/fillStyle, outlined with the pen
    void gradientTriangle(const ScreenPoint (&p)[3], const ColorRGB (&c)[3]);
    void line(ScreenPoint a, ScreenPoint b); // with the pen, excluding the end point
    void bezier(const ScreenPoint (&p)[4]);

    // A packed colour of the toolkit form &HBBGGRR as a pixel.
    [[nodiscard]] static uint32_t fromLong(int32_t bgr);

private:
    void plot(int x, int y, uint32_t colour, RasterOp op);
    void fillTriangle(const ScreenPoint (&p)[3],
                      const std::function<uint32_t(double, double, double)>& shade);

    int width_, height_;
    std::vector<uint32_t> pixels_;
};

} // namespace g3d
