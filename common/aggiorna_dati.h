#pragma once
// Bringing a data folder seeded by an earlier release up to the installed one.
// What the programs own follows the installed release: the message tables are
// replaced whenever they differ from the shipped ones, and a template still
// as some release shipped it is replaced by the new one. What the user owns
// (materials, stored elements, records, a template the user edited) is never
// touched. The data folder keeps, in kElencoSpediti, the content digest of
// each template it was given; a folder seeded before that list existed is
// matched against the templates of every earlier release (ModelliPrecedenti).
// The databases the suite ships under its own name (BasiSpedite) follow the
// same rule, matched against those of every earlier release (BasiPrecedenti):
// one the user changed is kept, and named once when the installed release
// ships another.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QWidget;

namespace ZumaroCommonModule {

// Files the programs own, relative to the data folder.
inline const QStringList kFileDelProgramma = {QStringLiteral("Databases/InterfMess.db"),
                                              QStringLiteral("Databases/InterfMess_QEX.db")};
// The list of the templates given to the data folder, relative to it: one
// line per template, its path, a tab, its content digest. A shipped database
// has a third field, the sizes and modification times of its copy and of the
// shipped file when last compared, and in the second "=" (the copy held the
// shipped bytes) or the digest of the shipped one the user was told of.
inline constexpr const char* kElencoSpediti = ".modelli_spediti.tsv";

struct ModelloPrecedente {
    const char* nome;     // file name in Templates/
    const char* impronta; // ImprontaModello of its content
};
[[nodiscard]] const std::vector<ModelloPrecedente>& ModelliPrecedenti();

struct BasePrecedente {
    const char* percorso; // relative to the data folder
    const char* impronta; // ImprontaBase of its content
};
[[nodiscard]] const std::vector<BasePrecedente>& BasiPrecedenti();

// The databases of the defaults `predefiniti` shipped under the suite's own
// name, relative to it: the starter set of calculated elements, the noise
// sources and every collection of an element category. The user's materials,
// records and working database are not among them.
[[nodiscard]] QStringList BasiSpedite(const QString& predefiniti);
// Whether the path relative to the defaults is one of those.
[[nodiscard]] bool BaseSpedita(const QString& relativo);

// SHA-256 (hex) over the tables of an SQLite file in name order: each its
// name, its columns with their declared types and its rows in rowid order,
// every value with its storage class. The same for any file of the same
// content, whatever pages and free space SQLite wrote; nullopt when the file
// cannot be read as a database.
[[nodiscard]] std::optional<QString> ImprontaBase(const QString& file);

// SHA-256 (hex) over the entries of an Office package in name order, each as
// name, "\n", its length, "\n", its bytes: the same for any zip of the same
// parts. Over the bytes themselves when they are no package.
[[nodiscard]] QString ImprontaModello(std::string_view bytes);

// Replaces what the programs own in `cartellaDati` as described above.
// `aggiornati` gets the paths replaced, `errori` each failure with its file;
// `copiati` are the paths the seeding has just copied from the defaults;
// `superati` gets each shipped database the user changed, kept, for which
// the installed release ships another the user has not been told of;
// `basi`, when given, are BasiSpedite(predefiniti) as the seeding found them.
void AggiornaCartellaDati(const QString& predefiniti, const QString& cartellaDati, QStringList& aggiornati,
                          QStringList& errori, const QStringList& copiati = {},
                          QStringList* superati = nullptr, const QStringList* basi = nullptr);

// Tells the user, in one message, that each of `superati` (paths relative to
// the data folder) is kept as the user changed it and that the installed
// release ships a corrected one, naming where.
void AvvisaBasiSuperate(const QStringList& superati, QWidget* parent = nullptr);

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
