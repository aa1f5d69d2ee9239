// Writes every picture of the table under a program folder:
//   zumaro_pictures <program folder> [<stamp file>]
// A file whose bytes are already right is left alone; files that are not in
// the table (pictures the users copied in) are never touched.

#include "tools/pictures/tabella.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

bool writeFile(const QString& percorso, const QByteArray& dati, QString& errore) {
    QFile attuale(percorso);
    if (attuale.open(QIODevice::ReadOnly) && attuale.readAll() == dati)
        return true;
    attuale.close();
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.commit()) {
        errore = file.errorString();
        return false;
    }
    return true;
}

} // namespace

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
        QString errore = QStringLiteral("cannot encode the picture");
        if (dati.isEmpty() || !QDir().mkpath(QFileInfo(percorso).absolutePath()) ||
            !writeFile(percorso, dati, errore)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(percorso), qPrintable(errore));
            return 1;
        }
    }
    if (argomenti.size() == 3) {
        QString errore;
        if (!writeFile(argomenti.at(2), QByteArray::number(immagini::pictureTable().size()) + '\n', errore)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(argomenti.at(2)), qPrintable(errore));
            return 1;
        }
    }
    return 0;
}
