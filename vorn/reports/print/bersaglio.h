#pragma once
// The drawing target of the printed report: the printer, a PDF file or the
// preview's picture box, measured in inches from the top-left corner of its
// usable area. The page routine sees only these operations, so one routine
// serves every target and a recording target can check what it draws.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

namespace vorn::stampa {

// A picture the page pastes: the element window's chart or cross-section,
// rendered off-screen; `nome` names it for a recording target.
struct Immagine {
    QString nome;
    QImage immagine;
};

// Font of the target: name, bold flag and size in points.
struct Carattere {
    QString nome = QStringLiteral("Arial");
    bool grassetto = false;
    double punti = 8;
    bool operator==(const Carattere&) const = default;
};

class Bersaglio {
public:
    virtual ~Bersaglio() = default;

    // Usable width and height, inches.
    [[nodiscard]] virtual double ScaleWidth() const = 0;
    [[nodiscard]] virtual double ScaleHeight() const = 0;

    // Line width in whole pixels; below one pixel a line is still drawn one pixel wide.
    void DrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    [[nodiscard]] int DrawWidth() const { return drawWidth_; }

    // Font, as the three properties of the target.
    void FontName(const QString& name) { carattere_.nome = name; }
    void FontBold(bool bold) { carattere_.grassetto = bold; }
    void FontSize(double points) { carattere_.punti = points; }
    [[nodiscard]] const Carattere& font() const { return carattere_; }

    double CurrentX = 0;
    double CurrentY = 0;

    // A line in the fore colour, or in `colore`.
    virtual void Line(double x1, double y1, double x2, double y2, std::optional<QColor> colore = {}) = 0;
    // A box between two corners: outlined, or filled and outlined in `colore`.
    virtual void Box(double x1, double y1, double x2, double y2, std::optional<QColor> colore,
                     bool pieno) = 0;
    // Text size in the current font, inches; a text with line breaks is as high as all its lines.
    [[nodiscard]] virtual double TextWidth(const QString& testo) const = 0;
    [[nodiscard]] virtual double TextHeight(const QString& testo) const = 0;
    // Prints `testo` with the top-left of its first line at the current point.
    virtual void Print(const QString& testo) = 0;
    // Pastes a picture stretched over a rectangle.
    virtual void PaintPicture(const Immagine& immagine, double x, double y, double larghezza,
                              double altezza) = 0;

private:
    int drawWidth_ = 1;
    Carattere carattere_;
};

// The lines of a text: CR LF, LF and CR each end one.
[[nodiscard]] QStringList righeTesto(const QString& testo);

// A target on an active painter: `area` is the usable area in device
// coordinates, `dpi` the device's resolution and `pixel` the size in inches of
// one line-width pixel (the printer's dot, the screen's pixel on the preview).
// Fonts are measured with fractional metrics at the device's resolution, so
// the text that is measured is the text that is printed.
class BersaglioPainter : public Bersaglio {
public:
    BersaglioPainter(QPainter& painter, const QRectF& area, double dpi, double pixel);

    [[nodiscard]] double ScaleWidth() const override;
    [[nodiscard]] double ScaleHeight() const override;
    void Line(double x1, double y1, double x2, double y2, std::optional<QColor> colore = {}) override;
    void Box(double x1, double y1, double x2, double y2, std::optional<QColor> colore, bool pieno) override;
    [[nodiscard]] double TextWidth(const QString& testo) const override;
    [[nodiscard]] double TextHeight(const QString& testo) const override;
    void Print(const QString& testo) override;
    void PaintPicture(const Immagine& immagine, double x, double y, double larghezza,
                      double altezza) override;

private:
    [[nodiscard]] QPointF dispositivo(double x, double y) const;
    void penna(const QColor& colore);

    QPainter& painter_;
    QRectF area_;
    double dpi_;
    double pixel_;
};

// The QFont of a target's font: the family named (Arial) with a metric twin
// (Liberation Sans) behind it, no hinting, size in points.
[[nodiscard]] QFont fontStampa(const Carattere& c);

} // namespace vorn::stampa
