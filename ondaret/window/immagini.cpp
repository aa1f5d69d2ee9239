#include "ondaret/window/immagini.h"

#include "common/zumarocommonmodule.h"

#include <QDir>

namespace ondaret::window {

QString CartellaImmaginiDati(const QString& cartellaCategoria) {
    return QDir(ZumaroCommonModule::LeggiCartellaDati())
        .filePath(QStringLiteral("immagine/") + cartellaCategoria);
}

} // namespace ondaret::window
