// A damaged element database is described in the chosen language, as the data layer's own faults are.
#include "common/traduzioni_qt.h"
#include "pirn/window/database_elementi.h"
#include "platform/dao/dao.h"
#include "tests/pirn_window/app.h"
#include "tests/support/testi_piattaforma.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace pirn::window;

namespace {

QString motivo(const std::function<void()>& lettura) {
    try {
        lettura();
    } catch (const dao::DaoError& e) {
        return e.reason();
    }
    return QStringLiteral("no error");
}

} // namespace

TEST(DatabaseElementi, AMissingFieldIsNamedInTheChosenLanguage) {
    app();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("elementi.db"));
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("elementi"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Pareti (Descrizione TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Infissi (Nome TEXT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("elementi"));
    const QString messaggi =
        qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    const auto senzaNome = [&] { (void)NomiRecord(file, QStringLiteral("Pareti")); };
    const auto senzaDescrizione = [&] { (void)NomiInfissiCalcolati(file, QStringLiteral("Infissi"), {}); };

    const testsupport::TestiPiattaforma ripristino;
    ASSERT_TRUE(ZumaroCommonModule::CaricaTestiPiattaforma(messaggi, QStringLiteral("Italiano")));
    EXPECT_EQ(motivo(senzaNome), QStringLiteral("campo \"Nome\" inesistente"));
    EXPECT_EQ(motivo(senzaDescrizione), QStringLiteral("campo \"Descrizione\" inesistente"));
    ASSERT_TRUE(ZumaroCommonModule::CaricaTestiPiattaforma(messaggi, QStringLiteral("English")));
    EXPECT_EQ(motivo(senzaNome), QStringLiteral("no field \"Nome\""));
    EXPECT_EQ(motivo(senzaDescrizione), QStringLiteral("no field \"Descrizione\""));
}

// A stored element's number the models cannot use stops its record where it is read, named by record
// and field: a text, an infinity, a mass or a loss factor no wall has, a band below 0 dB. Good records,
// the 0 of a value not given and an empty field read as they are.
TEST(DatabaseElementi, ADamagedStoredNumberIsNamedByRecordAndField) {
    app();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("elementi.db"));
    const struct {
        const char* nome;
        const char* campo; // nullptr: a good record
        QVariant valore;
    } casi[] = {
        {"Testo", "Rw (dB)", QStringLiteral("abc")},
        {"Infinito", "C (dB)", QStringLiteral("1e999")},
        {"Massa", "m' (kg/m²)", 1e308},
        {"Massa negativa", "m' (kg/m²)", -120.0},
        {"Perdita", "Eta int", 3.0},
        {"Banda", "R - 125Hz (dB)", -20.0},
        {"Spessore", "s (mm)", QStringLiteral("1e30")},
        {"Buono", nullptr, {}},
        {"Buono con zero", "fc (Hz)", 0.0},
        {"Buono vuoto", "C (dB)", QStringLiteral("")},
        {"Buono con virgola", "Ctr (dB)", QStringLiteral("-4,5")},
    };
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("elementi"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QString::fromUtf8(
            "CREATE TABLE Pareti (Nome TEXT, Descrizione TEXT, \"Rw (dB)\" REAL, \"C (dB)\" REAL, "
            "\"Ctr (dB)\" REAL, \"m' (kg/m²)\" REAL, \"Eta int\" REAL, \"fc (Hz)\" REAL, \"s (mm)\" REAL, "
            "\"R - 125Hz (dB)\" REAL)")));
        for (const auto& c : casi) {
            QSqlQuery r(db);
            ASSERT_TRUE(r.prepare(QString::fromUtf8(
                "INSERT INTO Pareti (Nome, \"m' (kg/m²)\", \"Rw (dB)\") VALUES (?, 200, 50)")));
            r.addBindValue(QString::fromUtf8(c.nome));
            ASSERT_TRUE(r.exec()) << c.nome;
            if (!c.campo)
                continue;
            ASSERT_TRUE(r.prepare(QStringLiteral("UPDATE Pareti SET \"%1\" = ? WHERE Nome = ?")
                                      .arg(QString::fromUtf8(c.campo))));
            r.addBindValue(c.valore);
            r.addBindValue(QString::fromUtf8(c.nome));
            ASSERT_TRUE(r.exec()) << c.nome;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("elementi"));
    const QString messaggi =
        qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    const testsupport::TestiPiattaforma ripristino;
    ASSERT_TRUE(ZumaroCommonModule::CaricaTestiPiattaforma(messaggi, QStringLiteral("English")));
    for (const auto& c : casi) {
        const QString nome = QString::fromUtf8(c.nome);
        const bool buono = nome.startsWith(QStringLiteral("Buono"));
        const QString m = motivo([&] { (void)RecordPerNome(file, QStringLiteral("Pareti"), nome); });
        if (buono) {
            EXPECT_EQ(m, QStringLiteral("no error")) << c.nome;
            continue;
        }
        EXPECT_TRUE(m.startsWith(
            QStringLiteral("record \"%1\": the field \"%2\" holds \"").arg(nome, QString::fromUtf8(c.campo))))
            << m.toStdString();
        EXPECT_TRUE(m.endsWith(QStringLiteral("the stored value is damaged"))) << m.toStdString();
    }
}
