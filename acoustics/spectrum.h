#pragma once
// The 21 one-third-octave bands of the suite (50 Hz .. 5000 Hz) and the band
// spectrum type that crosses library boundaries.

#include <array>
#include <cstddef>

namespace acoustics {

inline constexpr int kBandCount = 21;

// Band centres, Hz (FrequenzeBande).
inline constexpr std::array<double, kBandCount> FrequenzeBande = {50,   63,   80,   100,  125,  160,  200,
                                                                  250,  315,  400,  500,  630,  800,  1000,
                                                                  1250, 1600, 2000, 2500, 3150, 4000, 5000};

// Upper band edges, Hz (LimitiBande); the last is 4999, not the nominal 5623.
inline constexpr std::array<double, kBandCount> LimitiBande = {56.2, 70.8, 89.1, 112,  141,  178,  224,
                                                               282,  355,  447,  562,  708,  891,  1122,
                                                               1413, 1778, 2239, 2818, 3548, 4467, 4999};

// Index of a band centre in the 21-band tables.
enum Band : int {
    Hz50 = 0,
    Hz63,
    Hz80,
    Hz100,
    Hz125,
    Hz160,
    Hz200,
    Hz250,
    Hz315,
    Hz400,
    Hz500,
    Hz630,
    Hz800,
    Hz1000,
    Hz1250,
    Hz1600,
    Hz2000,
    Hz2500,
    Hz3150,
    Hz4000,
    Hz5000
};

// A level or index per band, dB, entry 0 = 50 Hz.
struct Spectrum21 {
    std::array<double, kBandCount> values{};

    double& operator[](int band) { return values[static_cast<std::size_t>(band)]; }
    double operator[](int band) const { return values[static_cast<std::size_t>(band)]; }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    friend bool operator==(const Spectrum21&, const Spectrum21&) = default;
};

} // namespace acoustics
