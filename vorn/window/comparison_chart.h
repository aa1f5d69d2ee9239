#pragma once
// The result chart redrawn with the comparison curves (DisegnaGraficoConfronto
// and its lining variant DisegnaGraficoConfrontoControparete): grid, shifted
// reference, base element, calculated, laboratory and in-situ curves.

#include "vorn/rules/comparison_scale.h"

#include "platform/ui/canvas.h"

namespace vorn::window::grafico {

// One redraw in drawing order. Lines join the bands with a value (greater
// than 0; not 0 for the base element), bridging the gaps; dots mark every band
// that is not 0.
void disegnaConfronto(ui::CanvasPainter& p, const rules::ComparisonInputs& in,
                      const rules::ComparisonScale& s);

} // namespace vorn::window::grafico
