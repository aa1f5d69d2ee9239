#pragma once
// Building calculation after EN 12354-1 (airborne, "amb"), -2 (impact, "cal")
// and -3 (facade, "fac"): junctions, flanking paths and the ratings of the
// results. Every procedure works on the calculation state it is given; what
// the main window must show comes back as data.

#include "acoustics/errore.h"
#include "pirn/engine/stato_calcolo.h"

#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace pirn::engine {

// The checked entry of the "Calcolo" menu: Mod_semp or Mod_appro.
enum class Metodo { Nessuno, IndiceUnico, Frequenza };

// Rows of Pirn's message table that say why a run gives no result; the
// error of the run names one, with its values in `argomenti`.
enum RigaRifiuto : int {
    RigaSpettroR = 500,           // R(f) of an element lacks a rated band: %1 element, %2 band in Hz
    RigaSpettroRApertura = 501,   // R(f) of an opening lacks a rated band: %1 opening, %2 band in Hz
    RigaSpettroLn = 502,          // Ln(f) of the bare floor lacks a rated band: %1 band in Hz
    RigaSpettroDeltaR = 503,      // a layer with a ΔRw other than 0 and no ΔR(f): %1 element
    RigaSpettroDeltaL = 504,      // a floor covering with a ΔLw other than 0 and no ΔL(f)
    RigaNumeroAperture = 505,     // the number of openings is outside 0..50
    RigaProfonditaAmbiente = 506, // the receiving room's depth is not above 0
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

    // No label, the graph cleared, nothing enabled: an invalid run, and what
    // the window shows for a refused one.
    [[nodiscard]] static EsitoCalcolo Vuoto() {
        EsitoCalcolo e;
        e.etichetta = Etichetta::Vuota;
        e.pulisciGrafico = true;
        return e;
    }
};

// A run: what the window publishes, or why it gives no result (the run then
// leaves CalcoloValido false, and the window empties label and graph).
using RisultatoCalcolo = std::expected<EsitoCalcolo, acoustics::Errore>;

// What the path-data step returns besides the state it writes.
// Every flanking path that runs through a flanking element not chosen, or
// crosses a junction without a type, is left out; the window names them.
struct EsitoDatiPercorsi {
    std::vector<int> percorsiEsclusi;          // rows 1..12 of TabellaPercorsi, in table order
    std::vector<std::string> elementiMancanti; // "F2", "f3": not chosen, at a junction with a type
    std::vector<int> giuntiSenzaTipo;          // junctions k = 1..4 whose type is not 1..24
};

// The index a Kij lookup found outside its table: the `dettaglio` of its
// error (cause IndiceFuoriTabella, no message: the callers take 0 dB).
inline constexpr const char* kIndiceElemento = "indice di elemento";
inline constexpr const char* kIndiceBanda = "indice di banda";

namespace Calcolo_percorso {

// Base-10 logarithm as ln x / ln 10, as every result of the engine uses it.
[[nodiscard]] double Log10(double x);

// Kij in dB of a junction type 1..24 for the path (i, j) in one band; single
// precision widened to double. An index out of its table is an error.
[[nodiscard]] std::expected<double, acoustics::Errore> CalcolaKij(const StatoCalcolo& s, int banda, int i,
                                                                  int j, int tipo, double M);

// Kij in dB of a facade junction type 1..8 in one band; at 500 Hz the value
// of the single-number method.
[[nodiscard]] double CalcolaKijFacciata(int banda, int tipo, double M);

// The name of element e in the refusals: "D", "d", "F1" .. "F4", "f1" .. "f4"; the facade
// calls its d "D" too.
[[nodiscard]] std::string NomeElemento(int e, bool facciata);

// An additional layer marked "senza" (none) adds nothing: its ΔRw, ΔR(f) and, for the
// floor in the impact mode, ΔL(f) are cleared, whatever a hand-edited project holds beside
// the choice. Each calculation below does it first.
void TogliStratiSenza(StatoCalcolo& s);

// Path data of the two-room modes ("amb", "cal"); sets CalcoloValido.
[[nodiscard]] EsitoDatiPercorsi CalcolaDatiPercorsiAmbienti(StatoCalcolo& s);
// Path data of the facade ("fac"); sets CalcoloValido.
void CalcolaDatiPercorsiFacciata(StatoCalcolo& s);

// R'w between rooms.
[[nodiscard]] RisultatoCalcolo CalcolaRwPrimo(StatoCalcolo& s, Metodo metodo);
// L'n,w between rooms.
[[nodiscard]] RisultatoCalcolo CalcolaLnwPrimo(StatoCalcolo& s, Metodo metodo);
// R'w and D2m,nT,w of the facade.
[[nodiscard]] RisultatoCalcolo CalcolaD2mnTw(StatoCalcolo& s, Metodo metodo);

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

// The two-room path (i, j) takes part in a run: Dd always; a flanking path
// when its junction has a type 1..24 and the flanking elements it runs
// through are chosen (Fk for Fdk and Ffk, fk for Dfk and Ffk).
[[nodiscard]] bool PercorsoCalcolato(const StatoCalcolo& s, int i, int j);

// Elements whose spectra enter Rij(f) of the two-room path (i, j), chosen by
// the group of its junction type.
struct ElementiRij {
    int i = ElD;
    int j = Eld;
};
[[nodiscard]] ElementiRij ElementiPercorso(const StatoCalcolo& s, int i, int j);

// First rated band (100..3150 Hz) with no value in a spectrum, or -1.
template <typename Spettro> [[nodiscard]] int PrimaBandaMancante(const Spettro& valore) {
    for (int b = 3; b <= 18; ++b)
        if (valore(b) == 0)
            return b;
    return -1;
}

} // namespace pirn::engine
