/*
 * Builds the files an Ondaret test runs against in a temporary folder and gives the test direct
 * SQL access to them. The DataFolder constructor copies the built databases, empties the tables of
 * calculated elements, writes the settings file and then announces the program folder, so one must
 * exist before code that looks up its data. Tests pass the paths from sperimentale, teorico or
 * addCollection to runSql and scalar, which both work through withDatabase on a connection of
 * their own. Setup failures are thrown as std::runtime_error.
 */
#include "fixture.h"

#include "common/zumarocommonmodule.h"
#include "tests/support/shipped_database.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QWidget>

#include <stdexcept>

namespace ondaret::fixture {

namespace {

// An unset variable gives an empty prefix, so the path would then start at the root.
QString built(const QString& relative) {
    return qEnvironmentVariable("SUITE_DATA_DIR") + QLatin1Char('/') + relative;
}

// QFile::copy neither creates folders nor replaces an existing file, hence the mkpath and the
// throw. It also takes over the source's permissions, so a read-only build file would leave a
// database the tests can't write.
void copy(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).path());
    if (!QFile::copy(from, to))
        throw std::runtime_error(QString(QStringLiteral("cannot copy ") + from).toStdString());
    QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// A fresh UUID names the connection, so calls can't meet on Qt's default connection or on one the
// tested code holds.
template <typename F> QVariant withDatabase(const QString& path, F body) {
    const QString name = QUuid::createUuid().toString();
    QVariant result;
    {
        // The handle lives in its own block because removeDatabase needs all handles and queries
        // of the connection gone first.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("cannot open fixture database");
        result = body(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace

DataFolder::DataFolder(bool withMessages) {
    const QString d = dir_.path();
    if (withMessages)
        copy(built(QStringLiteral("Databases/InterfMess.db")),
             d + QStringLiteral("/Databases/InterfMess.db"));
    copy(built(QStringLiteral("Databases/Database/Database_sperimentale.db")), sperimentale());
    copy(built(QStringLiteral("Databases/Database/Database_teorico.db")), teorico());
    // The tests bring their own calculated elements, not the shipped starter set.
    for (const char* table : {"Potere_fonoisolante", "Livello_calpestio", "DRw"})
        runSql(teorico(), QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(table)));
    // The placeholder is drawn into the program folder at build time.
    copy(qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/immagine/senza.jpg"),
         programFolder() + QStringLiteral("/immagine/senza.jpg"));
    // The bin folder exists by now, as copying the placeholder created it; opening a file for
    // writing would not.
    QFile ini(programFolder() + QStringLiteral("/Zumaro.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write Zumaro.ini");
    ini.write(QString(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=") + d +
                      QStringLiteral("\r\n"))
                  .toUtf8());
    // Closing puts the text on disk before the program folder is announced.
    ini.close();
    ZumaroCommonModule::ImpostaCartellaProgramma(programFolder());
}

QString DataFolder::sperimentale() const {
    return dir_.path() + QStringLiteral("/Databases/Database/Database_sperimentale.db");
}

QString DataFolder::teorico() const {
    return dir_.path() + QStringLiteral("/Databases/Database/Database_teorico.db");
}

QString DataFolder::addCollection(const QString& folder, const QString& name, const QString& layoutTable) {
    const QString file = dir_.path() + QStringLiteral("/Databases/Database/") + folder + QLatin1Char('/') +
                         name + QStringLiteral(".db");
    QDir().mkpath(QFileInfo(file).path());
    testsupport::buildCollection(file, layoutTable, name);
    return file;
}

// Reads the built database directly, so it also works beside a DataFolder made without messages.
dao::MessageTable messages() {
    auto m = dao::loadMessages(built(QStringLiteral("Databases/InterfMess.db")), QStringLiteral("RAVENEL"),
                               QStringLiteral("Italiano"), 89);
    if (!m)
        throw std::runtime_error("messages");
    return *m;
}

// Values are bound in order to the question marks. A statement that can't be prepared or run
// throws, so a broken setup doesn't pass for a test result.
void runSql(const QString& path, const QString& sql, const QVariantList& values) {
    withDatabase(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.prepare(sql))
            throw std::runtime_error(q.lastError().text().toStdString());
        for (const auto& v : values)
            q.addBindValue(v);
        if (!q.exec())
            throw std::runtime_error(QString(sql + u' ' + q.lastError().text()).toStdString());
        return QVariant();
    });
}

// A failed statement, an empty result and a stored NULL all come back as a null QVariant, where
// runSql would throw on failure.
QVariant scalar(const QString& path, const QString& sql, const QVariantList& values) {
    return withDatabase(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const auto& v : values)
            q.addBindValue(v);
        if (q.exec() && q.next())
            return q.value(0);
        return QVariant();
    });
}

void screenshot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("ONDARET_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name));
}

} // namespace ondaret::fixture
