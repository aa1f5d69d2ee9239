#pragma once
// A program folder whose Zumaro.ini names the language and a data folder that
// holds the shipped message database, as a start leaves them.

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace dimensionitest {

class Cartelle {
public:
    explicit Cartelle(const QString& lingua = QStringLiteral("Italiano"), bool messaggi = true) {
        const QDir radice(dir_.path());
        radice.mkpath(QStringLiteral("bin"));
        radice.mkpath(QStringLiteral("dati/Databases"));
        QFile ini(radice.filePath(QStringLiteral("bin/Zumaro.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return;
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                      .arg(lingua, radice.filePath(QStringLiteral("dati")))
                      .toUtf8());
        ini.close();
        if (messaggi &&
            !QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db"),
                         radice.filePath(QStringLiteral("dati/Databases/InterfMess.db"))))
            return;
        ZumaroCommonModule::ImpostaCartellaProgramma(radice.filePath(QStringLiteral("bin")));
        // The shared texts (a refused number's) in the language, as the start reads them.
        ZumaroCommonModule::CaricaTestiPiattaforma(
            radice.filePath(QStringLiteral("dati/Databases/InterfMess.db")), lingua);
        pronte_ = true;
    }
    ~Cartelle() { ZumaroCommonModule::ImpostaCartellaProgramma(QString()); }
    Cartelle(const Cartelle&) = delete;
    Cartelle& operator=(const Cartelle&) = delete;

    // Where the pictures of the drawings are looked for: none are there.
    [[nodiscard]] QString programma() const { return dir_.path() + QStringLiteral("/bin"); }
    [[nodiscard]] bool pronte() const { return pronte_; }

private:
    QTemporaryDir dir_;
    bool pronte_ = false;
};

} // namespace dimensionitest
