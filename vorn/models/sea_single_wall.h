#pragma once
// SEA single wall ("SEA SINGOLO"): a masonry leaf of one to three layers, each
// optionally with a bonded damping layer on either face.

#include "vorn/models/sea_common.h"

#include <expected>

namespace vorn::models {

struct IngressoPareteSEASingola {
    double Lx = 0;    // Text1, m (the absolute value is used)
    double Ly = 0;    // Text2, m
    FogliaSEA foglia; // StratiSEA1, StratiSmorzantiSEA1 and their check boxes
};

// Form1.CalcolaPareteSEASingola without the window: every layer a plate of its
// own, their indices combined per hertz, averaged into bands and rated.
[[nodiscard]] std::expected<RisultatoPareteSEA, ErroreSEA>
CalcolaPareteSEASingola(const IngressoPareteSEASingola& in);

} // namespace vorn::models
