#pragma once
// Resize arithmetic of the browser window: how far the controls widen and move
// when the window is larger than its design size. Lengths are twips.

namespace ondaret {

// Outer size of the window at its design size; below it nothing moves.
inline constexpr double kLarghezzaProgetto = 12105;
inline constexpr double kAltezzaProgetto = 8700;

struct SpostamentoOrizzontale {
    int a = 0; // the tree and the centre column widen by a; the picture column moves by 2a
    int c = 0; // the band table and the curve move by c
};

// W outer width: a = (W - 12105) / 2 and c = a + a / 2, each rounded half to even.
[[nodiscard]] SpostamentoOrizzontale horizontalShift(double larghezzaEsterna);
// H outer height: b = H - 8700 rounded half to even; 0 at or below the design size.
[[nodiscard]] int verticalShift(double altezzaEsterna);

} // namespace ondaret
