#include "pirn/engine/calcolo_percorso.h"

#include <cmath>

namespace pirn::engine::Module5 {

namespace {

using Calcolo_percorso::Log10;

// Junction of the path (i, j): j for Dfj and Ffj, i for Fid.
int giuntoDelPercorso(int i, int j) {
    return j != 0 ? j : i;
}

// Row of the path (i, j) in TabellaPercorsi, or -1 for a pair outside the table.
int rigaPercorso(int i, int j) {
    if (i == 0 && j == 0)
        return 0;
    if (i == 0 && j >= 1 && j <= 4)
        return j;
    if (j == 0 && i >= 1 && i <= 4)
        return 2 * i + 3;
    if (i == j && i >= 1 && i <= 4)
        return 2 * i + 4;
    return -1;
}

// τ of a path level; a path without data (0 dB, τ exactly 1) counts 0.
double tau(double R) {
    const double t = std::pow(10.0, -R / 10.0);
    return t == 1.0 ? 0.0 : t;
}

bool fuori(int b, int j) {
    return b < 0 || b >= kBande || j < 0 || j > 4;
}

bool facciataCalcolata(const StatoCalcolo& s, int k) {
    const int tipo = s.TabellaGiunti[k - 1].Tipo;
    return s.Elementi[ElD].Valori.MassaBase != 0 && s.Elementi[k + 4].Valori.MassaBase != 0 && tipo >= 1 &&
           tipo <= 8;
}

} // namespace

double CalcolaKijBanda(const StatoCalcolo& s, int b, int i, int j) {
    if ((i == 0 && j == 0) || rigaPercorso(i, j) < 0)
        return 0.0;
    const Giunto& g = s.TabellaGiunti[giuntoDelPercorso(i, j) - 1];
    // (i, j) is a path of the table here; a band outside the table gives 0 dB,
    // as it does in every band procedure of this module.
    return Calcolo_percorso::CalcolaKij(s, b, i, j, g.Tipo, g.M).value_or(0.0);
}

double TermineSuperficieGiunto(const StatoCalcolo& s, int i, int j) {
    const int p = rigaPercorso(i, j);
    return p < 0 ? 0.0 : s.TabellaPercorsi[p][PercSuperficie];
}

double CalcolaRijBanda(const StatoCalcolo& s, int b, int i, int j) {
    if (fuori(b, 0) || rigaPercorso(i, j) < 0 || !PercorsoCalcolato(s, i, j))
        return 0.0;
    const auto [elementoI, elementoJ] = ElementiPercorso(s, i, j);
    const double Ri = s.Elementi[elementoI].SpettroR[b];
    const double Rj = s.Elementi[elementoJ].SpettroR[b];
    if (Ri == 0 || Rj == 0)
        return 0.0;
    const double dRi = s.Elementi[elementoI].SpettroDeltaR[b];
    const double dRj = s.Elementi[elementoJ].SpettroDeltaR[b];
    return (Ri + Rj) / 2 + dRi + dRj + CalcolaKijBanda(s, b, i, j) + TermineSuperficieGiunto(s, i, j);
}

double TauDd(const StatoCalcolo& s, int b) {
    return tau(CalcolaRijBanda(s, b, 0, 0));
}

double SommaTauDf(const StatoCalcolo& s, int b) {
    double somma = 0;
    for (int k = 1; k <= 4; ++k)
        somma += tau(CalcolaRijBanda(s, b, 0, k));
    return somma;
}

double SommaTauFd(const StatoCalcolo& s, int b) {
    double somma = 0;
    for (int k = 1; k <= 4; ++k)
        somma += tau(CalcolaRijBanda(s, b, k, 0));
    return somma;
}

double SommaTauFf(const StatoCalcolo& s, int b) {
    double somma = 0;
    for (int k = 1; k <= 4; ++k)
        somma += tau(CalcolaRijBanda(s, b, k, k));
    return somma;
}

double CalcolaRPrimoBanda(const StatoCalcolo& s, int b) {
    const double somma = SommaTauFf(s, b) + SommaTauDf(s, b) + SommaTauFd(s, b) + TauDd(s, b);
    return somma == 0 ? 0.0 : -10 * Log10(somma);
}

double CalcolaLnijBanda(const StatoCalcolo& s, int b, int j) {
    if (fuori(b, j))
        return 0.0;
    const double Ln = s.SpettroLn[b];
    const double Rj = s.Elementi[ElementoRicevente(j)].SpettroR[b];
    if (Ln == 0 || Rj == 0)
        return 0.0;
    // Every path needs the floor's own R in the band (RD - Rj enters it), and a
    // flanking path its receiving element fj and the type of its junction; the
    // source-room element Fj is not on the path.
    const double RD = s.Elementi[ElD].SpettroR[b];
    if (RD == 0 || !PercorsoCalcolato(s, 0, j))
        return 0.0;
    const double dL = s.SpettroDeltaL[b];
    const double dRj = s.Elementi[ElementoRicevente(j)].SpettroDeltaR[b];
    return Ln - dL + (RD - Rj) / 2 - dRj - CalcolaKijBanda(s, b, 0, j) - TermineSuperficieGiunto(s, 0, j);
}

double CalcolaLnPrimoBanda(const StatoCalcolo& s, int b) {
    double somma = 0;
    for (int j = 0; j <= 4; ++j) {
        const double termine = std::pow(10.0, CalcolaLnijBanda(s, b, j) / 10.0);
        if (termine != 1.0)
            somma += termine;
    }
    return somma == 0 ? 0.0 : 10 * Log10(somma);
}

double CalcolaRPercorsoFacciataBanda(const StatoCalcolo& s, int b, double R, int k) {
    if (fuori(b, k))
        return 0.0;
    const double Rf = s.Elementi[ElementoRicevente(k)].SpettroR[b];
    if (Rf == 0 || R == 0)
        return 0.0;
    if (k == 0)
        return R + TermineSuperficieGiunto(s, 0, 0);
    // The facade junction's own Kij of the band, for the facade's own elements.
    if (!facciataCalcolata(s, k))
        return 0.0;
    const Giunto& g = s.TabellaGiunti[k - 1];
    return (R + Rf) / 2 + s.Elementi[ElementoRicevente(k)].SpettroDeltaR[b] +
           Calcolo_percorso::CalcolaKijFacciata(b, g.Tipo, g.M) + TermineSuperficieGiunto(s, 0, k);
}

double TauDirettoFacciata(const StatoCalcolo& s, int b, double R) {
    return tau(CalcolaRPercorsoFacciataBanda(s, b, R, 0));
}

double SommaTauDfFacciata(const StatoCalcolo& s, int b, double R) {
    double somma = 0;
    for (int k = 1; k <= 4; ++k)
        somma += tau(CalcolaRPercorsoFacciataBanda(s, b, R, k));
    return somma;
}

double CalcolaRPrimoFacciataBanda(const StatoCalcolo& s, int b, double R) {
    const double somma = SommaTauDfFacciata(s, b, R) + TauDirettoFacciata(s, b, R);
    return somma == 0 ? 0.0 : -10 * Log10(somma);
}

} // namespace pirn::engine::Module5

namespace pirn::engine {

ElementiRij ElementiPercorso(const StatoCalcolo& s, int i, int j) {
    if (i == 0 && j == 0)
        return {ElD, Eld};
    const int k = j != 0 ? j : i;
    switch ((s.TabellaGiunti[k - 1].Tipo - 1) % 4) {
    case 2: // separating element on the source side
        return {ElD, ElementoRicevente(j)};
    case 3: // separating element on the receiving side
        return {i, Eld};
    default:
        return {i, ElementoRicevente(j)};
    }
}

} // namespace pirn::engine
