// A user's edited database and Zumaro.ini survive a rebuild of the suite and
// a reinstall over their installation; what a new version adds still arrives.

#include "common/zumarocommonmodule.h"
#include "platform/dao/dao.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace Z = ZumaroCommonModule;

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void append(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(text);
}

// Runs cmake with `args`; its output on failure.
QString cmake(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("cmake"), args);
    if (!p.waitForFinished(240000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("cmake %1 failed:\n%2")
            .arg(args.join(u' '), QString::fromLocal8Bit(p.readAll()));
    return QString();
}

// The user's edit: a material renamed in the working copy of the material database.
void editMaterial(const QString& database) {
    dao::Database db = dao::Database::open(database, dao::OpenMode::ReadWrite);
    dao::Recordset rs = db.openTable(QStringLiteral("Modulo_A1"));
    ASSERT_FALSE(rs.eof());
    rs.edit();
    rs.setField(QStringLiteral("Materiale"), QStringLiteral("Il mio calcestruzzo"));
    rs.update();
}

class UserData : public ::testing::Test {
protected:
    void SetUp() override {
        build = qEnvironmentVariable("SUITE_BUILD_DIR");
        if (build.isEmpty() || !QFile::exists(build + QStringLiteral("/cmake_install.cmake")))
            GTEST_SKIP() << "not run from a build tree";
        defaults = qEnvironmentVariable("SUITE_DATA_DIR");
        ASSERT_TRUE(root.isValid());
    }
    void TearDown() override { Z::ImpostaCartellaProgramma(QString()); }

    QString build, defaults;
    QTemporaryDir root;
};

TEST_F(UserData, AReinstallLeavesTheEditedDatabaseAndIniUntouched) {
    const QString prefix = root.filePath(QStringLiteral("suite"));
    ASSERT_EQ(cmake({QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix}), QString());
    const QString ini = prefix + QStringLiteral("/bin/Zumaro.ini");
    ASSERT_TRUE(QFile::exists(ini));
    ASSERT_TRUE(QFile::exists(prefix + QStringLiteral("/bin/vorn")));
    ASSERT_TRUE(QFile::exists(prefix + QStringLiteral("/share/ZUMAROpro/Databases/InterfMess.db")));

    // The user names a data folder of their own, and the first start seeds it.
    const QString data = root.filePath(QStringLiteral("Documenti/ZUMAROpro"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=" + data + "\r\n; mine\r\n").toUtf8());
    }
    Z::ImpostaCartellaProgramma(prefix + QStringLiteral("/bin"));
    auto first = Z::PreparaCartellaDati();
    ASSERT_TRUE(first.errori.isEmpty()) << first.errori.join(u'\n').toStdString();
    const QString materials = data + QStringLiteral("/Databases/Database/Database.db");
    ASSERT_TRUE(first.copiati.contains(QStringLiteral("Databases/Database/Database.db")));
    editMaterial(materials);
    QFile::remove(data + QStringLiteral("/Databases/InterfMess.db")); // lost by the user
    const QByteArray editedDb = bytes(materials);
    const QByteArray editedIni = bytes(ini);

    // A reinstall, then the next start.
    ASSERT_EQ(cmake({QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix}), QString());
    Z::ImpostaCartellaProgramma(prefix + QStringLiteral("/bin"));
    const auto next = Z::PreparaCartellaDati();
    EXPECT_TRUE(next.errori.isEmpty()) << next.errori.join(u'\n').toStdString();
    EXPECT_EQ(next.copiati, QStringList{QStringLiteral("Databases/InterfMess.db")});
    EXPECT_EQ(bytes(ini), editedIni);
    EXPECT_EQ(bytes(materials), editedDb);
    EXPECT_EQ(Z::LeggiCartellaDati(), data);
    // The installed defaults stay what the build made.
    EXPECT_EQ(bytes(prefix + QStringLiteral("/share/ZUMAROpro/Databases/Database/Database.db")),
              bytes(defaults + QStringLiteral("/Databases/Database/Database.db")));
}

TEST_F(UserData, ARebuildLeavesTheEditedDatabaseAndIniUntouched) {
    // The programs' own Zumaro.ini in the build tree, with a line the user added.
    const QString ini = build + QStringLiteral("/bin/Zumaro.ini");
    const QByteArray original = bytes(ini);
    const QByteArray mark = "; kept by a rebuild\r\n";
    append(ini, mark);
    const QByteArray editedIni = bytes(ini);

    const QString data = root.filePath(QStringLiteral("ZUMAROpro"));
    ASSERT_TRUE(Z::SeminaCartellaDati(defaults, data).errori.isEmpty());
    const QString materials = data + QStringLiteral("/Databases/Database/Database.db");
    editMaterial(materials);
    const QByteArray editedDb = bytes(materials);

    // Reconfigure and rebuild the data, as a change under data/ or CMakeLists.txt does.
    const QString configured = cmake({build});
    const QString rebuilt = configured.isEmpty()
                                ? cmake({QStringLiteral("--build"), build, QStringLiteral("--target"),
                                         QStringLiteral("suite_data")})
                                : QString();
    const QByteArray afterIni = bytes(ini);
    // The user's line goes away only by the user's hand: put the file back as it was.
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(original);
    }
    ASSERT_EQ(configured, QString());
    ASSERT_EQ(rebuilt, QString());
    EXPECT_EQ(afterIni, editedIni);

    const auto next = Z::SeminaCartellaDati(defaults, data);
    EXPECT_TRUE(next.errori.isEmpty());
    EXPECT_TRUE(next.copiati.isEmpty());
    EXPECT_EQ(bytes(materials), editedDb);
}

} // namespace
