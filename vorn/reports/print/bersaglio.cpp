#include "vorn/reports/print/bersaglio.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vorn::stampa {

namespace {

// One line laid out with the font's design metrics: widths scale with the size
// and do not snap to device pixels, for measuring and printing alike.
struct Riga {
    Riga(const QString& testo, const QFont& font, QPaintDevice* device) : layout(testo, font, device) {
        QTextOption opzioni;
        opzioni.setUseDesignMetrics(true);
        opzioni.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(opzioni);
        layout.beginLayout();
        QTextLine riga = layout.createLine();
        if (riga.isValid())
            riga.setLineWidth(1e9);
        layout.endLayout();
    }
    [[nodiscard]] double larghezza() const {
        return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0.0;
    }
    QTextLayout layout;
};

// Fonts are sized in whole device pixels: a 4-point preview text would be
// measured a few per cent off. Text is measured and drawn at a large size
// instead, and scaled down by the exact ratio.
struct Scala {
    Scala(const QFont& font, double dpi) : riferimento(font) {
        const double pixel = std::max(font.pointSizeF(), 0.1) / 72.0 * dpi;
        const int grande = std::max(1, static_cast<int>(std::lround(pixel * std::max(1.0, 2000.0 / pixel))));
        riferimento.setPixelSize(grande);
        rapporto = grande / pixel;
    }
    QFont riferimento;
    double rapporto = 1; // reference pixels per device pixel
};

} // namespace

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

void BersaglioPainter::Box(double x1, double y1, double x2, double y2, std::optional<QColor> colore,
                           bool pieno) {
    const QColor c = colore.value_or(Qt::black);
    const QRectF r = QRectF(dispositivo(x1, y1), dispositivo(x2, y2)).normalized();
    if (pieno)
        painter_.fillRect(r, c);
    penna(c);
    painter_.drawRect(r);
}

double BersaglioPainter::TextWidth(const QString& testo) const {
    const Scala sc(fontStampa(font()), dpi_);
    double w = 0;
    for (const QString& riga : righeTesto(testo))
        w = std::max(w, Riga(riga, sc.riferimento, painter_.device()).larghezza());
    return w / sc.rapporto / dpi_;
}

double BersaglioPainter::TextHeight(const QString& testo) const {
    const Scala sc(fontStampa(font()), dpi_);
    const QFontMetricsF fm(sc.riferimento, painter_.device());
    return fm.height() / sc.rapporto * static_cast<double>(righeTesto(testo).size()) / dpi_;
}

void BersaglioPainter::Print(const QString& testo) {
    const Scala sc(fontStampa(font()), dpi_);
    const QFontMetricsF fm(sc.riferimento, painter_.device());
    painter_.save();
    painter_.setPen(Qt::black);
    painter_.translate(dispositivo(CurrentX, CurrentY));
    painter_.scale(1 / sc.rapporto, 1 / sc.rapporto);
    QPointF at(0, 0);
    for (const QString& riga : righeTesto(testo)) {
        // The layout's line starts at its top: the ascent is inside it.
        Riga(riga, sc.riferimento, painter_.device()).layout.draw(&painter_, at);
        at.ry() += fm.height();
    }
    painter_.restore();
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
