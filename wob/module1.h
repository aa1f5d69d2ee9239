#pragma once
// State of the index calculator shared by the main window, the graph window
// and the Excel export.

#include "platform/dao/messages.h"
#include "platform/runtime/numbers.h"
#include "wob/core/calcolo.h"

#include <QString>

namespace wob {

inline constexpr int kRigheMessaggi = 63;
// Moving forward from a position that lacks values: %1 the position.

struct Module1 {
    dao::MessageTable Messaggi{kRigheMessaggi};
    QString TipoIndice; // "Rw", "Lnw", "D2mntw"; empty when the start-up stopped

    Tabella LivelliEmittente{};
    Tabella LivelliRicevente{};
    Tabella TempiRiverbero{};
    Bande MediaEmittente{};
    Bande MediaRicevente{};
    Bande MediaTempi{};
    float AreaDivisoria = 0;
    float VolumeRicevente = 0;

    std::array<double, kBande> SpettroIndice{};
    std::array<int, kBandeValutate> CurvaValutazione{};
    float TraslazioneCurva = 0;
    std::array<float, kBandeValutate> ScostamentiCurva{};
    float TermineC = 0;
    float TermineCtr = 0;
    float TermineCi = 0;
    std::optional<float> TermineCi50_2500; // with the 50..80 Hz bands measured
    // Background marks of the last calculation, band by band.
    std::array<Marcatore, kBande> Marcatori{};
    // The result above stands for the levels, times and sizes it was computed from: any change
    // to them since makes it no longer current, and nothing shows or exports it.
    bool RisultatoCorrente = false;

    // The choices of the two check boxes, set where they are clicked: the background noise left
    // out of the calculation, the graph's scale fitted to its values.
    bool SenzaRumoreFondo = false;
    bool ScalaAutomatica = true;

    QString TipoGrafico;
    std::array<double, kBande> ValoriGrafico{};

    [[nodiscard]] double indice() const { return CurvaValutazione[7] + TraslazioneCurva; }
    // The language of the message table, which sets how every view writes the numbers.
    [[nodiscard]] runtime::NumberLanguage Lingua() const {
        return runtime::numberLanguageOf(Messaggi.language().toStdString());
    }
};

// Band centres as the labels show them.
[[nodiscard]] QString testoBanda(int banda);

} // namespace wob
