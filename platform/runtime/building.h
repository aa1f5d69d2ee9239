#pragma once
// The physical range of a building's sizes, in metres: what the project
// readers and the geometry boxes of every program accept. Far beyond it the
// 3D views and the calculations leave single precision.

#include <cmath>

namespace runtime {

// A room's or a facade's length, width, height or depth.
inline constexpr double kBuildingSizeMin = 0.1;
inline constexpr double kBuildingSizeMax = 1000.0;
// An offset or a position (a source, a receiver), either sign.
inline constexpr double kBuildingOffsetMax = 1000.0;

[[nodiscard]] inline bool isBuildingSize(double metres) {
    return std::isfinite(metres) && metres >= kBuildingSizeMin && metres <= kBuildingSizeMax;
}
[[nodiscard]] inline bool isBuildingOffset(double metres) {
    return std::isfinite(metres) && std::fabs(metres) <= kBuildingOffsetMax;
}

} // namespace runtime
