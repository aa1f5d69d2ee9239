#pragma once
// Constant tables of Qex read by the calculation windows.
#include <array>

namespace qex {

// A-weighting of each band, dB (IEC 61672-1, nominal frequencies, 0.1 dB).
inline constexpr std::array<double, 21> PonderazioneA = {-30.2, -26.2, -22.5, -19.1, -16.1, -13.4, -10.9,
                                                         -8.6,  -6.6,  -4.8,  -3.2,  -1.9,  -0.8,  0.0,
                                                         0.6,   1.0,   1.2,   1.3,   1.2,   1.0,   0.5};

// Traffic spectra of ISO 717-1 (A-weighted levels), bands 100 Hz to 5000 Hz
// (row r = band r + 3); column 0 road traffic (spectrum No. 2), 1 rail on a
// classic line, 2 high-speed rail.
inline constexpr std::array<std::array<int, 3>, 18> SpettriAdattamento = {{
    {-20, -35, -27},
    {-20, -33, -26},
    {-18, -28, -25},
    {-16, -23, -24},
    {-15, -20, -22},
    {-14, -15, -21},
    {-13, -12, -20},
    {-12, -9, -17},
    {-11, -11, -16},
    {-9, -9, -15},
    {-8, -8, -13},
    {-9, -9, -11},
    {-10, -10, -10},
    {-11, -12, -7},
    {-13, -13, -7},
    {-15, -15, -9},
    {-16, -17, -13},
    {-18, -22, -17},
}};

// Default background noise of a receiving room, dB, 50 Hz to 5000 Hz.
inline constexpr std::array<float, 21> RumoreFondoPredefinito = {
    37.1f, 37.9f, 33.9f, 34.0f, 32.5f, 29.8f, 29.0f, 25.5f, 22.9f, 23.0f, 21.9f,
    19.3f, 17.4f, 16.5f, 17.3f, 14.7f, 11.1f, 12.0f, 14.0f, 13.1f, 13.6f};

// Wall thickness of the room boxes of the 3D view, scene units.
inline constexpr float SpessoreParete3d = 2.0f;

} // namespace qex
