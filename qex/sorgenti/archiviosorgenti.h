#pragma once
// The noise-source database, open from start-up to exit: loading the table
// and writing one record at a time. Every operation opens its own recordset
// on the one connection and closes it at its end.
#include "qex/sorgenti/classsorgente.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <memory>
#include <optional>

namespace dao {
class Database;
}

class ArchivioSorgenti {
public:
    ArchivioSorgenti();
    ArchivioSorgenti(ArchivioSorgenti&&) noexcept;
    ArchivioSorgenti& operator=(ArchivioSorgenti&&) noexcept;
    ~ArchivioSorgenti();

    // Opens the database for writing (for reading only when the file cannot
    // be written; saving then reports why). An error text when it cannot be
    // opened at all, or has no table `CaratteristicheSorgenti`.
    [[nodiscard]] static std::expected<ArchivioSorgenti, QString> Apri(const QString& percorso);
    [[nodiscard]] bool Aperto() const { return db_ != nullptr; }
    void Chiudi();

    // The whole table in stored order (CaricaDatabaseSorgenti).
    [[nodiscard]] std::expected<CaricamentoSorgenti, QString> Carica() const;
    // The stored names, in stored order.
    [[nodiscard]] std::expected<QStringList, QString> Nomi() const;

    enum class Esito { Fatto, NonTrovato };
    // Adds the record, or, with `nomeDaModificare`, rewrites the record of that
    // name (found without regard to letter case). Every field is written: a
    // source without picture gets Null picture fields.
    [[nodiscard]] std::expected<Esito, QString> Scrivi(const ClassSorgente& s,
                                                       const std::optional<QString>& nomeDaModificare);
    [[nodiscard]] std::expected<Esito, QString> Elimina(const QString& nome);

private:
    std::unique_ptr<dao::Database> db_;
};
