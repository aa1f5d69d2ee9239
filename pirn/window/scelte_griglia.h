#pragma once
// The double click on the element grid: opens the structure picker or the
// junction-type sheet for the cell, told what it is choosing.

namespace pirn::window {

class TORBIN;

// (colonna, riga) as the grid shows them: column 0 the labels, row 1 the
// first element.
void ApriSceltaCella(TORBIN& principale, int colonna, int riga);

} // namespace pirn::window
