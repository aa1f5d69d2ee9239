#pragma once
// Linings ("CONTROPLACCAGGIO") and suspended ceilings ("CONTROSOFFITTO") on a
// base element: the improvement ΔRw by the empirical relation on single
// numbers, or the lined element's spectrum by the SEA library.

#include "vorn/models/sea_common.h"

#include <expected>
#include <optional>
#include <string_view>

namespace vorn::models {

enum class ModelloControparete {
    ControplaccaggioGenerico, // "Controplaccaggio generico"
    ControplaccaggioDorvane,  // "Controplaccaggio dorvane" (SEA, n = 3)
    ControplaccaggioOssatura, // "Controplaccaggio ossatura" (SEA, n = the connection factor)
    ControsoffittoGenerico,   // "Controsoffitto generico"
    ControsoffittoSEA,        // "Controsoffitto SEA" (n by hanger type)
};

// The model of a SottotipoCalcolo key; nullopt for any other key.
[[nodiscard]] std::optional<ModelloControparete> ModelloDaSottotipo(std::string_view SottotipoCalcolo);

struct IngressoControparete {
    ModelloControparete modello = ModelloControparete::ControplaccaggioGenerico;
    std::optional<double> IndiceRwBase;                          // Rw of the base element, dB
    double MassaBase = 0;                                        // MassaComponenti(0), kg/m²
    std::array<std::optional<double>, kBandCount> SpettroBase{}; // base spectrum, dB; nullopt = empty
    std::optional<double> SpessoreIntercSEA;                     // TextSpessoreIntercSEA, mm
    FogliaSEA rivestimento;                                      // StratiSEA2, StratiSmorzantiSEA2
    IntercapedineSEA intercapedine;
    std::optional<double> FattoreConnessione; // connection factor of "ossatura"
    int ComboTipoAppendino = 0;               // hanger type list index, -1 = none
};

struct RisultatoControparete {
    bool metodoSEA = false;
    double IndiceRw = 0;
    double IndiceDeltaRw = 0;
    double AdattamentoC = 0; // 0 in the generic method
    double AdattamentoCtr = 0;
    // SEA method only; the generic method leaves these cleared.
    std::optional<StatoValutazione> valutazione;
    Spectrum21 SpettroRisultato{};
    Spectrum21 SpettroDeltaR{};
    std::optional<double> AreaElemento;
    // The cavity depth written back into its box before the calculation, mm.
    std::optional<double> SpessoreIntercSEA;
};

// Form1.CalcolaControparete without the window. Input errors come back as the
// list of message rows the window shows; invalid values as DatoNonValido.
[[nodiscard]] std::expected<RisultatoControparete, ErroreSEA>
CalcolaControparete(const IngressoControparete& in);

} // namespace vorn::models
