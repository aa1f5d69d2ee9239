#include "vorn/window/interim_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>

#include <cmath>

namespace vorn::window::interim {

namespace {

struct Configuration {
    std::optional<QString> lingua;
    std::optional<QString> cartellaDati;
};

Configuration& configuration() {
    static Configuration c;
    return c;
}

// Zumaro.ini beside the executable; section and keys case-insensitive.
QString readIni(const QString& key) {
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Zumaro.ini"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inSection = line.compare(QStringLiteral("[Configurazione]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed().left(254);
    }
    return {};
}

QString quoted(const QString& identifier) {
    QString q = identifier;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// A private connection for one operation, removed at its end.
class Connection {
public:
    explicit Connection(const QString& path)
        : name_(QUuid::createUuid().toString()) {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ok_ = QFileInfo(path).isFile() && db.open();
        if (!ok_) error_ = db.lastError().text();
    }
    ~Connection() {
        {
            auto db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    bool ok_ = false;
    QString error_;
};

bool hasTable(const QSqlDatabase& db, const QString& name) {
    return db.tables().contains(name);
}

}  // namespace

QString LeggiLingua() {
    auto& c = configuration();
    if (!c.lingua) {
        QString v = readIni(QStringLiteral("Lingua"));
        c.lingua = v.isEmpty() ? QStringLiteral("Italiano") : v;
    }
    return *c.lingua;
}

QString PercorsoDatabases() {
    auto& c = configuration();
    if (!c.cartellaDati) {
        QString v = readIni(QStringLiteral("CartellaDati"));
        if (v.isEmpty())
            v = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                    .filePath(QStringLiteral("ZUMAROpro"));
        c.cartellaDati = v;
    }
    return QDir(*c.cartellaDati).filePath(QStringLiteral("Databases"));
}

QString PercorsoMessaggi() { return QDir(PercorsoDatabases()).filePath(QStringLiteral("InterfMess.db")); }
QString PercorsoMateriali() {
    return QDir(PercorsoDatabases()).filePath(QStringLiteral("Database/Database.db"));
}
QString PercorsoTeorico() {
    return QDir(PercorsoDatabases()).filePath(QStringLiteral("Database/Database_teorico.db"));
}

bool EsisteFile(const QString& path) {
    if (path.isEmpty()) return false;
    QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString TestoAvviso() { return QStringLiteral("Software per la previsione dell'isolamento acustico"); }

void resetConfigurationCache() { configuration() = {}; }

void setDataFolder(const QString& folder) { configuration().cartellaDati = folder; }

std::optional<double> parseNumber(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString formatGeneral(double value, int digits) {
    QString s = QString::number(value, 'g', digits);
    if (s.contains(u'e')) {
        s.replace(u'e', u'E');
    }
    const QChar sep = QLocale().decimalPoint().at(0);
    if (sep != u'.') s.replace(u'.', sep);
    return s;
}

namespace {
std::function<void(const QString&)>& messageBoxSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}
}  // namespace

void setMessageBoxSink(std::function<void(const QString&)> sink) { messageBoxSink() = std::move(sink); }

void showCritical(const QString& text) {
    if (messageBoxSink()) {
        messageBoxSink()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("ZUMAROpro"), text, QMessageBox::Ok);
    box.exec();
}

const DbRecord* DbTable::seek(const QString& keyColumn, const QString& key) const {
    for (const auto& row : rows) {
        auto it = row.find(keyColumn);
        if (it == row.end() || it->second.isNull()) continue;
        if (it->second.toString().compare(key, Qt::CaseInsensitive) == 0) return &row;
    }
    return nullptr;
}

DbResult readTable(const QString& databasePath, const QString& tableName) {
    DbResult result;
    Connection conn(databasePath);
    if (!conn.ok()) {
        result.error = QStringLiteral("Impossibile aprire il database \"%1\".").arg(databasePath);
        return result;
    }
    auto db = conn.db();
    if (!hasTable(db, tableName)) {
        result.error = QStringLiteral("Tabella \"%1\" assente nel database \"%2\".").arg(tableName, databasePath);
        return result;
    }
    DbTable table;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoted(tableName)))) {
            result.error = QStringLiteral("Errore di lettura della tabella \"%1\" (%2): %3")
                               .arg(tableName, databasePath, q.lastError().text());
            return result;
        }
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i) table.columns << rec.fieldName(i);
        while (q.next()) {
            DbRecord row;
            for (int i = 0; i < rec.count(); ++i) row[table.columns[i]] = q.value(i);
            table.rows.push_back(std::move(row));
        }
    }
    result.table = std::move(table);
    return result;
}

MessageRows readMessageRows(const QString& databasePath, const QString& tableName, const QString& column) {
    MessageRows result;
    auto t = readTable(databasePath, tableName);
    if (!t.table) {
        result.error = t.error;
        return result;
    }
    if (!t.table->columns.contains(column)) {
        result.error = QStringLiteral("Lingua \"%1\" assente nella tabella dei messaggi \"%2\".").arg(column, tableName);
        return result;
    }
    for (const auto& row : t.table->rows) {
        const QVariant& v = row.at(column);
        if (v.isNull()) result.rows.emplace_back(std::nullopt);
        else result.rows.emplace_back(v.toString());
    }
    result.ok = true;
    return result;
}

}  // namespace vorn::window::interim
