#pragma once
// The material catalogue: the three tables of the material database read once
// into memory, so a pick reads memory and not the file. The start-up fills it,
// an edit of the database reads its family again; a read error is returned to
// the caller, never dropped.

#include "vorn/rules/db_table.h"
#include "vorn/rules/material_editor.h"
#include "vorn/rules/panel_rules.h"

#include <QString>

#include <array>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

namespace vorn::rules::materiali {

// Reads whole tables by name, one result per name: the material database's
// (one opening of the file for all), or a test's stand-in.
using LettoreTabella = std::function<std::vector<services::DbResult>(const QStringList& tabelle)>;

// The reader of the material database file at `percorso`.
[[nodiscard]] LettoreTabella lettoreDatabase(const QString& percorso);

// The family's table seen as the pickers see it: the materials that have a
// name, with their keywords, in table order, and the rows left out.
struct ModelloFamiglia {
    std::vector<rules::MaterialKeyword> voci;
    int senzaNome = 0;         // rows with a Null or empty name
    int senzaParolaChiave = 0; // rows with a Null keyword
};
[[nodiscard]] ModelloFamiglia modelloFamiglia(const services::DbTable& t);

class CatalogoMateriali {
public:
    explicit CatalogoMateriali(LettoreTabella lettore = {}) : lettore_(std::move(lettore)) {}

    // A new source (another data folder, a test's reader): nothing read is kept.
    void impostaLettore(LettoreTabella lettore);

    // The three tables in one read, where not read yet; the first error text, if any.
    [[nodiscard]] std::expected<void, QString> leggiTutte();
    // The family's table, read on its first need; the reader's error text when it cannot be read.
    [[nodiscard]] std::expected<const services::DbTable*, QString> tabella(Famiglia f);
    // Reads the family's table again (after an edit of the database); on an
    // error the table read before stays in use.
    [[nodiscard]] std::expected<const services::DbTable*, QString> rileggi(Famiglia f);
    // The record named `nome` (letter case ignored) of a table already read;
    // nullptr when the table is not read or has no such name.
    [[nodiscard]] const services::DbRecord* cerca(Famiglia f, const QString& nome) const;

    [[nodiscard]] bool letta(Famiglia f) const { return tabelle_[indice(f)].has_value(); }
    // Tables read from the source so far, a failed read included.
    [[nodiscard]] int letture() const { return letture_; }

private:
    static std::size_t indice(Famiglia f) { return static_cast<std::size_t>(f); }
    // Keeps a table read; the error text of one that could not be.
    std::expected<const services::DbTable*, QString> tieni(Famiglia f, services::DbResult r);

    LettoreTabella lettore_;
    std::array<std::optional<services::DbTable>, 3> tabelle_;
    int letture_ = 0;
};

} // namespace vorn::rules::materiali
