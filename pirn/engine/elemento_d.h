#pragma once
// Whether element d (the receiving side's lining, or the floor covering) is
// part of the calculation, for the reports that leave its row out otherwise.

#include "pirn/engine/stato_calcolo.h"

namespace pirn::engine {

// A layer chosen ("senza" is the pickers' "no layer"), or a mass or a ΔRw typed.
[[nodiscard]] inline bool ElementoDPresente(const StatoCalcolo& s) {
    const std::string& strato = s.TestiElementi[Eld][1];
    return (!strato.empty() && strato != "senza") || s.TabellaElementi[Eld][MassaStrato] != 0 ||
           s.TabellaElementi[Eld][DeltaRwStrato] != 0;
}

} // namespace pirn::engine
