#pragma once
// Test databases with exactly the shipped schema: data/databases/<name>/schema.sql
// built by the suite's data generator, as the data build does, filled from small
// TSV sources of the test (same format as the shipped ones). Errors throw
// std::runtime_error with the generator's message (file and line).

#include <QString>
#include <QStringList>

namespace testsupport {

// A file of the source tree by its path from the top folder.
[[nodiscard]] QString sourcePath(const QString& relative);

// `output` from the shipped schema `name`, each TSV file filling the table named
// like the file (Modulo_A1.tsv fills "Modulo_A1").
void buildShippedDatabase(const QString& output, const QString& name, const QStringList& tsvFiles = {});

// A collection file as the data build makes it: only the table `layoutTable` of
// the experimental database's schema, renamed `name` with its key index.
void buildCollection(const QString& output, const QString& layoutTable, const QString& name);

// A message database as the data build makes it: one text table per TSV file.
void buildMessageDatabase(const QString& output, const QStringList& tsvFiles);

} // namespace testsupport
