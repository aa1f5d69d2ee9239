#include "vorn/rules/material_catalogue.h"

#include "vorn/rules/layer_records.h"

namespace vorn::window::materiali {

LettoreTabella lettoreDatabase(const QString& percorso) {
    return [percorso](const QString& t) { return services::readTable(percorso, t); };
}

ModelloFamiglia modelloFamiglia(const services::DbTable& t) {
    ModelloFamiglia m;
    for (const auto& rec : t.rows) {
        const auto kw = textField(rec, col::ParolaChiave);
        if (!kw)
            ++m.senzaParolaChiave;
        const auto name = textField(rec, col::Materiale);
        if (!name || name->isEmpty()) {
            ++m.senzaNome;
            continue;
        }
        m.voci.push_back({*name, kw});
    }
    return m;
}

void CatalogoMateriali::impostaLettore(LettoreTabella lettore) {
    lettore_ = std::move(lettore);
    for (auto& t : tabelle_)
        t.reset();
}

std::expected<const services::DbTable*, QString> CatalogoMateriali::tabella(Famiglia f) {
    if (const auto& t = tabelle_[indice(f)])
        return &*t;
    return rileggi(f);
}

std::expected<const services::DbTable*, QString> CatalogoMateriali::rileggi(Famiglia f) {
    if (!lettore_)
        return std::unexpected(QStringLiteral("no material database"));
    ++letture_;
    services::DbResult r = lettore_(materiali::tabella(f));
    if (!r.table)
        return std::unexpected(r.error.isEmpty() ? materiali::tabella(f) : r.error);
    auto& t = tabelle_[indice(f)];
    t = std::move(*r.table);
    return &*t;
}

const services::DbRecord* CatalogoMateriali::cerca(Famiglia f, const QString& nome) const {
    const auto& t = tabelle_[indice(f)];
    return t ? t->seek(col::Materiale, nome) : nullptr;
}

} // namespace vorn::window::materiali
