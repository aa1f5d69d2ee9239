#pragma once
// Range-of-validity check of the empirical relations of the wall, glazing and
// airborne floor models (VerificaRelazionePareti), on plain values.

#include "vorn/models/frame.h"

#include <QString>

#include <expected>
#include <functional>
#include <optional>

namespace vorn::rules::verifiche {

// What the check reads besides the run: the numbers of Text3, Text9 and Text31
// in single precision (nullopt when a text is no number) and the cavity option.
struct DatiVerificaPareti {
    QString SottotipoCalcolo;
    std::optional<float> Text3;   // total thickness, mm
    std::optional<float> Text9;   // cavity depth, mm
    std::optional<float> Text31;  // fibrous fill, mm
    int opzioneIntercapedine = 0; // Option2: 0 empty, 1 fibrous, 2 generic
};

// The fixed question of the concrete double wall when the cavity is not empty.
inline constexpr int kDomandaIntercapedineVuota = -1;
inline const QString kTestoIntercapedineVuota =
    QStringLiteral("La formula empirica si riferisce a pareti doppie con l'intercapedine vuota");

// Asks "message N, CR, message 190" (Yes/No); kDomandaIntercapedineVuota asks the fixed text.
using Domanda = std::function<bool(int messaggio)>;

// Outcome: accepted (true) or refused (false); an error when the relation
// cannot be evaluated on these inputs (a mass, depth or thickness that is not
// positive, or a text that is no number): nothing is asked or moved then.
// On acceptance RwEmpirico is the relation's value (IndiceRw without one).
struct EsitoVerifica {
    bool RisultatoAccettato = false;
    float RwEmpirico = 0;
};

[[nodiscard]] std::expected<EsitoVerifica, models::ErroreModello>
VerificaRelazionePareti(models::CalcoloInCorso& calcolo, const DatiVerificaPareti& dati,
                        const Domanda& chiedi);

// Which of Text3, Text9 and Text31 the relation of a sub-type reads.
struct TestiLetti {
    bool Text3 = false, Text9 = false, Text31 = false;
};
[[nodiscard]] TestiLetti testiLetti(const QString& SottotipoCalcolo);

} // namespace vorn::rules::verifiche
