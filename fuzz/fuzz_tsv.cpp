// The data generator's table sources and SQL script splitter on any bytes.
#include "tools/builder.h"
#include "tools/tsv.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto table = datagen::parseTsv(bytes, QStringLiteral("fuzz.tsv"));
    if (table) {
        if (table->rows.size() != table->lines.size())
            std::abort();
        for (const auto& row : table->rows)
            if (row.size() != table->header.size())
                std::abort();
    }
    (void)datagen::splitSql(QString::fromUtf8(bytes));
    return 0;
}
