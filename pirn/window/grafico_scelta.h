#pragma once
// What the pickers' windows share: the small spectrum graph (the 21 bands of
// SpettroGrafico on the picker's picture box, its top and bottom values in two
// labels) and the look of their database trees.

#include "pirn/engine/stato_calcolo.h"

#include <array>

class QLabel;
class QTreeWidget;
namespace ui {
class Canvas;
}

namespace pirn::window {

void DisegnaGraficoScelta(ui::Canvas* Picture1, QLabel* massimo, QLabel* minimo,
                          const std::array<float, engine::kBande>& SpettroGrafico);

// The database tree of a picker: no header, long names wrapped, never cut.
void mostraTestiInteri(QTreeWidget* albero);
// Gives every node of such a tree the height of its wrapped text.
void adattaAlbero(QTreeWidget* albero);

} // namespace pirn::window
