#pragma once
// Ratings of a band result through the suite's one ISO 717 rating, with what
// the building calculation adds: the rated state kept in the calculation
// state, no airborne rating of an empty result.

#include "pirn/engine/stato_calcolo.h"

namespace pirn::engine {

// ISO 717-1 rating of `spettro` with C and Ctr. False, and nothing rated, when
// the 16 rated bands add up to 0 (TraslazioneRiferimento then 0).
[[nodiscard]] bool ValutaAereo(StatoCalcolo& s, const std::array<float, kBande>& spettro, float& indice);

// ISO 717-2 rating of `spettro` with Ci (energy sum over 100..2500 Hz, as
// ISO 717-2 defines it); returns L'n,w.
[[nodiscard]] double ValutaCalpestio(StatoCalcolo& s, const std::array<float, kBande>& spettro);

} // namespace pirn::engine
