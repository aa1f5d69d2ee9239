#include "common/avvio.h"

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"

#include "platform/ui/messagebox.h"

#include <QFileInfo>
#include <QtGlobal>

#include <filesystem>
#include <string>
#include <system_error>

namespace ZumaroCommonModule {

namespace {

// No message table can be read yet: the two languages are written here.
bool inglese() {
    return LeggiLingua() == QLatin1String("English");
}

} // namespace

bool PreparaAvvio() {
    if (const QString errore = ErroreConfigurazione(); !errore.isEmpty()) {
        ui::msgCritical(
            inglese()
                ? QStringLiteral(
                      "The configuration file cannot be read: %1\r\nThe program does not start: with the "
                      "default settings it would work in another data folder. Mend or remove the file.")
                      .arg(errore)
                : QStringLiteral(
                      "Il file di configurazione non può essere letto: %1\r\nIl programma non parte: con "
                      "le impostazioni predefinite lavorerebbe in un'altra cartella dati. Correggere o "
                      "togliere il file.")
                      .arg(errore));
        return false;
    }
    // The folder is made here, where its failure can be told with its reason.
    const QString cartella = LeggiCartellaDati();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(cartella.toStdU16String()), ec);
    if (ec || !QFileInfo(cartella).isDir()) {
        const QString perche = QString::fromLocal8Bit(ec ? ec.message() : std::string("not a folder"));
        ui::msgCritical(
            inglese()
                ? QStringLiteral("The data folder cannot be created: %1 (%2)").arg(cartella, perche)
                : QStringLiteral("La cartella dati non può essere creata: %1 (%2)").arg(cartella, perche));
        return false;
    }
    for (const QString& errore : PreparaCartellaDati().errori)
        qWarning("%s", qUtf8Printable(errore));
    CaricaTraduzioniQt(LeggiLingua());
    CaricaTestiPiattaforma(PercorsoMessaggi(), LeggiLingua());
    return true;
}

} // namespace ZumaroCommonModule
