#pragma once
// The project file between the window and the staged structure of vorn/project.

#include "vorn/project/project_file.h"

namespace vorn::window {

class Form1;

// What the project file stores of the element now: the document, with the
// records and figures the window keeps beside it. Names and descriptions of
// the stored layer records are cut to their first line, as the file keeps them.
[[nodiscard]] progetto::Progetto istantaneaProgetto(Form1& f);
// Rebuilds the window from a file read to its end, in file order, through the
// controls' own handlers; the element type first, through its menu handler.
void applicaProgetto(Form1& f, const progetto::Progetto& p);

} // namespace vorn::window
