#include "common/messaggi.h"

#include "common/zumarocommonmodule.h"

#include "platform/runtime/text.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <utility>

namespace ZumaroCommonModule {

namespace {

bool stessiByte(const QString& a, const QString& b) {
    // A message database is some hundred kB.
    constexpr std::uintmax_t kMassimo = std::uintmax_t{1} << 26;
    const auto primo = runtime::readFileBytes(std::filesystem::path(a.toStdU16String()), kMassimo);
    if (!primo)
        return false;
    const auto secondo = runtime::readFileBytes(std::filesystem::path(b.toStdU16String()), kMassimo);
    return secondo && *primo == *secondo;
}

} // namespace

std::expected<dao::MessageTable, dao::MessageError>
CaricaMessaggiDa(const QString& percorso, const QString& tabella, const QString& lingua, int righeMinime) {
    auto letti = dao::loadMessages(percorso, tabella, lingua, righeMinime);
    // The shipped file of the same name, when it is another file.
    const QString spedito =
        CartellaPredefiniti() + QStringLiteral("/Databases/") + QFileInfo(percorso).fileName();
    if (!QFileInfo(spedito).isFile() ||
        QFileInfo(spedito).canonicalFilePath() == QFileInfo(percorso).canonicalFilePath())
        return letti;
    // The data folder's copy as shipped, as after every upgrade: it has nothing to complete,
    // and comparing the bytes costs less than opening a second database.
    if (letti && stessiByte(percorso, spedito))
        return letti;
    const auto nostri = dao::loadMessages(spedito, tabella, lingua, righeMinime);
    if (!nostri)
        return letti;
    if (!letti) {
        qWarning("%s", qUtf8Printable(letti.error().text));
        return nostri;
    }
    bool completato = false;
    QStringList testi;
    const int righe = std::max(letti->size(), nostri->size());
    for (int n = 1; n <= righe; ++n) {
        const QString mio = (*letti)(n);
        if (mio.isEmpty() && !(*nostri)(n).isEmpty()) {
            testi << (*nostri)(n);
            completato = true;
        } else {
            testi << mio;
        }
    }
    if (!completato)
        return letti;
    qWarning("%s: table %s completed from %s", qUtf8Printable(percorso), qUtf8Printable(tabella),
             qUtf8Printable(spedito));
    return dao::MessageTable(std::move(testi), righeMinime, letti->language());
}

MessaggiInAnticipo::MessaggiInAnticipo(const QString& percorso, const QString& lingua, Lettore leggi)
    : percorso_(percorso), lingua_(lingua), leggi_(std::move(leggi)) {
    // The thread reads the database alone: the folders and the language are the caller's. It
    // works on copies, and the future's end waits for it.
    letti_ = std::async(std::launch::async | std::launch::deferred, leggi_, percorso_, lingua_);
}

MessaggiInAnticipo::Lettura MessaggiInAnticipo::prendi(const QString& percorso, const QString& lingua) {
    if (letti_.valid()) {
        Lettura letti = letti_.get();
        if (percorso == percorso_ && lingua == lingua_)
            return letti;
    }
    return leggi_(percorso, lingua);
}

std::expected<dao::MessageTable, dao::MessageError> CaricaMessaggi(const QString& tabella, int righeMinime) {
    return CaricaMessaggiDa(PercorsoMessaggi(), tabella, LeggiLingua(), righeMinime);
}

} // namespace ZumaroCommonModule
