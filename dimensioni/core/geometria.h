#pragma once
// Plain drawing values shared by the room views and the wall drawing.

#include "ambienti/affiancati.h"

namespace dimensioni {

using ambienti::Punto;
using ambienti::Rettangolo;

// A view's user scale: ScaleWidth and ScaleHeight (negative when y grows
// upwards), as this program's pictures are set up. Pirn keeps its own: the
// extents of pictures whose top edge and left edge it fixes.
struct ScalaVista {
    double larghezza = 4500;
    double altezza = -3400;
};

} // namespace dimensioni
