/*
 * Builds on disk the temporary data folder the window tests run on, and opens and closes the main
 * window over it. The folder holds databases made from small text sources and a Zumaro.ini that
 * leads the program to them. SetUp creates the folder first, then points the program at it,
 * installs the message box responder and only then loads the window. TearDown removes the window
 * before the responder.
 */
#include "fixture.h"
#include "form1_page.h"

#include "tests/support/shipped_database.h"

#include "common/zumarocommonmodule.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace vorn::window::fixture {

DataFolder::DataFolder(FixtureOptions o) {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("Databases/Database"));
    root.mkpath(QStringLiteral("bin"));
    {
        // The ini carries the absolute path of the temporary folder, known only at run time. The
        // inner block closes the file, so its content is on disk before anything reads it.
        QFile ini(root.filePath(QStringLiteral("bin/Zumaro.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write Zumaro.ini");
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=%1\r\n")
                      .arg(dir_.path())
                      .toUtf8());
    }
    const QString dbs = root.filePath(QStringLiteral("Databases"));
    // The shipped schemas, filled from the small sources beside these tests.
    auto source = [](const char* file) {
        return testsupport::sourcePath(QStringLiteral("tests/vorn_window/data/") + QLatin1String(file));
    };

    if (o.messages)
        testsupport::buildMessageDatabase(
            dbs + QStringLiteral("/InterfMess.db"),
            {testsupport::sourcePath(QStringLiteral("data/messages/InterfMess/VORN.tsv"))});

    if (o.materials) {
        QStringList tables{source("Database/Modulo_A2.tsv"), source("Database/Modulo_A3.tsv")};
        // Without this source Modulo_A1 gets no rows, while the other two tables are filled as
        // usual.
        if (!o.emptyStructural)
            tables.prepend(source("Database/Modulo_A1.tsv"));
        testsupport::buildShippedDatabase(dbs + QStringLiteral("/Database/Database.db"),
                                          QStringLiteral("Database"), tables);
    }

    // This must follow the materials step: opening with WriteOnly truncates, so the text replaces
    // the database just built.
    if (o.corruptMaterials) {
        QFile f(dbs + QStringLiteral("/Database/Database.db"));
        if (!f.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write fixture file");
        f.write("this is not a database, only text that happens to carry the name\n");
    }

    if (o.storedElements)
        testsupport::buildShippedDatabase(dbs + QStringLiteral("/Database/Database_teorico.db"),
                                          QStringLiteral("Database_teorico"),
                                          {source("Database_teorico/Potere_fonoisolante.tsv")});
}

bool DataFolder::usaMessaggiSpediti(const QString& lingua) const {
    const QString db = path() + QStringLiteral("/Databases/InterfMess.db");
    // QFile::copy never overwrites, so the fixture's file goes first. The result is not checked
    // because the file may be absent, when the folder was built without messages.
    QFile::remove(db);
    if (!QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db"), db))
        return false;
    QFile ini(programFolder() + QStringLiteral("/Zumaro.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    ini.write(
        QStringLiteral("[Configurazione]\r\nLingua=%1\r\nCartellaDati=%2\r\n").arg(lingua, path()).toUtf8());
    // Writes are buffered, so a failure to reach the disk shows up here rather than in write().
    return ini.flush();
}

QApplication& app() {
    // QApplication keeps references to argc and argv for its whole life, so they are static rather
    // than local.
    static int argc = 1;
    static char name[] = "test_vorn_window";
    static char* argv[] = {name, nullptr};
    static auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())
                         ? qobject_cast<QApplication*>(QCoreApplication::instance())
                         : new QApplication(argc, argv);
    return *a;
}

void screenshot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("VORN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w->grab().save(QDir(dir).filePath(name));
}

void LoadedForm1::SetUp() {
    app();
    data = std::make_unique<DataFolder>();
    ZumaroCommonModule::ImpostaCartellaProgramma(data->programFolder());
    // Installed before the window exists, so boxes raised while it loads are answered too. A box
    // with another title fails the running test.
    responder = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
        boxes << r.text;
        EXPECT_EQ(r.title, "ZUMAROpro");
        return answer;
    });
    form = makeForm1(services);
    // No test waits on a file dialog: unless a test answers, it is cancelled.
    services->onProjectFile = [](bool) { return QString(); };
    form->Form_Load();
    // Boxes shown during the load are dropped, so a test can count exactly those its own actions
    // cause.
    boxes.clear();
}

// Rows count from 0. A failed ASSERT leaves only this helper, not the calling test, which goes on
// with the row unfilled.
void LoadedForm1::layer(int leaf, int row, const QString& material, const QString& thickness) {
    const Form1Page page(*form);
    auto* c = page.layerMaterialBox(leaf, row);
    ASSERT_NE(c, nullptr);
    const int i = c->findText(material);
    ASSERT_GE(i, 0) << material.toStdString();
    c->setListIndex(i);
    // Typed after the pick, so the thickness asked for is the last value written to the box.
    page.layerThicknessBox(leaf, row)->setText(thickness);
}

void LoadedForm1::TearDown() {
    // The window goes first, so a box raised while it closes still finds the responder; services
    // must not be used from here on.
    form.reset();
    responder.reset();
}

} // namespace vorn::window::fixture
