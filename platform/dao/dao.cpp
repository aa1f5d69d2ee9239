#include "platform/dao/dao.h"

#include "platform/runtime/numbers.h"

#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace dao {

namespace detail {

// One open file. The connection name is unique per open and removed at close,
// so two operations never share (or close) each other's connection.
struct Connection {
    QString path;
    QString name;
    OpenMode mode = OpenMode::ReadOnly;
    bool open = false;

    ~Connection() { close(); }

    void close() {
        if (!open)
            return;
        open = false;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

} // namespace detail

namespace {

std::atomic<quint64> connectionCounter{0};

QString describeSqlError(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("unknown database error");
    return text;
}

QString folded(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

enum class Affinity { Text, Integer, Real, Numeric, Blob };

// SQLite's rules for the affinity of a declared column type.
Affinity affinityOf(const QString& declared) {
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return Affinity::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return Affinity::Text;
    if (t.isEmpty() || t.contains(QLatin1String("BLOB")))
        return Affinity::Blob;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return Affinity::Real;
    return Affinity::Numeric;
}

// A number sent as text, as the engine converted it: the suite's one number
// reader, which takes "," or "." as the decimal separator.
std::optional<double> numberFromText(const QString& text) {
    const auto v = runtime::parseNumber(text.toStdString());
    if (!v)
        return std::nullopt;
    return *v;
}

bool keysEqual(const QVariant& stored, const QVariant& key) {
    if (stored.isNull() || key.isNull() || !stored.isValid() || !key.isValid())
        return false;
    const bool storedText = stored.metaType().id() == QMetaType::QString;
    const bool keyText = key.metaType().id() == QMetaType::QString;
    if (storedText && keyText)
        return sameName(stored.toString(), key.toString());
    bool ok1 = false, ok2 = false;
    const double a = stored.toDouble(&ok1);
    const double b = key.toDouble(&ok2);
    if (ok1 && ok2)
        return a == b;
    return sameName(stored.toString(), key.toString());
}

// Orders keys as a case-insensitive index does: Null first, numbers before
// texts, texts by their folded form.
bool keyLess(const QVariant& a, const QVariant& b) {
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn)
        return an && !bn;
    const bool at = a.metaType().id() == QMetaType::QString;
    const bool bt = b.metaType().id() == QMetaType::QString;
    if (at != bt)
        return !at;
    if (!at)
        return a.toDouble() < b.toDouble();
    return QString::compare(folded(a.toString()), folded(b.toString())) < 0;
}

QVariant normalisedValue(const QVariant& v) {
    // A Null cell is a plain null variant whatever the column's type, so no
    // caller mistakes it for 0 or "".
    if (v.isNull())
        return QVariant();
    return v;
}

} // namespace

namespace {

QStringList& reasonTexts() {
    static QStringList texts;
    return texts;
}

QString reasonText(Reason reason, const QString& english, const QStringList& values) {
    const auto index = static_cast<qsizetype>(reason);
    if (reason == Reason::Other || index >= reasonTexts().size() || reasonTexts()[index].isEmpty())
        return english;
    QString text = reasonTexts()[index];
    if (values.size() == 1)
        text = text.arg(values[0]);
    else if (values.size() == 2)
        text = text.arg(values[0], values[1]);
    else if (values.size() >= 3)
        text = text.arg(values[0], values[1], values[2]);
    return text;
}

} // namespace

void setReasonTexts(QStringList texts) {
    reasonTexts() = std::move(texts);
}

DaoError::DaoError(const QString& file, const QString& table, Reason reason, const QString& english,
                   const QStringList& values)
    : DaoError(file, table, reasonText(reason, english, values)) {
    kind_ = reason;
}

DaoError::DaoError(const QString& file, const QString& table, const QString& message)
    : std::runtime_error(
          QStringLiteral("%1%2: %3")
              .arg(file, table.isEmpty() ? QString() : QStringLiteral(" [") + table + QStringLiteral("]"),
                   message)
              .toStdString()),
      file_(file), table_(table), reason_(message) {}

QString DaoError::text() const {
    return QString::fromStdString(what());
}

bool sameName(const QString& a, const QString& b) {
    return folded(a) == folded(b);
}

QString quoteIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// ---------------------------------------------------------------- Database

Database::Database(std::shared_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() {
    close();
}

Database Database::open(const QString& path, OpenMode mode) {
    const QFileInfo info(path);
    // SQLite would create a missing file on a read-write open: refuse first.
    if (!info.exists())
        throw DaoError(path, QString(), Reason::FileNotFound, QStringLiteral("file not found"));
    if (!info.isFile())
        throw DaoError(path, QString(), Reason::NotAFile, QStringLiteral("not a file"));

    auto connection = std::make_shared<detail::Connection>();
    connection->path = path;
    connection->mode = mode;
    connection->name = QStringLiteral("dao-%1").arg(++connectionCounter);

    // Every handle on the connection must be gone before close() removes it,
    // so failures are only noted inside this block and thrown after it.
    QString failure;
    Reason reason = Reason::Engine;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name);
        connection->open = true; // from here on close() removes the connection
        if (!db.isValid()) {
            failure = QStringLiteral("the SQLite driver is not available");
        } else {
            db.setDatabaseName(path);
            QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
            if (mode == OpenMode::ReadOnly)
                options += QStringLiteral(";QSQLITE_OPEN_READONLY");
            db.setConnectOptions(options);
            if (!db.open()) {
                reason = Reason::CannotOpen;
                failure =
                    QStringLiteral("cannot open the database (%1)").arg(describeSqlError(db.lastError()));
            } else {
                // SQLite reads the header lazily: a damaged or foreign file shows here.
                QSqlQuery probe(db);
                if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                    // SQLITE_BUSY, SQLITE_LOCKED: a sound file another program holds.
                    // Extended codes keep the primary one in their low byte.
                    const int code = probe.lastError().nativeErrorCode().toInt() & 0xFF;
                    reason = code == 5 || code == 6 ? Reason::Locked : Reason::NotADatabase;
                    failure = (code == 5 || code == 6
                                   ? QStringLiteral("the database is locked by another program (%1)")
                                   : QStringLiteral("not a readable database (%1)"))
                                  .arg(describeSqlError(probe.lastError()));
                }
            }
        }
    }
    if (!failure.isEmpty()) {
        connection->close();
        throw DaoError(path, QString(), reason, failure);
    }
    return Database(std::move(connection));
}

const QString& Database::path() const {
    static const QString empty;
    return connection_ ? connection_->path : empty;
}

bool Database::isOpen() const {
    return connection_ && connection_->open;
}

void Database::close() {
    if (connection_)
        connection_->close();
}

QSqlDatabase Database::sqlDatabase() const {
    if (!isOpen())
        throw DaoError(path(), QString(), Reason::Closed, QStringLiteral("the database is closed"));
    return QSqlDatabase::database(connection_->name, false);
}

QStringList Database::tableNames() const {
    QSqlQuery q(sqlDatabase());
    if (!q.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
            "ESCAPE '\\' ORDER BY rowid")))
        throw DaoError(path(), QString(), Reason::Engine, describeSqlError(q.lastError()));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<QString> Database::findTable(const QString& name) const {
    for (const QString& t : tableNames())
        if (sameName(t, name))
            return t;
    return std::nullopt;
}

Recordset Database::openTable(const QString& name) const {
    const auto table = findTable(name);
    if (!table)
        throw DaoError(path(), name, Reason::NoTable, QStringLiteral("no such table"));
    return Recordset(connection_, *table);
}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset(std::shared_ptr<detail::Connection> connection, QString table)
    : connection_(std::move(connection)), table_(std::move(table)) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
    q.addBindValue(table_);
    if (!q.exec())
        fail(Reason::Engine, describeSqlError(q.lastError()));
    while (q.next()) {
        columns_ << q.value(0).toString();
        columnTypes_ << q.value(1).toString();
    }
    // A column may take the name "rowid" (or either alias): rows are then
    // addressed by an alias the table leaves free, never by that column.
    for (const QString& alias : {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")}) {
        const bool shadowed = std::any_of(columns_.begin(), columns_.end(), [&](const QString& c) {
            return QString::compare(c, alias, Qt::CaseInsensitive) == 0;
        });
        if (!shadowed) {
            rowId_ = alias;
            break;
        }
    }
    if (rowId_.isEmpty())
        fail(Reason::Misuse,
             QStringLiteral("columns named rowid, _rowid_ and oid leave no way to address a record"));
    loadRowIds();
    position_ = 0;
}

Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

QSqlDatabase Recordset::db() const {
    if (!connection_ || !connection_->open)
        throw DaoError(connection_ ? connection_->path : QString(), table_, Reason::Closed,
                       QStringLiteral("the database is closed"));
    return QSqlDatabase::database(connection_->name, false);
}

void Recordset::fail(Reason reason, const QString& english, const QStringList& values) const {
    throw DaoError(connection_ ? connection_->path : QString(), table_, reason, english, values);
}

bool Recordset::hasField(const QString& name) const {
    return std::any_of(columns_.begin(), columns_.end(), [&](const QString& c) { return sameName(c, name); });
}

QString Recordset::resolveField(const QString& name) const {
    for (const QString& c : columns_)
        if (sameName(c, name))
            return c;
    fail(Reason::NoField, QStringLiteral("no field \"%1\"").arg(name), {name});
}

void Recordset::loadRowIds() {
    const bool hasCurrent = position_ >= 0 && position_ < rowIds_.size() && !deletedCurrent_;
    const qint64 current = hasCurrent ? rowIds_[position_] : -1;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT ") + rowId_;
    if (!indexColumns_.isEmpty())
        sql += QStringLiteral(", ") + quoteIdentifier(indexColumns_.first());
    sql += QStringLiteral(" FROM ") + quoteIdentifier(table_) + QStringLiteral(" ORDER BY ") + rowId_;
    if (!q.exec(sql))
        fail(Reason::Engine, describeSqlError(q.lastError()));
    QVector<qint64> ids;
    QVariantList keys;
    while (q.next()) {
        ids << q.value(0).toLongLong();
        if (!indexColumns_.isEmpty())
            keys << normalisedValue(q.value(1));
    }
    if (!indexColumns_.isEmpty()) {
        QVector<int> order(ids.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keyLess(keys[a], keys[b]); });
        QVector<qint64> sortedIds;
        QVariantList sortedKeys;
        for (int i : order) {
            sortedIds << ids[i];
            sortedKeys << keys[i];
        }
        ids = std::move(sortedIds);
        keys = std::move(sortedKeys);
    }
    rowIds_ = std::move(ids);
    keys_ = std::move(keys);
    cachedRowId_.reset();
    if (hasCurrent) {
        const auto it = std::find(rowIds_.begin(), rowIds_.end(), current);
        position_ =
            it == rowIds_.end() ? static_cast<int>(rowIds_.size()) : static_cast<int>(it - rowIds_.begin());
    } else {
        position_ = static_cast<int>(rowIds_.size());
    }
}

void Recordset::setIndex(const QString& indexName) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT name FROM pragma_index_list(?)"));
    q.addBindValue(table_);
    if (!q.exec())
        fail(Reason::Engine, describeSqlError(q.lastError()));
    QString found;
    while (q.next()) {
        const QString n = q.value(0).toString();
        // SQLite index names are unique per file, while each table here has
        // its own "Nome" or "Materiale": the stored name may carry the table.
        if (sameName(n, indexName) || sameName(n, table_ + QLatin1Char('.') + indexName))
            found = n;
    }
    if (found.isEmpty())
        fail(Reason::NoIndex, QStringLiteral("no index \"%1\"").arg(indexName), {indexName});

    QSqlQuery cols(db());
    cols.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
    cols.addBindValue(found);
    if (!cols.exec())
        fail(Reason::Engine, describeSqlError(cols.lastError()));
    QStringList columns;
    while (cols.next())
        columns << cols.value(0).toString();
    if (columns.isEmpty())
        fail(Reason::NoIndex, QStringLiteral("index \"%1\" has no column").arg(found), {found});

    indexName_ = found;
    indexColumns_ = columns;
    deletedCurrent_ = false;
    position_ = 0;
    loadRowIds();
    position_ = 0;
    noMatch_ = false;
}

bool Recordset::seek(const QVariant& key) {
    if (indexColumns_.isEmpty())
        fail(Reason::Misuse, QStringLiteral("seek without a current index"));
    if (editMode_ != EditMode::None)
        fail(Reason::Misuse, QStringLiteral("seek during an edit"));
    deletedCurrent_ = false;
    for (int i = 0; i < keys_.size(); ++i) {
        if (keysEqual(keys_[i], key)) {
            position_ = i;
            noMatch_ = false;
            return true;
        }
    }
    // No current record after a failed seek: a following read or edit fails.
    position_ = static_cast<int>(rowIds_.size());
    noMatch_ = true;
    return false;
}

void Recordset::moveFirst() {
    deletedCurrent_ = false;
    position_ = 0;
}

void Recordset::moveNext() {
    if (deletedCurrent_) {
        // The deleted record's successor already sits at this position.
        deletedCurrent_ = false;
        return;
    }
    if (position_ >= rowIds_.size())
        fail(Reason::NoCurrentRecord, QStringLiteral("no current record"));
    ++position_;
}

bool Recordset::eof() const {
    return position_ >= rowIds_.size();
}

void Recordset::loadCurrent() const {
    if (deletedCurrent_)
        fail(Reason::RecordGone, QStringLiteral("the current record was deleted"));
    if (position_ < 0 || position_ >= rowIds_.size())
        fail(Reason::NoCurrentRecord, QStringLiteral("no current record"));
    const qint64 id = rowIds_[position_];
    if (cachedRowId_ && *cachedRowId_ == id)
        return;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    QStringList quoted;
    for (const QString& c : columns_)
        quoted << quoteIdentifier(c);
    q.prepare(QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
              quoteIdentifier(table_) + QStringLiteral(" WHERE ") + rowId_ + QStringLiteral(" = ?"));
    q.addBindValue(id);
    if (!q.exec())
        fail(Reason::Engine, describeSqlError(q.lastError()));
    if (!q.next())
        fail(Reason::RecordGone, QStringLiteral("the current record no longer exists"));
    QVariantList values;
    for (int i = 0; i < columns_.size(); ++i)
        values << normalisedValue(q.value(i));
    cachedValues_ = std::move(values);
    cachedRowId_ = id;
}

std::vector<QVariantList> Recordset::readAll() const {
    return readColumns(columns_);
}

std::vector<QVariantList> Recordset::readColumns(const QStringList& names) const {
    std::vector<QVariantList> rows;
    // The named fields the table has, by their stored names; the others read Null.
    QStringList quoted;
    QList<int> where; // the query column of each name, -1 when the table lacks it
    for (const QString& n : names) {
        if (!hasField(n)) {
            where << -1;
            continue;
        }
        where << static_cast<int>(quoted.size()) + 1;
        quoted << quoteIdentifier(resolveField(n));
    }
    if (quoted.isEmpty()) {
        rows.assign(static_cast<std::size_t>(rowIds_.size()), QVariantList(names.size()));
        return rows;
    }
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT ") + rowId_ + QStringLiteral(", ") +
                quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + quoteIdentifier(table_)))
        fail(Reason::Engine, describeSqlError(q.lastError()));
    QHash<qint64, QVariantList> byRowId;
    byRowId.reserve(rowIds_.size());
    while (q.next()) {
        QVariantList values;
        values.reserve(names.size());
        for (const int i : where)
            values << (i < 0 ? QVariant() : normalisedValue(q.value(i)));
        byRowId.emplace(q.value(0).toLongLong(), std::move(values));
    }
    rows.reserve(static_cast<std::size_t>(rowIds_.size()));
    for (const qint64 id : rowIds_) {
        const auto it = byRowId.constFind(id);
        if (it == byRowId.constEnd())
            fail(Reason::RecordGone, QStringLiteral("a record no longer exists"));
        rows.push_back(*it);
    }
    return rows;
}

QVariant Recordset::field(const QString& name) const {
    const QString real = resolveField(name);
    if (editMode_ != EditMode::None) {
        const auto it = pending_.find(real);
        if (it != pending_.end())
            return it->second;
        if (editMode_ == EditMode::Adding)
            return QVariant();
    }
    loadCurrent();
    return cachedValues_[columns_.indexOf(real)];
}

void Recordset::addNew() {
    if (connection_ && connection_->mode == OpenMode::ReadOnly)
        fail(Reason::ReadOnly, QStringLiteral("the database is open read-only"));
    editMode_ = EditMode::Adding;
    pending_.clear();
}

void Recordset::edit() {
    edit(currentRecord());
}

void Recordset::edit(const QVariantList& asRead) {
    if (connection_ && connection_->mode == OpenMode::ReadOnly)
        fail(Reason::ReadOnly, QStringLiteral("the database is open read-only"));
    loadCurrent();
    editMode_ = EditMode::Editing;
    pending_.clear();
    asRead_ = asRead;
}

QVariantList Recordset::currentRecord() const {
    cachedRowId_.reset(); // read now, not as cached
    loadCurrent();
    return cachedValues_;
}

// Inside the write's transaction: the record as stored now against the record as read.
void Recordset::checkUnchanged() const {
    cachedRowId_.reset();
    try {
        loadCurrent();
    } catch (const DaoError&) {
        fail(Reason::Changed, QStringLiteral("the record was deleted by another program since it was read"));
    }
    if (cachedValues_ != asRead_)
        fail(Reason::Changed, QStringLiteral("the record was changed by another program since it was read"));
}

void Recordset::setField(const QString& name, const QVariant& value) {
    if (editMode_ == EditMode::None)
        fail(Reason::Misuse, QStringLiteral("field \"%1\" set without add-new or edit").arg(name));
    const QString real = resolveField(name);
    const Affinity affinity = affinityOf(columnTypes_[columns_.indexOf(real)]);
    QVariant stored = value.isNull() ? QVariant() : value;
    // A text is a text even when empty: the driver would bind a null QString
    // as SQL Null, and "Parola chiave" or a cleared box would read back as Null.
    if (stored.metaType().id() == QMetaType::QString && stored.toString().isNull())
        stored = QVariant(QStringLiteral(""));
    if (!stored.isNull() && affinity != Affinity::Text && affinity != Affinity::Blob) {
        const int type = stored.metaType().id();
        if (type == QMetaType::QString) {
            // A number column takes the number a text spells, never the text.
            const auto number = numberFromText(stored.toString());
            if (!number)
                fail(Reason::NotANumber,
                     QStringLiteral("\"%1\" is not a number for field \"%2\"").arg(stored.toString(), real),
                     {stored.toString(), real});
            stored = *number;
        } else if (type == QMetaType::Bool) {
            stored = stored.toBool() ? 1 : 0;
        }
    }
    // SQLite would keep a NaN as Null: a result gone wrong would read back as "not given".
    const int type = stored.metaType().id();
    if ((type == QMetaType::Double || type == QMetaType::Float) && std::isnan(stored.toDouble()))
        fail(Reason::NotANumber, QStringLiteral("no number (NaN) for field \"%1\"").arg(real),
             {QStringLiteral("NaN"), real});
    pending_[real] = stored;
}

void Recordset::update() {
    if (editMode_ == EditMode::None)
        fail(Reason::Misuse, QStringLiteral("update without add-new or edit"));
    QStringList names;
    QVariantList values;
    for (const auto& [n, v] : pending_) {
        names << quoteIdentifier(n);
        values << v;
    }
    QString sql;
    if (editMode_ == EditMode::Adding) {
        if (names.isEmpty()) {
            sql =
                QStringLiteral("INSERT INTO ") + quoteIdentifier(table_) + QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(table_) + QStringLiteral(" (") +
                  names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                  marks.join(QStringLiteral(", ")) + QStringLiteral(")");
        }
    } else {
        loadCurrent();
        if (names.isEmpty()) {
            editMode_ = EditMode::None;
            return;
        }
        QStringList sets;
        for (const QString& n : names)
            sets << n + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE ") + quoteIdentifier(table_) + QStringLiteral(" SET ") +
              sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + rowId_ + QStringLiteral(" = ?");
        values << rowIds_[position_];
    }
    const std::optional<qint64> self =
        editMode_ == EditMode::Editing ? std::optional<qint64>(rowIds_[position_]) : std::nullopt;

    // A refused write keeps the pending edit, so the user can mend it and retry.
    checkUniqueKeys(pending_, self);
    std::function<void()> check;
    if (self)
        check = [this] { checkUnchanged(); };
    writeInTransaction(sql, values, Reason::NotWritten, QStringLiteral("the record was not written"), check);
    editMode_ = EditMode::None;
    pending_.clear();
    cachedRowId_.reset();
    loadRowIds();
}

// SQLite's NOCASE folds only A to Z: a unique text key that differs from
// another only in the case of an accented letter ("CITTÀ", "Città") is
// refused here, as a case-blind unique index must.
void Recordset::checkUniqueKeys(const std::map<QString, QVariant>& written,
                                std::optional<qint64> self) const {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1"));
    q.addBindValue(table_);
    if (!q.exec())
        fail(Reason::Engine, describeSqlError(q.lastError()));
    QStringList indexes;
    while (q.next())
        indexes << q.value(0).toString();
    for (const QString& index : indexes) {
        QSqlQuery cols(db());
        cols.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?)"));
        cols.addBindValue(index);
        if (!cols.exec())
            fail(Reason::Engine, describeSqlError(cols.lastError()));
        QStringList columns;
        while (cols.next())
            columns << cols.value(0).toString();
        if (columns.size() != 1)
            continue;
        const auto it = written.find(columns.first());
        if (it == written.end() || it->second.metaType().id() != QMetaType::QString)
            continue; // the key is not written, or is no text
        const QString key = it->second.toString();
        QSqlQuery rows(db());
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT ") + rowId_ + QStringLiteral(", ") +
                       quoteIdentifier(columns.first()) + QStringLiteral(" FROM ") + quoteIdentifier(table_)))
            fail(Reason::Engine, describeSqlError(rows.lastError()));
        while (rows.next()) {
            if (self && rows.value(0).toLongLong() == *self)
                continue;
            const QVariant other = rows.value(1);
            if (!other.isNull() && other.metaType().id() == QMetaType::QString &&
                sameName(other.toString(), key))
                fail(
                    Reason::Duplicate,
                    QStringLiteral("the record was not written (\"%1\" is already in index \"%2\" as \"%3\")")
                        .arg(key, index, other.toString()),
                    {other.toString()});
        }
    }
}

// One statement in its own transaction: a failure rolls back, so nothing half-written stays.
void Recordset::writeInTransaction(const QString& sql, const QVariantList& values, Reason reason,
                                   const QString& what, const std::function<void()>& check) {
    QSqlDatabase database = db();
    if (!database.transaction())
        fail(reason,
             QStringLiteral("cannot start a transaction (%1)").arg(describeSqlError(database.lastError())));
    if (check) {
        try {
            check();
        } catch (const DaoError&) {
            database.rollback();
            throw;
        }
    }
    QString failure;
    int code = 0; // SQLite's primary result code of the failure
    {
        QSqlQuery q(database);
        if (!q.prepare(sql)) {
            failure = describeSqlError(q.lastError());
            code = q.lastError().nativeErrorCode().toInt() & 0xFF;
        } else {
            for (const QVariant& v : values)
                q.addBindValue(v);
            if (!q.exec()) {
                failure = describeSqlError(q.lastError());
                code = q.lastError().nativeErrorCode().toInt() & 0xFF;
            }
        }
    }
    if (failure.isEmpty() && !database.commit()) {
        failure = describeSqlError(database.lastError());
        code = database.lastError().nativeErrorCode().toInt() & 0xFF;
    }
    if (!failure.isEmpty()) {
        database.rollback();
        // Say why where the cause is outside the record: a file that cannot be
        // written (SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_PERM), another program's lock.
        if (code == 8 || code == 14 || code == 3)
            fail(Reason::ReadOnlyFile,
                 QStringLiteral("%1: the database file cannot be written (%2)").arg(what, failure),
                 {failure});
        if (code == 5 || code == 6)
            fail(Reason::Locked,
                 QStringLiteral("%1: the database is locked by another program (%2)").arg(what, failure));
        fail(reason, QStringLiteral("%1 (%2)").arg(what, failure));
    }
}

void Recordset::cancelUpdate() {
    editMode_ = EditMode::None;
    pending_.clear();
}

void Recordset::deleteCurrent() {
    if (connection_ && connection_->mode == OpenMode::ReadOnly)
        fail(Reason::ReadOnly, QStringLiteral("the database is open read-only"));
    if (editMode_ != EditMode::None)
        fail(Reason::Misuse, QStringLiteral("delete during an edit"));
    loadCurrent();
    const qint64 id = rowIds_[position_];
    writeInTransaction(QStringLiteral("DELETE FROM ") + quoteIdentifier(table_) + QStringLiteral(" WHERE ") +
                           rowId_ + QStringLiteral(" = ?"),
                       {id}, Reason::NotDeleted, QStringLiteral("the record was not deleted"));
    rowIds_.removeAt(position_);
    if (!keys_.isEmpty())
        keys_.removeAt(position_);
    cachedRowId_.reset();
    deletedCurrent_ = true;
}

} // namespace dao
