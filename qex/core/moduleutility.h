#pragma once
// Shift of a band spectrum (21 bands, 50 Hz to 5000 Hz) to a wanted overall level.
#include <array>

namespace ModuleUtility {

using Spettro = std::array<float, 21>;

// Writes into `uscita` the bands of `ingresso` from 100 Hz (when `da100Hz`) or
// from 50 Hz, moved together in 0.1 dB steps until their plain energy sum lies
// within 0.5 dB of `livello`; the bands below are left as they are in `uscita`.
void TraslaSpettro(const Spettro& ingresso, Spettro& uscita, float livello, bool da100Hz);

// Plain energy sum of the bands from `primo` on, in dB.
[[nodiscard]] float LivelloComplessivo(const Spettro& s, int primo);

} // namespace ModuleUtility
