#pragma once
// Qex as the program's start leaves it in the test's language (the parameter):
// program and data folders of its own, Qt's and the platform's texts in that language.

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "platform/ui/inputs.h"
#include "tests/support/first_run.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class ProgrammaInLingua : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        namespace Z = ZumaroCommonModule;
        const auto semina =
            seedFirstRun(qEnvironmentVariable("SUITE_DATA_DIR"), programma.path(), dati.path(), lingua());
        ASSERT_TRUE(semina.errori.isEmpty());
        Z::ImpostaCartellaProgramma(programma.path());
        Z::CaricaTraduzioniQt(lingua());
        Z::CaricaTestiPiattaforma(Z::PercorsoMessaggi(), lingua());
    }
    void TearDown() override {
        ui::setInputTexts({});
        ZumaroCommonModule::ImpostaCartellaProgramma(QString());
    }
    static QString lingua() { return QString::fromLatin1(GetParam()); }

    QTemporaryDir programma, dati;
};
