#pragma once
// Small calculation states shared by the engine tests.

#include "pirn/engine/stato_calcolo.h"

namespace fixtures {

using namespace pirn::engine;

// Two rooms side by side: separating wall 4 m x 2.7 m, 400 kg/m², Rw 55 dB;
// side walls F1/f1, F2/f2 150 kg/m², Rw 45 dB on rigid T junctions (type 2);
// floor and ceiling F3/f3, F4/f4 350 kg/m², Rw 53 dB on rigid cross junctions (type 1).
inline StatoCalcolo dueAmbienti() {
    StatoCalcolo s;
    s.AreaDivisorio = 4 * 2.7;
    s.LunghezzeGiunti = {2.7, 2.7, 4, 4};
    s.LarghezzaDivisorio = 4;
    s.AltezzaDivisorio = 2.7;
    // Rooms 5 m long whose drawing gives that wall.
    s.LunghezzaAmbiente = {0, 5, 5};
    s.LarghezzaAmbiente = {0, 4, 4};
    s.AltezzaAmbiente = {0, 2.7, 2.7};
    auto& E = s.Elementi;
    E[ElD].Valori.MassaBase = 400;
    E[ElD].Valori.RwBase = 55;
    for (int k = 1; k <= 4; ++k) {
        const bool parete = k <= 2;
        for (int e : {k, k + 4}) {
            E[e].Valori.MassaBase = parete ? 150 : 350;
            E[e].Valori.RwBase = parete ? 45 : 53;
        }
        s.TabellaGiunti[k - 1].Tipo = parete ? 2 : 1;
    }
    return s;
}

// Flat band spectra matching the single numbers of dueAmbienti().
inline void spettriPiatti(StatoCalcolo& s) {
    for (int b = 0; b < kBande; ++b) {
        s.Elementi[ElD].SpettroR[b] = 55;
        s.Elementi[Eld].SpettroR[b] = 55;
        for (int k = 1; k <= 4; ++k) {
            const float R = k <= 2 ? 45.0f : 53.0f;
            s.Elementi[k].SpettroR[b] = R;
            s.Elementi[ElementoRicevente(k)].SpettroR[b] = R;
        }
    }
}

} // namespace fixtures
