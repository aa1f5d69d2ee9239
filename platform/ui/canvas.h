#pragma once
// Drawing with user scales, the same on picture boxes and printer:
// a drawing routine works in the coordinates the window chose with
// Scale (x1, y1)-(x2, y2) and is run unchanged on the screen, into an image
// and on a printer page. Pen widths are screen pixels (1/96 inch), so a line
// keeps its thickness on a 600 dpi printer; fonts are in points.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

#include <functional>

class QPainter;
class QPaintDevice;
class QPrinter;

namespace ui {

struct UserScale {
    double left = 0;   // ScaleLeft
    double top = 0;    // ScaleTop
    double width = 1;  // ScaleWidth (negative: x grows leftwards)
    double height = 1; // ScaleHeight (negative: y grows upwards)

    // Scale (x1, y1)-(x2, y2): (x1, y1) is the top-left corner of the area.
    [[nodiscard]] static UserScale fromCorners(double x1, double y1, double x2, double y2) {
        return {x1, y1, x2 - x1, y2 - y1};
    }
    // The default scale of an area of the given size in 96-dpi pixels: twips.
    [[nodiscard]] static UserScale twips(const QSizeF& pixels96) {
        return {0, 0, pixels96.width() * 15.0, pixels96.height() * 15.0};
    }
    // Twips of a printer page (or any device area) of `devicePixels` at `dpi`.
    [[nodiscard]] static UserScale twipsForDevice(const QSizeF& devicePixels, double dpiX, double dpiY) {
        return {0, 0, devicePixels.width() / dpiX * 1440.0, devicePixels.height() / dpiY * 1440.0};
    }
    bool operator==(const UserScale&) const = default;
};

// Line styles (DrawStyle).
enum class DrawStyle {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Invisible = 5,
    InsideSolid = 6
};

// A painter in user coordinates over one area of one device.
class CanvasPainter {
public:
    // `target` is the area in device coordinates; `dpiX` the device's
    // resolution, so that pixel-sized pens scale with it.
    CanvasPainter(QPainter& painter, const QRectF& target, const UserScale& scale, double dpiX);

    // Scale (x1, y1)-(x2, y2) in the middle of a drawing (a report page's
    // sections); the current point keeps its user coordinates.
    void setScale(const UserScale& scale) { scale_ = scale; }

    [[nodiscard]] QPainter& painter() { return painter_; }
    [[nodiscard]] const UserScale& scale() const { return scale_; }
    [[nodiscard]] const QRectF& target() const { return target_; }

    [[nodiscard]] QPointF toDevice(double x, double y) const;
    [[nodiscard]] QPointF toUser(const QPointF& device) const;
    // Sizes of one 96-dpi pixel in user units (ScaleX/ScaleY of 1 pixel).
    [[nodiscard]] double pixelWidth() const;
    [[nodiscard]] double pixelHeight() const;

    // Drawing state (ForeColor, FillColor, FillStyle, DrawWidth, DrawStyle, Font).
    void setForeColor(const QColor& color) { foreColor_ = color; }
    [[nodiscard]] QColor foreColor() const { return foreColor_; }
    void setFillColor(const QColor& color) { fillColor_ = color; }
    void setFillSolid(bool solid) { fillSolid_ = solid; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    void setDrawStyle(DrawStyle style) { drawStyle_ = style; }
    void setFont(const QFont& font);
    [[nodiscard]] const QFont& font() const { return font_; }

    double currentX = 0; // CurrentX
    double currentY = 0; // CurrentY

    // Fills the whole area with `back` and puts the current point at the scale's origin.
    void cls(const QColor& back);
    // Line (x1, y1)-(x2, y2); the current point moves to (x2, y2).
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor& color);
    // Line -(x, y): from the current point.
    void lineTo(double x, double y);
    // Rectangle (B), filled with its own colour when `filled` (BF).
    void box(double x1, double y1, double x2, double y2, const QColor& color, bool filled);
    // PSet: one dot of DrawWidth pixels.
    void pset(double x, double y, const QColor& color);
    // Circle with its radius in units of the x axis, filled by FillStyle.
    void circle(double x, double y, double radius, const QColor& color);
    // Polygon in user coordinates, filled with `fill` when it is valid.
    void polygon(const QPolygonF& points, const QColor& outline, const QColor& fill = QColor());
    // Print: text with its top-left at the current point; a new line puts the
    // current point at the left of the scale, one text height down.
    void print(const QString& text, bool newLine = true);
    [[nodiscard]] double textWidth(const QString& text) const; // user units
    [[nodiscard]] double textHeight(const QString& text = QStringLiteral("X")) const;
    // PaintPicture: an image stretched over a rectangle in user units.
    void paintPicture(const QImage& image, double x, double y, double width, double height);

private:
    void applyPen(const QColor& color);
    [[nodiscard]] double devicePixels(double pixels96) const { return pixels96 * dpiX_ / 96.0; }

    QPainter& painter_;
    QRectF target_;
    UserScale scale_;
    double dpiX_;
    QColor foreColor_ = Qt::black;
    QColor fillColor_ = Qt::black;
    bool fillSolid_ = false;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    QFont font_;
};

using DrawRoutine = std::function<void(CanvasPainter&)>;

// The resolution at which one 96-dpi pixel is one device unit: 96 for widgets
// (Qt scales them itself), the device's own for images and printers.
[[nodiscard]] double deviceDpi(const QPaintDevice& device);

// Runs `routine` over `target` (device coordinates) of any paint device,
// after filling it with `back` when `back` is valid.
void paintCanvas(QPaintDevice& device, const QRectF& target, const UserScale& scale, const QColor& back,
                 const DrawRoutine& routine);
// The same on a painter already active on its device (several drawings on
// one printer page).
void paintCanvas(QPainter& painter, const QRectF& target, const UserScale& scale, const QColor& back,
                 const DrawRoutine& routine);

// A picture box: shows its drawing routine under its user scale, and renders
// the same routine into images and onto printer pages.
class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent = nullptr);

    // Scale (x1, y1)-(x2, y2). Without one the scale is twips of the client area.
    void setScale(const UserScale& scale);
    void resetScale();
    [[nodiscard]] UserScale scale() const;

    void setBackColor(const QColor& color);
    [[nodiscard]] QColor backColor() const { return backColor_; }

    // The drawing; replaced drawings are repainted at the next paint.
    void setDrawing(DrawRoutine routine);
    // Cls: no drawing, only the back colour.
    void cls() { setDrawing({}); }

    // The drawing as an image of the canvas's size in inches at `dpi`.
    [[nodiscard]] QImage renderImage(double dpi = 96.0) const;
    // The drawing on a device area (printer page or part of it), same scale.
    void renderTo(QPaintDevice& device, const QRectF& target) const;
    void renderTo(QPainter& painter, const QRectF& target) const;
    // The drawing on the printer, at the canvas's own size in inches from the
    // top-left corner of the printable area (shrunk to fit when larger).
    void print(QPrinter& printer) const;

    // Mouse events in user coordinates.
    using MouseHandler =
        std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y)>;
    void onMouseDown(MouseHandler handler) { mouseDown_ = std::move(handler); }
    void onMouseMove(MouseHandler handler) { mouseMove_ = std::move(handler); }
    void onMouseUp(MouseHandler handler) { mouseUp_ = std::move(handler); }

    // Widget position to user coordinates.
    [[nodiscard]] QPointF toUser(const QPointF& widgetPos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool hasScale_ = false;
    UserScale scale_;
    QColor backColor_ = Qt::white;
    DrawRoutine drawing_;
    MouseHandler mouseDown_, mouseMove_, mouseUp_;
};

} // namespace ui
