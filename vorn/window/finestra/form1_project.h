#pragma once
// The project file between the window and the staged structure of vorn/project.

#include "vorn/project/project_file.h"
#include "vorn/rules/catalogue.h"

namespace vorn::window {

class Form1;

// What the project file stores of the element now: the document, with the
// records and figures the window keeps beside it. The file keeps names and
// descriptions of the layer records to their first line; the window keeps them whole.
[[nodiscard]] progetto::Progetto istantaneaProgetto(Form1& f);
// Rebuilds the window from a file read to its end, in file order, through the
// controls' own handlers; the element type first, through its menu handler.
void applicaProgetto(Form1& f, const progetto::Progetto& p);
// The type handler a catalogue row's menu item runs.
void eseguiVoce(Form1& f, const rules::catalogo::RigaCatalogo& r);

} // namespace vorn::window
