#pragma once
// A program folder for the window tests of Pirn.

#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A program folder whose data folder holds copies of the shipped message and
// working databases (the tests write the working one).
class Cartelle {
public:
    explicit Cartelle(bool conMessaggi = true, const QString& lingua = QStringLiteral("Italiano")) {
        QDir root(dir_.path());
        root.mkpath(QStringLiteral("Databases"));
        root.mkpath(QStringLiteral("bin"));
        QFile ini(root.filePath(QStringLiteral("bin/Zumaro.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[Configurazione]\r\nLingua=%2\r\nCartellaDati=%1\r\n")
                          .arg(dir_.path(), lingua)
                          .toUtf8());
        ini.close();
        const QString dati = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/");
        QStringList files = {QStringLiteral("Risultati.db")};
        if (conMessaggi)
            files << QStringLiteral("InterfMess.db");
        for (const QString& f : files) {
            QFile::copy(dati + f, root.filePath(QStringLiteral("Databases/") + f));
            QFile::setPermissions(root.filePath(QStringLiteral("Databases/") + f),
                                  QFile::ReadOwner | QFile::WriteOwner);
        }
        // The pictures are drawn by the build into the program folder.
        QFile::link(qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/immagine"),
                    root.filePath(QStringLiteral("bin/immagine")));
        ZumaroCommonModule::ImpostaCartellaProgramma(root.filePath(QStringLiteral("bin")));
    }
    ~Cartelle() { ZumaroCommonModule::ImpostaCartellaProgramma(qEnvironmentVariable("SUITE_BIN_DIR")); }
    QString risultati() const { return dir_.filePath(QStringLiteral("Databases/Risultati.db")); }
    QString dati() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
