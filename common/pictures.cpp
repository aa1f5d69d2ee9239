#include "common/pictures.h"

#include "common/zumarocommonmodule.h"

#include <QDir>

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
    return percorso.isEmpty() ? QPixmap() : QPixmap(percorso);
}

QIcon CaricaIcona(const QString& relativo) {
    const QPixmap immagine = CaricaImmagine(relativo);
    return immagine.isNull() ? QIcon() : QIcon(immagine);
}

} // namespace ZumaroCommonModule
