#pragma once
// The band tables and the spectrum type live in the suite's acoustics library;
// the element models keep using them under their own namespace.

#include "acoustics/spectrum.h"

namespace vorn::models {

using acoustics::Band;
using acoustics::FrequenzeBande;
using acoustics::kBandCount;
using acoustics::LimitiBande;
using acoustics::Spectrum21;
using enum acoustics::Band;

} // namespace vorn::models
