#include "vorn/rules/material_store.h"

#include "vorn/rules/layer_records.h"

#include "platform/dao/dao.h"

namespace vorn::rules::materiali {

namespace {

// Puts the recordset on the record named `nome` (any letter case), walking the
// table so that a file without the index still finds it.
bool trova(dao::Recordset& rs, const QString& nome) {
    if (nome.isEmpty())
        return false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant v = rs.field(col::Materiale);
        if (!v.isNull() && dao::sameName(v.toString(), nome))
            return true;
    }
    return false;
}

QString nomeDi(const Campi& campi) {
    for (const auto& [campo, valore] : campi)
        if (campo == col::Materiale)
            return valore.toString();
    return {};
}

// Whether a record other than the current one of `escluso` (by position) holds `nome`.
bool nomePresente(dao::Recordset& rs, const QString& nome, const std::optional<QVariant>& escluso) {
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant v = rs.field(col::Materiale);
        if (v.isNull() || !dao::sameName(v.toString(), nome))
            continue;
        if (escluso && dao::sameName(v.toString(), escluso->toString()))
            continue;
        return true;
    }
    return false;
}

void scrivi(dao::Recordset& rs, const Campi& campi) {
    // A column the table lacks is left out, as the readers pass over it.
    for (const auto& [campo, valore] : campi)
        if (rs.hasField(campo))
            rs.setField(campo, valore);
    rs.update();
}

} // namespace

EsitoDb aggiungiMateriale(const QString& percorso, Famiglia f, const Campi& campi) {
    try {
        dao::Database db = dao::Database::open(percorso, dao::OpenMode::ReadWrite);
        dao::Recordset rs = db.openTable(tabella(f));
        if (nomePresente(rs, nomeDi(campi), std::nullopt))
            return {Esito::Duplicato, {}};
        rs.addNew();
        try {
            scrivi(rs, campi);
        } catch (...) {
            rs.cancelUpdate();
            throw;
        }
        return {Esito::Fatto, {}};
    } catch (const dao::DaoError& e) {
        return {Esito::Errore, e.text()};
    }
}

EsitoDb modificaMateriale(const QString& percorso, Famiglia f, const QString& vecchioNome, const Campi& campi,
                          const std::optional<QVariantList>& comeLetto) {
    try {
        dao::Database db = dao::Database::open(percorso, dao::OpenMode::ReadWrite);
        dao::Recordset rs = db.openTable(tabella(f));
        // Gone since the editor read it (deleted, renamed): another program's change too.
        if (!trova(rs, vecchioNome))
            return {comeLetto ? Esito::Cambiato : Esito::NonTrovato, {}};
        const QVariant stored = rs.field(col::Materiale);
        // The record itself may change the letter case of its own name.
        if (nomePresente(rs, nomeDi(campi), stored))
            return {Esito::Duplicato, {}};
        if (!trova(rs, vecchioNome))
            return {comeLetto ? Esito::Cambiato : Esito::NonTrovato, {}};
        if (comeLetto)
            rs.edit(*comeLetto);
        else
            rs.edit();
        try {
            scrivi(rs, campi);
        } catch (...) {
            rs.cancelUpdate();
            throw;
        }
        return {Esito::Fatto, {}};
    } catch (const dao::DaoError& e) {
        if (e.kind() == dao::Reason::Changed)
            return {Esito::Cambiato, {}};
        return {Esito::Errore, e.text()};
    }
}

EsitoDb cancellaMateriale(const QString& percorso, Famiglia f, const QString& nome) {
    try {
        dao::Database db = dao::Database::open(percorso, dao::OpenMode::ReadWrite);
        dao::Recordset rs = db.openTable(tabella(f));
        if (!trova(rs, nome))
            return {Esito::NonTrovato, {}};
        rs.deleteCurrent();
        return {Esito::Fatto, {}};
    } catch (const dao::DaoError& e) {
        return {Esito::Errore, e.text()};
    }
}

Lettura leggiMateriale(const QString& percorso, Famiglia f, const QString& nome) {
    Lettura out;
    try {
        dao::Database db = dao::Database::open(percorso, dao::OpenMode::ReadOnly);
        dao::Recordset rs = db.openTable(tabella(f));
        if (!trova(rs, nome))
            return out;
        DbRecord r;
        for (const QString& campo : rs.fieldNames())
            r[campo] = rs.field(campo);
        out.record = std::move(r);
        out.letto = rs.currentRecord();
    } catch (const dao::DaoError& e) {
        out.errore = e.text();
    }
    return out;
}

} // namespace vorn::rules::materiali
