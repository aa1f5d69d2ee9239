#pragma once
// The result chart of the main window (DisegnaGrafico) and its lining and
// ceiling variant (DisegnaGraficoControparete): scale, dB labels and the
// drawing routine, shared by the screen, images and the printer.

#include "vorn/models/rating.h"
#include "vorn/models/spectrum.h"

#include "platform/ui/canvas.h"

#include <array>
#include <optional>

namespace vorn::window::grafico {

// What the chart draws.
struct DatiGrafico {
    models::Spectrum21 SpettroRisultato;  // a band of exactly 0 has no value
    std::array<int, models::kRatedBandCount> CurvaRiferimento{};
    double TraslazioneRiferimento = 0;
    bool autoscala = false;  // Check3
    int prima = 0;           // band range of the data curves
    int ultima = 20;
    // Base-element curve of linings and ceilings, bands prima..ultima; 0 = no value.
    std::optional<models::Spectrum21> base;
};

// Data range and mapping: y(v) = k v + offset, max on y = 80, min on y = 10.
struct ScalaGrafico {
    double max = 80;
    double min = 10;
    double k = 1;
    double offset = 0;
    std::array<int, 8> etichette{};  // Label16(0..7)
    [[nodiscard]] double y(double v) const { return k * v + offset; }
};

[[nodiscard]] ScalaGrafico CalcolaScala(const DatiGrafico& d);

// User scale of Picture1: left 0, width 20, top 90, height -90.
[[nodiscard]] ui::UserScale scalaPicture1();

// The plot background: vertical gradient from white to RGB(241, 243, 255).
void disegnaSfondo(ui::CanvasPainter& p);
// Grid, reference curve, base curve and result curve.
void disegna(ui::CanvasPainter& p, const DatiGrafico& d, const ScalaGrafico& s);

}  // namespace vorn::window::grafico
