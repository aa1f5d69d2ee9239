#pragma once
// The double click on the element grid: opens the structure picker or the
// junction-type sheet for the cell, told what it is choosing.

#include "pirn/window/documento_pirn.h"

namespace pirn::window {

// (colonna, riga) as the grid shows them: column 0 the labels, row 1 the
// first element.
void ApriSceltaCella(DocumentoPirn doc, int colonna, int riga);

} // namespace pirn::window
