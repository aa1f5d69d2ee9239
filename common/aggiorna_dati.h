#pragma once
// Bringing a data folder seeded by an earlier release up to the installed one.
// What the programs own follows the installed release: the message tables are
// replaced whenever they differ from the shipped ones, and a template still
// as some release shipped it is replaced by the new one. What the user owns
// (materials, stored elements, records, a template the user edited) is never
// touched. The data folder keeps, in kElencoSpediti, the content digest of
// each template it was given; a folder seeded before that list existed is
// matched against the templates of every earlier release (ModelliPrecedenti).

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>
#include <vector>

class QWidget;

namespace ZumaroCommonModule {

// Files the programs own, relative to the data folder.
inline const QStringList kFileDelProgramma = {QStringLiteral("Databases/InterfMess.db"),
                                              QStringLiteral("Databases/InterfMess_QEX.db")};
// The list of the templates given to the data folder, relative to it: one
// line per template, its path, a tab, its content digest.
inline constexpr const char* kElencoSpediti = ".modelli_spediti.tsv";

struct ModelloPrecedente {
    const char* nome;     // file name in Templates/
    const char* impronta; // ImprontaModello of its content
};
[[nodiscard]] const std::vector<ModelloPrecedente>& ModelliPrecedenti();

// SHA-256 (hex) over the entries of an Office package in name order, each as
// name, "\n", its length, "\n", its bytes: the same for any zip of the same
// parts. Over the bytes themselves when they are no package.
[[nodiscard]] QString ImprontaModello(std::string_view bytes);

// Replaces what the programs own in `cartellaDati` as described above.
// `aggiornati` gets the paths replaced, `errori` each failure with its file;
// `copiati` are the paths the seeding has just copied from the defaults.
void AggiornaCartellaDati(const QString& predefiniti, const QString& cartellaDati, QStringList& aggiornati,
                          QStringList& errori, const QStringList& copiati = {});

// The shipped template `nome` in the read-only defaults.
[[nodiscard]] QString ModelloSpedito(const QString& nome);
// The template `nome` in the data folder.
[[nodiscard]] QString ModelloUtente(const QString& nome);

enum class EsitoModello {
    Fatto,
    Inadatto, // the template lacks what the code needs (a table, row, bookmark, sheet)
    Fallito,  // failed otherwise (a value, the disk)
};
// Fills the template `nome` of the data folder with `riempi` (given its path),
// which shows nothing. When that is Inadatto and the file is there and
// differs from the shipped one (a template the user edited for an earlier
// release), the user is told once per run, with the file named, and the
// shipped template is filled instead; the user's file stays as it is. Returns what the last call
// of `riempi` returned; on failure the caller shows the reason it kept.
EsitoModello RiempiModello(const QString& nome,
                           const std::function<EsitoModello(const QString& modello)>& riempi,
                           QWidget* parent = nullptr);

// For tests: forget which templates were already reported this run.
void AzzeraModelliSegnalati();

} // namespace ZumaroCommonModule
