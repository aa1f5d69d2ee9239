#pragma once
// The one error of the suite's calculations: element models and the building
// engine alike say why a run gave no result with a row of the program's message
// table and the details that go with it. The window words it under the product
// title; the calculation never builds prose itself.

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace acoustics {

// A row of the message table, by its 1-based number.
struct RigaMessaggio {
    int numero = 0;
    friend bool operator==(const RigaMessaggio&, const RigaMessaggio&) = default;
};
// A message text built from rows of the message table and literal texts.
using ParteTesto = std::variant<RigaMessaggio, std::string>;

// Joins the parts of a message, taking rows from `messaggi`.
[[nodiscard]] std::string ComponiTesto(const std::vector<ParteTesto>& parti,
                                       const std::function<std::string(int)>& messaggi);

struct Errore {
    enum class Icona { Critica, Esclamazione };
    // What went wrong, for callers and tests that tell failures apart; the
    // user sees only the message.
    enum class Causa {
        Messaggio,          // a condition the message itself explains
        DatoNonValido,      // an input is zero, negative, missing or out of range
        ErroreNumerico,     // a division by zero or a log of 0 on the way
        IndiceFuoriTabella, // an element, band or type index outside its table
    };

    Errore() = default;
    Errore(int riga, Icona tipo, std::string inputErrato = {}, std::vector<ParteTesto> parti = {},
           Causa motivo = Causa::Messaggio)
        : messaggio(riga), icona(tipo), dettaglio(std::move(inputErrato)), testo(std::move(parti)),
          causa(motivo) {}

    int messaggio = 0; // row of the message table; 0 with no `testo`: the run ends silently
    Icona icona = Icona::Critica;
    std::string dettaglio;         // the offending input, for the log; some boxes add it to the message
    std::vector<ParteTesto> testo; // when set, the message is these parts joined instead of row `messaggio`
    Causa causa = Causa::Messaggio;

    [[nodiscard]] bool silenzioso() const { return messaggio == 0 && testo.empty(); }
};

} // namespace acoustics
