#pragma once
// Configuration file and data-folder paths shared by the programs.
// Zumaro.ini sits in the program folder, section "Configurazione":
//   Lingua       language column of the message tables (default "Italiano")
//   CartellaDati data folder (default <Documents>/ZUMAROpro)
// Both are read once per run and kept. Databases are SQLite files named as
// the originals with ".db".
//
// What the suite ships (message tables, databases, templates, pictures) is a
// tree of read-only defaults, CartellaPredefiniti(), that no program writes.
// The data folder a user works in is seeded from it at each start
// (PreparaCartellaDati): what the folder lacks is copied in, and what the
// programs own is brought up to the installed release (aggiorna_dati.h); no
// build, install or upgrade touches a user's materials, stored elements,
// records or edited templates.

#include "platform/ini/ini.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ZumaroCommonModule {

[[nodiscard]] QString LeggiLingua();
[[nodiscard]] QString LeggiCartellaDati();
// Value of a key in a section of an INI file, "" when any of them is missing.
[[nodiscard]] QString LeggiIni(const QString& sezione, const QString& chiave, const QString& file);
// True when the file exists and its length can be read (folders are not files).
[[nodiscard]] bool EsisteFile(const QString& percorso);

// The maker's notice line.
[[nodiscard]] QString TestoAvviso();
// Where a user finds help, in the program folder: the manuals the help menus
// open and the README (what the suite does not do yet).
inline constexpr const char* kManualeVorn = "ZUMAROpro - Manuale d'uso.pdf";
inline constexpr const char* kManualePirnQex = "ZumaroPro - Manuale d'uso.pdf";
inline constexpr const char* kManualeVornEn = "ZUMAROpro - User manual.pdf";
inline constexpr const char* kManualePirnQexEn = "ZumaroPro - User manual.pdf";
inline constexpr const char* kLeggimi = "README.md";
// Vorn's name of the manual, or the one Pirn and Qex open.
enum class Manuale { Vorn, PirnQex };
// The file name of the manual in the language of the message tables (LeggiLingua):
// an English user is never sent to the Italian one.
[[nodiscard]] QString NomeManuale(Manuale manuale);
// That manual in the program folder.
[[nodiscard]] QString PercorsoManuale(Manuale manuale);

// Why Zumaro.ini could not be read (too large, unreadable), or "" when it
// was read or is absent; the defaults are used meanwhile.
[[nodiscard]] QString ErroreConfigurazione();
// The same as a reason in no language, for the start's message box.
[[nodiscard]] std::optional<ini::ReadError> RifiutoConfigurazione();

// <program folder>/../share/ZUMAROpro, the same in the build and the installed tree.
[[nodiscard]] QString CartellaPredefiniti();

struct EsitoSemina {
    QStringList copiati;    // paths relative to the data folder
    QStringList aggiornati; // replaced by the installed release's (aggiorna_dati.h)
    QStringList errori;     // each names the file and the reason
    QStringList superati;   // shipped databases the user changed, kept: another ships (aggiorna_dati.h)
};
// Copies into `cartellaDati` every folder and file of `predefiniti` it
// lacks, then brings what the programs own up to the installed release
// (AggiornaCartellaDati); never replaces what the user owns. Creates `cartellaDati`.
[[nodiscard]] EsitoSemina SeminaCartellaDati(const QString& predefiniti, const QString& cartellaDati);
// SeminaCartellaDati(CartellaPredefiniti(), LeggiCartellaDati()); nothing to
// do when there are no defaults beside the program.
[[nodiscard]] EsitoSemina PreparaCartellaDati();

[[nodiscard]] QString CartellaDocumenti();
[[nodiscard]] QString CartellaProgramma();
[[nodiscard]] QString PercorsoTemplates();
[[nodiscard]] QString PercorsoDatabases();
[[nodiscard]] QString PercorsoMessaggi();
[[nodiscard]] QString PercorsoMateriali();
[[nodiscard]] QString PercorsoTeorico();
// The working database of Pirn's element grid.
[[nodiscard]] QString PercorsoRisultati();
// What the data layer needs to open the material database: its path.
[[nodiscard]] QString ConnessioneMateriali();

// For tests: read Zumaro.ini from another folder and forget the cached values.
void ImpostaCartellaProgramma(const QString& cartella);
void AzzeraMemoria();

} // namespace ZumaroCommonModule
