#pragma once
// Building calculation after EN 12354-1 (airborne, "amb"), -2 (impact, "cal")
// and -3 (facade, "fac"): junctions, flanking paths and the ratings of the
// results. Every procedure works on the calculation state it is given; what
// the main window must show comes back as data.

#include "pirn/engine/stato_calcolo.h"

#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace pirn::engine {

// The checked entry of the "Calcolo" menu: Mod_semp or Mod_appro.
enum class Metodo { Nessuno, IndiceUnico, Frequenza };

// A spectrum that the band method needs but that has no value (0) in a
// rated band (100 Hz .. 3150 Hz).
struct SpettroMancante {
    std::string elemento; // "D", "d", "F1".."F4", "f1".."f4", "Ln", "aperture 3"
    int banda = 0;        // first band without a value, 3..18
};

// The one row of the impact list of the single-number method, each value
// rounded to one decimal.
struct RigaCalpestio {
    double Lnweq = 0;
    double DLw = 0;
    double K = 0;
};

// What the main window publishes after a run.
struct EsitoCalcolo {
    enum class Etichetta { Invariata, Vuota, Valore };
    Etichetta etichetta = Etichetta::Invariata;
    double valore = 0;           // Label1: its text followed by " dB"
    bool pulisciGrafico = false; // Picture1 cleared
    int disegniGrafico = 0;      // calls of DisegnaGrafico on the main window
    bool abilitaSalva = false;   // menu "Salva" enabled
    bool compilaListaPercorsi = false;
    std::optional<RigaCalpestio> rigaCalpestio;
    std::optional<SpettroMancante> spettroMancante; // band method refused
    std::string messaggio;                          // text for a message box, empty when none
};

// What the path-data step returns besides the state it writes.
struct EsitoDatiPercorsi {
    std::vector<int> giuntiEsclusi; // junctions k = 1..4 left out of the run
    std::string avviso;             // text for the window, empty when none
};

enum class ErroreKij { IndiceElemento, IndiceBanda };

namespace Calcolo_percorso {

// Base-10 logarithm as ln x / ln 10, as every result of the engine uses it.
[[nodiscard]] double Log10(double x);

// Kij in dB of a junction type 1..24 for the path (i, j) in one band; single
// precision widened to double. An index out of its table is an error.
[[nodiscard]] std::expected<double, ErroreKij> CalcolaKij(const StatoCalcolo& s, int banda, int i, int j,
                                                          int tipo, double M);

// Kij in dB of a facade junction type 1..8 in one band; at 500 Hz the value
// of the single-number method.
[[nodiscard]] double CalcolaKijFacciata(int banda, int tipo, double M);

// Path data of the two-room modes ("amb", "cal"); sets CalcoloValido.
[[nodiscard]] EsitoDatiPercorsi CalcolaDatiPercorsiAmbienti(StatoCalcolo& s);
// Path data of the facade ("fac"); sets CalcoloValido.
void CalcolaDatiPercorsiFacciata(StatoCalcolo& s);

// R'w between rooms.
[[nodiscard]] EsitoCalcolo CalcolaRwPrimo(StatoCalcolo& s, Metodo metodo);
// L'n,w between rooms.
[[nodiscard]] EsitoCalcolo CalcolaLnwPrimo(StatoCalcolo& s, Metodo metodo);
// R'w and D2m,nT,w of the facade.
[[nodiscard]] EsitoCalcolo CalcolaD2mnTw(StatoCalcolo& s, Metodo metodo);

} // namespace Calcolo_percorso

// Band procedures (b = band 0..20; i source-side element 0..4, j receiving-side 0..4).
namespace Module5 {

[[nodiscard]] double CalcolaKijBanda(const StatoCalcolo& s, int b, int i, int j);
[[nodiscard]] double TermineSuperficieGiunto(const StatoCalcolo& s, int i, int j);
[[nodiscard]] double CalcolaRijBanda(const StatoCalcolo& s, int b, int i, int j);

[[nodiscard]] double TauDd(const StatoCalcolo& s, int b);
[[nodiscard]] double SommaTauDf(const StatoCalcolo& s, int b);
[[nodiscard]] double SommaTauFd(const StatoCalcolo& s, int b);
[[nodiscard]] double SommaTauFf(const StatoCalcolo& s, int b);
[[nodiscard]] double CalcolaRPrimoBanda(const StatoCalcolo& s, int b);

[[nodiscard]] double CalcolaLnijBanda(const StatoCalcolo& s, int b, int j);
[[nodiscard]] double CalcolaLnPrimoBanda(const StatoCalcolo& s, int b);

[[nodiscard]] double CalcolaRPercorsoFacciataBanda(const StatoCalcolo& s, int b, double R, int k);
[[nodiscard]] double TauDirettoFacciata(const StatoCalcolo& s, int b, double R);
[[nodiscard]] double SommaTauDfFacciata(const StatoCalcolo& s, int b, double R);
[[nodiscard]] double CalcolaRPrimoFacciataBanda(const StatoCalcolo& s, int b, double R);

} // namespace Module5

// Improvement of two additional layers on one path (EN 12354-1): the larger
// counts in full, the smaller by half.
[[nodiscard]] inline double CombinaDeltaR(double a, double b) {
    return a > b ? a + b / 2 : a / 2 + b;
}

// Junction k (1..4) takes part in a two-room run: both its flanking elements
// Fk and fk are chosen and its type is one of 1..24.
[[nodiscard]] bool GiuntoCalcolato(const StatoCalcolo& s, int k);

// First rated band (100..3150 Hz) with no value in a spectrum, or -1.
template <typename Spettro> [[nodiscard]] int PrimaBandaMancante(const Spettro& valore) {
    for (int b = 3; b <= 18; ++b)
        if (valore(b) == 0)
            return b;
    return -1;
}

} // namespace pirn::engine
