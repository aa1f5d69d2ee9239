#include "common/zumarocommonmodule.h"

#include "platform/ini/ini.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace ZumaroCommonModule {

namespace {

// The module's only state: the two settings once read, and the folder the
// configuration is read from (the program's own unless a test moved it).
struct Memoria {
    QString lingua;
    QString cartellaDati;
    QString cartellaProgramma;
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
    return QString::fromStdString(ini::readValue(path, sezione.toStdString(), chiave.toStdString()));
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

// The project's own contact texts; example.org is reserved for such use.
QString IndirizzoSito() {
    return QStringLiteral("https://www.example.org");
}
QString NomeSito() {
    return QStringLiteral("www.example.org");
}
QString LinkAssistenza() {
    return QStringLiteral("mailto:support@example.org");
}
QString PostaAssistenza() {
    return QStringLiteral("support@example.org");
}
QString TestoAvviso() {
    return QStringLiteral("© 2004-2026 ZUMAROpro");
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
}

} // namespace ZumaroCommonModule
