#pragma once
// What the result chart redrawn with the laboratory and in-situ comparison
// curves (and, for linings and ceilings, the base element) is drawn from.

#include "vorn/models/spectrum.h"

#include <array>
#include <optional>

namespace vorn::rules {

struct ComparisonInputs {
    models::Spectrum21 risultato; // SpettroRisultato; 0 = no value
    models::Spectrum21 laboratorio, inOpera;
    bool labTicked = false, inSituTicked = false;     // Check1, Check2
    bool labSelected = false, inSituSelected = false; // a record selected in List1, List2
    std::array<int, 16> CurvaRiferimento{};
    double TraslazioneRiferimento = 0;
    bool autoscala = false; // Check3
    int prima = 0, ultima = 20;
    std::optional<models::Spectrum21> base; // lining variant: Text13 read as numbers
};

// The small curve of a measured record (Form9): the largest value over every
// band, the smallest over bands 1..20 that are not 0 (from 500); equal values
// raise the largest by one. The largest lies on y = 80, the smallest on y = 10.
struct RecordCurveScale {
    double largest = 1, smallest = 0;
    [[nodiscard]] double y(double v) const { return 80 - 70 * (largest - v) / (largest - smallest); }
};
[[nodiscard]] RecordCurveScale recordCurveScale(const models::Spectrum21& v);

} // namespace vorn::rules
