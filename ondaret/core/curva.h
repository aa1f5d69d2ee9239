#pragma once
// The small band curve of the shown record: top and bottom values over the
// bands that have a value (0 stands for none), and the mapping of a value to
// the height of the box, whose scale runs from 0 at the bottom to 90 at the
// top: the top value on the line y = 80, the bottom value on y = 10.

#include "ondaret/core/categorie.h"

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace ondaret {

using Spettro = std::array<float, kBande>;

struct Curva {
    float alto = 1;  // top value (label "max")
    float basso = 0; // bottom value (label "min")
    // (band, height) of every band with a value, in band order; the line joins
    // consecutive points, bridging the bands without value.
    std::vector<QPointF> punti;

    [[nodiscard]] double altezza(double valore) const;
};

[[nodiscard]] Curva computeCurve(const Spettro& valori);

// Fixed grid of the box: vertical lines at these bands, horizontal lines at these heights.
inline constexpr std::array<int, 7> kBandeGriglia{1, 4, 7, 10, 13, 16, 19};
inline constexpr std::array<int, 3> kAltezzeGriglia{10, 45, 80};

} // namespace ondaret
