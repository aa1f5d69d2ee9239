#pragma once
// The result chart of the main window (DisegnaGrafico), its lining and ceiling
// variant (DisegnaGraficoControparete) and the same chart redrawn with the
// measured comparison curves (DisegnaGraficoConfronto): scale, dB labels and
// the drawing routine, shared by the screen, images and the printer.

#include "vorn/models/rating.h"
#include "vorn/models/spectrum.h"
#include "vorn/reports/print/grafico_stampa.h"

#include "platform/ui/canvas.h"

#include <array>
#include <optional>

namespace vorn::window::grafico {

// What the chart draws; every curve's band of exactly 0 has no value.
struct DatiGrafico {
    models::Spectrum21 SpettroRisultato;
    std::array<int, models::kRatedBandCount> CurvaRiferimento{};
    double TraslazioneRiferimento = 0;
    bool autoscala = false; // Check3
    int prima = 0;          // band range of the data curves
    int ultima = 20;
    // Base-element curve of linings and ceilings.
    std::optional<models::Spectrum21> base;
    // Laboratory and in-situ records of the comparison window, when ticked and picked.
    std::optional<models::Spectrum21> laboratorio, inOpera;
};

// Eight labelled grid lines at y = 10 .. 80 (Label16(0..7)), on round steps.
using ScalaGrafico = stampa::ScalaStampa;

// Without "Autoscala" the usual 10..80 dB while every value drawn lies inside it,
// else steps of 10 dB or more that hold them all; with it, the tightest round steps.
[[nodiscard]] ScalaGrafico CalcolaScala(const DatiGrafico& d);

using stampa::frazioneBanda;
using stampa::kMargineBande;
// User scale of Picture1: the bands 0 .. 20 with kMargineBande each side, top 90, height -90.
[[nodiscard]] ui::UserScale scalaPicture1();

// The plot background: vertical gradient from white to RGB(241, 243, 255).
void disegnaSfondo(ui::CanvasPainter& p);
// Grid, reference curve, base curve, result curve, then the comparison curves.
void disegna(ui::CanvasPainter& p, const DatiGrafico& d, const ScalaGrafico& s);

} // namespace vorn::window::grafico
