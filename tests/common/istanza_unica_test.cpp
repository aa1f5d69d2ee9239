// One copy of a program per data folder: the second start of the same folder
// is refused and asks the first for its window, whatever its runtime folder;
// another data folder is no obstacle.

#include "common/istanza_unica.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using ZumaroCommonModule::IstanzaUnica;

namespace {

TEST(IstanzaUnica, OneCopyPerDataFolderAndTheSecondBringsTheFirstForward) {
    QTemporaryDir blocchi, datiA, datiB, altroUtente;
    IstanzaUnica prima(QStringLiteral("pirn"), datiA.path(), blocchi.path());
    ASSERT_TRUE(prima.prima());
    EXPECT_TRUE(prima.percorsoBlocco().startsWith(datiA.path()));
    int richieste = 0;
    prima.allaRichiesta([&] { ++richieste; });
    // Only the user reaches the socket.
    const QStringList prese = QDir(blocchi.path()).entryList({QStringLiteral("*.sock")}, QDir::System);
    ASSERT_EQ(prese.size(), 1);
    const QFileInfo presa(QDir(blocchi.path()).filePath(prese.front()));
    EXPECT_FALSE(presa.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                        QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther));

    IstanzaUnica seconda(QStringLiteral("pirn"), datiA.path(), blocchi.path());
    EXPECT_FALSE(seconda.prima());
    // The first copy answers from its event loop; the second waits in its own thread.
    auto risposta = std::async(std::launch::async, [&] { return seconda.chiediPrimoPiano(5000); });
    QElapsedTimer t;
    t.start();
    while (risposta.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && t.elapsed() < 8000)
        QCoreApplication::processEvents();
    ASSERT_EQ(risposta.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(risposta.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(richieste, 1);

    // Another data folder is no obstacle; the same folder started with another
    // runtime folder (XDG_RUNTIME_DIR set in one start, not in the other) is.
    IstanzaUnica altraCartella(QStringLiteral("pirn"), datiB.path(), blocchi.path());
    EXPECT_TRUE(altraCartella.prima());
    IstanzaUnica altro(QStringLiteral("pirn"), datiA.path(), altroUtente.path());
    EXPECT_FALSE(altro.prima());
    // The same folder written another way is the same folder.
    IstanzaUnica stessa(QStringLiteral("pirn"), datiA.path() + QStringLiteral("/./"), blocchi.path());
    EXPECT_FALSE(stessa.prima());
}

TEST(IstanzaUnica, ACopyThatDoesNotAnswerIsReportedAndTheLockIsFreedAtTheEnd) {
    QTemporaryDir blocchi, dati;
    {
        IstanzaUnica prima(QStringLiteral("pirn"), dati.path(), blocchi.path());
        ASSERT_TRUE(prima.prima());
        // The lock without its socket: a copy that hangs.
        QFile::remove(
            QDir(blocchi.path())
                .filePath(QFileInfo(prima.percorsoBlocco()).completeBaseName() + QStringLiteral(".sock")));
        IstanzaUnica seconda(QStringLiteral("pirn"), dati.path(), blocchi.path());
        EXPECT_FALSE(seconda.prima());
        EXPECT_FALSE(seconda.chiediPrimoPiano(200));
    }
    IstanzaUnica dopo(QStringLiteral("pirn"), dati.path(), blocchi.path());
    EXPECT_TRUE(dopo.prima());
}

// The lock goes with its process, however it ends: a copy killed mid-run leaves
// a file behind (as one of an earlier release may), and the next start takes it.
TEST(IstanzaUnica, ACrashedCopysLockIsTakenByTheNextStart) {
    QTemporaryDir blocchi, dati;
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        IstanzaUnica tenuta(QStringLiteral("pirn"), dati.path(), blocchi.path());
        const char esito = tenuta.prima() ? '1' : '0';
        if (write(tubo[1], &esito, 1) != 1)
            _exit(2);
        for (;;)
            pause();
    }
    close(tubo[1]);
    char esito = 0;
    ASSERT_EQ(read(tubo[0], &esito, 1), 1);
    close(tubo[0]);
    EXPECT_EQ(esito, '1');
    {
        IstanzaUnica seconda(QStringLiteral("pirn"), dati.path(), blocchi.path());
        EXPECT_FALSE(seconda.prima());
    }
    kill(figlio, SIGKILL);
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    IstanzaUnica dopo(QStringLiteral("pirn"), dati.path(), blocchi.path());
    EXPECT_TRUE(QFileInfo::exists(dopo.percorsoBlocco()));
    EXPECT_TRUE(dopo.prima());
}

// A data folder shared over the network: the copy holding the lock leaves its computer's name in it, and a
// start on another computer names that computer rather than waiting on a window it cannot reach; a copy
// of this computer is asked for its window as before.
TEST(IstanzaUnica, ACopyOnAnotherComputerIsNamed) {
    QTemporaryDir blocchi, dati;
    IstanzaUnica prima(QStringLiteral("pirn"), dati.path(), blocchi.path());
    ASSERT_TRUE(prima.prima());
    {
        QFile f(prima.percorsoBlocco());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readLine().trimmed(), QSysInfo::machineHostName().toUtf8());
        EXPECT_EQ(f.readLine().trimmed().toLongLong(), static_cast<qint64>(getpid()));
    }
    {
        IstanzaUnica seconda(QStringLiteral("pirn"), dati.path(), blocchi.path());
        EXPECT_FALSE(seconda.prima());
        EXPECT_EQ(seconda.computerDelTitolare(), QString());
    }
    // The same lock as a copy on the computer "ufficio-2" holds it.
    {
        QFile f(prima.percorsoBlocco());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("ufficio-2\n4242\n");
    }
    IstanzaUnica terza(QStringLiteral("pirn"), dati.path(), blocchi.path());
    EXPECT_FALSE(terza.prima());
    EXPECT_EQ(terza.computerDelTitolare(), QStringLiteral("ufficio-2"));
}

// A data folder that cannot hold the lock (here a file where the folder should be, refused to any user)
// is never taken for a running copy: the start takes the lock of its runtime folder and goes on to say
// what is wrong with the folder itself.
TEST(IstanzaUnica, ADataFolderThatCannotHoldTheLockIsNoRunningCopy) {
    QTemporaryDir blocchi, dir;
    const QString dati = dir.filePath(QStringLiteral("non-cartella"));
    {
        QFile f(dati);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    IstanzaUnica prima(QStringLiteral("pirn"), dati, blocchi.path());
    EXPECT_TRUE(prima.prima());
    EXPECT_TRUE(prima.percorsoBlocco().startsWith(blocchi.path())) << prima.percorsoBlocco().toStdString();
    EXPECT_EQ(prima.computerDelTitolare(), QString());
    // A second start there is still kept out, by the runtime folder's lock.
    IstanzaUnica seconda(QStringLiteral("pirn"), dati, blocchi.path());
    EXPECT_FALSE(seconda.prima());
}

} // namespace
