#include "common/pictures.h"

#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <future>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace ZumaroCommonModule {

namespace {

// Read first by the format its name says: asked by the name alone, Qt probes every
// image plugin, at a program's start too. Null when the file does not read so.
QImage leggiComeDice(const QString& percorso) {
    QImageReader lettore(percorso, QFileInfo(percorso).suffix().toLower().toLatin1());
    lettore.setAutoDetectImageFormat(false);
    return lettore.read();
}

// The pictures being read ahead, one batch a call, each path with the picture to come;
// only the main thread touches these, each batch's thread fills its promises.
struct Anticipate {
    QStringList percorsi;
    std::vector<std::future<QImage>> lette;
    std::future<void> lettura;
};

std::vector<Anticipate>& anticipate() {
    static std::vector<Anticipate> a;
    return a;
}

} // namespace

QString PercorsoImmagine(const QString& relativo) {
    // Names stored by older files use a backslash as separator.
    const QString pulito = QDir::cleanPath(QString(relativo).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (relativo.isEmpty() || QDir::isAbsolutePath(pulito) || pulito == QStringLiteral("..") ||
        pulito.startsWith(QStringLiteral("../")))
        return {};
    for (const QString& cartella : {LeggiCartellaDati(), CartellaProgramma()}) {
        if (cartella.isEmpty())
            continue;
        const QString percorso = cartella + QStringLiteral("/immagine/") + pulito;
        if (EsisteFile(percorso))
            return percorso;
    }
    return {};
}

QPixmap CaricaImmagine(const QString& relativo) {
    const QString percorso = PercorsoImmagine(relativo);
    if (percorso.isEmpty())
        return {};
    std::optional<QImage> letta;
    auto& anticipati = anticipate();
    for (auto a = anticipati.begin(); a != anticipati.end(); ++a)
        if (const qsizetype i = a->percorsi.indexOf(percorso); i >= 0) {
            a->percorsi[i].clear();
            letta = a->lette[static_cast<std::size_t>(i)].get();
            // A batch whose every picture was taken (or was never found) is done with.
            if (std::all_of(a->percorsi.cbegin(), a->percorsi.cend(),
                            [](const QString& p) { return p.isEmpty(); }))
                anticipati.erase(a);
            break;
        }
    if (!letta)
        letta = leggiComeDice(percorso);
    if (!letta->isNull())
        return QPixmap::fromImage(*letta);
    // A file its name belies is read by the probe.
    return QPixmap(percorso);
}

QIcon CaricaIcona(const QString& relativo) {
    const QPixmap immagine = CaricaImmagine(relativo);
    return immagine.isNull() ? QIcon() : QIcon(immagine);
}

void AnticipaImmagini(const QStringList& relativi) {
    Anticipate a;
    std::vector<std::promise<QImage>> promesse(static_cast<std::size_t>(relativi.size()));
    for (qsizetype i = 0; i < relativi.size(); ++i) {
        // Found here, as CaricaImmagine finds them: the thread only reads the files.
        a.percorsi << PercorsoImmagine(relativi[i]);
        a.lette.push_back(promesse[static_cast<std::size_t>(i)].get_future());
    }
    try {
        a.lettura =
            std::async(std::launch::async, [percorsi = a.percorsi, promesse = std::move(promesse)]() mutable {
                for (qsizetype i = 0; i < percorsi.size(); ++i)
                    promesse[static_cast<std::size_t>(i)].set_value(
                        percorsi[i].isEmpty() ? QImage() : leggiComeDice(percorsi[i]));
            });
    } catch (const std::system_error&) {
        // Read when asked for.
        return;
    }
    anticipate().push_back(std::move(a));
}

} // namespace ZumaroCommonModule
