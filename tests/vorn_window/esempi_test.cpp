// Every example project the suite holds computes as it is on the shipped databases: opened in the
// window, its calculation publishes a rating and shows no message.

#include "fixture.h"
#include "form1_page.h"
#include "tests/support/fake_form1_services.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/messagebox.h"
#include "tests/support/shipped_database.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vorn::window;

TEST(EsempiVorn, EveryExampleComputesOnTheShippedDatabases) {
    fixture::app();
    ZumaroCommonModule::AzzeraMemoria();
    fixture::DataFolder data;
    // The shipped databases of elements and materials in place of the fixture's.
    const QString spediti = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/Database/");
    const QString cartella = data.path() + QStringLiteral("/Databases/Database/");
    for (const char* nome : {"Database.db", "Database_teorico.db", "Database_sperimentale.db"}) {
        QFile::remove(cartella + QLatin1String(nome));
        ASSERT_TRUE(QFile::copy(spediti + QLatin1String(nome), cartella + QLatin1String(nome))) << nome;
    }
    ZumaroCommonModule::ImpostaCartellaProgramma(data.programFolder());
    QStringList boxes;
    // A result outside a relation's field of validity is asked about and taken: it is computed. The
    // question to save the previous example is answered No. Any other box is a failure.
    const ui::ScopedMsgResponder responder([&boxes](const ui::MsgRequest& r) {
        if (r.buttons == ui::MsgButtons::YesNo)
            return ui::MsgResult::Yes;
        if (r.buttons == ui::MsgButtons::YesNoCancel)
            return ui::MsgResult::No;
        boxes << r.text;
        return ui::MsgResult::Ok;
    });
    FakeForm1Services* services = nullptr;
    auto form = makeForm1(services);
    QString progetto;
    services->onProjectFile = [&progetto](bool) { return progetto; };
    form->Form_Load();
    const QDir esempi(testsupport::sourcePath(QStringLiteral("tests/vorn_project/golden")));
    const QStringList file = esempi.entryList({QStringLiteral("*.vorn")}, QDir::Files, QDir::Name);
    ASSERT_GE(file.size(), 17);
    for (const QString& nome : file) {
        SCOPED_TRACE(nome.toStdString());
        progetto = esempi.filePath(nome);
        boxes.clear();
        form->Apri_Progetto_Click();
        EXPECT_TRUE(boxes.isEmpty()) << "open: " << boxes.join(QLatin1Char('|')).toStdString();
        boxes.clear();
        form->Toolbar1_ButtonClick(11);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        // The file of no element type has nothing to compute: only its reading is the example.
        if (nome != QLatin1String("senza_tipo.vorn")) {
            EXPECT_FALSE(fixture::Form1Page(*form).result().isEmpty());
        }
    }
    form.reset();
    ZumaroCommonModule::AzzeraMemoria();
}
