#include "pirn/window/database_elementi.h"

#include "common/zumarocommonmodule.h"
#include "platform/dao/dao.h"

#include <QtCore/QCollator>

#include <algorithm>

namespace pirn::window {

QString FileDatabaseScelto(const SelezioneDatabase& sel) {
    const QString file = PercorsoDatabaseScelto(ZumaroCommonModule::PercorsoDatabases(), sel);
    if (file.isEmpty())
        throw dao::DaoError(sel.NomeDatabase, sel.NomeTabella,
                            QStringLiteral("the database name is not a plain file name in its folder"));
    return file;
}

QStringList NomiRecord(const QString& file, const QString& tabella) {
    const auto db = dao::Database::open(file, dao::OpenMode::ReadOnly);
    const auto rs = db.openTable(tabella);
    const int colonna = static_cast<int>(rs.fieldNames().indexOf(QStringLiteral("Nome")));
    if (colonna < 0)
        throw dao::DaoError(file, tabella, QStringLiteral("the table has no field \"Nome\""));
    QStringList nomi;
    for (const QVariantList& riga : rs.readAll())
        if (!riga[colonna].isNull())
            nomi << riga[colonna].toString();
    return nomi;
}

std::optional<Record> RecordPerNome(const QString& file, const QString& tabella, const QString& nome) {
    const auto db = dao::Database::open(file, dao::OpenMode::ReadOnly);
    const auto rs = db.openTable(tabella);
    const QStringList campi = rs.fieldNames();
    const int colonna = static_cast<int>(campi.indexOf(QStringLiteral("Nome")));
    if (colonna < 0)
        throw dao::DaoError(file, tabella, QStringLiteral("the table has no field \"Nome\""));
    for (const QVariantList& riga : rs.readAll()) {
        if (riga[colonna].isNull() || !dao::sameName(riga[colonna].toString(), nome))
            continue;
        Record r;
        for (int c = 0; c < campi.size(); ++c)
            r[campi[c]] = riga[c];
        return r;
    }
    return std::nullopt;
}

LeggiCampo CampiDi(const Record& record) {
    return [&record](const QString& nome) {
        const auto it = record.find(nome);
        return it == record.end() ? QVariant() : it->second;
    };
}

void OrdinaNomi(QStringList& nomi) {
    QCollator ordine;
    ordine.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(nomi.begin(), nomi.end(), ordine);
}

} // namespace pirn::window
