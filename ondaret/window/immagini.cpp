#include "ondaret/window/immagini.h"

#include "common/zumarocommonmodule.h"

#include <QDir>

namespace ondaret::window {

QString PercorsoImmagine(const QString& relativo) {
    for (const QString& base : {ZumaroCommonModule::LeggiCartellaDati(), ZumaroCommonModule::CartellaProgramma()}) {
        const QString percorso = QDir(base).filePath(QStringLiteral("immagine/") + relativo);
        if (ZumaroCommonModule::EsisteFile(percorso))
            return percorso;
    }
    return {};
}

QString CartellaImmaginiDati(const QString& cartellaCategoria) {
    return QDir(ZumaroCommonModule::LeggiCartellaDati()).filePath(QStringLiteral("immagine/") + cartellaCategoria);
}

} // namespace ondaret::window
