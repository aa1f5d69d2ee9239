#pragma once
// What every view of a Pirn calculation shows, worked out once from the
// calculation state: the inputs as computed, each path, each component of a
// facade, the terms between them and the results, as numbers with their
// units and precision. The window's result tables, the Word report, the
// workbook and the print fill from it and only format it.

#include "pirn/engine/calcolo_percorso.h"
#include "pirn/engine/stato_calcolo.h"
#include "platform/runtime/numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pirn::engine {

enum class Unita : std::uint8_t {
    Nessuna,
    Decibel,
    Metri,
    MetriQuadri,
    MetriCubi,
    KgM2,
    Millimetri,
    Percento
};

// "dB", "m", "m²", "m³", "kg/m²", "mm", "%"; "" for none.
[[nodiscard]] const char* SimboloUnita(Unita u);

// One shown quantity: its value, the decimals it is shown with and its unit.
// A quantity that does not apply (the Kij of the direct path, a path left
// out) is not `presente` and shows as "-", never as 0.
struct Numero {
    double valore = 0;
    int decimali = 1;
    Unita unita = Unita::Nessuna;
    bool presente = false;
    bool operator==(const Numero&) const = default;
};
[[nodiscard]] constexpr Numero Quantita(double valore, int decimali, Unita unita) {
    return {valore, decimali, unita, true};
}
[[nodiscard]] constexpr Numero Assente(int decimali, Unita unita) {
    return {0, decimali, unita, false};
}

// The text of a quantity in a view's language (runtime::formatValue), "-" when absent.
[[nodiscard]] std::string TestoNumero(const Numero& n, runtime::NumberLanguage lingua);

// One transmission path: Dd, Dfk, Fdk, Ffk. Rij = 10 lg(S/(l0 lij)) + Kij + ΔRij +
// (Ri + Rj)/2 for a flanking path; Rij = Rw + ΔRw of the linings for Dd, which
// crosses no junction. The share is of all the energy the result sums (for a
// facade: of the whole facade, so the paths add up to the wall's share).
struct RigaPercorso {
    std::string nome;
    bool diretto = false;
    bool escluso = false; // a flanking path left out: no number of it applies
    Numero kij, termineGiunto, deltaR, rMedio, rij, quota;
};

// One component of a facade: the opaque wall (row 0) or an opening.
struct RigaComponente {
    int indice = 0; // 0 the wall, k = 1..50 opening k
    std::string descrizione;
    Numero r, quotaEnergia, area, quotaArea;
};

// The terms that turn the facade's components into D2m,nT,w (EN 12354-3):
// R'w = -10 lg Σ τ of its parts, less 2 dB when no flanking element is known,
// D2m,nT,w = ΔLfs + R'w + 10 lg(V/(6 T0 S)) with T0 = 0.5 s (= 10 lg(d/3)).
struct TerminiFacciata {
    Numero rParete;            // R'w of the opaque wall with its flanking paths
    Numero rComponenti;        // R'w of the facade from its parts
    Numero correzioneLaterali; // -2 dB for unknown flanking, absent otherwise
    Numero rFacciata;          // R'w of the facade as rated
    Numero deltaLfs;
    Numero volume;        // V of the receiving room
    Numero termineVolume; // 10 lg(V/(6 T0 S))
    Numero d2mnTw;        // whole decibels
};

// The impact rating by single numbers: L'n,w = Ln,w,eq - ΔLw + K.
struct TerminiCalpestio {
    Numero lnweq, deltaLw, correzioneK, lnw;
};

struct SchedaRisultati {
    Modo modo = Modo::Ambienti;
    Metodo metodo = Metodo::IndiceUnico;
    Numero areaDivisorio;
    Numero volumeEmittente; // absent for a facade
    Numero volumeRicevente;
    std::vector<RigaPercorso> percorsi;      // rooms: 13, facade: 5, impact: none
    std::vector<RigaComponente> componenti;  // facade by single numbers
    std::optional<TerminiFacciata> facciata; // facade by single numbers
    std::optional<TerminiCalpestio> calpestio;
    Numero indice; // R'w, L'n,w or D2m,nT,w in whole decibels
    Numero C, Ctr, Ci;
    // Every flanking path left out: the result is the separating element's
    // alone, and each view says so beside the result and any verdict.
    bool lateraliNonModellati = false;
    std::vector<std::string> elementiMancanti; // "F1" .. "f4", in that order
};

// The rooms' volumes, the one place they are worked out: the source room is
// room 1 side by side and room 2 one above the other (impact included); the
// facade's receiving room is its width by height by depth.
[[nodiscard]] double VolumeRicevente(const StatoCalcolo& s);
[[nodiscard]] double VolumeEmittente(const StatoCalcolo& s);
// The facade's volume term 10 lg(V/(6 T0 S)), T0 = 0.5 s: with V = S by the depth, 10 lg(d/3).
[[nodiscard]] double TermineVolumeFacciata(const StatoCalcolo& s);

[[nodiscard]] SchedaRisultati SchedaDi(const StatoCalcolo& s, Metodo metodo);

} // namespace pirn::engine
