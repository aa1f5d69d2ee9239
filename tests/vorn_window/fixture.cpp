#include "fixture.h"

#include "tests/vorn_rules/shipped_messages.h"

#include "common/zumarocommonmodule.h"
#include "vorn/window/form_loader_iniziale.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <stdexcept>

namespace vorn::window::fixture {

namespace {

void exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
    for (const auto& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error(QString(sql + u' ' + q.lastError().text()).toStdString());
}

template <typename F> void withDatabase(const QString& path, F body) {
    const QString name = QUuid::createUuid().toString();
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("cannot create fixture database");
        body(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

const QVariant N; // Null

} // namespace

DataFolder::DataFolder(FixtureOptions o) {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("Databases/Database"));
    root.mkpath(QStringLiteral("bin"));
    {
        QFile ini(root.filePath(QStringLiteral("bin/Zumaro.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write Zumaro.ini");
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=%1\r\n")
                      .arg(dir_.path())
                      .toUtf8());
    }
    const QString dbs = root.filePath(QStringLiteral("Databases"));

    if (o.messages)
        withDatabase(dbs + QStringLiteral("/InterfMess.db"), [](QSqlDatabase& db) {
            exec(db, QStringLiteral("CREATE TABLE \"VORN\" (\"Italiano\" TEXT, \"English\" TEXT)"));
            db.transaction();
            for (const auto& r : shippedMessageRows())
                exec(db, QStringLiteral("INSERT INTO \"VORN\" VALUES (?, NULL)"), {r ? QVariant(*r) : N});
            db.commit();
        });

    if (o.materials)
        withDatabase(dbs + QStringLiteral("/Database/Database.db"), [&o](QSqlDatabase& db) {
            exec(
                db,
                QStringLiteral(
                    "CREATE TABLE \"Modulo_A1\" (\"Materiale\" TEXT, \"Descrizione materiale\" TEXT, "
                    "\"Parola chiave\" TEXT, \"s (mm)\" REAL, \"Densità (kg/m³)\" REAL, "
                    "\"Modulo di Young E (GPa)\" REAL, \"Frequenza di coincidenza fc (Hz)\" REAL, "
                    "\"Fattore di perdita interna\" REAL, \"Rapporto di Poisson\" REAL, \"m' (kg/m²)\" REAL, "
                    "\"Lambda (W/m K)\" REAL, \"C (W/m² K)\" REAL, \"Sigma_a 10^12 (Kg/msPa)\" REAL, "
                    "\"Sigma_u 10^12 (Kg/msPa)\" REAL, \"R (m² K/W)\" REAL)"));
            const QString a1 =
                QStringLiteral("INSERT INTO \"Modulo_A1\" VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
            if (!o.emptyStructural) {
                exec(db, a1,
                     {QStringLiteral("Mattone pieno"), QStringLiteral("Laterizio pieno"),
                      QStringLiteral("laterizio"), 120.0, 1800.0, 15.0, 150.0, 0.015, 0.2, 216.0, 0.72, 6.0,
                      N, N, 0.17});
                exec(db, a1,
                     {QStringLiteral("Calcestruzzo"), QStringLiteral("Calcestruzzo normale"),
                      QStringLiteral("calcestruzzo"), 200.0, 2300.0, 30.0, 90.0, 0.006, 0.2, 460.0, 1.6, 8.0,
                      N, N, 0.125});
                exec(db, a1,
                     {QStringLiteral("Intonaco"), QStringLiteral("Intonaco di calce"),
                      QStringLiteral("laterizio"), 15.0, N, N, N, N, N, N, N, N, N, N, N});
                exec(db, a1,
                     {QStringLiteral("Cartongesso"), QStringLiteral("Lastra in gesso rivestito"),
                      QStringLiteral("generale"), 12.5, 720.0, 2.5, 2500.0, 0.01, 0.3, 9.0, 0.21, 17.0, N, N,
                      0.06});
                exec(db, a1,
                     {QStringLiteral("Blocco senza chiave"), QStringLiteral("Record senza parola chiave"), N,
                      250.0, 1000.0, 5.0, N, 0.01, 0.2, 250.0, N, N, N, N, N});
            }
            exec(db, QStringLiteral(
                         "CREATE TABLE \"Modulo_A2\" (\"Materiale\" TEXT, \"Descrizione\" TEXT, \"Parola "
                         "chiave\" TEXT, "
                         "\"s (mm)\" REAL, \"Densità (kg/m³)\" REAL, \"Modulo di Young E (GPa)\" REAL, "
                         "\"Fattore di perdita interna\" REAL, \"Rapporto di Poisson\" REAL, "
                         "\"Resistenza specifica al flusso Rs (Pa sec/m)\" REAL, \"fonoassorbente\" INTEGER"
                         "%1)")
                         .arg([] {
                             QString s;
                             for (int k = 0; k < 19; ++k)
                                 s += QStringLiteral(", \"Alfa%1\" REAL").arg(k);
                             return s;
                         }()));
            auto a2 = [&db](QVariantList v, double alfa, int nullBand) {
                for (int k = 0; k < 19; ++k)
                    v << (k == nullBand ? N : QVariant(alfa));
                exec(db,
                     QStringLiteral("INSERT INTO \"Modulo_A2\" VALUES (%1)")
                         .arg(QString(QStringLiteral("?,")).repeated(28) + u'?'),
                     v);
            };
            a2({QStringLiteral("Lana di roccia"), QStringLiteral("Pannello in lana di roccia"),
                QStringLiteral("lane"), 40.0, 40.0, N, N, N, 12000.0, 1},
               0.8, 3);
            a2({QStringLiteral("Polistirene"), QStringLiteral("Polistirene espanso"),
                QStringLiteral("plastici"), 30.0, 20.0, 0.005, 0.02, 0.1, N, 0},
               0.2, -1);
            a2({QStringLiteral("Fibra di poliestere"), QStringLiteral("Pannello in poliestere"),
                QStringLiteral("non specificato"), 50.0, 30.0, N, N, N, 8000.0, 1},
               0.7, -1);
            exec(db, QStringLiteral(
                         "CREATE TABLE \"Modulo_A3\" (\"Materiale\" TEXT, \"Descrizione materiale\" TEXT, "
                         "\"Parola chiave\" TEXT, \"s (mm)\" REAL, \"Densità (kg/m³)\" REAL, "
                         "\"s' (MN/m³)\" REAL, \"Delta Ln,w (dB)\" REAL, \"f0 (Hz)\" REAL)"));
            const QString a3 = QStringLiteral("INSERT INTO \"Modulo_A3\" VALUES (?,?,?,?,?,?,?,?)");
            exec(db, a3,
                 {QStringLiteral("Gomma granulare"), QStringLiteral("Gomma riciclata"),
                  QStringLiteral("gomma"), 8.0, 700.0, 40.0, 20.0, N});
            exec(db, a3,
                 {QStringLiteral("Polietilene espanso"), QStringLiteral("Polietilene reticolato"), QString(),
                  5.0, 30.0, 80.0, 18.0, N});
            exec(db, a3,
                 {QStringLiteral("Sughero"), QStringLiteral("Sughero agglomerato"),
                  QStringLiteral("non specificato"), 20.0, 200.0, 30.0, 22.0, N});
            exec(db, a3,
                 {QStringLiteral("Gomma fine"), QStringLiteral("Gomma fine"), QStringLiteral("gomma"), 4.0,
                  900.0, 60.0, 16.0, N});
        });

    if (o.corruptMaterials) {
        QFile f(dbs + QStringLiteral("/Database/Database.db"));
        if (!f.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write fixture file");
        f.write("this is not a database, only text that happens to carry the name\n");
    }

    if (o.storedElements)
        withDatabase(dbs + QStringLiteral("/Database/Database_teorico.db"), [](QSqlDatabase& db) {
            exec(db, QStringLiteral(
                         "CREATE TABLE \"Potere_fonoisolante\" (\"Nome\" TEXT, \"Descrizione\" TEXT)"));
            exec(db, QStringLiteral("INSERT INTO \"Potere_fonoisolante\" VALUES (?, ?)"),
                 {QStringLiteral("Parete A"), QStringLiteral("prova")});
            exec(db, QStringLiteral("INSERT INTO \"Potere_fonoisolante\" VALUES (?, ?)"),
                 {QStringLiteral("Parete B"), QStringLiteral("prova")});
        });
}

QApplication& app() {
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
    responder = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
        boxes << r.text;
        EXPECT_EQ(r.title, "ZUMAROpro");
        return answer;
    });
    form = std::make_unique<Form1>();
    form->showLoader = [](FormLoaderIniziale& loader) { loader.runActivation(); };
    // No test waits on a file dialog: unless a test answers, it is cancelled.
    form->sceltaFileProgetto = [](bool) { return QString(); };
    form->Form_Load();
    boxes.clear();
}

void LoadedForm1::layer(LeafGroup& g, int row, const QString& material, const QString& thickness) {
    auto* c = g.material[static_cast<std::size_t>(row)];
    const int i = c->findText(material);
    ASSERT_GE(i, 0) << material.toStdString();
    c->setListIndex(i);
    g.thickness[static_cast<std::size_t>(row)]->setText(thickness);
}

void LoadedForm1::TearDown() {
    form.reset();
    responder.reset();
}

} // namespace vorn::window::fixture
