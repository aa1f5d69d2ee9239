/*
 * Reads one language column of a message table into memory and hands out its texts by row number.
 * loadMessages checks the file, opens it read-only, chooses the column and copies the rows into a
 * MessageTable, which needs no database afterwards. A DaoError raised on the way is turned into a
 * MessageError, so callers test a result instead of catching.
 */
#include "platform/dao/messages.h"

#include "platform/dao/dao.h"

#include <QtCore/QFileInfo>

namespace dao {

MessageTable::MessageTable(int minimumRows) : MessageTable(QStringList(), minimumRows) {}

MessageTable::MessageTable(QStringList texts, int minimumRows, QString language)
    : texts_(std::move(texts)), language_(std::move(language)) {
    // Pads but never cuts: 3 texts with a minimum of 5 become 5 entries, while 8 texts stay 8.
    while (texts_.size() < minimumRows)
        texts_ << QString();
}

QString MessageTable::operator()(int n) const {
    if (n < 1 || n > texts_.size())
        return QString();
    return texts_[n - 1];
}

std::expected<MessageTable, MessageError> loadMessages(const QString& path, const QString& table,
                                                       const QString& language, int minimumRows) {
    // Tested before opening so that an absent file, or a directory at that path, gets its own
    // error kind.
    if (!QFileInfo(path).isFile())
        return std::unexpected(
            MessageError{MessageError::Kind::MissingFile, QString::fromLatin1(kMissingMessagesText)});
    try {
        Database db = Database::open(path, OpenMode::ReadOnly);
        Recordset rs = db.openTable(table);

        QString column;
        for (const QString& candidate : {language, QString::fromLatin1(kDefaultLanguage)}) {
            if (!candidate.isEmpty() && rs.hasField(candidate)) {
                column = candidate;
                break;
            }
        }
        if (column.isEmpty())
            return std::unexpected(MessageError{
                MessageError::Kind::Unreadable,
                DaoError(path, rs.tableName(), QStringLiteral("no language column \"%1\"").arg(language))
                    .text()});

        // The column index is looked up below with an exact match, so the table's own spelling is
        // needed: "english" must become "English".
        QString stored = column;
        for (const QString& f : rs.fieldNames())
            if (sameName(f, column))
                stored = f;
        // A row not yet translated shows its Italian text rather than nothing.
        const QString italiano = QString::fromLatin1(kDefaultLanguage);
        // Stays -1 when the chosen column is already the default one, which switches the fallback
        // off.
        qsizetype ripiego = -1;
        if (!sameName(stored, italiano))
            for (qsizetype i = 0; i < rs.fieldNames().size(); ++i)
                if (sameName(rs.fieldNames()[i], italiano))
                    ripiego = i;
        // The whole table in one read: hundreds of rows at every start.
        const qsizetype indice = rs.fieldNames().indexOf(stored);
        QStringList texts;
        texts.reserve(rs.recordCount());
        // No index is set on the recordset, so rows come in stored order; that order is what gives
        // each text its number.
        for (const QVariantList& riga : rs.readAll()) {
            QVariant v = riga[indice];
            if (ripiego >= 0 && v.toString().isEmpty())
                v = riga[ripiego];
            texts << (v.isNull() ? QString() : v.toString());
        }
        return MessageTable(std::move(texts), minimumRows, stored);
    } catch (const DaoError& e) {
        return std::unexpected(MessageError{MessageError::Kind::Unreadable, e.text()});
    }
}

} // namespace dao
