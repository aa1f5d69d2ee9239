#pragma once
// The windows of the six programs, built on a scratch program and data folder
// and photographed for the manual, so its pictures follow the windows.

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

namespace manuale {

struct Folders {
    QString predefiniti;                         // the shipped defaults (share/ZUMAROpro)
    QString programma;                           // the build's program folder (bin, with immagine/)
    QString lingua = QStringLiteral("Italiano"); // the windows' language, as Zumaro.ini names it
};

// Picture name (as the manual's text cites it) -> picture.
using Figure = QMap<QString, QImage>;

// Builds and grabs every window; `problemi` receives what went wrong (a
// window that cannot be built leaves its picture out, never the manual), and
// `mancati` the worked examples that gave no result: their pictures would
// show a window without the calculation the text describes.
[[nodiscard]] Figure photographWindows(const Folders& cartelle, QStringList& problemi, QStringList& mancati);

// The menu bar of each main window, one line per command: used to check the
// manual's command names against the windows.
[[nodiscard]] QStringList listWindowMenus(const Folders& cartelle);

} // namespace manuale
