/*
 * Builds a throwaway installation in a temporary folder and saves widget pictures. The constructor
 * writes the settings, copies the built data, then points the shared module there; any early
 * return leaves pronte_ false.
 */
#include "fixture.h"

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFile>

namespace wobtest {

Cartelle::Cartelle(bool messaggi, const QString& lingua) {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("bin"));
    root.mkpath(QStringLiteral("dati/Databases"));
    root.mkpath(QStringLiteral("dati/Templates"));
    QFile ini(root.filePath(QStringLiteral("bin/Zumaro.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return;
    // One arg call fills both places in a single pass, so a "%1" inside the path stays literal.
    ini.write(
        QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n").arg(lingua, dati()).toUtf8());
    ini.close();
    const QString built = qEnvironmentVariable("SUITE_DATA_DIR");
    // With messaggi false the && skips the copy, so setup still succeeds without a database.
    if (messaggi && !QFile::copy(built + QStringLiteral("/Databases/InterfMess.db"),
                                 dati() + QStringLiteral("/Databases/InterfMess.db")))
        return;
    if (!QFile::copy(built + QStringLiteral("/Templates/Formato_Wob.xlsx"),
                     dati() + QStringLiteral("/Templates/Formato_Wob.xlsx")))
        return;
    ZumaroCommonModule::ImpostaCartellaProgramma(root.filePath(QStringLiteral("bin")));
    // The shared texts (a refused number's) in the language, as the start reads them.
    ZumaroCommonModule::CaricaTestiPiattaforma(dati() + QStringLiteral("/Databases/InterfMess.db"), lingua);
    pronte_ = true;
}

void fotografa(QWidget* w, const QString& nome) {
    const QString dir = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    // grab() renders even a widget never shown; the suffix of nome picks the image format.
    w->grab().save(dir + QStringLiteral("/") + nome);
}

} // namespace wobtest
