#pragma once
// The project file of Qex (".qexf"): one calculation window as text, one item
// per line, CR LF. Key lines are fixed words; value lines are the texts of the
// window's input fields; the geometry and the weighting option are numbers.
// Written with "." as the decimal separator; "," is read too.
#include "platform/runtime/numbers.h"
#include "platform/runtime/quantities.h"
#include "righe/qex.h"

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qex {

// One block of the file: its key and the field texts under it.
struct BloccoProgetto {
    std::string chiave;
    std::vector<std::string> valori;
};

struct ProgettoQex {
    int tag = 0;                         // -4 .. 4: the window's Tag
    std::array<float, 10> geometria{};   // positions 1 to 10 at 0 to 9
    bool affiancati = true;              // tags 0 and 1: rooms side by side
    std::vector<BloccoProgetto> blocchi; // in file order, "RUMOREFONDO" included when present
    int pond = 0;                        // tags 4 and -4: traffic spectrum 0 to 2; -1 none
    bool conFondo = true;                // the background block and the project texts were present
    std::array<std::string, 4> info;     // project texts 0 to 3
};

// Keys and value counts of a tag's block, in file order ("POND" counts 1).
struct ChiaveBlocco {
    std::string_view chiave;
    int valori;
};
[[nodiscard]] std::vector<ChiaveBlocco> LayoutBlocchi(int tag);
[[nodiscard]] bool TagValido(int tag);

// An empty project of a tag: every block present with empty texts, the
// geometry a new calculation window starts from.
[[nodiscard]] ProgettoQex ProgettoVuoto(int tag);

// The file's lines. Field texts that are numbers are written with "."; other
// texts as they stand.
[[nodiscard]] std::vector<std::string> ScriviProgettoQex(const ProgettoQex& progetto);

struct ErroreProgetto {
    enum class Tipo {
        Formato, // a key missing or out of place: the program's "not a project" message
        Valore,  // the file ends early or a number does not read
    };
    Tipo tipo;
    int riga = 0; // 1-based line the reader stopped at
    std::string descrizione;
    // The reason for the user: a row of Qex's message table and the values of its %1, %2.
    int motivo = 0;
    std::vector<std::string> valori;
    // kMotivoGrandezza: the kind of the value, whose range the window words.
    std::optional<runtime::Quantity> grandezza = {};
};

// The readers' reasons: rows of Qex's message table.
inline constexpr int kMotivoFineFile = riga::kFileFiniscePrimaPrevisto;
inline constexpr int kMotivoChiaveMancante = riga::kMancaChiave; // %1 the key
inline constexpr int kMotivoChiaveAttesa = riga::kAttesoTrovato; // %1 the key, %2 the line
inline constexpr int kMotivoNonNumero = riga::kNonNumero;        // %1 the line
inline constexpr int kMotivoNessunTipo = riga::kMancaTipoCalcolo;
inline constexpr int kMotivoTipoCalcolo = riga::kNonTipoCalcolo;           // %1 the line
inline constexpr int kMotivoDisposizione = riga::kNonDisposizioneAmbienti; // %1 the line
inline constexpr int kMotivoCCtr = riga::kCCtrFuoriDall;
inline constexpr int kMotivoFreq = riga::kAttesoFreqOnFreqOffTrovato; // %1 the line
// A building size outside runtime::kBuildingSizeMin..Max, an offset or a
// position outside +-kBuildingOffsetMax: the rows quote the range.
inline constexpr int kMotivoMisura = riga::kMFuoriMisureEdificio;      // %1 the value
inline constexpr int kMotivoScostamento = riga::kMFuoriDallIntervallo; // %1 the value
// Any other value outside the range its box takes: %1 what it is, %2 the
// value, %3 its unit, %4 the range.
inline constexpr int kMotivoGrandezza = riga::kValoreFuoriIntervalloFile;

// The kind of each block's values (the boxes' ranges), and of the geometry's
// positions 9 and 10 (rooms: the separating area and the receiving volume).
[[nodiscard]] std::optional<runtime::Quantity> GrandezzaBlocco(std::string_view chiave);
[[nodiscard]] std::optional<runtime::Quantity> GrandezzaGeometria(int tag, int posizione);

// Reads the lines of a file. Value texts come back as the text of the
// single-precision number in `locale`, empty values as "". Nothing is kept of
// a file that fails.
[[nodiscard]] std::expected<ProgettoQex, ErroreProgetto>
LeggiProgettoQex(const std::vector<std::string>& righe, const runtime::NumberLocale& locale);

} // namespace qex
