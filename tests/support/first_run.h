#pragma once
// A user's first run: a program folder of its own whose Zumaro.ini names a
// fresh data folder, seeded from the built defaults as a program start does.
// Tests never work in the built defaults or in the user's Documents.

#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class FirstRun {
public:
    explicit FirstRun(const QString& defaults) {
        QDir(dir_.path()).mkpath(QStringLiteral("bin"));
        QFile ini(programFolder() + QStringLiteral("/Zumaro.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=%1\r\n")
                          .arg(dataFolder())
                          .toUtf8());
        seeded_ = ZumaroCommonModule::SeminaCartellaDati(defaults, dataFolder());
    }
    QString programFolder() const { return dir_.filePath(QStringLiteral("bin")); }
    QString dataFolder() const { return dir_.filePath(QStringLiteral("ZUMAROpro")); }
    const ZumaroCommonModule::EsitoSemina& seeded() const { return seeded_; }

private:
    QTemporaryDir dir_;
    ZumaroCommonModule::EsitoSemina seeded_;
};
