#pragma once
// Reading a run of the engine in the tests: its outcome, or why it was refused.

#include "pirn/engine/calcolo_percorso.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace fixtures {

using namespace pirn::engine;

// What a run that must give a result published; a refusal fails the test.
inline EsitoCalcolo riuscito(const RisultatoCalcolo& r) {
    EXPECT_TRUE(r.has_value()) << "run refused with row " << r.error().messaggio;
    return r.value_or(EsitoCalcolo{});
}

// A refused run: the row of its message and what %1, %2, ... stand for;
// row 0 for a run that gave a result.
struct Rifiutato {
    int riga = 0;
    std::vector<std::string> valori;
    friend bool operator==(const Rifiutato&, const Rifiutato&) = default;
    friend void PrintTo(const Rifiutato& r, std::ostream* os) {
        *os << "row " << r.riga;
        for (const std::string& v : r.valori)
            *os << " \"" << v << '"';
    }
};

inline Rifiutato rifiutoDi(const RisultatoCalcolo& r) {
    if (r)
        return {};
    return {r.error().messaggio, r.error().argomenti};
}

} // namespace fixtures
