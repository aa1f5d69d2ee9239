#pragma once
// The two rooms of a calculation between rooms drawn side by side, one view
// at a time (the plan, or the side view): the sixteen points of the view, its
// walls, the walls of the size being edited and the common wall. Pirn's room
// drawings and Dimensioni draw the same views from these; what each program
// adds (texts, icons it places, the fit of its pictures) stays with it.

#include <array>
#include <string_view>
#include <vector>

namespace ambienti {

struct Punto {
    double x = 0;
    double y = 0;
    bool operator==(const Punto&) const = default;
};

// A rectangle by two opposite corners, in the order the drawing gives them.
struct Rettangolo {
    Punto a;
    Punto b;
    bool operator==(const Rettangolo&) const = default;
};

// One view's sizes: the lengths of the two rooms along the view, their
// breadths across it (widths in the plan, heights in the side view) and the
// offset of the receiving room across. Pirn's vertical sections read the same
// fields as the heights (L) and the horizontal spans (B).
struct Misure {
    double L1 = 0, L2 = 0;
    double B1 = 0, B2 = 0;
    double O = 0;
};

// Span across the view of [0, B1] and [O, O + B2].
[[nodiscard]] double Estensione(const Misure& m);
// Their overlap: the common wall's size in this view.
[[nodiscard]] double ParteComune(const Misure& m);
// The offset leaves the rooms facing each other: finite and -B2 < O < B1.
[[nodiscard]] bool ScostamentoValido(double O, double B1, double B2);

enum class Vista { Pianta, Laterale };

struct VistaAffiancati {
    std::array<Punto, 17> P{}; // P[1]..P[16]; P[0] unused
    std::array<Rettangolo, 8> pareti{};
    std::vector<Rettangolo> evidenziati; // the walls of the size being edited, drawn red
    Punto iconaSorgente;                 // top-left corners of the two room icons
    Punto iconaRicevitore;
};

// The view at scale s (units per metre) with its lower left corner at (OX, OY);
// `chiave` is the size being edited ("LUNGHEZZA1", "LARGHEZZA2", "ALTEZZA1",
// "SCOSTAMENTO1", ...); a key of the other view highlights nothing.
[[nodiscard]] VistaAffiancati DisegnaAffiancati(const Misure& m, double s, double OX, double OY, Vista vista,
                                                std::string_view chiave);

} // namespace ambienti
