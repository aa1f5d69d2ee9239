#pragma once
// Saving one record of the experimental database from what the record editor
// holds: the duplicate-name test, the fields of the category in the editor's
// order (each named by its message row, so a refused value is reported under
// the field that caused it) and the copy of a newly chosen picture.

#include "platform/dao/messages.h"
#include "righe/ravenel.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <expected>
#include <optional>
#include <vector>

namespace ondaret {

// The editor control whose caption marks a field: a `Label1` caption, an index
// caption `Text1(21..23)` or a band label `Text1(0..20)`.
struct Controllo {
    enum class Tipo { Etichetta, Testo1 };
    Tipo tipo = Tipo::Etichetta;
    int indice = 0;
    bool operator==(const Controllo&) const = default;
};

// The record as the editor holds it: texts as typed.
struct DatiEditor {
    int codice = 0;
    bool modifica = false;
    QString nomeSelezionato; // the browser's selected name: the key of the record to modify
    QString nome, parolaChiave, certificato, ente, societa, descrizione, note, immagine, cantiere;
    std::optional<QDate> dataProva;   // none: the record has no test date (stored Null)
    std::array<QString, 5> struttura; // Text10 .. Text14
    std::array<QString, 24> valori;   // Text2(0..20) bands, (21..23) indices
    // The record as the editor read it (leggiRecord): a modification is
    // written only while the stored record still equals it.
    std::optional<QVariantList> comeLetto;
};

// One field write: the field, its value and the label that names it.
struct Scrittura {
    QString campo;
    QVariant valore;   // text, number or Null
    QString etichetta; // CampoCorrente while it is written
    Controllo controllo;
    QString errore; // not empty: the value cannot be stored (the save fails here)
};

// The writes of a record in the editor's order (common fields, building site,
// physical data, indices, bands). Number boxes: an empty box is Null, any
// other text must be a number (either separator); texts longer than their
// column are refused.
[[nodiscard]] std::vector<Scrittura> recordWrites(const DatiEditor& dati, const dao::MessageTable& messaggi);

// Another program changed or deleted the record since the editor read it:
// nothing was written, and the editor offers to read it again.

// Why a field cannot be stored (Scrittura::errore).

// A record without picture keeps row 66 ("senza", the same in every language) as
// its marker; the windows show this row in its place.
// Why a picture is not copied or a record not written.
// The last row the program reads.
inline constexpr int kUltimaRigaMessaggi = riga::kImmagineNonEliminata;

struct ErroreSalva {
    int riga = 0;  // 56 empty name, 57 duplicate, 58 record not found, 67 failed write, riga::kRecordCambiato
    QString campo; // CampoCorrente at the failure (row 67)
    QString descrizione;                // the reason (row 67)
    std::optional<Controllo> controllo; // caption left red
    [[nodiscard]] QString testo(const dao::MessageTable& messaggi) const;
};

// A picture to copy into its category folder: never over an existing file.
struct CopiaImmagine {
    QString sorgente;
    QString cartella; // the category's picture folder (created when missing)
    QString nome;     // bare file name
};

// Copies the picture unless a file of that name is already there; an error
// text when the copy fails.
[[nodiscard]] std::expected<void, QString> copyImage(const CopiaImmagine& copia,
                                                     const dao::MessageTable& messaggi);

// The stored record of category `codice` named `nome`, as the editor reads it
// before a modification; nothing when it cannot be read.
[[nodiscard]] std::optional<QVariantList> leggiRecord(const QString& percorso, int codice,
                                                      const QString& nome);

// Adds or modifies the record in the database at `percorso`. The picture, when
// given, is copied after every field has been accepted and before the record
// is stored; a failed copy stores nothing.
[[nodiscard]] std::expected<void, ErroreSalva> saveRecord(const QString& percorso, const DatiEditor& dati,
                                                          const dao::MessageTable& messaggi,
                                                          const std::optional<CopiaImmagine>& immagine);

// The picture that goes with a record being deleted: the bare file name that record `nome` of
// category `codice` in the database at `percorso` names, unless it is the no-picture marker `senza`
// or another record of any database in `databases` names the same file (in any case of letters)
// in the same picture folder. "" when no picture goes; read before the record is deleted.
[[nodiscard]] QString ownImage(const QString& percorso, int codice, const QString& nome, const QString& senza,
                               const QStringList& databases);

// The text before the first line break, trimmed; a text without one unchanged.
[[nodiscard]] QString firstLine(const QString& testo);
// Every CR LF pair replaced by one blank.
[[nodiscard]] QString joinLines(const QString& testo);
// Test date as stored: day/month/year without leading zeros (5/3/2019).
[[nodiscard]] QString dateText(const QDate& data);
// A stored test date read back (d/m/yyyy, also with leading zeros); invalid when it is none.
[[nodiscard]] QDate parseDate(const QString& testo);
// A picture name from a record reduced to a bare file name; "" when nothing is left.
[[nodiscard]] QString bareFileName(const QString& immagine);

} // namespace ondaret
