#pragma once
// How a window words a calculation error of the models or the engine: the row
// the calculation names (or its joined parts, with its values in place) from
// the program's message table, under the product title.

#include "acoustics/errore.h"

#include <QString>

#include <functional>

class QWidget;

namespace ZumaroCommonModule {

// Row n of the program's message table.
using TestiMessaggi = std::function<QString(int)>;

// The box's text: the joined `testo`, else row `messaggio`, with %1, %2, ...
// replaced by `argomenti`; with `conDettaglio`, the details follow on a new
// line. Empty for a silent error.
[[nodiscard]] QString TestoErrore(const acoustics::Errore& e, const TestiMessaggi& messaggi,
                                  bool conDettaglio = false);

// Shows the error with its icon, title "ZUMAROpro"; a silent error shows nothing.
void MostraErrore(const acoustics::Errore& e, const TestiMessaggi& messaggi, QWidget* parent,
                  bool conDettaglio = false);

} // namespace ZumaroCommonModule
