/*
 * Takes a program through its start-up in a fixed order: configuration file, data folder, seeding,
 * texts, notices. The first two can stop the program, each with a critical message and a false
 * result, while seeding errors go to the log and the start goes on. The language is read afresh at
 * each use, and only once the configuration file is known or refused.
 */
#include "common/avvio.h"

#include "common/aggiorna_dati.h"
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
    // An exact match: any other value, an empty one or "english" included, gives the Italian
    // wording.
    return LeggiLingua() == QLatin1String("English");
}

// Why Zumaro.ini is refused, in the chosen language, the system's own words
// (an errno text, a line excerpt) after it.
QString TestoRifiuto(const ini::ReadError& rifiuto) {
    const bool en = inglese();
    QString perche;
    switch (rifiuto.refusal) {
    case ini::Refusal::NotAFile:
        perche = en ? QStringLiteral("it is not a file") : QStringLiteral("non è un file");
        break;
    case ini::Refusal::CannotRead:
        perche = en ? QStringLiteral("it cannot be read") : QStringLiteral("non si può leggere");
        break;
    case ini::Refusal::TooLarge:
        perche = en ? QStringLiteral("it is larger than %1 bytes") : QStringLiteral("supera %1 byte");
        perche = perche.arg(ini::kMaxFileBytes);
        break;
    case ini::Refusal::NotText:
        perche = en ? QStringLiteral("it is not a text file (UTF-16 or binary); write it as UTF-8 or "
                                     "Windows-1252 text")
                    : QStringLiteral("non è un file di testo (UTF-16 o binario); scriverlo come testo "
                                     "UTF-8 o Windows-1252");
        break;
    case ini::Refusal::Garbled:
        perche = en ? QStringLiteral("line %1 holds control characters, as no text editor writes")
                    : QStringLiteral("la riga %1 contiene caratteri di controllo, che nessun editor di "
                                     "testo scrive");
        perche = perche.arg(rifiuto.line);
        break;
    case ini::Refusal::NoSection:
        perche = en ? QStringLiteral("it has no [Configurazione] section")
                    : QStringLiteral("non ha la sezione [Configurazione]");
        break;
    }
    // Goes through UTF-16 so that accented letters in the path survive whatever the system's
    // narrow encoding is.
    const QString file = QString::fromStdU16String(rifiuto.path.u16string());
    QString testo = en ? QStringLiteral("The configuration file %1 cannot be used: %2.\r\nThe program does "
                                        "not start: mend or remove the file.")
                       : QStringLiteral("Il file di configurazione %1 non può essere usato: %2.\r\nIl "
                                        "programma non parte: correggere o togliere il file.");
    // Both places are filled by one call, in a single pass: a "%2" inside the file's own path
    // stays as it is, where two chained calls would replace it.
    testo = testo.arg(file, perche);
    // Added after the places are filled, so percent signs in the excerpt are not taken for places.
    if (!rifiuto.detail.empty())
        testo += QStringLiteral("\r\n\"") + QString::fromStdString(rifiuto.detail) + QLatin1Char('"');
    return testo;
}

} // namespace

bool PreparaAvvio() {
    if (const auto rifiuto = RifiutoConfigurazione()) {
        ui::msgCritical(TestoRifiuto(*rifiuto));
        return false;
    }
    // The folder is made here, where its failure can be told with its reason.
    const QString cartella = LeggiCartellaDati();
    // With an error code the call does not throw. Its bool result is left unused because it is
    // also false when the folder already exists; the test below looks at the error and at what is
    // really there.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(cartella.toStdU16String()), ec);
    if (ec || !QFileInfo(cartella).isDir()) {
        // The system's text comes in the local encoding. The fixed words serve when no error was
        // reported and yet the path is no folder.
        const QString perche = QString::fromLocal8Bit(ec ? ec.message() : std::string("not a folder"));
        ui::msgCritical(
            inglese()
                ? QStringLiteral("The data folder cannot be created: %1 (%2)").arg(cartella, perche)
                : QStringLiteral("La cartella dati non può essere creata: %1 (%2)").arg(cartella, perche));
        return false;
    }
    const EsitoSemina semina = PreparaCartellaDati();
    for (const QString& errore : semina.errori)
        qWarning("%s", qUtf8Printable(errore));
    CaricaTraduzioniQt(LeggiLingua());
    // Follows the seeding because the message tables belong to the data folder, which a first run
    // has only just filled.
    CaricaTestiPiattaforma(PercorsoMessaggi(), LeggiLingua());
    AvvisaBasiSuperate(semina.superati);
    return true;
}

} // namespace ZumaroCommonModule
