#pragma once
// The five attenuation calculations of Qex. A window hands in the texts of its
// fields; the checks give the message rows of the refusal list, in order; the
// computation gives the levels, or a failure when a value the checks let pass
// cannot be computed (a zero reverberation time, the logarithm of a value that
// is not positive, a text that is no number).
//
// Adjacent rooms: L2 = L1 - R' + 10 lg(S / A), A = 0.16 V / T (ISO 16283-1).
// Facade: L2 = L1,2m - D2m,nT + 10 lg(T / 0.5); with the sound power Lw of the
// source, L1,2m = Lw + 6 - 20 lg r - 11.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qex {

using Testi21 = std::array<std::string, 21>;

enum class Stato { Successo, Rifiutato, Errore };

// Single-precision storage of a level, as the windows keep their results.
using Livello = float;

// ---- window "0": adjacent rooms, single numbers ----
struct InputAmbientiUnico {
    std::string area, volume, rw, tdr, fondo, lpa;
};
struct RisultatoAmbientiUnico {
    Stato stato = Stato::Rifiutato;
    std::vector<int> messaggi;
    Livello LivelloL2 = 0, LivelloL2Fondo = 0;
};
[[nodiscard]] RisultatoAmbientiUnico CalcolaAmbientiUnico(const InputAmbientiUnico& in);

// ---- window "1": adjacent rooms in 21 bands ----
struct InputAmbientiBande {
    std::string area, volume;
    Testi21 ri, tdr, fondo, lp;
};
struct RisultatoBande {
    Stato stato = Stato::Rifiutato;
    std::vector<int> messaggi;
    // Index as the window's band arrays: 0..20, or band i + 3 in window "4".
    std::vector<Livello> SpettroL1, SpettroL2, SpettroL2Fondo;
    // Bands that were computed; on a failure, those computed before it.
    std::vector<bool> calcolata;
    Livello LivelloL2 = 0, LivelloL2Fondo = 0;
};
[[nodiscard]] RisultatoBande CalcolaAmbientiBande(const InputAmbientiBande& in);

// ---- facade windows ----
// Stored facade geometry, m (-1 for the positions in the level variant).
struct GeometriaFacciata {
    float AltezzaEdificio = 10, LarghezzaEdificio = 20, ProfonditaEdificio = 30;
    float AltezzaSorgente = -1, DistanzaSorgente = -1, ScostamentoSorgente = -1;
    float AltezzaRicevitore = -1, ScostamentoRicevitore = -1;
};
// Distance from the source to the point 2 m in front of the facade, m.
[[nodiscard]] double DistanzaSorgenteFacciata(const GeometriaFacciata& g);
// Outdoor level 2 m in front of the facade from the sound power level.
[[nodiscard]] double LivelloDaPotenza(double Lw, double r);

// Window "2": D2m,nT,w with C and Ctr, single numbers.
struct InputFacciataIndice {
    bool potenza = false;
    std::string d2mntw, c, ctr, tdr, fondo, lpa;
};
struct RisultatoFacciataIndice {
    Stato stato = Stato::Rifiutato;
    std::vector<int> messaggi;
    Livello LivelloL1 = 0;
    Livello L2C = 0, L2Ctr = 0; // level let in with D2m,nT,w + C, + Ctr
    Livello LivelloL2FondoC = 0, LivelloL2FondoCtr = 0;
};
// `geometria`: messages of the geometry check already made (they head the list).
[[nodiscard]] RisultatoFacciataIndice CalcolaFacciataIndice(const InputFacciataIndice& in,
                                                            const std::vector<int>& geometria,
                                                            const GeometriaFacciata& g);

// Window "3": facade in 21 bands, outdoor spectrum per band.
struct InputFacciataBande {
    bool potenza = false;
    Testi21 ri, tdr, fondo, lp;
};
[[nodiscard]] RisultatoBande CalcolaFacciataBande(const InputFacciataBande& in,
                                                  const std::vector<int>& geometria,
                                                  const GeometriaFacciata& g);

// Window "4": one overall outdoor level spread over 100 Hz .. 5000 Hz by a
// traffic spectrum; only entries 3..20 of the band texts are read.
struct InputFacciataUnico {
    bool potenza = false;
    Testi21 ri, tdr, fondo;
    std::string lpa;
    int ponderazione = 0; // 0 road, 1 rail, 2 high-speed rail; -1 none chosen
};
[[nodiscard]] RisultatoBande CalcolaFacciataUnico(const InputFacciataUnico& in,
                                                  const std::vector<int>& geometria,
                                                  const GeometriaFacciata& g);

// The reverberation time given at 500 Hz only stands for every band: band 10
// a number above 0 and every other band from `primo` on empty.
[[nodiscard]] bool Regola500Hz(const Testi21& tdr, int primo);

// Energy sum in dB of the non-empty positive values of a column (the source
// overall); nothing when there is none or a text is no number.
[[nodiscard]] std::optional<double> OverallColonna(const Testi21& colonna);

// Level with background: the energy sum when L > 0, else the background alone.
[[nodiscard]] Livello ConFondo(Livello L, double Lb);

} // namespace qex
