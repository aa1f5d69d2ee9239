#pragma once
// The project file of Pirn (".pirn"): one value per line in a fixed order by
// mode, written from the calculation state and read back. Pure: the window
// switches modes, asks for the room arrangement and refills its working table
// around these two functions.
//
// Numbers are written with "." whatever the user's locale (and read with "."
// or ","), so a project reads the same on every machine.

#include "pirn/engine/calcolo_percorso.h"
#include "pirn/engine/stato_calcolo.h"

#include "common/versione_suite.h"
#include "platform/runtime/quantities.h"
#include "righe/pirn.h"

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pirn::engine {

// "ZUMARO " and the suite's major.minor ("ZUMARO 2.1"): the format version 5
// that this build writes.
inline const std::string kIntestazioneProgetto = "ZUMARO " + ZumaroVersione::MaggioreMinore();

// The lines of the project (CR LF is added by the file writer). `modo` and
// the arrangement are taken from s.ModoCalcolo and s.TipologiaAmbienti;
// `metodo` is the calculation method checked in the window.
[[nodiscard]] std::vector<std::string> ScriviProgettoPirn(const StatoCalcolo& s,
                                                          Metodo metodo = Metodo::Nessuno);

// The notes of the report information on one line: a line break becomes "{",
// a "{" typed by the user becomes "{}" so that it does not read back as a break.
[[nodiscard]] std::string EscapeNote(std::string_view testo);
[[nodiscard]] std::string UnescapeNote(std::string_view riga);

// The forms of a line shared with the exchange file: a number with one blank
// before a value that is not negative and one after; a text on one line (a
// break would move every later value, so it becomes a blank).
[[nodiscard]] std::string RigaNumero(std::string testo);
[[nodiscard]] std::string RigaTesto(std::string_view testo);

// 1 for a set flag, 0 for a clear one.
[[nodiscard]] constexpr std::int16_t FlagInIntero(std::int16_t flag) {
    return flag != 0 ? 1 : 0;
}

// Format version of a header line: 5 when it begins "ZUMARO 2", else the
// value of its last character as a digit (-1 when that is no digit).
[[nodiscard]] int VersioneFormato(std::string_view intestazione);

// A project as read: the file's values sit in `dati` (every item the file does
// not hold keeps its default), the rest says how the window must apply them.
struct ProgettoLetto {
    int versione = 5;
    Modo modo = Modo::Ambienti;
    int tipologia = -1; // between rooms: 0 or 1 from the type line; -1 for a bare "amb" (ask)
    // The method the project was saved with; Nessuno when the file does not say.
    Metodo metodo = Metodo::Nessuno;
    // The file holds the ticks of the general report's works (in
    // dati.CategorieInterventi, by position; the names are not stored).
    bool interventi = false;
    StatoCalcolo dati;
};

struct ErroreProgetto {
    enum class Tipo {
        Versione,    // a format older than 4: the window's message row 337
        Danneggiato, // the file ends early or a line does not read
    };
    Tipo tipo = Tipo::Danneggiato;
    int riga = 0; // 1-based line of the fault
    std::string descrizione;
    // The reason for the user: a row of Pirn's message table (kMotivo...) and
    // the values of its %1, %2.
    int motivo = 0;
    std::vector<std::string> valori;
    // A value outside the range of its kind (kMotivoGrandezza): the kind, whose
    // range the window words in its language.
    std::optional<runtime::Quantity> grandezza = {};
};

inline constexpr int kMotivoFileVuoto = 550;
inline constexpr int kMotivoIntestazione = 551; // %1 the header
inline constexpr int kMotivoFineFile = 552;
inline constexpr int kMotivoNonNumero = 553;       // %1 the line
inline constexpr int kMotivoFuoriIntervallo = 554; // %1 the line
inline constexpr int kMotivoTipoCalcolo = 555;     // %1 the line
inline constexpr int kMotivoAperture = 556;        // %1 the count
inline constexpr int kMotivoTipoGiunto = 557;
// A building size outside runtime::kBuildingSizeMin..Max, an offset outside
// +-kBuildingOffsetMax: the rows quote the range.
inline constexpr int kMotivoMisura = 572;      // %1 the value
inline constexpr int kMotivoScostamento = 573; // %1 the value
// Any other quantity outside the range its boxes take: %1 what it is ("F2, m'"),
// %2 the value, %3 its unit, %4 the range.
inline constexpr int kMotivoGrandezza = riga::kValoreFuoriIntervalloFile;

[[nodiscard]] std::expected<ProgettoLetto, ErroreProgetto>
LeggiProgettoPirn(const std::vector<std::string>& righe);

// Copies the items of the file from `p.dati` into `s`, after the window's reset
// for the mode. `scambia` (rooms one above the other chosen for a bare "amb")
// exchanges length and height of both rooms.
void ApplicaProgetto(const ProgettoLetto& p, StatoCalcolo& s, bool scambia);

// A picture name read from a file, reduced to a bare name in its folder: no
// folder part (either separator), no "." or ".." and no control characters.
// Empty when nothing of a name is left.
[[nodiscard]] std::string NomeImmagineSicuro(std::string_view nome);

} // namespace pirn::engine
