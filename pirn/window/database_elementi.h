#pragma once
// Reading the element databases for Pirn's pickers: the names of a table's
// records and one record by its name. Every call opens the file read-only and
// closes it before returning; failures throw dao::DaoError naming the file.

#include "pirn/window/scelta_elementi.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <map>
#include <optional>

namespace pirn::window {

// The file of a selection below the databases folder; throws when the
// selection names something outside the element folder.
[[nodiscard]] QString FileDatabaseScelto(const SelezioneDatabase& sel);

// "Nome" of every record of the table, in stored order (Null names left out).
[[nodiscard]] QStringList NomiRecord(const QString& file, const QString& tabella);

// The record whose "Nome" equals `nome` (without regard to case), or nothing.
using Record = std::map<QString, QVariant>;
[[nodiscard]] std::optional<Record> RecordPerNome(const QString& file, const QString& tabella,
                                                  const QString& nome);

// A field reader over a record: a field the record lacks reads as Null.
[[nodiscard]] LeggiCampo CampiDi(const Record& record);

// Names of the window and door materials of the catalogue at `fileMateriali`
// (structural rows whose keyword is "vetrate" or "porte").
[[nodiscard]] QStringList MaterialiInfisso(const QString& fileMateriali);

// The records of a table of calculated elements that are windows or doors:
// those whose description names one of `materialiInfisso`. A calculated
// element keeps no kind of its own, so its layers tell a window from a wall.
[[nodiscard]] QStringList NomiInfissiCalcolati(const QString& file, const QString& tabella,
                                               const QStringList& materialiInfisso);

// Sorted as the pickers' lists are: without regard to letter case.
void OrdinaNomi(QStringList& nomi);

} // namespace pirn::window
