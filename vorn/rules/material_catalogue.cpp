/*
 * Keeps one table per material family in an optional slot, filled through a replaceable reader
 * function. Both the bulk read and the single read end in tieni, which stores a good result or
 * passes on the error text. Lookups with cerca never start a read, so the family must have been
 * loaded before.
 */
#include "vorn/rules/material_catalogue.h"

#include "vorn/rules/layer_records.h"

namespace vorn::rules::materiali {

LettoreTabella lettoreDatabase(const QString& percorso) {
    // The path is captured by value because the returned reader can outlive the argument.
    return [percorso](const QStringList& t) { return services::readTables(percorso, t); };
}

ModelloFamiglia modelloFamiglia(const services::DbTable& t) {
    ModelloFamiglia m;
    for (const auto& rec : t.rows) {
        const auto kw = textField(rec, col::ParolaChiave);
        // A Null keyword is only counted and the row is still listed if it has a name; a row
        // lacking both raises both counters.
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
    // Tables of the old source are dropped here, so pointers obtained from tabella or cerca before
    // this call must not be used again.
    for (auto& t : tabelle_)
        t.reset();
}

std::expected<const services::DbTable*, QString> CatalogoMateriali::tabella(Famiglia f) {
    if (const auto& t = tabelle_[indice(f)])
        return &*t;
    return rileggi(f);
}

std::expected<void, QString> CatalogoMateriali::leggiTutte() {
    std::vector<Famiglia> mancanti;
    QStringList nomi;
    for (Famiglia f : {Famiglia::Strutturale, Famiglia::Fibrosa, Famiglia::Resiliente})
        if (!letta(f)) {
            mancanti.push_back(f);
            nomi << materiali::tabella(f);
        }
    if (mancanti.empty())
        return {};
    if (!lettore_)
        return std::unexpected(QStringLiteral("no material database"));
    // Counts tables, not reader calls: three missing tables add 3 although the reader runs once.
    letture_ += static_cast<int>(mancanti.size());
    std::vector<services::DbResult> r = lettore_(nomi);
    // A reader that gives fewer results than asked leaves the rest unread.
    while (r.size() < mancanti.size())
        r.push_back(std::unexpected(QString()));
    std::optional<QString> errore;
    // The loop goes on after a failure, so if the second of three tables fails, the first and
    // third are still stored and a later call asks only for the second.
    for (std::size_t k = 0; k < mancanti.size(); ++k)
        if (auto t = tieni(mancanti[k], std::move(r[k])); !t && !errore)
            errore = t.error();
    if (errore)
        return std::unexpected(*errore);
    return {};
}

std::expected<const services::DbTable*, QString> CatalogoMateriali::rileggi(Famiglia f) {
    if (!lettore_)
        return std::unexpected(QStringLiteral("no material database"));
    ++letture_;
    std::vector<services::DbResult> r = lettore_({materiali::tabella(f)});
    if (r.empty())
        return std::unexpected(materiali::tabella(f));
    return tieni(f, std::move(r.front()));
}

std::expected<const services::DbTable*, QString> CatalogoMateriali::tieni(Famiglia f, services::DbResult r) {
    // Returning before the slot is touched keeps the earlier table. An empty error text, as in the
    // padded results of leggiTutte, is replaced by the table name.
    if (!r)
        return std::unexpected(r.error().isEmpty() ? materiali::tabella(f) : r.error());
    auto& t = tabelle_[indice(f)];
    t = std::move(*r);
    return &*t;
}

const services::DbRecord* CatalogoMateriali::cerca(Famiglia f, const QString& nome) const {
    const auto& t = tabelle_[indice(f)];
    return t ? t->seek(col::Materiale, nome) : nullptr;
}

} // namespace vorn::rules::materiali
