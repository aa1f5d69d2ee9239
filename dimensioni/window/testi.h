#pragma once
// Dimensioni's texts: its message table, read in the configured language,
// and a core message worded from it.

#include "dimensioni/core/messaggi.h"

#include "platform/dao/messages.h"

#include <QString>

#include <optional>

class QWidget;

namespace dimensioni {

// DIMENSIONI of the message database in the data folder, column `Lingua` of
// Zumaro.ini. When it cannot be read the reason is shown over `finestra` and
// nothing is returned, as the other programs' windows do.
[[nodiscard]] std::optional<dao::MessageTable> CaricaMessaggi(QWidget* finestra);

// The row of `messaggio` with its numbers in the user's locale.
[[nodiscard]] QString Testo(const dao::MessageTable& messaggi, const Messaggio& messaggio);

} // namespace dimensioni
