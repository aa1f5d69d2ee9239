#include "pirn/engine/stato_calcolo.h"

namespace pirn::engine {

Tabella<std::string, kElementi, 5> StatoCalcolo::etichetteElementi() {
    // "D " and "d " end in a blank: the reports align the labels on it.
    static const std::array<const char*, kElementi> etichette = {"D ", "F1", "F2", "F3", "F4",
                                                                 "f1", "f2", "f3", "f4", "d "};
    Tabella<std::string, kElementi, 5> testi{};
    for (int e = 0; e < kElementi; ++e)
        testi[e][2] = etichette[e];
    return testi;
}

std::array<VoceGrafico, kPercorsi> StatoCalcolo::nomiPercorsi() {
    std::array<VoceGrafico, kPercorsi> voci{};
    for (int p = 0; p < kPercorsi; ++p)
        voci[p].Nome = NomiPercorsi[p];
    return voci;
}

} // namespace pirn::engine
