#pragma once
// State shared by the windows of Dimensioni for one run; nothing is saved.

#include <array>
#include <string>

namespace dimensioni {

inline constexpr int kMaxAperture = 50;

// Slots of the openings run 1..kMaxAperture; slot 0 is never used, so the
// indexes read as the windows count them.
using SlotAperture = std::array<double, kMaxAperture + 1>;

struct StatoProgramma {
    std::string DimensioneInModifica; // key of the box being edited, or ""
    double LarghezzaDivisorio = 0;    // m, common wall as last drawn in plan
    double AltezzaDivisorio = 0;      // m, common wall as last drawn in side view
    int NumeroAperture = 0;           // 0..kMaxAperture
    SlotAperture LarghezzaApertura{};
    SlotAperture AltezzaApertura{};
    SlotAperture DistanzaXApertura{}; // m from the left end of the wall
    SlotAperture DistanzaYApertura{}; // m from the foot of the wall
    double ScalaParete = 0;           // drawing units per metre of the wall drawing
};

} // namespace dimensioni
