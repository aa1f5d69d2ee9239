#include "pirn/engine/calcolo_percorso.h"

#include <algorithm>
#include <cmath>

namespace pirn::engine {

namespace {

constexpr int kBanda500 = 10;

bool geometriaCompleta(const StatoCalcolo& s) {
    if (!(s.AreaDivisorio > 0))
        return false;
    for (double l : s.LunghezzeGiunti)
        if (!(l > 0))
            return false;
    return true;
}

} // namespace

bool PercorsoCalcolato(const StatoCalcolo& s, int i, int j) {
    if (i == 0 && j == 0)
        return true;
    const int k = j != 0 ? j : i;
    if (k < 1 || k > 4 || (i != 0 && j != 0 && i != j))
        return false;
    const int tipo = s.TabellaGiunti[k - 1].Tipo;
    if (tipo < 1 || tipo > 24)
        return false;
    if (i != 0 && s.Elementi[k].Valori.MassaBase == 0)
        return false;
    return j == 0 || s.Elementi[k + 4].Valori.MassaBase != 0;
}

namespace Calcolo_percorso {

void TogliStratiSenza(StatoCalcolo& s) {
    for (int e = 0; e < static_cast<int>(s.Elementi.size()); ++e) {
        DatiElemento& el = s.Elementi[e];
        if (el.NomeStrato != "senza")
            continue;
        el.Valori.DeltaRwStrato = 0;
        el.SpettroDeltaR.fill(0);
        if (e == ElD && s.ModoCalcolo == Modo::Calpestio)
            s.SpettroDeltaL.fill(0);
    }
}

EsitoDatiPercorsi CalcolaDatiPercorsiAmbienti(StatoCalcolo& s) {
    TogliStratiSenza(s);
    auto& E = s.Elementi;
    auto& P = s.TabellaPercorsi;
    EsitoDatiPercorsi esito;
    if (E[ElD].Valori.MassaBase == 0 || !geometriaCompleta(s)) {
        s.CalcoloValido = false;
        return esito;
    }
    const double S = s.AreaDivisorio;
    for (int k = 1; k <= 4; ++k) {
        const double termine = 10 * Log10(S / s.LunghezzeGiunti[k - 1]);
        P[k][PercSuperficie] = termine;
        P[2 * k + 3][PercSuperficie] = termine;
        P[2 * k + 4][PercSuperficie] = termine;
    }

    const double lg3 = Log10(3);
    for (int k = 1; k <= 4; ++k) {
        Giunto& g = s.TabellaGiunti[k - 1];
        const int t = g.Tipo;
        g.Massa1 = g.Massa2 = g.M = g.Campo4 = 0;
        const int percorsi[3] = {k, 2 * k + 3, 2 * k + 4}; // Df, Fd, Ff
        // A path through a flanking element that was not chosen has no data:
        // it is left out, and named to the user so the result is not taken as
        // complete. The paths that do not run through it are still computed.
        const bool conF = E[k].Valori.MassaBase != 0, conf = E[k + 4].Valori.MassaBase != 0;
        const bool conTipo = t >= 1 && t <= 24;
        if (!conTipo)
            esito.giuntiSenzaTipo.push_back(k);
        if (conTipo && !conF)
            esito.elementiMancanti.push_back("F" + std::to_string(k));
        if (conTipo && !conf)
            esito.elementiMancanti.push_back("f" + std::to_string(k));
        const bool calcolato[3] = {PercorsoCalcolato(s, 0, k), PercorsoCalcolato(s, k, 0),
                                   PercorsoCalcolato(s, k, k)}; // Df, Fd, Ff
        for (int n = 0; n < 3; ++n)
            if (!calcolato[n])
                esito.percorsiEsclusi.push_back(percorsi[n]);
        if (!calcolato[0] && !calcolato[1])
            continue;
        const double mD = E[ElD].Valori.MassaBase;
        // The mean of the flanking masses that are there: one alone when the
        // other element was left out (half of it would move M and Kij).
        const double mMedia = conF && conf ? (E[k + 4].Valori.MassaBase + E[k].Valori.MassaBase) / 2
                                           : (conF ? E[k].Valori.MassaBase : E[k + 4].Valori.MassaBase);
        const bool massaInversa = t == 3 || t == 4 || t == 7 || t == 8;
        double M;
        if (massaInversa)
            M = Log10(mMedia / mD);
        else if (t == 11 || t == 12)
            M = -Log10(mD / mMedia);
        else
            M = Log10(mD / mMedia);
        g.M = M;

        const bool rapportoMassa = std::abs(M) >= lg3;
        // 500 Hz and the pairs (0, k), (k, 0), (k, k): every index is in its table.
        auto kij = [&](int i, int j) { return CalcolaKij(s, kBanda500, i, j, t, M).value_or(0.0); };
        const double kijDf = (t == 20 && !rapportoMassa) ? 0.0 : kij(0, k);
        const double kijFd = (t == 19 && !rapportoMassa) ? 0.0 : kij(k, 0);
        const double kijFf = ((t == 13 || t == 14) && !rapportoMassa) ? 0.0 : kij(k, k);

        // Ends of the three paths: row of Rw and row of ΔRw; d takes the Rw of D.
        struct Estremo {
            int rigaRw;
            int rigaDeltaR;
        };
        const Estremo D{ElD, ElD}, Fk{k, k}, fk{k + 4, k + 4}, d{ElD, Eld};
        Estremo sorgente[3], ricevente[3]; // Df, Fd, Ff
        switch ((t - 1) % 4) {
        case 2: // separating element on the source side
            sorgente[0] = D, ricevente[0] = fk;
            sorgente[1] = D, ricevente[1] = d;
            sorgente[2] = D, ricevente[2] = fk;
            break;
        case 3: // separating element on the receiving side
            sorgente[0] = D, ricevente[0] = d;
            sorgente[1] = Fk, ricevente[1] = d;
            sorgente[2] = Fk, ricevente[2] = d;
            break;
        default: // own elements
            sorgente[0] = D, ricevente[0] = fk;
            sorgente[1] = Fk, ricevente[1] = d;
            sorgente[2] = Fk, ricevente[2] = fk;
            break;
        }
        const double kijPercorso[3] = {kijDf, kijFd, kijFf};
        for (int n = 0; n < 3; ++n) {
            if (!calcolato[n])
                continue;
            const int p = percorsi[n];
            P[p][PercKij] = kijPercorso[n];
            P[p][PercDeltaRij] = CombinaDeltaR(E[sorgente[n].rigaDeltaR].Valori.DeltaRwStrato,
                                               E[ricevente[n].rigaDeltaR].Valori.DeltaRwStrato);
            P[p][PercRMedio] =
                (E[sorgente[n].rigaRw].Valori.RwBase + E[ricevente[n].rigaRw].Valori.RwBase) / 2;
            P[p][PercTipo] = t;
        }
        if (massaInversa) {
            g.Massa1 = mD;
            g.Massa2 = mMedia;
        } else {
            g.Massa1 = mMedia;
            g.Massa2 = mD;
        }
    }
    s.CalcoloValido = true;
    std::sort(esito.percorsiEsclusi.begin(), esito.percorsiEsclusi.end());
    return esito;
}

void CalcolaDatiPercorsiFacciata(StatoCalcolo& s) {
    TogliStratiSenza(s);
    auto& E = s.Elementi;
    auto& P = s.TabellaPercorsi;
    if (E[ElD].Valori.MassaBase == 0 || !geometriaCompleta(s)) {
        s.CalcoloValido = false;
        return;
    }
    const double S = s.AreaDivisorio;
    for (int k = 1; k <= 4; ++k)
        P[k][PercSuperficie] = 10 * Log10(S / s.LunghezzeGiunti[k - 1]);

    for (int k = 1; k <= 4; ++k) {
        Giunto& g = s.TabellaGiunti[k - 1];
        const int t = g.Tipo;
        g.Massa1 = g.Massa2 = g.M = g.Campo4 = 0;
        // A path left out keeps nothing of an earlier run: the rating skips it.
        for (int c : {PercTipo, PercKij, PercDeltaRij, PercRMedio, PercRij, PercTau, PercQuota})
            P[k][c] = 0;
        const double mf = E[k + 4].Valori.MassaBase;
        if (mf == 0 || t < 1 || t > 8)
            continue;
        const double mD = E[ElD].Valori.MassaBase;
        const bool inversa = t == 4 || t == 6;
        const double m1 = inversa ? mf : mD;
        const double m2 = inversa ? mD : mf;
        const double M = Log10(m2 / m1);
        g.M = M;
        P[k][PercKij] = CalcolaKijFacciata(kBanda500, t, M);
        P[k][PercDeltaRij] = E[k + 4].Valori.DeltaRwStrato;
        P[k][PercTipo] = t;
        P[k][PercRMedio] = (E[ElD].Valori.RwBase + E[k + 4].Valori.RwBase) / 2;
        g.Massa1 = m1;
        g.Massa2 = m2;
    }
    s.CalcoloValido = true;
}

} // namespace Calcolo_percorso
} // namespace pirn::engine
