#include "common/aggiorna_dati.h"

#include "common/zumarocommonmodule.h"

#include "platform/office/package.h"
#include "platform/runtime/save.h"
#include "platform/runtime/text.h"
#include "platform/ui/messagebox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace ZumaroCommonModule {

namespace {

// A template is a few hundred kB; anything near this is no template.
constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1} << 30;

std::filesystem::path percorso(const QString& p) {
    return {p.toStdU16String()};
}

std::optional<std::string> leggi(const QString& p) {
    auto bytes = runtime::readFileBytes(percorso(p), kMaxBytes);
    if (!bytes)
        return std::nullopt;
    return std::move(*bytes);
}

// Path relative to the data folder -> digest, as the list in the folder holds.
QMap<QString, QString> leggiElenco(const QString& file) {
    QMap<QString, QString> elenco;
    const auto righe = runtime::readTextLines(percorso(file), std::uintmax_t{1} << 20);
    if (!righe)
        return elenco;
    for (const std::string& riga : *righe) {
        const QStringList campi = QString::fromStdString(riga).split(QLatin1Char('\t'));
        if (campi.size() == 2 && !campi[0].isEmpty())
            elenco.insert(campi[0], campi[1]);
    }
    return elenco;
}

std::string testoElenco(const QMap<QString, QString>& elenco) {
    std::string testo;
    for (auto it = elenco.cbegin(); it != elenco.cend(); ++it)
        testo += QString(it.key() + QLatin1Char('\t') + it.value() + QStringLiteral("\r\n")).toStdString();
    return testo;
}

bool spedito(const QString& nome, const QString& impronta) {
    return std::ranges::any_of(ModelliPrecedenti(), [&](const ModelloPrecedente& m) {
        return nome == QLatin1String(m.nome) && impronta == QLatin1String(m.impronta);
    });
}

QString errore(const runtime::FileError& e) {
    return QString::fromStdString(e.message);
}

QSet<QString>& segnalati() {
    static QSet<QString> s;
    return s;
}

} // namespace

QString ImprontaModello(std::string_view bytes) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    auto package = office::Package::fromBytes(bytes);
    if (!package) {
        hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        return QString::fromLatin1(hash.result().toHex());
    }
    std::vector<std::string> nomi = package->names();
    std::ranges::sort(nomi);
    for (const std::string& nome : nomi) {
        const std::string* parte = package->rawBytes(nome);
        const std::string testa = nome + "\n" + std::to_string(parte ? parte->size() : 0) + "\n";
        hash.addData(QByteArrayView(testa.data(), static_cast<qsizetype>(testa.size())));
        if (parte)
            hash.addData(QByteArrayView(parte->data(), static_cast<qsizetype>(parte->size())));
    }
    return QString::fromLatin1(hash.result().toHex());
}

void AggiornaCartellaDati(const QString& predefiniti, const QString& cartellaDati, QStringList& aggiornati,
                          QStringList& errori, const QStringList& copiati) {
    const QDir origine(predefiniti);
    const QDir destinazione(cartellaDati);
    // A link or a folder at a shipped name is the user's doing: left alone.
    const auto fileSemplice = [](const QString& p) {
        const QFileInfo info(p);
        return info.isFile() && !info.isSymLink();
    };
    const auto sostituisci = [&](const QString& relativo, const std::string& contenuto) {
        if (auto salvato = runtime::saveFile(percorso(destinazione.filePath(relativo)), contenuto); !salvato)
            errori << errore(salvato.error());
        else
            aggiornati << relativo;
    };

    for (const QString& relativo : kFileDelProgramma) {
        const QString nuovo = origine.filePath(relativo);
        const QString vecchio = destinazione.filePath(relativo);
        if (!fileSemplice(nuovo) || !fileSemplice(vecchio))
            continue;
        const auto contenuto = leggi(nuovo);
        const auto attuale = leggi(vecchio);
        if (contenuto && attuale && *contenuto != *attuale)
            sostituisci(relativo, *contenuto);
    }

    const QString fileElenco = destinazione.filePath(QLatin1String(kElencoSpediti));
    const QMap<QString, QString> prima = leggiElenco(fileElenco);
    QMap<QString, QString> elenco = prima;
    const QStringList modelli = QDir(origine.filePath(QStringLiteral("Templates"))).entryList(QDir::Files);
    for (const QString& nome : modelli) {
        const QString relativo = QStringLiteral("Templates/") + nome;
        if (!fileSemplice(origine.filePath(relativo)) || !fileSemplice(destinazione.filePath(relativo)))
            continue;
        const auto contenuto = leggi(origine.filePath(relativo));
        const auto attuale = leggi(destinazione.filePath(relativo));
        if (!contenuto || !attuale)
            continue;
        // The same bytes as shipped: nothing to replace. Its digest, dear to work out at
        // every start, is recorded when the list lacks it or the file was copied just now.
        if (*contenuto == *attuale) {
            if (!elenco.contains(relativo) || copiati.contains(relativo))
                elenco.insert(relativo, ImprontaModello(*contenuto));
            continue;
        }
        const QString nuova = ImprontaModello(*contenuto);
        const QString vecchia = ImprontaModello(*attuale);
        if (vecchia == nuova) {
            elenco.insert(relativo, nuova);
        } else if (vecchia == prima.value(relativo) || spedito(nome, vecchia)) {
            // As a release shipped it: the user never edited it.
            const auto falliti = errori.size();
            sostituisci(relativo, *contenuto);
            if (errori.size() == falliti)
                elenco.insert(relativo, nuova);
        }
    }
    if (elenco != prima)
        if (auto salvato = runtime::saveFile(percorso(fileElenco), testoElenco(elenco)); !salvato)
            errori << errore(salvato.error());
}

QString ModelloSpedito(const QString& nome) {
    return CartellaPredefiniti() + QStringLiteral("/Templates/") + nome;
}

QString ModelloUtente(const QString& nome) {
    return PercorsoTemplates() + QLatin1Char('/') + nome;
}

EsitoModello RiempiModello(const QString& nome,
                           const std::function<EsitoModello(const QString& modello)>& riempi,
                           QWidget* parent) {
    const QString utente = ModelloUtente(nome);
    const EsitoModello esito = riempi(utente);
    if (esito != EsitoModello::Inadatto)
        return esito;
    const QString riserva = ModelloSpedito(nome);
    const auto mio = leggi(utente);
    const auto nostro = leggi(riserva);
    // A missing or unreadable file is no edited template: its failure is told as it is.
    if (!mio || !nostro || ImprontaModello(*mio) == ImprontaModello(*nostro))
        return esito;
    if (!segnalati().contains(utente)) {
        segnalati().insert(utente);
        const bool en = LeggiLingua() == QLatin1String("English");
        ui::msgBox(
            en ? QStringLiteral("The template %1 was edited for an earlier release and lacks what this "
                                "release fills in. The shipped template is used instead; your file is "
                                "kept as it is. To use it again, bring it up to date from %2.")
                     .arg(QDir::toNativeSeparators(utente), QDir::toNativeSeparators(riserva))
               : QStringLiteral("Il modello %1 è stato modificato per una versione precedente e non ha "
                                "quanto questa versione compila. Si usa il modello fornito; il file "
                                "dell'utente resta com'è. Per usarlo di nuovo, aggiornarlo a partire "
                                "da %2.")
                     .arg(QDir::toNativeSeparators(utente), QDir::toNativeSeparators(riserva)),
            ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, parent);
    }
    return riempi(riserva);
}

void AzzeraModelliSegnalati() {
    segnalati().clear();
}

} // namespace ZumaroCommonModule
