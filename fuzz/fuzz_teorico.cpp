// The stored-elements reader and writer on damaged database files: a pick by
// name and a save into each table must end in a result or a DaoError, never
// a crash.
#include "vorn/teorico/archivio.h"

#include "platform/dao/dao.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdlib>

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn::teorico;
    const QString path = folder->filePath(QStringLiteral("Database_teorico.db"));
    QFile::remove(path + QStringLiteral("-journal"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    f.close();
    try {
        (void)leggiElemento(path, QStringLiteral("Parete"));
    } catch (const dao::DaoError& e) {
        // A refusal: its message is built as the window's box would build it.
        (void)e.text();
    }
    for (const char* tipo : {"SINGOLA", "CALPESTIO", "CONTROPLACCAGGIO"}) {
        const auto famiglia = famigliaDi(QString::fromLatin1(tipo));
        if (!famiglia)
            continue;
        ValoriRisultato v;
        v.Text3 = QStringLiteral("100");
        v.Text4 = QStringLiteral("200");
        const auto campi = campiRecord(*famiglia, QStringLiteral("d"), QStringLiteral("Parete"), v);
        if (!campi)
            continue;
        try {
            (void)salvaRecord(path, famiglia->tabella, *campi);
        } catch (const dao::DaoError& e) {
            (void)e.text();
        }
    }
    return 0;
}
