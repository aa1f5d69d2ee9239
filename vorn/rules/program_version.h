#pragma once
// Vorn's version, the suite's: shown by the loader and written at the head of every project file.

#include "common/versione_suite.h"

namespace vorn::rules {

inline constexpr int kVersionMajor = ZumaroVersione::kMaggiore;
inline constexpr int kVersionMinor = ZumaroVersione::kMinore;
inline constexpr int kVersionRevision = ZumaroVersione::kRevisione;

} // namespace vorn::rules
