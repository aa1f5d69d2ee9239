#pragma once
// The drawing surface of the printed reports: the operations of a printer
// page or of a preview box in inches, origin at the top left, y downwards.
// One report routine draws on any of them: the printer (PDF too), the
// preview box and, in tests, a surface that records what was drawn.

#include <QColor>
#include <QImage>
#include <QString>

namespace pirn::print {

class SuperficieStampa {
public:
    virtual ~SuperficieStampa() = default;

    // ScaleWidth, ScaleHeight: the drawable area in inches.
    [[nodiscard]] virtual double larghezza() const = 0;
    [[nodiscard]] virtual double altezza() const = 0;

    // Font (always Arial): FontBold and FontSize in points.
    virtual void font(bool grassetto, double punti) = 0;
    // TextWidth, TextHeight in inches of the current font.
    [[nodiscard]] virtual double larghezzaTesto(const QString& testo) const = 0;
    [[nodiscard]] virtual double altezzaTesto(const QString& testo) const = 0;
    // Print: the text's top-left corner at (x, y).
    virtual void testo(double x, double y, const QString& testo) = 0;

    // DrawWidth in device pixels; fractions are rounded by the surface.
    virtual void spessore(double pixel) = 0;
    // Line (x1, y1)-(x2, y2) in the fore colour or in `colore`.
    virtual void linea(double x1, double y1, double x2, double y2, const QColor& colore = Qt::black) = 0;
    // Line ... B (outline) or BF (filled with `colore`).
    virtual void rettangolo(double x1, double y1, double x2, double y2) = 0;
    virtual void rettangoloPieno(double x1, double y1, double x2, double y2, const QColor& colore) = 0;
    // PaintPicture: the picture stretched over the rectangle.
    virtual void immagine(const QImage& figura, double x, double y, double larghezza, double altezza) = 0;
    // NewPage; false when the device could not start one.
    [[nodiscard]] virtual bool nuovaPagina() = 0;

    // Where a layout block starts: drawn surfaces ignore it, the recording
    // surface of the tests keeps the order of the blocks.
    virtual void blocco(const char* nome) {}
};

} // namespace pirn::print
