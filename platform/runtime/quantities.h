#pragma once
// What a value of each kind of quantity can be: the range the suite's boxes of
// that kind take, and what a project file, an exchange file or a stored record
// must hold for it to reach a calculation. One row per kind; every box, reader
// and check of a kind takes its range from here.

#include "platform/runtime/building.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace runtime {

enum class Quantity : std::uint8_t {
    SurfaceMass,        // m' of a stored element or layer, kg/m²
    MaterialMass,       // m' of a material layer in a build-up, kg/m²
    ElementThickness,   // a stored element's or layer's thickness, mm
    LayerThickness,     // a material layer of a build-up, mm
    Density,            // kg/m³
    YoungModulus,       // GPa
    PoissonRatio,       //
    FlowResistivity,    // Pa·s/m²
    DynamicStiffness,   // s', MN/m³
    Area,               // an element's or an opening's area, m²
    Volume,             // a room's, m³
    CriticalFrequency,  // fc, Hz
    ResonanceFrequency, // f0, Hz
    LossFactor,         // η
    SoundReduction,     // R, Rw, Ln,w and their bands as stored, dB
    Improvement,        // ΔRw, ΔLw and their bands, dB
    Term,               // C, Ctr, Ci, ΔLfs, a correction for air tightness, dB
    OpeningReduction,   // Rw of a window or an opening, dB
    Insulation,         // a rated insulation handed to a noise calculation, dB
    CorrectionCCtr,     // C and Ctr of an insulation handed to a noise calculation, dB
    SourceLevel,        // a source's level, dB
    BackgroundLevel,    // the background noise, dB
    ReverberationTime,  // s
    SeparatingArea,     // the separating element of two drawn rooms, m²
    ReceivingVolume,    // the receiving room of a noise calculation, m³
    BuildingSize,       // a room's or a facade's length, width, height or depth, m
    BuildingOffset,     // an offset or a position, either sign, m
};

struct QuantityRange {
    double low = 0;
    double high = 0;
    bool lowTaken = true; // false: values must be greater than low
    std::string_view unit;
};

[[nodiscard]] constexpr QuantityRange rangeOf(Quantity q) {
    switch (q) {
    case Quantity::SurfaceMass:
        return {0, 10000, true, "kg/m²"};
    case Quantity::MaterialMass:
        return {0, 25000, false, "kg/m²"};
    case Quantity::ElementThickness:
        return {0, 10000, true, "mm"};
    case Quantity::LayerThickness:
        return {0, 1000, false, "mm"};
    case Quantity::Density:
        return {0, 25000, false, "kg/m³"};
    case Quantity::YoungModulus:
        return {0, 1000, false, "GPa"};
    case Quantity::PoissonRatio:
        return {0, 0.5, true, ""};
    case Quantity::FlowResistivity:
        return {0, 1e7, false, "Pa·s/m²"};
    case Quantity::DynamicStiffness:
        return {0, 10000, false, "MN/m³"};
    case Quantity::Area:
        return {0, 10000, true, "m²"};
    case Quantity::Volume:
        return {0, 100000, true, "m³"};
    case Quantity::CriticalFrequency:
        return {0, 20000, true, "Hz"};
    case Quantity::ResonanceFrequency:
        return {0, 10000, false, "Hz"};
    case Quantity::LossFactor:
        return {0, 1, true, ""};
    case Quantity::SoundReduction:
        return {0, 150, false, "dB"};
    case Quantity::Improvement:
        return {-50, 100, true, "dB"};
    case Quantity::Term:
        return {-50, 50, true, "dB"};
    case Quantity::OpeningReduction:
        return {0, 100, false, "dB"};
    case Quantity::Insulation:
        return {0, 120, false, "dB"};
    case Quantity::CorrectionCCtr:
        return {-30, 10, true, "dB"};
    case Quantity::SourceLevel:
        return {0, 200, false, "dB"};
    case Quantity::BackgroundLevel:
        return {0, 140, false, "dB"};
    case Quantity::ReverberationTime:
        return {0.1, 20, true, "s"};
    case Quantity::SeparatingArea:
        return {0.5, 1000, true, "m²"};
    case Quantity::ReceivingVolume:
        return {1, 100000, true, "m³"};
    case Quantity::BuildingSize:
        return {kBuildingSizeMin, kBuildingSizeMax, true, "m"};
    case Quantity::BuildingOffset:
        return {-kBuildingOffsetMax, kBuildingOffsetMax, true, "m"};
    }
    return {};
}

// A value of the kind within its range. Files and stored records write 0 for
// a value not given (an element not chosen, a band not measured): `zeroIsNone`
// takes it whatever the range.
[[nodiscard]] inline bool isInRange(Quantity q, double v, bool zeroIsNone = false) {
    if (!std::isfinite(v))
        return false;
    if (zeroIsNone && v == 0)
        return true;
    const QuantityRange r = rangeOf(q);
    return (r.lowTaken ? v >= r.low : v > r.low) && v <= r.high;
}

} // namespace runtime
