#pragma once
// Vorn's own version: shown by the loader and written at the head of every project file.

namespace vorn::window {

inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 2;

} // namespace vorn::window
