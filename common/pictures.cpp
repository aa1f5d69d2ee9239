#include "common/pictures.h"

#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace ZumaroCommonModule {

QString PercorsoImmagine(const QString& relativo) {
    // Names stored by older files use a backslash as separator.
    const QString pulito = QDir::cleanPath(QString(relativo).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (relativo.isEmpty() || QDir::isAbsolutePath(pulito) || pulito == QStringLiteral("..") ||
        pulito.startsWith(QStringLiteral("../")))
        return {};
    for (const QString& cartella : {LeggiCartellaDati(), CartellaProgramma()}) {
        if (cartella.isEmpty())
            continue;
        const QString percorso = cartella + QStringLiteral("/immagine/") + pulito;
        if (EsisteFile(percorso))
            return percorso;
    }
    return {};
}

QPixmap CaricaImmagine(const QString& relativo) {
    const QString percorso = PercorsoImmagine(relativo);
    if (percorso.isEmpty())
        return {};
    // Read first by the format its name says: asked by the name alone, Qt probes every
    // image plugin, at a program's start too. A file its name belies is read by the probe.
    QImageReader lettore(percorso, QFileInfo(percorso).suffix().toLower().toLatin1());
    lettore.setAutoDetectImageFormat(false);
    if (const QImage letta = lettore.read(); !letta.isNull())
        return QPixmap::fromImage(letta);
    return QPixmap(percorso);
}

QIcon CaricaIcona(const QString& relativo) {
    const QPixmap immagine = CaricaImmagine(relativo);
    return immagine.isNull() ? QIcon() : QIcon(immagine);
}

} // namespace ZumaroCommonModule
