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
