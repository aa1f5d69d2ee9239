#pragma once
// The main window's picture of the arrangement: which element a grid cell
// names, which bands of the two room views it lights up and in which colour,
// and the colour table of the 3D scene.

#include "pirn/engine/scena3d.h"
#include "pirn/geometria/facciata.h"

#include <string>
#include <vector>

namespace pirn::geometria {

struct ChiaveElemento {
    std::string chiave; // "" names no element
    std::uint32_t colore = kGrigio;
    bool RigaGiunto = false; // a junction row: the separating element lights up too
};

// The element key of cell (colonna, riga): rule B for rooms one above the
// other in "cal", rule A otherwise.
[[nodiscard]] ChiaveElemento ChiaveCella(engine::Modo modo, int tipologia, int colonna, int riga);

struct Evidenziato {
    int vista = 0; // 0 the first picture, 1 the second
    Rettangolo r;
    std::uint32_t colore = kGrigio;
};

// The bands to fill, in order, over a room drawing whose points are `d`.
[[nodiscard]] std::vector<Evidenziato> EvidenziaAmbienti(const DisegnoAmbienti& d, engine::Modo modo,
                                                         int tipologia, int colonna, int riga);

// The colour table of the 3D scene of two rooms and of the facade room.
[[nodiscard]] Colori3d ColoriAmbienti3d(const ChiaveElemento& k);
[[nodiscard]] Colori3d ColoriFacciata3d(int colonna, int riga);

} // namespace pirn::geometria
