#pragma once
// Composite wall (facade): an opaque part and up to nine components, combined
// by their areas into one sound reduction, as single numbers or band by band.

#include "acoustics/tenuta_aria.h"
#include "vorn/models/frame.h"

#include <array>
#include <expected>
#include <optional>
#include <vector>

namespace vorn::models {

inline constexpr int kMaxComponenti = 9;
inline constexpr double kAreaRiferimentoPiccoloElemento = 10.0; // A0, m2

// Air-tightness correction per class (list index of ComboTenutaAria), dB.
using acoustics::ClassiTenutaAria;

struct ComponenteFacciata {
    std::optional<double> Area;    // m2; empty when the area text is "-" (a small element)
    double Rw = 0, C = 0, Ctr = 0; // single-number mode
    Spectrum21 R;                  // band mode
    int ClasseTenutaAria = 0;      // 0..4
    double Massa = 0;              // kg/m2
};

struct DatiPareteComposta {
    double AreaTotale = 0;                      // Text7, m2
    bool ModoIndiceUnico = true;                // Check2 ticked: single numbers; else band spectra
    double Rw = 0, C = 0, Ctr = 0;              // opaque part, single-number mode
    Spectrum21 R;                               // opaque part, band mode
    double MassaParteOpaca = 0;                 // MassaComponenti(0)
    std::vector<ComponenteFacciata> Componenti; // the n in use
};

struct RisultatoPareteComposta {
    bool ModoIndiceUnico = true;
    double AreaElemento = 0;
    double AreaParteOpaca = 0;
    double MassaSuperficialeElemento = 0;
    std::vector<double> AreeComponenti;                         // 0 for a small element
    std::vector<std::optional<int>> CorrezioneTenutaComponenti; // only for components with an area
    double IndiceRw = 0;
    double AdattamentoC = 0;
    double AdattamentoCtr = 0;
    // Band mode only. A band where some element has no value is absent: its
    // entry is NaN and BandaPresente is false (never shown as 0 dB).
    Spectrum21 SpettroCalcolato;
    std::array<bool, kBandCount> BandaPresente{};
    StatoValutazione valutazione;
};

// Errors: components as large as the wall or larger (message 256, critical);
// a zero band value between 100 and 3150 Hz in band mode (messages 257, 258,
// 259, exclamation); any other bad input (message 230, critical).
[[nodiscard]] std::expected<RisultatoPareteComposta, ErroreModello>
CalcolaPareteComposta(const DatiPareteComposta& dati);

// Share of the wall taken by the components, for Label19.
struct StatoAreaComponenti {
    double PercentualeAreaComponenti = 0;
    bool piena = false; // 100 % or more: red label with white text
};

// Empty when the total area is not a positive number (the label turns red and keeps its caption).
[[nodiscard]] std::optional<StatoAreaComponenti>
VerificaAreaComponenti(double areaTotale, const std::vector<std::optional<double>>& areeComponenti);

} // namespace vorn::models
