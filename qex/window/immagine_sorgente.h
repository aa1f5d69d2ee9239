#pragma once
// The picture of a noise source, as the source windows show it.
#include "qex/sorgenti/classsorgente.h"

#include <QString>

class QLabel;

namespace qex::window {

// The picture of a source in an image box: its own picture when it has one
// and the file is there, else the placeholder, else the box keeps what it
// showed. Returns the path shown, or "" when nothing changed.
QString MostraImmagineSorgente(QLabel* ImageSorgente, const ClassSorgente* s);
// The placeholder picture's path, or "" when it is missing.
QString PercorsoNonDisponibile();

} // namespace qex::window
