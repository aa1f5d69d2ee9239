#pragma once
// The suite's save routine (platform/runtime/save.h) for code that holds Qt
// strings and byte arrays: every file the programs and tools write goes
// through here or through runtime::saveFile. Errors are the reason, the file
// named, for a message box.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <expected>
#include <functional>

namespace files {

[[nodiscard]] std::expected<void, QString> saveFile(const QString& path, const QByteArray& bytes);

// The same, but a file that already holds `bytes` is left alone (a build
// step that rewrites nothing leaves its outputs' times as they were).
[[nodiscard]] std::expected<void, QString> saveFileIfChanged(const QString& path, const QByteArray& bytes);

// `fill` writes the temporary file it is given (and closes it), or says why
// it could not; see runtime::saveFileWith.
using FillTemporary = std::function<std::expected<void, QString>(const QString& temporary)>;
[[nodiscard]] std::expected<void, QString> saveFileWith(const QString& path, const FillTemporary& fill);

// Removes the file at `path` (a link itself, never what it points to); a file
// already gone is no error.
[[nodiscard]] std::expected<void, QString> removeFile(const QString& path);

} // namespace files
