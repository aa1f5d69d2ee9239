#pragma once
// The small spectrum graph of the pickers: the 21 bands of SpettroGrafico on
// the picker's picture box, with its top and bottom values in two labels.

#include "pirn/engine/stato_calcolo.h"

#include <array>

class QLabel;
namespace ui {
class Canvas;
}

namespace pirn::window {

void DisegnaGraficoScelta(ui::Canvas* Picture1, QLabel* massimo, QLabel* minimo,
                          const std::array<float, engine::kBande>& SpettroGrafico);

} // namespace pirn::window
