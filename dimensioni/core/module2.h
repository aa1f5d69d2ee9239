#pragma once
// Checks of the two rooms and the geometry of their plan and side views.

#include "dimensioni/core/geometria.h"
#include "dimensioni/core/messaggi.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dimensioni {

// Fixed drawing constants, in view units.
inline constexpr double kSpessoreParete = 100;
inline constexpr double kMargineLarghezza = 500;
inline constexpr double kMargineAltezza = 400;

// The four box arrays of the main window (the controls Text1 .. Text4, in this
// order); each holds indexes 1 (source room) and 2 (receiving room).
enum class Casella { Lunghezza, Larghezza, Altezza, Scostamento };

struct TestiAmbienti {
    // Index 0 unused.
    std::array<std::string, 3> lunghezze{"", "5", "5"};
    std::array<std::string, 3> larghezze{"", "4", "4"};
    std::array<std::string, 3> altezze{"", "2,5", "2,5"};
    std::array<std::string, 3> scostamenti{"", "0", "0"}; // 1 in plan, 2 in height
    bool operator==(const TestiAmbienti&) const = default;
};

// Scale and margins of one view.
struct Adattamento {
    double s = 0;
    double mx = 0;
    double my = 0;
};

// One view's sizes: lengths, breadths (widths in plan, heights in the side
// view) and the offset of the receiving room.
using MisureVista = ambienti::Misure;

// Extent of the two rooms across the view.
using ambienti::Estensione;
// Fit of one view on its own, inside the drawing area U x V.
[[nodiscard]] Adattamento fitToBox(const MisureVista& m, double U, double V);
// Margins of a view drawn at the given scale.
[[nodiscard]] Adattamento centreInBox(const MisureVista& m, double s, double U, double V);

struct DisegnoVista {
    Adattamento fit;
    std::array<Punto, 17> P{}; // P[1]..P[16], margins applied; P[0] unused
    double c = 0;              // size of the common wall, m
    Punto iconaSorgente;       // top-left corner of the source icon
    Punto iconaRicevitore;     // top-left corner of the receiving icon
    std::array<Rettangolo, 8> pareti{};
    std::vector<Rettangolo> evidenziati; // red walls of the box being edited
};

using ambienti::Vista;

// Geometry of one view at the fit given, with the highlight of `chiave`.
[[nodiscard]] DisegnoVista Geometria(const MisureVista& m, const Adattamento& fit, Vista vista,
                                     std::string_view chiave);

struct ErroreAmbienti {
    Messaggio messaggio;
    Casella casella;
    int indice;
};

struct EsitoAmbienti {
    std::optional<DisegnoVista> pianta;   // present when the plan is to be redrawn
    std::optional<DisegnoVista> laterale; // present when the side view is to be redrawn
    std::optional<ErroreAmbienti> errore; // the first failing check
};

// Reads the eight boxes, checks them, fits both views to one scale and
// works out what each view shows.
[[nodiscard]] EsitoAmbienti calculateRooms(const TestiAmbienti& testi, const ScalaVista& pianta,
                                           const ScalaVista& laterale, std::string_view chiave);

// Key of DimensioneInModifica for a box.
[[nodiscard]] std::string ChiaveCasella(Casella casella, int indice);

} // namespace dimensioni
