#pragma once
// The result sheet of one Qex calculation: the inputs as the calculation read
// them, its intermediate terms and its results, as numbers with their units,
// worked out once from the calculation's input and result. The window's
// result boxes and grid and the Word report all fill from it, each formatted
// in its own language.
#include "platform/runtime/numbers.h"
#include "qex/calcoli/calcoli.h"

#include <array>
#include <optional>
#include <string>

namespace qex::foglio {

using Forse = std::optional<double>;
// By band, 0 = 50 Hz; empty where the calculation read or gave nothing.
using Bande = std::array<Forse, 21>;

// The unit of a quantity, which sets its shown precision.
enum class Unita { Decibel, Secondi, Metri, MetriQuadri, MetriCubi };

// Decimals shown: dB 1, s 2, m, m² and m³ 2.
[[nodiscard]] int Decimali(Unita u);
// The value in `lingua` with the unit's decimals (runtime::formatValue); "" when empty.
[[nodiscard]] std::string Testo(const Forse& v, Unita u, runtime::NumberLanguage lingua);

struct Foglio {
    int tipo = 0;         // the window's type, 0 to 4
    bool potenza = false; // facade level from the source's sound power

    // Inputs as computed.
    Forse area, volume;                    // two rooms: m², m³
    Forse rw, d2mntw, c, ctr;              // dB; C and Ctr 0 when left empty
    Forse tdr, fondo, sorgente;            // one-number windows: s, dB(A), dB(A) (LpA, L1,2m or Lw)
    Bande ri, tdrBande, fondoBande;        // dB, s, dB
    Bande sorgenteBande;                   // band windows: L1, L1,2m or Lw, dB
    std::array<double, 3> edificio{};      // facade: height, width, depth, m
    std::array<double, 3> posSorgente{};   // height, distance, lateral offset, m (power variant)
    std::array<double, 2> posRicevitore{}; // height, lateral offset of the facade point, m
    int ponderazione = -1;                 // window 4: traffic spectrum 0..2

    // Intermediate terms.
    Forse assorbimento; // A = 0.16 V / T, m², with one reverberation time
    Bande assorbimentoBande;
    Forse termineTempo; // facade: 10 lg(T / 0.5), dB, with one reverberation time
    Bande termineTempoBande;
    Forse distanza; // power variant: source to the point 2 m before the facade, m

    // Results.
    Forse L1;                               // window 2: the outdoor level at 2 m, dB(A)
    Forse L2, L2Fondo;                      // L'2 and L2 with background, dB(A)
    Forse L2C, L2Ctr, L2FondoC, L2FondoCtr; // window 2
    Bande L1Bande, L2Bande, L2FondoBande;   // band windows, dB
};

// One sheet per window kind, from the input the window handed to the
// calculation and the result it gave (stato Successo).
[[nodiscard]] Foglio DaCalcolo(const InputAmbientiUnico& in, const RisultatoAmbientiUnico& r);
[[nodiscard]] Foglio DaCalcolo(const InputAmbientiBande& in, const RisultatoBande& r);
[[nodiscard]] Foglio DaCalcolo(const InputFacciataIndice& in, const GeometriaFacciata& g,
                               const RisultatoFacciataIndice& r);
[[nodiscard]] Foglio DaCalcolo(const InputFacciataBande& in, const GeometriaFacciata& g,
                               const RisultatoBande& r);
[[nodiscard]] Foglio DaCalcolo(const InputFacciataUnico& in, const GeometriaFacciata& g,
                               const RisultatoBande& r);

// A level kept in single precision as the number its shortest text reads
// (45.35f is 45.35, not 45.349998), so that each view rounds the same digits.
[[nodiscard]] double DaSingolo(float v);

} // namespace qex::foglio
