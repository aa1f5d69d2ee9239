#pragma once
// Air-tightness classes of windows and doors: the correction in dB added to a
// component's sound reduction per class, list index 0..4 of the class chooser.

#include <array>

namespace acoustics {

inline constexpr std::array<int, 5> ClassiTenutaAria = {0, 8, 6, 4, 2};

} // namespace acoustics
