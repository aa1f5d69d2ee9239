#pragma once
// The result chart of the reports (printed page and Word): its own scale,
// which always holds every curve drawn and steps evenly, and its drawing,
// rendered off-screen at print resolution.

#include <QImage>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QPainter;
class QRectF;

namespace vorn::stampa {

using Bande21 = std::array<double, 21>;

// Half a band of room each side of 50 and 5000 Hz: their points stand inside the frame.
inline constexpr double kMargineBande = 0.5;
// Where band `i` (0 = 50 Hz, 20 = 5000 Hz) lies across a plot, as a fraction of its width.
[[nodiscard]] constexpr double frazioneBanda(double i) {
    return (i + kMargineBande) / (20 + 2 * kMargineBande);
}

struct DatiGraficoStampa {
    Bande21 risultato{}; // a band of exactly 0 has no value
    int prima = 0, ultima = 20;
    std::array<int, 16> riferimento{}; // reference curve, 100-3150 Hz, before its shift
    double traslazione = 0;
    bool conRiferimento = true;
    std::optional<Bande21> base;               // base element of linings and ceilings; 0 = no value
    std::optional<Bande21> laboratorio, opera; // comparison curves; 0 = no value
};

// Eight labelled grid lines at y = 10, 20 .. 80 of a plot 0..90 high: the
// labels are minimo, minimo + passo, ..., all multiples of passo.
struct ScalaStampa {
    double minimo = 10;
    double passo = 10;
    std::array<int, 8> etichette{10, 20, 30, 40, 50, 60, 70, 80};
    [[nodiscard]] double y(double v) const { return 10 + (v - minimo) / passo * 10; }
};

// The smallest even step (5, 10, 15, 20 ... dB) whose labels span every value drawn.
[[nodiscard]] ScalaStampa scalaStampa(const DatiGraficoStampa& d);
// The same for any list of values (the screen's chart too), from a step of at least `passoMinimo`.
[[nodiscard]] ScalaStampa scalaValori(const std::vector<double>& valori, double passoMinimo = 5);

// Grid and curves filling `r`: band i at i / 20 of the width, the plot 0..90 high.
void disegnaCurve(QPainter& p, const QRectF& r, const DatiGraficoStampa& d, const ScalaStampa& s, double dpi);

// The plot alone, `pollici` large at `dpi`, for a page that draws its own axes.
[[nodiscard]] QImage immagineCurve(const DatiGraficoStampa& d, const ScalaStampa& s, QSizeF pollici,
                                   double dpi);

// The whole chart (plot, dB and frequency labels, axis titles), `pollici` large at `dpi`.
[[nodiscard]] QImage immagineGrafico(const DatiGraficoStampa& d, QSizeF pollici, double dpi,
                                     const QString& titoloFrequenza);

} // namespace vorn::stampa
