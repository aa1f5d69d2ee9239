#pragma once
// The spectrum graph of the noise-source windows, in the graph's own
// coordinates: x is the band index (0 = 50 Hz .. 20 = 5000 Hz), y runs from 0
// at the bottom to 90 at the top; the highest level lies on y = 80, the
// lowest on y = 10.
#include <array>
#include <vector>

struct PuntoGrafico {
    int banda = 0;
    double y = 0;
};

struct GraficoSorgente {
    float max = 0; // Label10(3)
    float min = 0; // Label10(4)
    // The bands whose level is not 0, in band order: each is a point, and
    // consecutive ones are joined by a segment (bands at 0 are bridged).
    std::vector<PuntoGrafico> punti;
};

// Scale from the 500 Hz band and bands 63 Hz to 5000 Hz (50 Hz does not
// enter it; a level of 0 never lowers the minimum); equal max and min open
// the scale by 1 dB.
[[nodiscard]] GraficoSorgente CalcolaGraficoSorgente(const std::array<float, 21>& livelli);

// Grid of the graph: vertical lines at the bands of 63, 125, 250, 500, 1000,
// 2000 and 4000 Hz, horizontal ones at y = 10, 45 and 80.
inline constexpr std::array<int, 7> kGrigliaVerticale{1, 4, 7, 10, 13, 16, 19};
inline constexpr std::array<int, 3> kGrigliaOrizzontale{10, 45, 80};
