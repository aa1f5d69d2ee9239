#include "common/avvio.h"

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"

#include <QtGlobal>

namespace ZumaroCommonModule {

void PreparaAvvio() {
    for (const QString& errore : PreparaCartellaDati().errori)
        qWarning("%s", qUtf8Printable(errore));
    CaricaTraduzioniQt(LeggiLingua());
}

} // namespace ZumaroCommonModule
