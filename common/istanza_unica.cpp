#include "common/istanza_unica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// The socket's address; false when the path does not fit in one.
bool indirizzo(const QString& percorso, sockaddr_un& a) {
    const QByteArray nome = QFile::encodeName(percorso);
    a = sockaddr_un{};
    a.sun_family = AF_UNIX;
    if (nome.size() >= static_cast<qsizetype>(sizeof a.sun_path))
        return false;
    std::memcpy(a.sun_path, nome.constData(), static_cast<std::size_t>(nome.size()));
    return true;
}

// The local socket is a plain one of the system's: the network module, and what
// it links, would only cost every start its loading.
int ascolta(const QString& percorso) {
    sockaddr_un a{};
    if (!indirizzo(percorso, a))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    ::unlink(a.sun_path); // left by a copy that ended without cleaning up
    // Only the user reaches it: the socket is made with no access for others.
    const mode_t prima = ::umask(077);
    const bool fatto = ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 && // NOLINT
                       ::listen(fd, 8) == 0;
    ::umask(prima);
    if (!fatto) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    presa_ = base_ + QStringLiteral(".sock");
    ascolto_ = ascolta(presa_);
    if (ascolto_ < 0)
        return; // the lock still keeps a second copy out; it then says so itself
    avviso_ = new QSocketNotifier(static_cast<qintptr>(ascolto_), QSocketNotifier::Read);
    QObject::connect(avviso_, &QSocketNotifier::activated, avviso_, [this] {
        int c = -1;
        while ((c = ::accept4(ascolto_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
            // The answer says the request is taken; a caller gone first loses nothing.
            (void)::send(c, "1", 1, MSG_NOSIGNAL);
            ::close(c);
            if (mostra_)
                mostra_();
        }
    });
}

IstanzaUnica::~IstanzaUnica() {
    delete avviso_;
    if (ascolto_ >= 0) {
        ::close(ascolto_);
        ::unlink(QFile::encodeName(presa_).constData());
    }
    if (blocco_ >= 0)
        ::close(blocco_);
}

void IstanzaUnica::allaRichiesta(std::function<void()> mostra) {
    mostra_ = std::move(mostra);
}

bool IstanzaUnica::chiediPrimoPiano(int millisecondi) const {
    sockaddr_un a{};
    if (!indirizzo(base_ + QStringLiteral(".sock"), a))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool risposta = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) { // NOLINT
        // The running copy answers once it has taken the request.
        pollfd attesa{fd, POLLIN, 0};
        char c = 0;
        risposta = ::poll(&attesa, 1, millisecondi) > 0 && ::recv(fd, &c, 1, 0) == 1 && c == '1';
    }
    ::close(fd);
    return risposta;
}

} // namespace ZumaroCommonModule
