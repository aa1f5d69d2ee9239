#pragma once
// Where the programs find their pictures: the "immagine" folder of the data
// folder first (a user's own copy), then that of the program folder.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ZumaroCommonModule {

// Full path of the picture at `relativo` ("/" or backslash separators) below
// "immagine", or "" when neither folder has it. A path that is absolute or
// climbs out of the folder with ".." is never looked up.
[[nodiscard]] QString PercorsoImmagine(const QString& relativo);

// The picture itself; a missing or unreadable file gives an empty picture,
// shown as an empty box, never an error.
[[nodiscard]] QPixmap CaricaImmagine(const QString& relativo);
[[nodiscard]] QIcon CaricaIcona(const QString& relativo);

} // namespace ZumaroCommonModule
