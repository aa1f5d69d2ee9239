#include "qex/sorgenti/editorsorgente.h"
#include "righe/qex.h"

#include "platform/runtime/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr std::array<int, 21> kFrequenze{50,  63,  80,   100,  125,  160,  200,  250,  315,  400, 500,
                                         630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000};

std::optional<float> numero(const QString& testo) {
    const auto v = runtime::parseSingle(testo.toStdString());
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return *v;
}

QString banda(int k) {
    return QStringLiteral(" %1 Hz").arg(kFrequenze[static_cast<std::size_t>(k)]);
}

} // namespace

std::vector<RifiutoSorgente> ControllaSorgente(const TestiSorgente& t, bool aggiunta,
                                               const QString& nomeOriginale,
                                               const QStringList& nomiArchivio) {
    std::vector<RifiutoSorgente> out;
    if (t.nome.isEmpty()) {
        out.push_back({qex::riga::kNomeVuoto, {}, true});
    } else {
        for (const QString& stored : nomiArchivio) {
            if (stored.compare(t.nome, Qt::CaseInsensitive) != 0)
                continue;
            // Keeping one's own name, or changing only its letter case, is no duplicate.
            if (aggiunta || t.nome.compare(nomeOriginale, Qt::CaseInsensitive) != 0)
                out.push_back({qex::riga::kEsisteGiaSorgenteQuesto, {}, true});
        }
    }
    if (out.empty()) {
        for (int k = 0; k <= 20; ++k) {
            const QString& b = t.bande[static_cast<std::size_t>(k)];
            if (b.isEmpty())
                out.push_back({qex::riga::kLivelloMancanteFrequenza, banda(k)});
            else if (!numero(b))
                out.push_back({qex::riga::kBandaNonNumero, banda(k)});
        }
        if (out.empty()) {
            if (t.lpa.isEmpty())
                out.push_back({qex::riga::kLivelloLpAMancante, {}});
            else if (!numero(t.lpa))
                out.push_back({qex::riga::kLpANonNumero, {}});
        }
    }
    if (!t.fileImmagine.isEmpty() && !QFileInfo(t.fileImmagine).isFile())
        out.push_back({qex::riga::kFileDellImmagineScelta, {}});
    return out;
}

std::expected<QString, RifiutoSorgente> CopiaImmagineSorgente(const QString& file, const QString& cartella) {
    const auto percorso = [](int riga, const QString& p) {
        return RifiutoSorgente{riga, QStringLiteral("\r\n") + QDir::toNativeSeparators(p)};
    };
    const QFileInfo sorgente(file);
    if (!sorgente.isFile())
        return std::unexpected(percorso(qex::riga::kImmagineAssente, file));
    QDir dir(cartella);
    if (!dir.mkpath(QStringLiteral(".")))
        return std::unexpected(percorso(qex::riga::kCartellaImmagini, cartella));
    // A picture already in the folder (a source saved again) is not copied twice.
    if (sorgente.canonicalPath() == QFileInfo(dir.absolutePath()).canonicalFilePath())
        return sorgente.fileName();
    const QString base = sorgente.completeBaseName();
    const QString estensione = sorgente.suffix().isEmpty() ? QString() : QLatin1Char('.') + sorgente.suffix();
    for (int n = 1; n <= 10000; ++n) {
        QString nome =
            n == 1 ? sorgente.fileName() : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(estensione);
        if (nome.size() > kLunghezzaMassimaNome) {
            // Keep the extension and the number; shorten the rest.
            const QString coda = n == 1 ? estensione : QStringLiteral(" (%1)%2").arg(n).arg(estensione);
            nome = base.left(std::max<qsizetype>(1, kLunghezzaMassimaNome - coda.size())) + coda;
        }
        if (QFileInfo::exists(dir.filePath(nome)))
            continue;
        QFile f(file);
        // QFile::copy never replaces a file, also one made meanwhile: then try the next name.
        if (f.copy(dir.filePath(nome)))
            return nome;
        if (QFileInfo::exists(dir.filePath(nome)))
            continue;
        return std::unexpected(RifiutoSorgente{qex::riga::kImpossibileSalvareSorgente,
                                               QStringLiteral("\r\n") + f.errorString()});
    }
    return std::unexpected(percorso(qex::riga::kNessunNomeImmagine, cartella));
}

std::expected<ClassSorgente, std::vector<RifiutoSorgente>>
SalvaSorgente(ArchivioSorgenti& archivio, const TestiSorgente& t, bool aggiunta, const QString& nomeOriginale,
              const QString& cartellaImmagini) {
    using Rifiuti = std::vector<RifiutoSorgente>;
    if (!archivio.Aperto())
        return std::unexpected(Rifiuti{{qex::riga::kDatabaseSorgentiSonoreNonDisponibile, {}}});
    const auto nomi = archivio.Nomi();
    if (!nomi)
        return std::unexpected(
            Rifiuti{{qex::riga::kImpossibileSalvareSorgente, QStringLiteral("\r\n") + nomi.error()}});
    if (auto rifiuti = ControllaSorgente(t, aggiunta, nomeOriginale, *nomi); !rifiuti.empty())
        return std::unexpected(std::move(rifiuti));
    if (!aggiunta) {
        bool presente = false;
        for (const QString& n : *nomi)
            presente = presente || n.compare(nomeOriginale, Qt::CaseInsensitive) == 0;
        if (!presente || nomeOriginale.isEmpty())
            return std::unexpected(Rifiuti{{qex::riga::kSorgenteModificareNonTrovata, {}, true}});
    }
    ClassSorgente s;
    s.SetNomeSorgente(t.nome);
    s.SetModifica(true);
    s.SetSorgenteInterna(t.interna);
    // ControllaSorgente has read every number; a box that still does not read is refused the same way.
    for (int k = 0; k <= 20; ++k) {
        const auto lp = numero(t.bande[static_cast<std::size_t>(k)]);
        if (!lp)
            return std::unexpected(Rifiuti{{qex::riga::kBandaNonNumero, banda(k)}});
        s.SetLp(k, *lp);
    }
    const auto lpa = numero(t.lpa);
    if (!lpa)
        return std::unexpected(Rifiuti{{qex::riga::kLpANonNumero, {}}});
    s.SetLpA(*lpa);
    if (!t.fileImmagine.isEmpty()) {
        const auto nome = CopiaImmagineSorgente(t.fileImmagine, cartellaImmagini);
        if (!nome)
            return std::unexpected(Rifiuti{nome.error()});
        s.SetImmaginePercorso(QString::fromLatin1(kCartellaImmaginiSorgenti));
        s.SetImmagineNome(*nome);
    }
    const auto scritto = archivio.Scrivi(s, aggiunta ? std::nullopt : std::optional<QString>(nomeOriginale));
    if (!scritto)
        return std::unexpected(
            Rifiuti{{qex::riga::kImpossibileSalvareSorgente, QStringLiteral("\r\n") + scritto.error()}});
    if (*scritto == ArchivioSorgenti::Esito::NonTrovato)
        return std::unexpected(Rifiuti{{qex::riga::kSorgenteModificareNonTrovata, {}, true}});
    return s;
}
