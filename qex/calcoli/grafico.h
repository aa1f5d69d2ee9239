#pragma once
// Scale and curves of the result graph of the band windows: the source level
// L1, the level let in L2 and L2 with background, band by band. A band without
// a value gets no point and is bridged by its curve.
#include <array>
#include <optional>
#include <vector>

namespace qex {

struct CurvaGrafico {
    std::array<std::optional<double>, 21> valori; // at the band index, 0 = 50 Hz
};

struct ScalaGrafico {
    double M = 0, m = 0; // values drawn on the top (y 80) and bottom (y 10) reference lines
    // Height in the plot's user scale (0 at the bottom, 90 at the top).
    [[nodiscard]] double y(double v) const { return 80.0 - (M - v) * (70.0 / (M - m)); }
};

// Limits from bands 1..20 (the lowest band is left out): M the highest value
// of the three curves, m the lowest of the bands where all three have a value;
// both start at L2 of the 500 Hz band (or L2 of the first band that has one).
// A flat graph gets M = m + 1.
[[nodiscard]] ScalaGrafico ScalaRisultati(const CurvaGrafico& L1, const CurvaGrafico& L2,
                                          const CurvaGrafico& L2Fondo);

} // namespace qex
