/*
 * Maps drawing calls in user coordinates onto a rectangle of any Qt paint device, and wraps this
 * in a widget. The paths for screen, image and printer meet in Canvas::renderTo, which sets the
 * widget's font and calls paintCanvas; that clips, fills the background and runs the drawing
 * routine on a temporary CanvasPainter. The routine can therefore run many times and on different
 * devices. Points are converted one by one instead of through a painter transform, so pens and
 * text are not stretched by the scale.
 */
#include "platform/ui/canvas.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

Qt::PenStyle penStyle(DrawStyle style) {
    switch (style) {
    case DrawStyle::Solid:
    case DrawStyle::InsideSolid:
        return Qt::SolidLine;
    case DrawStyle::Dash:
        return Qt::DashLine;
    case DrawStyle::Dot:
        return Qt::DotLine;
    case DrawStyle::DashDot:
        return Qt::DashDotLine;
    case DrawStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case DrawStyle::Invisible:
        return Qt::NoPen;
    }
    // Reached only by a number outside the enumeration, such as one cast from stored data; it
    // draws solid.
    return Qt::SolidLine;
}

} // namespace

double deviceDpi(const QPaintDevice& device) {
    if (device.devType() == QInternal::Widget)
        return 96.0;
    // A device that reports no resolution is treated as 96 dpi, since zero would make every pen
    // width zero.
    return device.logicalDpiX() > 0 ? device.logicalDpiX() : 96.0;
}

// The font is taken from the painter, so whoever sets one there before drawing decides the
// routine's starting font.
CanvasPainter::CanvasPainter(QPainter& painter, const QRectF& target, const UserScale& scale, double dpiX)
    : painter_(painter), target_(target), scale_(scale), dpiX_(dpiX), font_(painter.font()) {
    currentX = scale.left;
    currentY = scale.top;
}

// With Scale (0, 100)-(200, 0) the height is -100. On a 400 by 300 target at the origin, the point
// (50, 25) lands at x = 50 / 200 * 400 = 100 and y = (25 - 100) / -100 * 300 = 225. The scale's
// width and height must not be zero.
QPointF CanvasPainter::toDevice(double x, double y) const {
    return {target_.left() + (x - scale_.left) / scale_.width * target_.width(),
            target_.top() + (y - scale_.top) / scale_.height * target_.height()};
}

QPointF CanvasPainter::toUser(const QPointF& device) const {
    return {scale_.left + (device.x() - target_.left()) / target_.width() * scale_.width,
            scale_.top + (device.y() - target_.top()) / target_.height() * scale_.height};
}

// User units per device unit, times device units per 96-dpi pixel. For 3000 twips over 200 widget
// pixels this is 15; over 1250 dots at 600 dpi it is 2.4 * 6.25, again 15.
double CanvasPainter::pixelWidth() const {
    return std::abs(scale_.width) / target_.width() * devicePixels(1);
}
double CanvasPainter::pixelHeight() const {
    return std::abs(scale_.height) / target_.height() * devicePixels(1);
}

void CanvasPainter::setFont(const QFont& font) {
    font_ = font;
    painter_.setFont(font);
}

// The setters only store width and style, so each outline drawn has to build its pen here first.
void CanvasPainter::applyPen(const QColor& color) {
    QPen pen(color);
    pen.setWidthF(devicePixels(drawWidth_));
    // Dashes exist only for thin lines; thick lines are solid.
    pen.setStyle(drawWidth_ > 1 && drawStyle_ != DrawStyle::Invisible ? Qt::SolidLine : penStyle(drawStyle_));
    // Flat caps end a thick line at its end points instead of half a pen width beyond them.
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void CanvasPainter::cls(const QColor& back) {
    painter_.fillRect(target_, back);
    currentX = scale_.left;
    currentY = scale_.top;
}

void CanvasPainter::line(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, foreColor_);
}

void CanvasPainter::line(double x1, double y1, double x2, double y2, const QColor& color) {
    applyPen(color);
    painter_.drawLine(toDevice(x1, y1), toDevice(x2, y2));
    currentX = x2;
    currentY = y2;
}

void CanvasPainter::lineTo(double x, double y) {
    line(currentX, currentY, x, y);
}

void CanvasPainter::box(double x1, double y1, double x2, double y2, const QColor& color, bool filled) {
    // The corners may come in any order, and a negative scale swaps them too; normalizing gives
    // the rectangle a positive size. The current point below still takes the second corner as
    // passed.
    const QRectF rect = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
    if (filled) {
        painter_.fillRect(rect, color);
    } else {
        applyPen(color);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rect);
    }
    currentX = x2;
    currentY = y2;
}

void CanvasPainter::pset(double x, double y, const QColor& color) {
    // The dot is a filled square centred on the point, so the draw style has no effect on it. A
    // width of 3 at 600 dpi gives 18.75 device units.
    const double size = devicePixels(drawWidth_);
    const QPointF at = toDevice(x, y);
    painter_.fillRect(QRectF(at.x() - size / 2, at.y() - size / 2, size, size), color);
    currentX = x;
    currentY = y;
}

void CanvasPainter::circle(double x, double y, double radius, const QColor& color) {
    applyPen(color);
    painter_.setBrush(fillSolid_ ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
    const QPointF centre = toDevice(x, y);
    // The x scale gives the radius in both directions, so the circle stays round when the axes
    // have different scales. A negative scale width would make it negative without the absolute
    // value.
    const double r = std::abs(radius / scale_.width * target_.width());
    painter_.drawEllipse(centre, r, r);
    painter_.setBrush(Qt::NoBrush);
    currentX = x;
    currentY = y;
}

// Qt joins the last point to the first. Unlike the line and box calls, this leaves the current
// point where it was.
void CanvasPainter::polygon(const QPolygonF& points, const QColor& outline, const QColor& fill) {
    QPolygonF device;
    device.reserve(points.size());
    for (const QPointF& p : points)
        device << toDevice(p.x(), p.y());
    applyPen(outline);
    painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter_.drawPolygon(device);
    painter_.setBrush(Qt::NoBrush);
}

void CanvasPainter::print(const QString& text, bool newLine) {
    // Set again because a routine can change the font directly through painter(), and the text
    // must match the metrics measured from font_.
    painter_.setFont(font_);
    const QFontMetricsF metrics(font_, painter_.device());
    const QPointF at = toDevice(currentX, currentY);
    painter_.setPen(foreColor_);
    // drawText takes the baseline, so the ascent is added to put the top of the text at the
    // current point.
    painter_.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    if (newLine) {
        currentX = scale_.left;
        currentY += textHeight(text);
    } else {
        currentX += textWidth(text);
    }
}

// Measuring against the painter's device resolves point sizes at its resolution. The result is
// positive even when the scale runs backwards.
double CanvasPainter::textWidth(const QString& text) const {
    const QFontMetricsF metrics(font_, painter_.device());
    return metrics.horizontalAdvance(text) / target_.width() * std::abs(scale_.width);
}

double CanvasPainter::textHeight(const QString& text) const {
    const QFontMetricsF metrics(font_, painter_.device());
    const auto lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return metrics.height() * static_cast<double>(lines) / target_.height() * std::abs(scale_.height);
}

void CanvasPainter::paintPicture(const QImage& image, double x, double y, double width, double height) {
    // Normalizing keeps the image upright and unmirrored under a negative scale.
    const QRectF rect = QRectF(toDevice(x, y), toDevice(x + width, y + height)).normalized();
    painter_.drawImage(rect, image);
}

void paintCanvas(QPaintDevice& device, const QRectF& target, const UserScale& scale, const QColor& back,
                 const DrawRoutine& routine) {
    // This painter ends when the function returns, which on a printer finishes the job. Several
    // drawings on one page need the overload that takes a painter.
    QPainter painter(&device);
    paintCanvas(painter, target, scale, back, routine);
}

void paintCanvas(QPainter& painter, const QRectF& target, const UserScale& scale, const QColor& back,
                 const DrawRoutine& routine) {
    painter.save();
    // Clipping set by the caller is narrowed, not replaced, so a drawing cannot spill outside it.
    // The restore at the end undoes this and whatever pen, brush or font the routine left.
    painter.setClipRect(target, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    if (back.isValid())
        painter.fillRect(target, back);
    if (routine) {
        CanvasPainter canvas(painter, target, scale, deviceDpi(*painter.device()));
        routine(canvas);
    }
    painter.restore();
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to erase the widget before painting. This relies on paintEvent covering the
    // whole widget, so the back colour has to be valid and opaque.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::setScale(const UserScale& scale) {
    scale_ = scale;
    hasScale_ = true;
    update();
}

void Canvas::resetScale() {
    hasScale_ = false;
    update();
}

UserScale Canvas::scale() const {
    // The default is worked out on each call and so follows resizing: 200 by 100 pixels give 3000
    // by 1500 twips.
    return hasScale_ ? scale_ : UserScale::twips(QSizeF(size()));
}

void Canvas::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void Canvas::setDrawing(DrawRoutine routine) {
    drawing_ = std::move(routine);
    update();
}

QImage Canvas::renderImage(double dpi) const {
    const QSize pixels(static_cast<int>(std::lround(width() * dpi / 96.0)),
                       static_cast<int>(std::lround(height() * dpi / 96.0)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // The resolution must be set before painting starts, because deviceDpi and point-sized fonts
    // read it from the image. At 300 dpi, 200 widget pixels become 625 image pixels with 11811
    // dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(backColor_);
    renderTo(image, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

void Canvas::renderTo(QPaintDevice& device, const QRectF& target) const {
    QPainter painter(&device);
    renderTo(painter, target);
}

void Canvas::renderTo(QPainter& painter, const QRectF& target) const {
    // The canvas's own font everywhere, so text keeps its size on every device.
    painter.save();
    painter.setFont(font());
    paintCanvas(painter, target, scale(), backColor_, drawing_);
    painter.restore();
}

void Canvas::print(QPrinter& printer) const {
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    double w = width() * printer.resolution() / 96.0;
    double h = height() * printer.resolution() / 96.0;
    // One factor for both directions keeps the proportions, and 1.0 prevents enlarging. A canvas
    // of 960 by 480 pixels at 600 dpi needs 6000 by 3000 dots; on a page 4800 dots wide and tall
    // enough, the factor is 0.8 and the result 4800 by 2400.
    const double shrink = std::min({1.0, page.width() / w, page.height() / h});
    w *= shrink;
    h *= shrink;
    renderTo(printer, QRectF(0, 0, w, h));
}

// The inverse of the mapping used for painting, over the widget's own rectangle, so a click
// reports the coordinates at which the routine drew that spot.
QPointF Canvas::toUser(const QPointF& widgetPos) const {
    const UserScale s = scale();
    return {s.left + widgetPos.x() / width() * s.width, s.top + widgetPos.y() / height() * s.height};
}

void Canvas::paintEvent(QPaintEvent*) {
    renderTo(*this, QRectF(rect()));
}

// Here buttons() already includes the button just pressed. The base class is not called, so the
// event stays accepted and does not go on to the parent widget.
void Canvas::mousePressEvent(QMouseEvent* event) {
    if (mouseDown_) {
        const QPointF at = toUser(event->position());
        mouseDown_(event->buttons(), event->modifiers(), at.x(), at.y());
    }
}

// The constructor leaves mouse tracking off, so by default moves arrive only while a button is
// held.
void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (mouseMove_) {
        const QPointF at = toUser(event->position());
        mouseMove_(event->buttons(), event->modifiers(), at.x(), at.y());
    }
}

// By now buttons() no longer contains the released button, which is why this handler gets a
// different value from the other two.
void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (mouseUp_) {
        const QPointF at = toUser(event->position());
        // The button released is reported, as the MouseUp handlers expect.
        mouseUp_(event->button(), event->modifiers(), at.x(), at.y());
    }
}

} // namespace ui
