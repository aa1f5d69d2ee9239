#include "pirn/print/superficie_qt.h"

#include "platform/runtime/rounding.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace pirn::print {

SuperficiePainter::SuperficiePainter(QPainter& painter, const QSizeF& area, double dpiLinee,
                                     QPrinter* stampante)
    : p_(painter), area_(area), dpiX_(painter.device()->logicalDpiX()),
      dpiY_(painter.device()->logicalDpiY()), dpiLinee_(dpiLinee), stampante_(stampante),
      font_(QStringLiteral("Arial")) {
    // Text widths scale with the zoom only when glyphs are not fitted to pixels.
    font_.setHintingPreference(QFont::PreferNoHinting);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    p_.setRenderHint(QPainter::SmoothPixmapTransform);
    spessore(1);
}

void SuperficiePainter::font(bool grassetto, double punti) {
    font_.setBold(grassetto);
    font_.setPointSizeF(std::max(punti, 0.1));
    p_.setFont(font_);
}

double SuperficiePainter::larghezzaTesto(const QString& testo) const {
    return QFontMetricsF(font_, p_.device()).horizontalAdvance(testo) / dpiX_;
}

double SuperficiePainter::altezzaTesto(const QString&) const {
    return QFontMetricsF(font_, p_.device()).height() / dpiY_;
}

void SuperficiePainter::testo(double x, double y, const QString& testo) {
    if (testo.isEmpty())
        return;
    const QFontMetricsF fm(font_, p_.device());
    p_.setFont(font_);
    p_.setPen(Qt::black);
    p_.drawText(punto(x, y) + QPointF(0, fm.ascent()), testo);
}

int SuperficiePainter::pixelInteri(double pixel) {
    return std::max(1, static_cast<int>(runtime::roundHalfEven(pixel)));
}

void SuperficiePainter::spessore(double pixel) {
    penna_ = pixelInteri(pixel) * dpiX_ / dpiLinee_;
}

void SuperficiePainter::linea(double x1, double y1, double x2, double y2, const QColor& colore) {
    p_.setPen(QPen(colore, penna_, Qt::SolidLine, Qt::SquareCap));
    p_.drawLine(punto(x1, y1), punto(x2, y2));
}

void SuperficiePainter::rettangolo(double x1, double y1, double x2, double y2) {
    p_.setPen(QPen(Qt::black, penna_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(punto(x1, y1), punto(x2, y2)).normalized());
}

void SuperficiePainter::rettangoloPieno(double x1, double y1, double x2, double y2, const QColor& colore) {
    p_.fillRect(QRectF(punto(x1, y1), punto(x2, y2)).normalized(), colore);
}

void SuperficiePainter::immagine(const QImage& figura, double x, double y, double larghezza, double altezza) {
    if (!figura.isNull())
        p_.drawImage(QRectF(punto(x, y), punto(x + larghezza, y + altezza)), figura);
}

bool SuperficiePainter::nuovaPagina() {
    return stampante_ && stampante_->newPage();
}

} // namespace pirn::print
