#pragma once
// The drawing surface on a QPainter: a printer page (PDF too), the image of
// the preview box, any paint device. Coordinates are inches from the top
// left of the device's area; DrawWidth pixels are 1/`dpiLinee` inch.

#include "pirn/print/superficie.h"

#include <QFont>
#include <QSizeF>

class QPainter;
class QPrinter;

namespace pirn::print {

class SuperficiePainter : public SuperficieStampa {
public:
    // `painter` is active on its device; `area` is the drawable size in
    // inches; `stampante`, when given, starts the new pages.
    SuperficiePainter(QPainter& painter, const QSizeF& area, double dpiLinee, QPrinter* stampante = nullptr);

    double larghezza() const override { return area_.width(); }
    double altezza() const override { return area_.height(); }
    void font(bool grassetto, double punti) override;
    double larghezzaTesto(const QString& testo) const override;
    double altezzaTesto(const QString& testo) const override;
    void testo(double x, double y, const QString& testo) override;
    void spessore(double pixel) override;
    void linea(double x1, double y1, double x2, double y2, const QColor& colore) override;
    void rettangolo(double x1, double y1, double x2, double y2) override;
    void rettangoloPieno(double x1, double y1, double x2, double y2, const QColor& colore) override;
    void immagine(const QImage& figura, double x, double y, double larghezza, double altezza) override;
    bool nuovaPagina() override;

    // DrawWidth as the surface keeps it: a whole number of pixels, at least 1.
    [[nodiscard]] static int pixelInteri(double pixel);

private:
    [[nodiscard]] QPointF punto(double x, double y) const { return {x * dpiX_, y * dpiY_}; }

    QPainter& p_;
    QSizeF area_;
    double dpiX_, dpiY_;
    double dpiLinee_;
    QPrinter* stampante_;
    QFont font_;
    double penna_ = 1; // device units
};

} // namespace pirn::print
