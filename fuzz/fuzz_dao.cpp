// The data layer and the message loader on damaged database files: every
// table opened, walked, indexed, read, edited and deleted from; any failure
// must be a DaoError, never a crash.
#include "platform/dao/dao.h"
#include "platform/dao/messages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

// A refusal is what a damaged file should give: its message is built as the
// window's box would build it, from the damaged file's own names.
void refused(const dao::DaoError& e) {
    (void)e.text();
}

void exercise(const QString& path, dao::OpenMode mode) {
    try {
        dao::Database db = dao::Database::open(path, mode);
        for (const QString& name : db.tableNames()) {
            try {
                dao::Recordset rs = db.openTable(name);
                int seen = 0;
                for (rs.moveFirst(); !rs.eof() && seen < 50; rs.moveNext(), ++seen)
                    for (const QString& f : rs.fieldNames())
                        (void)rs.field(f);
                if (rs.fieldNames().isEmpty())
                    continue;
                const QString first = rs.fieldNames().first();
                try {
                    rs.setIndex(first);
                    (void)rs.seek(QStringLiteral("a"));
                    (void)rs.seek(1.5);
                } catch (const dao::DaoError& e) {
                    refused(e);
                }
                if (mode == dao::OpenMode::ReadWrite && rs.recordCount() > 0) {
                    rs.moveFirst();
                    try {
                        rs.edit();
                        rs.setField(first, QStringLiteral("1,5"));
                        rs.update();
                    } catch (const dao::DaoError&) {
                        rs.cancelUpdate();
                    }
                    rs.moveFirst();
                    if (!rs.eof())
                        rs.deleteCurrent();
                    rs.addNew();
                    rs.update();
                }
            } catch (const dao::DaoError& e) {
                refused(e);
            }
            (void)dao::loadMessages(path, name, QStringLiteral("Italiano"), 10);
        }
    } catch (const dao::DaoError& e) {
        refused(e);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = folder->filePath(QStringLiteral("fuzz.db"));
    for (const auto mode : {dao::OpenMode::ReadOnly, dao::OpenMode::ReadWrite}) {
        QFile::remove(path + QStringLiteral("-journal"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        f.close();
        exercise(path, mode);
    }
    return 0;
}
