#include "qex/window/zumarocommonqex.h"

#include "common/zumarocommonmodule.h"

namespace ZumaroCommonModule {

QString PercorsoSorgenti() {
    return PercorsoDatabases() + QStringLiteral("/Database/DatabaseSorgenti.db");
}

QString PercorsoSperimentale() {
    return PercorsoDatabases() + QStringLiteral("/Database/Database_sperimentale.db");
}

QString TroncaAlNul(const QString& testo) {
    const auto i = testo.indexOf(QChar(0));
    return i < 0 ? QString() : testo.left(i);
}

} // namespace ZumaroCommonModule
