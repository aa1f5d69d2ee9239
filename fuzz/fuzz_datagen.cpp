// The data generator end to end: any schema script and any table source
// (input "schema\0table\0tsv") either build a database or give an error.
#include "fuzz_input.h"
#include "tools/builder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

void write(const QString& path, std::string_view bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir();
    // Scripts that name other files are for people to review, not for a fuzzer
    // to run in the working folder: everything relative lands in the temporary one.
    QDir::setCurrent(folder->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view s(reinterpret_cast<const char*>(data), size);
    const std::string_view schema = nextPart(s);
    const std::string_view table = nextPart(s);
    const QByteArray upper = QByteArray(schema.data(), static_cast<qsizetype>(schema.size())).toUpper();
    if (upper.contains("ATTACH") || upper.contains("VACUUM"))
        return -1; // would write files the fuzzer does not own
    const QString dir = folder->path();
    write(dir + QStringLiteral("/schema.sql"), schema);
    write(dir + QStringLiteral("/rows.tsv"), s);
    datagen::DatabaseRecipe recipe;
    recipe.output = dir + QStringLiteral("/out.db");
    recipe.schemaPath = dir + QStringLiteral("/schema.sql");
    recipe.rows.push_back({QString::fromUtf8(table.data(), static_cast<qsizetype>(table.size())),
                           dir + QStringLiteral("/rows.tsv")});
    (void)datagen::buildDatabase(recipe);
    return 0;
}
