#include "pirn/window/database_elementi.h"

#include "common/zumarocommonmodule.h"
#include "platform/dao/dao.h"
#include "platform/dao/stored_values.h"

#include <QtCore/QCollator>

#include <algorithm>

namespace pirn::window {

QString FileDatabaseScelto(const SelezioneDatabase& sel) {
    const QString file = PercorsoDatabaseScelto(ZumaroCommonModule::PercorsoDatabases(), sel);
    if (file.isEmpty())
        throw dao::DaoError(sel.NomeDatabase, sel.NomeTabella, dao::Reason::NotAFile,
                            QStringLiteral("the database name is not a plain file name in its folder"));
    return file;
}

QStringList NomiRecord(const QString& file, const QString& tabella) {
    const auto db = dao::Database::open(file, dao::OpenMode::ReadOnly);
    const auto rs = db.openTable(tabella);
    const int colonna = static_cast<int>(rs.fieldNames().indexOf(QStringLiteral("Nome")));
    if (colonna < 0)
        throw dao::DaoError(file, tabella, dao::Reason::NoField, QStringLiteral("no field \"Nome\""),
                            {QStringLiteral("Nome")});
    QStringList nomi;
    for (const QVariantList& riga : rs.readAll())
        if (!riga[colonna].isNull())
            nomi << riga[colonna].toString();
    return nomi;
}

std::optional<Record> RecordPerNome(const QString& file, const QString& tabella, const QString& nome) {
    const auto db = dao::Database::open(file, dao::OpenMode::ReadOnly);
    const auto rs = db.openTable(tabella);
    const QStringList& campi = rs.fieldNames();
    const int colonna = static_cast<int>(campi.indexOf(QStringLiteral("Nome")));
    if (colonna < 0)
        throw dao::DaoError(file, tabella, dao::Reason::NoField, QStringLiteral("no field \"Nome\""),
                            {QStringLiteral("Nome")});
    for (const QVariantList& riga : rs.readAll()) {
        if (riga[colonna].isNull() || !dao::sameName(riga[colonna].toString(), nome))
            continue;
        // A stored number the models cannot use stops the record here, named, before any box or calculation.
        if (auto danno = dao::firstDamaged(file, tabella, riga[colonna].toString(), campi, riga))
            throw *danno;
        Record r;
        for (int c = 0; c < campi.size(); ++c)
            r[campi[c]] = riga[c];
        return r;
    }
    return std::nullopt;
}

QStringList MaterialiInfisso(const QString& fileMateriali) {
    const auto db = dao::Database::open(fileMateriali, dao::OpenMode::ReadOnly);
    const auto rs = db.openTable(QStringLiteral("Modulo_A1"));
    const QStringList& campi = rs.fieldNames();
    const auto nome = campi.indexOf(QStringLiteral("Materiale"));
    const auto chiave = campi.indexOf(QStringLiteral("Parola chiave"));
    if (nome < 0 || chiave < 0) {
        const QString campo = nome < 0 ? QStringLiteral("Materiale") : QStringLiteral("Parola chiave");
        throw dao::DaoError(fileMateriali, QStringLiteral("Modulo_A1"), dao::Reason::NoField,
                            QStringLiteral("no field \"%1\"").arg(campo), {campo});
    }
    QStringList out;
    for (const QVariantList& riga : rs.readAll()) {
        const QString k = riga[chiave].toString().trimmed();
        const QString n = riga[nome].toString().trimmed();
        if (!n.isEmpty() && (k.compare(QStringLiteral("vetrate"), Qt::CaseInsensitive) == 0 ||
                             k.compare(QStringLiteral("porte"), Qt::CaseInsensitive) == 0))
            out << n;
    }
    return out;
}

QStringList NomiInfissiCalcolati(const QString& file, const QString& tabella,
                                 const QStringList& materialiInfisso) {
    const auto db = dao::Database::open(file, dao::OpenMode::ReadOnly);
    const auto rs = db.openTable(tabella);
    const QStringList& campi = rs.fieldNames();
    const auto nome = campi.indexOf(QStringLiteral("Nome"));
    const auto descrizione = campi.indexOf(QStringLiteral("Descrizione"));
    if (nome < 0 || descrizione < 0) {
        const QString campo = nome < 0 ? QStringLiteral("Nome") : QStringLiteral("Descrizione");
        throw dao::DaoError(file, tabella, dao::Reason::NoField, QStringLiteral("no field \"%1\"").arg(campo),
                            {campo});
    }
    QStringList nomi;
    for (const QVariantList& riga : rs.readAll()) {
        if (riga[nome].isNull())
            continue;
        const QString testo = riga[descrizione].toString();
        if (std::any_of(materialiInfisso.begin(), materialiInfisso.end(),
                        [&testo](const QString& m) { return testo.contains(m, Qt::CaseInsensitive); }))
            nomi << riga[nome].toString();
    }
    return nomi;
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
