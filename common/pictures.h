#pragma once
// Where the programs find their pictures: the "immagine" folder of the data
// folder first (a user's own copy), then that of the program folder.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace ZumaroCommonModule {

// Full path of the picture at `relativo` ("/" or backslash separators) below
// "immagine", or "" when neither folder has it. A path that is absolute or
// climbs out of the folder with ".." is never looked up.
[[nodiscard]] QString PercorsoImmagine(const QString& relativo);

// The picture itself; a missing or unreadable file gives an empty picture,
// shown as an empty box, never an error.
[[nodiscard]] QPixmap CaricaImmagine(const QString& relativo);
[[nodiscard]] QIcon CaricaIcona(const QString& relativo);

// Starts reading the pictures at `relativi` on a second thread, in that order, while the
// caller goes on (a window making its controls): CaricaImmagine then takes each as read,
// waiting for it if it is not read yet. Taken once; asked again, a picture is read again.
// With no second thread, nothing is read ahead.
void AnticipaImmagini(const QStringList& relativi);

} // namespace ZumaroCommonModule
