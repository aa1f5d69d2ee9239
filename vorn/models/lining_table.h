#pragma once
// Weighted improvement ΔRw of a lining from its mass-spring-mass resonance,
// after the table of EN 12354-1 Annex D (Table D.1): a single number, with no
// band spectrum. Used for the shipped linings, whose improvement must agree
// with it; the SEA lining model credits heavy base walls with far more.

namespace vorn::models {

// f0 = 160 sqrt(0.111 / d (1/m1 + 1/m2)) in Hz, for a cavity of depth d (m)
// filled with a porous absorber between a base wall of m1 and a leaf of m2
// (kg/m²). 0 when an input is not positive.
[[nodiscard]] double FrequenzaRisonanzaControparete(double d, double m1, double m2);

// ΔRw in dB for the resonance f0 (Hz) and the base wall's Rw: the table rows
// (35 - Rw/2 up to 80 Hz; 32, 30, 28 - Rw/2 at 100, 125, 160 Hz; -1, -3, -5,
// -7, -9 at 200..500 Hz; -10 from 630 to 1600 Hz; -5 above), linear in lg f0
// between rows up to 1600 Hz, and not below 0 for f0 under 200 Hz.
[[nodiscard]] double DeltaRwRisonanza(double f0, double RwBase);

} // namespace vorn::models
