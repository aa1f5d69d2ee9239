#pragma once
// The scenes of the calculation windows' 3D views, built from the windows'
// geometry in metres (10 scene units to the metre), and the set-up and
// redraw every window gives its view.

#include "qex/vista3d/renderer3d.h"

#include <array>
#include <functional>
#include <string>

namespace qex::v3d {

// Colours (packed &HBBGGRR) and alphas of the ten pieces of the two-room scene.
struct ColoriPareti {
    std::array<int32_t, 10> colore = {2665442, 2665442, 263058, 263058, 263058,
                                      263058,  299648,  299648, 299648, 299648};
    std::array<float, 10> alpha = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f};
};

// Thickness of a wall slab and gap between a room and its walls, scene units.
inline constexpr float kSpessoreParete3d = 2;
inline constexpr float kDistanzaAmbienti3d = 2;

// One room's sizes in metres, as the window's arrays hold them: for rooms on
// one floor lunghezza is X, larghezza Z, altezza Y; for rooms one above the
// other lunghezza is Y, larghezza X, altezza Z.
struct Stanza3d {
    float lunghezza = 0, larghezza = 0, altezza = 0;
};

// Room 1 is the source room, room 2 the receiving room; offsets in metres.
// False (and an empty scene) when the sizes cannot be drawn.
bool DisegnaAmbientiAdiacenti(Renderer3d& r, bool verticale, float scostamentoPianta,
                              float scostamentoLaterale, const Stanza3d& stanza1, const Stanza3d& stanza2,
                              const ColoriPareti& colori = {});

// How labels are measured (in the picture's pixels, its current font), how a
// metre value is written, and the names of the source and the facade point in
// the window's language.
struct Etichette3d {
    std::function<float(const std::string&)> larghezza;
    std::function<float(const std::string&)> altezza;
    std::function<std::string(float)> numero;
    std::string sorgente = "Sorgente";
    std::string punto = "Pos. facciata";
};

// Facade scene: building, facade panel, dimension lines and labels and, when
// altezzaSorgente is not -1, the source, the facade point and their lines.
// Metres, except offsetAltezza (scene units).
struct Facciata3d {
    float altezzaEdificio = 10, larghezzaEdificio = 20, profonditaEdificio = 30;
    float altezzaSorgente = -1, distanzaSorgente = -1, scostamentoSorgente = -1;
    float altezzaPunto = -1, scostamentoPunto = -1;
};
// False (and an empty scene) when the sizes cannot be drawn.
bool DisegnaFacciata(Renderer3d& r, const Facciata3d& f, const Etichette3d& etichette, float offsetAltezza);

// A window's view set-up: camera and light anew, the orbit at its start, and
// (unless the window says not) a 30-unit placeholder box.
enum class TipoVista3d { AmbientiAdiacenti, Facciata };
void Init3d(Renderer3d& r, TipoVista3d tipo, bool scatolaProvvisoria);

// One frame: camera on its orbit, light at the eye, picture cleared to its
// background colour (0xFFRRGGBB) first. False when the frame could not be computed.
bool Ridisegna3d(Renderer3d& r, g3d::RasterImage& picture, uint32_t sfondo);

} // namespace qex::v3d
