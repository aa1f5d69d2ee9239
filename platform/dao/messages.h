#pragma once

// The message table of a program: text n is the n-th row of the program's
// table in the message database, read from the configured language column.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <expected>

namespace dao {

// Shown, in English and from no table, when the message database is missing.
inline constexpr const char* kMissingMessagesText = "Critical error: unable to locate messages file";

class MessageTable {
public:
    MessageTable() = default;
    // At least minimumRows entries, all empty.
    explicit MessageTable(int minimumRows);
    MessageTable(QStringList texts, int minimumRows, QString language = QString());

    // Text n, numbered from 1; a row number without a row gives "".
    QString operator()(int n) const;
    int size() const { return static_cast<int>(texts_.size()); }
    // The language column actually read ("Italiano" when the configured one
    // is not a column of the table).
    const QString& language() const { return language_; }

private:
    QStringList texts_;
    QString language_;
};

struct MessageError {
    enum class Kind {
        MissingFile, // the caller shows kMissingMessagesText
        Unreadable,  // locked, damaged, no such table or column: text names the file
    };
    Kind kind;
    QString text;
};

inline constexpr const char* kDefaultLanguage = "Italiano";

// Reads table `table` of the message database at `path`, column `language`
// (checked against the table's own columns without regard to case; unknown or
// empty gives "Italiano"). An empty or Null cell of another language takes the
// row's "Italiano" text; a Null cell there is "". The table is sized to its row
// count and never to fewer than minimumRows entries.
[[nodiscard]] std::expected<MessageTable, MessageError>
loadMessages(const QString& path, const QString& table, const QString& language, int minimumRows = 0);

} // namespace dao
