// Every number of the shipped element, layer and material databases reads as a value its field can hold:
// the check that names a damaged stored value never refuses what the suite ships.

#include "platform/dao/dao.h"
#include "platform/dao/stored_values.h"

#include <QtCore/QDirIterator>

#include <gtest/gtest.h>

TEST(ValoriForniti, NoShippedStoredNumberReadsAsDamaged) {
    const QString cartella = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/Database");
    QDirIterator it(cartella, {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
    int file = 0;
    int controllati = 0;
    while (it.hasNext()) {
        const QString percorso = it.next();
        ++file;
        const auto db = dao::Database::open(percorso, dao::OpenMode::ReadOnly);
        for (const QString& tabella : db.tableNames()) {
            const auto rs = db.openTable(tabella);
            const QStringList& campi = rs.fieldNames();
            for (const QString& campo : campi)
                controllati += dao::storedQuantity(campo).has_value() ? 1 : 0;
            for (const QVariantList& riga : rs.readAll()) {
                const auto danno =
                    dao::firstDamaged(percorso, tabella, riga.value(0).toString(), campi, riga);
                EXPECT_FALSE(danno.has_value()) << (danno ? danno->text().toStdString() : std::string());
            }
        }
    }
    EXPECT_GE(file, 5);          // the starter set, the materials, the sources and the collections
    EXPECT_GT(controllati, 100); // the fields of the element tables are those checked
}
