#pragma once

// A small DAO-like layer over Qt's SQLite driver: open a database file for one
// operation, open a table, seek on an index, walk, add, edit, delete.
//
// Every failure throws DaoError naming the file (and the table when there is
// one): this is the database edge, and the callers with an error handler catch
// it there. Values are always bound as parameters and identifiers quoted; table
// and field names are resolved against the database's own lists first.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace dao {

// What went wrong, in no language: the program's start gives each its text in
// the user's language (setReasonTexts). The numbers are the rows of that text
// table after those of the office layer: never renumber, add at the end.
enum class Reason : int {
    Other = 0, // a reason written by the caller, kept as it is
    FileNotFound = 1,
    NotAFile = 2,
    CannotOpen = 3,
    Locked = 4,
    NotADatabase = 5,
    Closed = 6,
    NoTable = 7,
    NoField = 8,
    NoIndex = 9,
    NoCurrentRecord = 10,
    RecordGone = 11,
    ReadOnly = 12,
    NotANumber = 13,
    NotWritten = 14,
    Duplicate = 15,
    Engine = 16,
    Misuse = 17,
    NotDeleted = 18,
    ReadOnlyFile = 19, // the file or its folder cannot be written: %1 the system's reason
    Changed = 20,      // another program changed or deleted the record since it was read
    Damaged = 21,      // a stored number no model can use: %1 record, %2 field, %3 value
};
inline constexpr int kReasonCount = 22;

// The texts of the reasons, indexed by Reason, each quoting its values as %1,
// %2; an empty one, or none set, leaves the built-in English description. Set
// once at a program's start, before any database is opened.
void setReasonTexts(QStringList texts);

class DaoError : public std::runtime_error {
public:
    DaoError(const QString& file, const QString& table, const QString& message);
    // The reason's text in the user's language, `english` when it has none.
    DaoError(const QString& file, const QString& table, Reason reason, const QString& english,
             const QStringList& values = {});

    const QString& file() const { return file_; }
    const QString& table() const { return table_; }
    // The reason alone, without file and table.
    const QString& reason() const { return reason_; }
    // Which reason, in no language (Other for a text of the caller's).
    Reason kind() const { return kind_; }
    // The whole message, file and table named: what a message box shows.
    QString text() const;

private:
    QString file_;
    QString table_;
    QString reason_;
    Reason kind_ = Reason::Other;
};

enum class OpenMode { ReadOnly, ReadWrite };

// Names compare as the stored data expect: without regard to letter case,
// accented letters included ("PERCHÈ" equals "perchè").
bool sameName(const QString& a, const QString& b);

// SQL identifier quoting: "name" with inner quotes doubled.
QString quoteIdentifier(const QString& name);

class Recordset;

namespace detail {
struct Connection;
}

class Database {
public:
    // Opens an existing file; never creates one. Throws DaoError when the file
    // is missing, cannot be opened or is not a database.
    [[nodiscard]] static Database open(const QString& path, OpenMode mode);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    const QString& path() const;
    bool isOpen() const;
    void close();

    // The database's own tables, in the order of their creation.
    QStringList tableNames() const;
    // The stored name of a table matched without regard to case, or nothing.
    std::optional<QString> findTable(const QString& name) const;

    // Opens a table-type recordset on the first record, no index set. The
    // name (which may come from a file name) must be one of tableNames().
    [[nodiscard]] Recordset openTable(const QString& name) const;

    // The connection, for a data-bound grid that lives no longer than this
    // object.
    QSqlDatabase sqlDatabase() const;

private:
    explicit Database(std::shared_ptr<detail::Connection> connection);
    std::shared_ptr<detail::Connection> connection_;
};

// A table-type recordset. Its rows are the table's rows in stored order, or in
// the order of the current index once one is set.
class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    const QString& tableName() const { return table_; }
    // Field names in the table's stored column order.
    const QStringList& fieldNames() const { return columns_; }
    bool hasField(const QString& name) const;

    // Sets the current index by its name (without regard to case) and moves
    // to the first record in its order. The index is stored either under that
    // name or as "<table>.<name>", since one file may give several tables an
    // index of the same name.
    void setIndex(const QString& indexName);
    // Seeks "=" on the current index; false (and noMatch()) when no record
    // has that key. Text keys compare without regard to case.
    bool seek(const QVariant& key);
    bool noMatch() const { return noMatch_; }

    void moveFirst();
    void moveNext();
    bool eof() const;
    int recordCount() const { return static_cast<int>(rowIds_.size()); }

    // A field of the current record by name; a Null field is a null QVariant
    // (isNull() true, never the previous record's value). Throws when there is
    // no current record or no such field.
    QVariant field(const QString& name) const;
    // Every stored record in the recordset's order, its fields in fieldNames()
    // order, read in one query (a whole table at start-up); pending edits are not included.
    std::vector<QVariantList> readAll() const;
    // The same with only the fields named, in that order (a name the table lacks reads Null): a list
    // of 100 000 names reads two columns, not every one.
    std::vector<QVariantList> readColumns(const QStringList& names) const;
    bool isNull(const QString& name) const { return field(name).isNull(); }

    // Writing: addNew() or edit(), setField() for each field, update().
    // update() writes in one transaction: when it fails, nothing of it stays,
    // the error is thrown and the pending edit is kept (fix it and update
    // again, or cancelUpdate()).
    void addNew();
    // update() then writes only while the stored record is still as it was
    // read: at edit(), or `asRead` (currentRecord() of an earlier read, by
    // this or another recordset). Otherwise it throws Reason::Changed and
    // writes nothing: another program changed the record meanwhile.
    void edit();
    void edit(const QVariantList& asRead);
    // The current record's fields in fieldNames() order, read now.
    QVariantList currentRecord() const;
    void setField(const QString& name, const QVariant& value);
    void update();
    void cancelUpdate();
    // Deletes the current record; the position then rests on the next one.
    void deleteCurrent();

private:
    friend class Database;
    Recordset(std::shared_ptr<detail::Connection> connection, QString table);

    enum class EditMode { None, Adding, Editing };

    QString resolveField(const QString& name) const;
    void loadRowIds();
    void loadCurrent() const;
    [[noreturn]] void fail(Reason reason, const QString& english, const QStringList& values = {}) const;
    void writeInTransaction(const QString& sql, const QVariantList& values, Reason reason,
                            const QString& what, const std::function<void()>& check = {});
    void checkUnchanged() const;
    void checkUniqueKeys(const std::map<QString, QVariant>& written, std::optional<qint64> self) const;
    QSqlDatabase db() const;

    std::shared_ptr<detail::Connection> connection_;
    QString table_;
    QString rowId_; // "rowid" or an alias the table does not shadow
    QStringList columns_;
    QStringList columnTypes_;
    QVector<qint64> rowIds_;
    int position_ = 0;
    bool noMatch_ = false;
    bool deletedCurrent_ = false;
    QVariantList keys_; // the current index's first column, row by row
    QString indexName_;
    QStringList indexColumns_;
    EditMode editMode_ = EditMode::None;
    std::map<QString, QVariant> pending_;
    mutable std::optional<qint64> cachedRowId_;
    mutable QVariantList cachedValues_;
    QVariantList asRead_; // the record as read, checked again at update()
};

} // namespace dao
