#pragma once

// Reviewable table sources: UTF-8 text, one header line naming the columns,
// then one line per row, fields separated by tabs. Inside a field "\t", "\n"
// and "\\" stand for a tab, a line break and a backslash; a field that is
// exactly "\N" is Null, and so is a trailing field that a line leaves out.
// Lines starting with "#" before the header are comments (sources, notes).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <expected>
#include <optional>

namespace datagen {

using Field = std::optional<QString>; // nullopt is Null

struct TsvTable {
    QString file;
    QStringList header;
    QVector<QVector<Field>> rows; // each as long as the header
    QVector<int> lines;           // the source line of each row
};

// Sources are reviewed by people: anything larger is a mistake, refused
// before it is read into memory.
inline constexpr qint64 kMaxSourceBytes = 64 << 20;

// A source file's bytes, refused beyond kMaxSourceBytes; errors name the file.
[[nodiscard]] std::expected<QByteArray, QString> readSource(const QString& path);

[[nodiscard]] std::expected<TsvTable, QString> parseTsv(const QByteArray& bytes, const QString& file);
[[nodiscard]] std::expected<TsvTable, QString> readTsv(const QString& path);

// One field as written in a source line, escapes undone.
Field unescapeField(const QString& raw);

} // namespace datagen
