#pragma once
// How the window words a calculation error: the row the model names (or its
// joined parts) from the program's message table, under the product title.

#include "acoustics/errore.h"
#include "vorn/rules/message_table.h"

#include <QString>

class QWidget;

namespace vorn::window {

// The box's text: the joined `testo`, else row `messaggio`; with
// `conDettaglio`, the details follow on a new line. Empty for a silent error.
[[nodiscard]] QString TestoErrore(const acoustics::Errore& e, const MessageTable& messaggi, bool conDettaglio = false);

// Shows the error with its icon, title "ZUMAROpro"; a silent error shows nothing.
void MostraErrore(const acoustics::Errore& e, const MessageTable& messaggi, QWidget* parent,
                  bool conDettaglio = false);

} // namespace vorn::window
