#pragma once
// Program-wide state of Vorn, owned by the main window.

#include "acoustics/tenuta_aria.h"
#include "vorn/models/spectrum.h"
#include "vorn/rules/element_kinds.h"
#include "vorn/rules/layer_records.h"
#include "vorn/rules/material_catalogue.h"
#include "vorn/rules/message_table.h"
#include "vorn/window/comuni/rules_names.h"
#include "vorn/window/comuni/tipo_elemento.h"

#include <QString>

#include <array>

namespace vorn::window {

// Layout constants of the cross-section drawing, twips.
struct GeometriaDisegno {
    int LarghezzaDisegno = 0;
    int AltezzaDisegno = 0;
    std::array<int, 2> QuotaXVerticale{}, QuotaXOrizzontale{}, QuotaYVerticale{}, QuotaYOrizzontale{};
    std::array<int, 2> TaccaInizioXVerticale{}, TaccaInizioYVerticale{}, TaccaFineXVerticale{},
        TaccaFineYVerticale{};
    std::array<int, 2> TaccaInizioXOrizzontale{}, TaccaInizioYOrizzontale{}, TaccaFineXOrizzontale{},
        TaccaFineYOrizzontale{};
};

[[nodiscard]] GeometriaDisegno standardGeometriaDisegno();

struct Form1State {
    MessageTable Messaggi{kMinimumMessageRows};

    // Band tables: constants, in place before anything can fail.
    std::array<double, models::kBandCount> LimitiBande = models::LimitiBande;
    std::array<double, models::kBandCount> FrequenzeBande = models::FrequenzeBande;
    static constexpr const std::array<int, 5>& ClassiTenutaAria = acoustics::ClassiTenutaAria;
    std::array<int, 19> BandeSEA{};
    std::array<int, 22> BandeSEAEstese{};
    GeometriaDisegno Geometria = standardGeometriaDisegno();
    std::array<std::array<QString, 8>, 2> InfoProgetto{}; // [0] labels, [1] values

    LayerSets sets;
    // The material database in memory: read at start-up, refreshed by the material editor.
    materiali::CatalogoMateriali catalogoMateriali;

    QString DestinazioneMateriale;
    QString STRING_NomePareteLab;
    QString STRING_NomePareteOpera;

    // Surface masses of the picked opaque part or base element (0) and of the
    // composite wall's components (1..9), kg/m2; 0 while none has been picked.
    std::array<float, 10> MassaComponenti{};
    // Thickness of the base element under a lining or ceiling, mm; 200 when none is given.
    double SpessoreParteBase = 0;
    // The lining and the ceiling alone, without their base element: mm, kg/m2.
    double SpessoreControplaccaggio = 0, MassaControplaccaggio = 0;
    double SpessoreControsoffitto = 0, MassaControsoffitto = 0;

    bool DatiModificati = false;
    bool ProgettoSalvato = false;

    // Diagnostics of the start-up: the problem reported, if any.
    bool messageTableLoaded = false;
    bool databaseLoaded = false;
};

// SEA band centres, Hz.
[[nodiscard]] std::array<int, 19> bandeSEA();
[[nodiscard]] std::array<int, 22> bandeSEAEstese();

} // namespace vorn::window
