#include "vorn/reports/print/bersaglio.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace vorn::stampa {

QStringList righeTesto(const QString& testo) {
    static const QRegularExpression fineRiga(QStringLiteral("\r\n|\n|\r"));
    return testo.split(fineRiga);
}

QFont fontStampa(const Carattere& c) {
    QFont font;
    // Arial where it is installed, else its metric twin shipped by the set-up.
    font.setFamilies({c.nome, QStringLiteral("Liberation Sans")});
    font.setBold(c.grassetto);
    font.setPointSizeF(std::max(c.punti, 0.1));
    // Unhinted outlines: widths scale with the size, so a 4-point preview and
    // a 9-point page lay out alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

BersaglioPainter::BersaglioPainter(QPainter& painter, const QRectF& area, double dpi, double pixel)
    : painter_(painter), area_(area), dpi_(dpi), pixel_(pixel) {}

double BersaglioPainter::ScaleWidth() const {
    return area_.width() / dpi_;
}
double BersaglioPainter::ScaleHeight() const {
    return area_.height() / dpi_;
}

QPointF BersaglioPainter::dispositivo(double x, double y) const {
    return {area_.left() + x * dpi_, area_.top() + y * dpi_};
}

void BersaglioPainter::penna(const QColor& colore) {
    QPen pen(colore);
    pen.setWidthF(DrawWidth() * pixel_ * dpi_);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void BersaglioPainter::Line(double x1, double y1, double x2, double y2, std::optional<QColor> colore) {
    penna(colore.value_or(Qt::black));
    painter_.drawLine(dispositivo(x1, y1), dispositivo(x2, y2));
}

void BersaglioPainter::Box(double x1, double y1, double x2, double y2, std::optional<QColor> colore, bool pieno) {
    const QColor c = colore.value_or(Qt::black);
    const QRectF r = QRectF(dispositivo(x1, y1), dispositivo(x2, y2)).normalized();
    if (pieno)
        painter_.fillRect(r, c);
    penna(c);
    painter_.drawRect(r);
}

double BersaglioPainter::TextWidth(const QString& testo) const {
    const QFontMetricsF fm(fontStampa(font()), painter_.device());
    double w = 0;
    for (const QString& riga : righeTesto(testo))
        w = std::max(w, fm.horizontalAdvance(riga));
    return w / dpi_;
}

double BersaglioPainter::TextHeight(const QString& testo) const {
    const QFontMetricsF fm(fontStampa(font()), painter_.device());
    return fm.height() * static_cast<double>(righeTesto(testo).size()) / dpi_;
}

void BersaglioPainter::Print(const QString& testo) {
    const QFont f = fontStampa(font());
    painter_.setFont(f);
    painter_.setPen(Qt::black);
    const QFontMetricsF fm(f, painter_.device());
    const QStringList righe = righeTesto(testo);
    QPointF at = dispositivo(CurrentX, CurrentY);
    for (const QString& riga : righe) {
        painter_.drawText(QPointF(at.x(), at.y() + fm.ascent()), riga);
        at.ry() += fm.height();
    }
    CurrentY += TextHeight(testo);
}

void BersaglioPainter::PaintPicture(const Immagine& immagine, double x, double y, double larghezza,
                                    double altezza) {
    if (immagine.immagine.isNull())
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(QRectF(dispositivo(x, y), dispositivo(x + larghezza, y + altezza)).normalized(),
                       immagine.immagine);
    painter_.restore();
}

} // namespace vorn::stampa
