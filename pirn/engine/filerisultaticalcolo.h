#pragma once
// The exchange file (".pqx") that hands the result of a calculation to Qex:
// the mode, the geometry of the two rooms ("amb"), the single-number result,
// the band result with C and Ctr in the band method, and the project texts.
// Every value follows its own key line, where Qex's reader expects it.

#include "pirn/engine/stato_calcolo.h"

#include <string>
#include <vector>

namespace pirn::engine {

// The lines of the file; `bande` is the band method (menu Mod_appro checked).
// Mode "cal" has no result for Qex: its file is only the header, the mode and
// the project texts (the window does not offer the export there).
[[nodiscard]] std::vector<std::string> RigheFileCalcolo(const StatoCalcolo& s, bool bande);

} // namespace pirn::engine
