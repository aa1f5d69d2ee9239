#pragma once
// Measurement averaging, background correction, band values and rating of the
// index calculator. Pure code: the window gathers its boxes into these types.

#include "acoustics/rating.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wob {

inline constexpr int kPosizioni = 20;
inline constexpr int kBande = acoustics::kBandCount;
inline constexpr int kBandeValutate = acoustics::kRatedBandCount;

using Bande = std::array<float, kBande>;
// 20 positions x 21 bands; 0 means nothing was entered.
using Tabella = std::array<Bande, kPosizioni>;

enum class TipoIndice { Nessuno, Rw, Lnw, D2mntw };
[[nodiscard]] TipoIndice indexTypeFromText(std::string_view testo);
[[nodiscard]] const char* indexTypeText(TipoIndice tipo);

// A position counts in the mean when every band from 100 to 3150 Hz holds a value.
[[nodiscard]] bool isValidPosition(const Bande& riga);
// The shown position may be left forwards when 100..2500 Hz are all filled.
[[nodiscard]] bool isCompletePosition(const Bande& riga);

// Energy mean, band by band, of the valid positions that hold a value in the
// band; 0 where none does.
[[nodiscard]] Bande MediaLivelli(const Tabella& tabella);
// Arithmetic running mean, band by band, of the valid positions that hold a
// time in the band, in single precision.
[[nodiscard]] Bande MediaTempi(const Tabella& tabella);

// Cells of a pasted text for the boxes from `primo` on (at most up to band 20).
// Lines may end with CR LF or LF alone; TAB separates cells on a line.
[[nodiscard]] std::vector<std::string> CelleIncollate(std::string_view testo, int primo);

enum class Marcatore { Nessuno, Stella, DueStelle }; // "*" and "**"

struct Correzione {
    float L2 = 0;
    Marcatore marcatore = Marcatore::Nessuno;
};
// Background correction of one band (ISO 16283-1, -2, -3): d >= 10 none,
// 6 < d < 10 energy subtraction ("**"), d <= 6 minus 1.3 dB, the correction at
// 6 dB, and the band is a limit of measurement ("*"); d taken in single precision.
[[nodiscard]] Correzione CorreggiRumoreFondo(float L2, float Lb);

struct Ingressi {
    TipoIndice tipo = TipoIndice::Rw;
    Bande MediaEmittente{};
    Bande MediaRicevente{};
    Bande MediaTempi{};
    // Background box texts per band; ignored when `senzaRumoreFondo`.
    std::array<std::string, kBande> RumoreFondo{};
    bool senzaRumoreFondo = false;
    float AreaDivisoria = 0;
    float VolumeRicevente = 0;
};

struct Risultato {
    std::array<double, kBande> SpettroIndice{};
    Bande MediaRicevente{}; // after the background correction
    std::array<Marcatore, kBande> marcatori{};
    std::array<int, kBandeValutate> CurvaValutazione{};
    float TraslazioneCurva = 0;
    std::array<float, kBandeValutate> ScostamentiCurva{};
    // Only the terms of the calculation's kind are set; CI,50-2500 only when the
    // 50, 63 and 80 Hz bands were measured.
    std::optional<float> TermineC, TermineCtr, TermineCi, TermineCi50_2500;

    [[nodiscard]] double indice() const { return CurvaValutazione[7] + TraslazioneCurva; }
};

// A band is computed only where its levels (L1 and L2, or L2 for impact) and
// its time were measured; any other band stays 0, not computed.
// Refused inputs, a background text that is not a number, or a band value that
// cannot be formed (a logarithm of a value not above 0): no result.
[[nodiscard]] std::optional<Risultato> CalcolaIndice(const Ingressi& in);

} // namespace wob
