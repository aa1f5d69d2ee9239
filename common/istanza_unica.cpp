#include "common/istanza_unica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ZumaroCommonModule {

namespace {

// The data folder as one short name: two folders never share a lock.
QString chiaveCartella(const QString& cartellaDati) {
    const QString canonica = QDir(cartellaDati).canonicalPath();
    const QString nome = canonica.isEmpty() ? QDir::cleanPath(QDir(cartellaDati).absolutePath()) : canonica;
    return QString::fromLatin1(
        QCryptographicHash::hash(nome.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

IstanzaUnica::IstanzaUnica(const QString& programma, const QString& cartellaDati,
                           const QString& cartellaBlocchi) {
    QString cartella = cartellaBlocchi;
    if (cartella.isEmpty())
        cartella = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (cartella.isEmpty()) // no runtime folder: the data folder is the user's own
        cartella = cartellaDati;
    QDir().mkpath(cartella);
    base_ =
        QDir(cartella).filePath(QStringLiteral("zumaro-%1-%2").arg(programma, chiaveCartella(cartellaDati)));
    // The lock is the data folder's own: every start on that folder finds it
    // there, whatever its environment says the runtime folder is. Only a data
    // folder that cannot hold it leaves it to the runtime folder.
    const QString nomeBlocco = QStringLiteral(".zumaro-%1.lock").arg(programma);
    // A lock the system holds on the open file: a crashed copy's goes with it, and
    // taking it writes nothing to the disk, so the start waits for no disk flush.
    // False when the folder cannot hold it (no file, or a file system without locks).
    auto prova = [this](const QString& percorso) {
        bloccoPercorso_ = percorso;
        blocco_ = ::open(QFile::encodeName(percorso).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (blocco_ < 0)
            return false;
        prima_ = ::flock(blocco_, LOCK_EX | LOCK_NB) == 0;
        if (prima_) {
            // The holder's computer and process, for a start on another computer sharing the folder.
            const QByteArray chi = QSysInfo::machineHostName().toUtf8() + '\n' +
                                   QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
            if (::ftruncate(blocco_, 0) == 0) {
                const ssize_t scritti =
                    ::pwrite(blocco_, chi.constData(), static_cast<std::size_t>(chi.size()), 0);
                (void)scritti; // a name not written only leaves a later start on another computer unnamed
            }
            return true;
        }
        if (errno == EWOULDBLOCK) {
            char testo[512] = {};
            const ssize_t n = ::pread(blocco_, testo, sizeof testo - 1, 0);
            const QString computer =
                n > 0 ? QString::fromUtf8(testo, n).section(QLatin1Char('\n'), 0, 0).trimmed() : QString();
            if (!computer.isEmpty() && computer != QSysInfo::machineHostName())
                computerTitolare_ = computer;
            return true;
        }
        ::close(blocco_);
        blocco_ = -1;
        return false;
    };
    if (!prova(QDir(cartellaDati).filePath(nomeBlocco)))
        (void)prova(base_ + QStringLiteral(".lock"));
    if (!prima_)
        return;
    server_ = new QLocalServer();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString nome = base_ + QStringLiteral(".sock");
    QLocalServer::removeServer(nome); // left by a copy that ended without cleaning up
    if (!server_->listen(nome))
        return; // the lock still keeps a second copy out; it then says so itself
    QObject::connect(server_, &QLocalServer::newConnection, server_, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            s->write("1");
            s->flush();
            s->disconnectFromServer();
            if (mostra_)
                mostra_();
        }
    });
}

IstanzaUnica::~IstanzaUnica() {
    delete server_;
    if (blocco_ >= 0)
        ::close(blocco_);
}

void IstanzaUnica::allaRichiesta(std::function<void()> mostra) {
    mostra_ = std::move(mostra);
}

bool IstanzaUnica::chiediPrimoPiano(int millisecondi) const {
    QLocalSocket s;
    s.connectToServer(base_ + QStringLiteral(".sock"));
    if (!s.waitForConnected(millisecondi))
        return false;
    // The running copy answers once it has taken the request.
    return s.waitForReadyRead(millisecondi) && s.read(1) == "1";
}

} // namespace ZumaroCommonModule
