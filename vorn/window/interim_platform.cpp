#include "vorn/window/interim_platform.h"

#include "platform/dao/dao.h"
#include "platform/ini/ini.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>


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

// Zumaro.ini beside the executable, section "Configurazione".
QString readIni(const char* key) {
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Zumaro.ini"));
    return QString::fromStdString(ini::readValue(path.toStdString(), "Configurazione", key));
}

}  // namespace

QString LeggiLingua() {
    auto& c = configuration();
    if (!c.lingua) {
        QString v = readIni("Lingua");
        c.lingua = v.isEmpty() ? QStringLiteral("Italiano") : v;
    }
    return *c.lingua;
}

QString PercorsoDatabases() {
    auto& c = configuration();
    if (!c.cartellaDati) {
        QString v = readIni("CartellaDati");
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

QString TestoAvviso() { return QStringLiteral("Acustica degli edifici - UNI EN 12354"); }

void resetConfigurationCache() { configuration() = {}; }

void setDataFolder(const QString& folder) { configuration().cartellaDati = folder; }

std::optional<double> parseNumber(const QString& text) {
    const auto v = ui::parseNumber(text.trimmed());
    if (!v) return std::nullopt;
    return *v;
}

QString formatGeneral(double value, int digits) {
    return digits <= 7 ? ui::singleText(static_cast<float>(value)) : ui::numberText(value);
}

void showCritical(const QString& text) { ui::msgBox(text, ui::MsgButtons::OkOnly, ui::MsgIcon::Critical); }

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
    try {
        dao::Database db = dao::Database::open(databasePath, dao::OpenMode::ReadOnly);
        dao::Recordset rs = db.openTable(tableName);
        DbTable table;
        table.columns = rs.fieldNames();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            DbRecord row;
            for (const QString& c : table.columns) row[c] = rs.field(c);
            table.rows.push_back(std::move(row));
        }
        result.table = std::move(table);
    } catch (const dao::DaoError& e) {
        result.error = e.text();
    }
    return result;
}

}  // namespace vorn::window::interim
