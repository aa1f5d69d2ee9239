#pragma once
// A user's first run: a program folder of its own whose Zumaro.ini names a
// fresh data folder, seeded from the built defaults as a program start does.
// Tests never work in the built defaults or in the user's Documents.

#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Zumaro.ini in `programFolder` naming `language` and `dataFolder`, and the
// data folder seeded from `defaults`; a Zumaro.ini not written is one of the errors.
inline ZumaroCommonModule::EsitoSemina seedFirstRun(const QString& defaults, const QString& programFolder,
                                                    const QString& dataFolder,
                                                    const QString& language = QStringLiteral("Italiano")) {
    QFile ini(programFolder + QStringLiteral("/Zumaro.ini"));
    const bool written = ini.open(QIODevice::WriteOnly) &&
                         ini.write(QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n")
                                       .arg(language, dataFolder)
                                       .toUtf8()) > 0;
    ini.close();
    auto seeded = ZumaroCommonModule::SeminaCartellaDati(defaults, dataFolder);
    if (!written)
        seeded.errori << ini.fileName();
    return seeded;
}

class FirstRun {
public:
    explicit FirstRun(const QString& defaults) {
        QDir(dir_.path()).mkpath(QStringLiteral("bin"));
        seeded_ = seedFirstRun(defaults, programFolder(), dataFolder());
    }
    QString programFolder() const { return dir_.filePath(QStringLiteral("bin")); }
    QString dataFolder() const { return dir_.filePath(QStringLiteral("ZUMAROpro")); }
    const ZumaroCommonModule::EsitoSemina& seeded() const { return seeded_; }

private:
    QTemporaryDir dir_;
    ZumaroCommonModule::EsitoSemina seeded_;
};
