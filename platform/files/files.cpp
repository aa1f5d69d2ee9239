/*
 * Adapts the runtime save routines to Qt strings and byte arrays. Each call converts the path,
 * passes the work on and turns a failure into a QString; success is an empty expected.
 */
#include "platform/files/files.h"

#include "platform/runtime/save.h"

#include <QtCore/QFile>

#include <filesystem>

namespace files {

namespace {

// Goes through UTF-16 so that accented letters in a path do not depend on the narrow encoding of
// the locale.
std::filesystem::path native(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

QString message(const runtime::FileError& e) {
    return QString::fromStdString(e.message);
}

} // namespace

std::expected<void, QString> saveFile(const QString& path, const QByteArray& bytes) {
    // The size is passed explicitly, so zero bytes inside the content are kept.
    const auto saved = runtime::saveFile(
        native(path), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!saved)
        return std::unexpected(message(saved.error()));
    return {};
}

std::expected<void, QString> saveFileIfChanged(const QString& path, const QByteArray& bytes) {
    // A file that is missing or cannot be opened counts as changed and goes on to the normal save,
    // which reports any real problem.
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return {};
    return saveFile(path, bytes);
}

std::expected<void, QString> saveFileWith(const QString& path, const FillTemporary& fill) {
    const auto saved = runtime::saveFileWith(
        native(path), [&](const std::filesystem::path& temporary) -> std::expected<void, std::string> {
            // Only the temporary path and the error text are converted here.
            const auto filled = fill(QString::fromStdU16String(temporary.u16string()));
            if (!filled)
                return std::unexpected(filled.error().toStdString());
            return {};
        });
    if (!saved)
        return std::unexpected(message(saved.error()));
    return {};
}

std::expected<void, QString> removeFile(const QString& path) {
    std::error_code errore;
    std::filesystem::remove(native(path), errore);
    if (errore)
        return std::unexpected(QString::fromStdString(errore.message()));
    return {};
}

} // namespace files
