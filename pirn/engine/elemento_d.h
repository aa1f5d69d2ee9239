#pragma once
// Whether element d (the receiving side's lining, or the floor covering) is
// part of the calculation, for the reports that leave its row out otherwise.

#include "pirn/engine/stato_calcolo.h"

namespace pirn::engine {

// A layer chosen ("senza" is the pickers' "no layer"), or a mass or a ΔRw typed.
[[nodiscard]] inline bool ElementoDPresente(const StatoCalcolo& s) {
    const std::string& strato = s.Elementi[Eld].NomeStrato;
    return (!strato.empty() && strato != "senza") || s.Elementi[Eld].Valori.MassaStrato != 0 ||
           s.Elementi[Eld].Valori.DeltaRwStrato != 0;
}

} // namespace pirn::engine
