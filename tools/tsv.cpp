#include "tools/tsv.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>

namespace datagen {

Field unescapeField(const QString& raw) {
    if (raw == QLatin1String("\\N"))
        return std::nullopt;
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            const QChar n = raw[i + 1];
            if (n == QLatin1Char('t')) {
                out += QLatin1Char('\t');
                ++i;
                continue;
            }
            if (n == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (n == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        // Any other backslash is kept as written (a folder path, say).
        out += c;
    }
    return out;
}

std::expected<TsvTable, QString> parseTsv(const QByteArray& bytes, const QString& file) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::unexpected(file + QStringLiteral(": not valid UTF-8"));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line break ends the last row

    TsvTable table;
    table.file = file;
    bool haveHeader = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int lineNumber = i + 1;
        if (!haveHeader) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            table.header = line.split(QLatin1Char('\t'));
            for (const QString& name : table.header)
                if (name.isEmpty())
                    return std::unexpected(
                        QStringLiteral("%1:%2: empty column name in the header").arg(file).arg(lineNumber));
            if (table.header.removeDuplicates() != 0)
                return std::unexpected(
                    QStringLiteral("%1:%2: a column is named twice").arg(file).arg(lineNumber));
            haveHeader = true;
            continue;
        }
        const QStringList raw = line.split(QLatin1Char('\t'));
        if (raw.size() > table.header.size())
            return std::unexpected(QStringLiteral("%1:%2: %3 fields, the header names %4")
                                       .arg(file)
                                       .arg(lineNumber)
                                       .arg(raw.size())
                                       .arg(table.header.size()));
        QVector<Field> row;
        row.reserve(table.header.size());
        for (const QString& r : raw)
            row << unescapeField(r);
        while (row.size() < table.header.size())
            row << std::nullopt;
        table.rows << row;
        table.lines << lineNumber;
    }
    if (!haveHeader)
        return std::unexpected(file + QStringLiteral(": no header line"));
    return table;
}

std::expected<QByteArray, QString> readSource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::unexpected(QStringLiteral("%1: cannot read (%2)").arg(path, f.errorString()));
    // One byte past the limit tells a file that is too large, whatever its stated size.
    QByteArray bytes = f.read(kMaxSourceBytes + 1);
    if (f.error() != QFileDevice::NoError)
        return std::unexpected(QStringLiteral("%1: cannot read (%2)").arg(path, f.errorString()));
    if (bytes.size() > kMaxSourceBytes)
        return std::unexpected(
            QStringLiteral("%1: file too large (more than %2 bytes)").arg(path).arg(kMaxSourceBytes));
    return bytes;
}

std::expected<TsvTable, QString> readTsv(const QString& path) {
    const auto bytes = readSource(path);
    if (!bytes)
        return std::unexpected(bytes.error());
    return parseTsv(*bytes, path);
}

} // namespace datagen
