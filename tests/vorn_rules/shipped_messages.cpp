/*
 * Reads the first column of the shipped message source into one optional text per data row,
 * keeping a Null row apart from an empty text. The header line is skipped, so index k - 1 holds
 * message number k, and escapes are undone only after the line has been split at its tabs.
 */
#include "tests/vorn_rules/shipped_messages.h"

#include <QFile>

#include <stdexcept>

namespace vorn::rules::fixture {

namespace {

QString unescape(const QString& field) {
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == u'\\' && i + 1 < field.size()) {
            const QChar c = field[++i];
            // Any other escaped character stands for itself, so a doubled backslash becomes one.
            out += c == u't' ? QChar(u'\t') : c == u'n' ? QChar(u'\n') : c;
        } else {
            out += field[i];
        }
    }
    return out;
}

} // namespace

std::vector<std::optional<QString>> shippedMessageRows() {
    QFile f(qEnvironmentVariable("SUITE_SOURCE_DIR") + QStringLiteral("/data/messages/InterfMess/VORN.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("VORN.tsv not found");
    std::vector<std::optional<QString>> rows;
    bool header = true;
    while (!f.atEnd()) {
        QString line = QString::fromUtf8(f.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (header) {
            header = false;
            continue;
        }
        const QString first = line.section(u'\t', 0, 0);
        // The Null mark must be tested on the raw field, because unescape would turn it into the
        // text "N".
        if (first == u"\\N")
            rows.emplace_back(std::nullopt);
        else
            rows.emplace_back(unescape(first));
    }
    return rows;
}

} // namespace vorn::rules::fixture
