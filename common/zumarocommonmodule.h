#pragma once
// Configuration file and data-folder paths shared by the programs.
// Zumaro.ini sits in the program folder, section "Configurazione":
//   Lingua       language column of the message tables (default "Italiano")
//   CartellaDati data folder (default <Documents>/ZUMAROpro)
// Both are read once per run and kept. The folders are neither created nor
// tested here. Databases are SQLite files named as the originals with ".db".

#include <QString>

namespace ZumaroCommonModule {

[[nodiscard]] QString LeggiLingua();
[[nodiscard]] QString LeggiCartellaDati();
// Value of a key in a section of an INI file, "" when any of them is missing.
[[nodiscard]] QString LeggiIni(const QString& sezione, const QString& chiave, const QString& file);
// True when the file exists and its length can be read (folders are not files).
[[nodiscard]] bool EsisteFile(const QString& percorso);

// The maker's contact and notice texts.
[[nodiscard]] QString IndirizzoSito();
[[nodiscard]] QString NomeSito();
[[nodiscard]] QString LinkAssistenza();
[[nodiscard]] QString PostaAssistenza();
[[nodiscard]] QString TestoAvviso();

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
