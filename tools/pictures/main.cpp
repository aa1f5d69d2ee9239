// Writes every picture of the table under a program folder:
//   zumaro_pictures <program folder> [<stamp file>]
// A file whose bytes are already right is left alone; files that are not in
// the table (pictures the users copied in) are never touched.

#include "platform/files/files.h"
#include "tools/pictures/tabella.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <expected>

namespace {} // namespace

int main(int argc, char** argv) {
    // Drawing text needs the font database of a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 2 || argomenti.size() > 3) {
        std::fprintf(stderr, "usage: zumaro_pictures <program folder> [<stamp file>]\n");
        return 2;
    }
    const QDir radice(argomenti.at(1));
    for (const QString& cartella : immagini::pictureFolders())
        if (!radice.mkpath(cartella)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(radice.filePath(cartella)));
            return 1;
        }
    for (const immagini::Entry& voce : immagini::pictureTable()) {
        const QString percorso = radice.filePath(voce.percorso);
        const QByteArray dati = immagini::encodePicture(immagini::drawPicture(voce), voce.percorso);
        const auto scritto = dati.isEmpty() ? std::unexpected(QStringLiteral("cannot encode the picture"))
                             : !QDir().mkpath(QFileInfo(percorso).absolutePath())
                                 ? std::unexpected(QStringLiteral("cannot create its folder"))
                                 : files::saveFileIfChanged(percorso, dati);
        if (!scritto) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(percorso), qPrintable(scritto.error()));
            return 1;
        }
    }
    if (argomenti.size() == 3) {
        const auto scritto =
            files::saveFile(argomenti.at(2), QByteArray::number(immagini::pictureTable().size()) + '\n');
        if (!scritto) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(argomenti.at(2)), qPrintable(scritto.error()));
            return 1;
        }
    }
    return 0;
}
