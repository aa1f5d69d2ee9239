#include "common/zumarocommonmodule.h"

#include "common/aggiorna_dati.h"

#include "platform/ini/ini.h"
#include "platform/runtime/save.h"
#include "platform/runtime/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <optional>

namespace ZumaroCommonModule {

namespace {

// The module's only state: the two settings once read, and the folder the
// configuration is read from (the program's own unless a test moved it).
struct Memoria {
    QString lingua;
    QString cartellaDati;
    QString cartellaProgramma;
    QString errore;
    std::optional<ini::ReadError> rifiuto;
};

Memoria& memoria() {
    static Memoria m;
    return m;
}

QString fileIni() {
    return CartellaProgramma() + QStringLiteral("/Zumaro.ini");
}

} // namespace

QString LeggiIni(const QString& sezione, const QString& chiave, const QString& file) {
    const std::filesystem::path path(file.toStdU16String());
    const auto value = ini::readValueChecked(path, sezione.toStdString(), chiave.toStdString());
    if (!value) {
        // The defaults serve meanwhile; the reason is kept for the program to show.
        const QString errore = QString::fromStdString(value.error().message);
        if (memoria().errore != errore)
            qWarning("%s", qUtf8Printable(errore));
        memoria().errore = errore;
        memoria().rifiuto = value.error();
        return QString();
    }
    return QString::fromStdString(*value);
}

QString ErroreConfigurazione() {
    (void)LeggiLingua();
    (void)LeggiCartellaDati();
    return memoria().errore;
}

std::optional<ini::ReadError> RifiutoConfigurazione() {
    (void)LeggiLingua();
    (void)LeggiCartellaDati();
    return memoria().rifiuto;
}

QString CartellaPredefiniti() {
    return QDir::cleanPath(CartellaProgramma() + QStringLiteral("/../share/ZUMAROpro"));
}

EsitoSemina SeminaCartellaDati(const QString& predefiniti, const QString& cartellaDati) {
    EsitoSemina esito;
    const QDir origine(predefiniti);
    if (!QDir().mkpath(cartellaDati)) {
        esito.errori << QStringLiteral("cannot create the data folder: ") + cartellaDati;
        return esito;
    }
    const QDir destinazione(cartellaDati);
    // Links in the defaults are not followed: only the tree's own files ship.
    QStringList basi; // the shipped databases, found on the way
    QDirIterator it(predefiniti,
                    QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relativo = origine.relativeFilePath(info.filePath());
        const QString bersaglio = destinazione.filePath(relativo);
        if (info.isDir()) {
            if (!QFileInfo(bersaglio).isDir() && !QDir().mkpath(bersaglio))
                esito.errori << QStringLiteral("cannot create the folder: ") + bersaglio;
            continue;
        }
        if (BaseSpedita(relativo))
            basi << relativo;
        // Anything already at that name, even a dangling link, is the user's.
        if (QFileInfo(bersaglio).exists() || QFileInfo(bersaglio).isSymLink())
            continue;
        const auto contenuto = runtime::readFileBytes(std::filesystem::path(info.filePath().toStdU16String()),
                                                      std::uintmax_t{1} << 30);
        if (!contenuto) {
            esito.errori << QString::fromStdString(contenuto.error().message);
            continue;
        }
        const auto aggiunto =
            runtime::addFileIfMissing(std::filesystem::path(bersaglio.toStdU16String()), *contenuto);
        if (!aggiunto)
            esito.errori << QString::fromStdString(aggiunto.error().message);
        else if (*aggiunto)
            esito.copiati << relativo;
    }
    basi.sort();
    AggiornaCartellaDati(predefiniti, cartellaDati, esito.aggiornati, esito.errori, esito.copiati,
                         &esito.superati, &basi);
    return esito;
}

EsitoSemina PreparaCartellaDati() {
    const QString predefiniti = CartellaPredefiniti();
    if (!QFileInfo(predefiniti).isDir())
        return {};
    return SeminaCartellaDati(predefiniti, LeggiCartellaDati());
}

QString LeggiLingua() {
    auto& m = memoria();
    if (m.lingua.isEmpty()) {
        m.lingua = LeggiIni(QStringLiteral("Configurazione"), QStringLiteral("Lingua"), fileIni());
        if (m.lingua.isEmpty())
            m.lingua = QStringLiteral("Italiano");
    }
    return m.lingua;
}

QString LeggiCartellaDati() {
    auto& m = memoria();
    if (m.cartellaDati.isEmpty()) {
        m.cartellaDati =
            LeggiIni(QStringLiteral("Configurazione"), QStringLiteral("CartellaDati"), fileIni());
        if (m.cartellaDati.isEmpty())
            m.cartellaDati = CartellaDocumenti() + QStringLiteral("/ZUMAROpro");
    }
    return m.cartellaDati;
}

bool EsisteFile(const QString& percorso) {
    if (percorso.isEmpty())
        return false;
    std::error_code ec;
    const std::filesystem::path path(percorso.toStdU16String());
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    (void)std::filesystem::file_size(path, ec);
    return !ec;
}

QString TestoAvviso() {
    return QStringLiteral("© 2004-2026 ZUMAROpro");
}

QString NomeManuale(Manuale manuale) {
    const bool inglese = LeggiLingua().compare(QLatin1String("English"), Qt::CaseInsensitive) == 0;
    if (manuale == Manuale::Vorn)
        return QString::fromUtf8(inglese ? kManualeVornEn : kManualeVorn);
    return QString::fromUtf8(inglese ? kManualePirnQexEn : kManualePirnQex);
}

QString PercorsoManuale(Manuale manuale) {
    return QDir(CartellaProgramma()).filePath(NomeManuale(manuale));
}

QString CartellaDocumenti() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString CartellaProgramma() {
    const auto& m = memoria();
    return m.cartellaProgramma.isEmpty() ? QCoreApplication::applicationDirPath() : m.cartellaProgramma;
}

// The configured folder is used as written: no separator added or removed.
QString PercorsoTemplates() {
    return LeggiCartellaDati() + QStringLiteral("/Templates");
}
QString PercorsoDatabases() {
    return LeggiCartellaDati() + QStringLiteral("/Databases");
}
QString PercorsoMessaggi() {
    return PercorsoDatabases() + QStringLiteral("/InterfMess.db");
}
QString PercorsoMateriali() {
    return PercorsoDatabases() + QStringLiteral("/Database/Database.db");
}
QString PercorsoTeorico() {
    return PercorsoDatabases() + QStringLiteral("/Database/Database_teorico.db");
}
QString PercorsoRisultati() {
    return PercorsoDatabases() + QStringLiteral("/Risultati.db");
}
QString ConnessioneMateriali() {
    return PercorsoMateriali();
}

void ImpostaCartellaProgramma(const QString& cartella) {
    memoria().cartellaProgramma = cartella;
    AzzeraMemoria();
}

void AzzeraMemoria() {
    memoria().lingua.clear();
    memoria().cartellaDati.clear();
    memoria().errore.clear();
    memoria().rifiuto.reset();
}

} // namespace ZumaroCommonModule
