#pragma once
// The exchange file (".pqx") that the building program writes with the result
// of one calculation, and what of it a calculation window of Qex takes over.
#include "platform/runtime/quantities.h"

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace qex {

struct RisultatiCalcolo {
    std::string tipo;                                         // "amb" or "fac"
    int disposizione = 0;                                     // "amb": 0 side by side, 1 one above the other
    std::array<float, 2> larghezze{}, lunghezze{}, altezze{}; // room 1 at 0, room 2 at 1
    float scostamentoPianta = 0, scostamentoLaterale = 0, areaDivisorio = 0;
    float indice = 0;   // R'w ("amb") or D2m,nT,w ("fac")
    bool bande = false; // the file holds band results
    std::array<float, 21> valoriBande{};
    // Rounded half to even; unknown in a file of single numbers, which does not carry them.
    std::optional<int> C, Ctr;
    std::array<std::string, 3> testi; // attachment code, receiving room, source room
};

struct ErroreRisultati {
    enum class Tipo {
        Impatto, // an impact calculation: nothing in it for Qex
        Tipo,    // neither "amb" nor "fac"
        Danneggiato,
    };
    Tipo tipo;
    int riga = 0;
    std::string descrizione;
    // The reason for the user: a row of Qex's message table (fileprogettoqex.h) and its values.
    int motivo = 0;
    std::vector<std::string> valori;
    // kMotivoGrandezza: the kind of the value, whose range the window words.
    std::optional<runtime::Quantity> grandezza = {};
};

// Reads and checks a whole file: the keys must stand where the writer puts
// them and every value must read. A file that fails gives nothing.
[[nodiscard]] std::expected<RisultatiCalcolo, ErroreRisultati>
LeggiRisultatiCalcolo(const std::vector<std::string>& righe);

// What a window of a tag takes from a file.
struct Consegna {
    enum class Cosa { Niente, GeometriaEIndice, GeometriaEBande, IndiceConAdattamento, Bande };
    Cosa cosa = Cosa::Niente;
    int messaggio = 0; // the mismatch message's row when nothing is taken, else 0
};
[[nodiscard]] Consegna ConsegnaRisultati(const RisultatiCalcolo& r, int tag);

} // namespace qex
