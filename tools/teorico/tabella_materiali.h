// One table of the material catalogue by material name, as both build-time
// generators of calculated elements read it.
#pragma once

#include "platform/dao/dao.h"
#include "vorn/rules/layer_records.h"

#include <map>

namespace tabella_materiali {

using CatalogoMateriali = std::map<QString, vorn::rules::services::DbRecord>;

inline CatalogoMateriali leggiTabellaMateriali(const dao::Database& db, const QString& tabella) {
    CatalogoMateriali out;
    const dao::Recordset rs = db.openTable(tabella);
    const QStringList& campi = rs.fieldNames();
    for (const QVariantList& riga : rs.readAll()) {
        vorn::rules::services::DbRecord r;
        for (int i = 0; i < campi.size() && i < riga.size(); ++i)
            r[campi[i]] = riga[i];
        const QString nome = r[vorn::rules::col::Materiale].toString();
        if (!nome.isEmpty())
            out[nome] = r;
    }
    return out;
}

} // namespace tabella_materiali
