#pragma once
// Junction pictures: what each junction type is made of, and its drawing.
//
// A junction is drawn in one frame whatever the view: the separating element
// runs up (north) from the junction; the view then turns and mirrors it.
// Types 1-24 follow the engine's four groups (rigid cross and T, flexible
// interlayers, lightweight elements); within each four the first two keep the
// flanking elements F and f in line, the third has F in line with the
// separating element and the fourth f.

#include "tools/pictures/tabella.h"

#include <QImage>

#include <array>

namespace immagini {

enum class Materiale { Nessuno, Pesante, Leggero };

// Which element owns the junction node: all of them cast together, the
// element running straight through north-south or east-west, or one arm
// running into the node and capping it.
enum class Node { Monolitico, Verticale, Orizzontale, CapoN, CapoE, CapoS, CapoW };

enum Direction { N = 0, E = 1, S = 2, W = 3 };

struct Arm {
    Materiale materiale = Materiale::Nessuno;
    bool strato = false; // flexible interlayer where the arm meets the node
};

struct Sketch {
    std::array<Arm, 4> bracci{}; // by Direction
    Node nodo = Node::Monolitico;
    // Quadrants NE, SE, SW, NW (bits 0-3) of the source room (the outside
    // for a facade) and of the receiving room.
    unsigned sorgente = 0;
    unsigned ricevente = 0;
};

inline constexpr unsigned kNE = 1, kSE = 2, kSW = 4, kNW = 8;

// Junction types 1-24 between rooms and for impact; 0 for any other type.
[[nodiscard]] Sketch junctionSketch(int tipo);
// Facade junction types 1-8.
[[nodiscard]] Sketch facadeJunctionSketch(int tipo);

// Colours the tests look for.
inline const QColor kColoreStrato(236, 120, 30);
inline const QColor kColoreIsolante(250, 222, 120);
inline const QColor kColorePesante(196, 196, 196);

[[nodiscard]] QImage drawJunction(const Entry& voce);

// Where a point of the junction frame lands in the picture of the entry.
[[nodiscard]] QPointF pointInView(const Entry& voce, QPointF canonico);

} // namespace immagini
