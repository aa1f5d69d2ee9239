#pragma once
// Rules of the material editors on plain values: the slots and their families,
// the s / rho / m' triangle, the resilient relations (screed of 100 kg/m2),
// the checks of a new or changed record, and the picture names a record may hold.

#include "vorn/rules/db_table.h"

#include <QString>
#include <QVariant>

#include <array>
#include <expected>
#include <optional>
#include <utility>
#include <vector>

namespace vorn::rules {
using services::DbRecord;
}

namespace vorn::rules::materiali {

enum class Famiglia { Strutturale, Fibrosa, Resiliente };

// The family of a slot key ("Parete 1" ... "Mat. resiliente"); nothing for
// "menu" or a key of no slot.
[[nodiscard]] std::optional<Famiglia> famigliaDelSlot(const QString& slot);
[[nodiscard]] QString tabella(Famiglia f);      // Modulo_A1 / A2 / A3
[[nodiscard]] QString radiceAlbero(Famiglia f); // key of the family's root in the material tree
[[nodiscard]] QString prefissoNodo(Famiglia f); // "MS", "MF", "MR"
[[nodiscard]] QString colonnaDescrizione(Famiglia f);
// Folder of the family's pictures below "immagine"; empty for the structural family.
[[nodiscard]] QString cartellaImmagini(Famiglia f);

// ---- relations ----

// m' = rho * s / 1000 (kg/m2 from kg/m3 and mm).
[[nodiscard]] double massaSuperficiale(double spessoreMm, double densita);
// Floating screed of 100 kg/m2: f0 = 160 sqrt(s'/100), dLw = 15 lg(100/s') + 18.3, and inverses.
[[nodiscard]] double f0DaRigidita(double rigidita);
[[nodiscard]] double deltaLDaRigidita(double rigidita);
[[nodiscard]] double rigiditaDaF0(double f0);
[[nodiscard]] double rigiditaDaDeltaL(double deltaL);

// What a focus rule does to the boxes: the texts after it.
struct Terna {
    QString a, b, c;
    bool operator==(const Terna&) const = default;
};

// Structural boxes: a = s (mm), b = rho (kg/m3), c = m' (kg/m2); `lasciata` 0, 1, 2
// is the box that lost the focus. One other box is computed ("###0.00"); a text
// that is no number or a division by zero empties the box left.
[[nodiscard]] Terna relazioneStrutturale(int lasciata, Terna caselle);

// Resilient boxes: a = s' (MN/m3), b = dLw (dB), c = f0 (Hz). Only empty boxes
// receive a value; a text that is no number or a zero s' / f0 empties the box left.
[[nodiscard]] Terna relazioniResilienti(int lasciata, Terna caselle);

// ---- texts ----

// First line of a text, trimmed at both ends; a text of one line is returned as it is.
[[nodiscard]] QString primaRiga(const QString& testo);
// The name as stored: first line, trailing blanks removed (leading blanks stay).
[[nodiscard]] QString nomePulito(const QString& testo);

// ---- checks ----

// Fields of one record in the order they are written; a null QVariant is Null.
using Campi = std::vector<std::pair<QString, QVariant>>;

// Why a record is refused: the message row, the box that takes the focus
// (the editor's own numbering) and, for the row-348 list, the missing boxes.
struct Rifiuto {
    int messaggio = 0;
    int casella = -1;
    std::vector<int> mancanti; // message rows of the missing values (349 ... 353)
    QString dettaglio;         // what exactly failed, shown under the message
};

enum class Azione { Nuovo, Modifica };

// Structural editor (Form5): boxes by name.
struct InputStrutturale {
    QString nome, descrizione, parolaChiave;
    QString s, densita, massa, young, fc, perdita, poisson;
};
// Box numbers of InputStrutturale for Rifiuto::casella: the Form5 Text numbers.
inline constexpr int kS = 3, kRho = 4, kMassa = 5, kYoung = 6, kFc = 7, kPerdita = 8, kPoisson = 9, kNome = 1;

// The ten fields of Modulo_A1, or the refusal. `generale` is the general keyword
// (message 325) that an empty keyword takes.
[[nodiscard]] std::expected<Campi, Rifiuto> validaStrutturale(const InputStrutturale& in,
                                                              const QString& generale);

// Resilient tab of Form6.
struct InputResiliente {
    QString nome, descrizione, parolaChiave;
    QString rigidita, deltaL, f0, s, densita;
};
// The fields of Modulo_A3; the triple is completed first as the focus rules do.
// "Immagine" is "senza" for a new record and left as stored for a modified one.
[[nodiscard]] std::expected<Campi, Rifiuto> validaResiliente(const InputResiliente& in, Azione azione);

// Fibrous tab of Form6.
struct InputFibroso {
    QString nome, descrizione, parolaChiave;
    QString s, densita;
    bool fonoassorbente = false;
    QString young, perdita, poisson, resistivita;
    std::array<QString, 19> alfa;
};
// Form6 box numbers for Rifiuto::casella; 100 + i is TextAlfa(i).
inline constexpr int kF_S = 10, kF_Rho = 9, kF_Young = 11, kF_Perdita = 12, kF_Poisson = 13, kF_Rs = 14,
                     kF_Alfa = 100;
[[nodiscard]] std::expected<Campi, Rifiuto> validaFibroso(const InputFibroso& in, Azione azione);

// ---- pictures ----

// The picture name a record holds, when it is a bare file name: nothing for
// "senza", Null, empty, or anything with a folder, a drive or "..".
[[nodiscard]] std::optional<QString> nomeImmagine(const QVariant& campo);
// Path below "immagine" of the record's picture, or "senza.jpg".
[[nodiscard]] QString immagineRelativa(Famiglia f, const QVariant& campo);

} // namespace vorn::rules::materiali
