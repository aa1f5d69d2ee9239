/*
 * Arranges the figures of a finished calculation into a result sheet, without changing the
 * calculation state. SchedaDi fills the areas, volumes and adaptation terms common to the modes,
 * then hands the sheet to the filler for rooms, impact noise or facade. Each filler adds the
 * rating, the flanking elements still missing and, for the single-number method, the detailed
 * terms. A figure that does not apply is stored as absent rather than zero, and TestoNumero prints
 * it as a dash.
 */
#include "pirn/engine/scheda_risultati.h"

#include <algorithm>
#include <cmath>

namespace pirn::engine {

namespace {

using Calcolo_percorso::Log10;

constexpr Unita dB = Unita::Decibel;

// (i, j) of path row p: Dd, Df1..Df4, then Fdk and Ffk in turn.
int sorgente(int p) {
    // From row 5 on, rows come in pairs sharing one source: (5 - 3) / 2 and (6 - 3) / 2 both give
    // 1, rows 7 and 8 give 2.
    return p <= 4 ? 0 : (p - 3) / 2;
}
int ricevente(int p) {
    // Row 5 is therefore (1, 0), flanking into the separating element, and row 6 is (1, 1),
    // flanking to flanking.
    return p <= 4 ? p : (p % 2 == 0 ? sorgente(p) : 0);
}

// Cells start out absent, so an excluded path can return early with just its name and dashes. The
// scale multiplies only the energy share.
RigaPercorso rigaPercorso(const StatoCalcolo& s, int p, bool incluso, double scala) {
    const auto& t = s.TabellaPercorsi[static_cast<std::size_t>(p)];
    RigaPercorso r;
    r.nome = NomiPercorsi[static_cast<std::size_t>(p)];
    r.kij = r.termineGiunto = r.deltaR = r.rMedio = r.rij = Assente(1, dB);
    r.quota = Assente(1, Unita::Percento);
    if (p == 0) {
        // The direct path crosses no junction: Rw of the separating element and its linings.
        const double rw = s.Divisorio().Valori.RwBase;
        r.diretto = true;
        // The linings' gain is what the path has beyond the bare element: 54 dB against a base of
        // 50 gives 4.
        r.deltaR = Quantita(t[PercRij] - rw, 1, dB);
        r.rMedio = Quantita(rw, 1, dB);
    } else if (!incluso) {
        r.escluso = true;
        return r;
    } else {
        r.kij = Quantita(t[PercKij], 1, dB);
        r.termineGiunto = Quantita(t[PercSuperficie], 1, dB);
        r.deltaR = Quantita(t[PercDeltaRij], 1, dB);
        r.rMedio = Quantita(t[PercRMedio], 1, dB);
    }
    r.rij = Quantita(t[PercRij], 1, dB);
    r.quota = Quantita(t[PercQuota] * scala, 1, Unita::Percento);
    return r;
}

// Indices below Elf1 are printed as they are, while those from Elf1 restart at 1, so Elf1 + 2
// becomes f3.
std::string nomeLaterale(int e) {
    return e < Elf1 ? "F" + std::to_string(e) : "f" + std::to_string(e - Elf1 + 1);
}

// A base mass of exactly zero marks an element as not yet chosen. Both ends of the range are
// included.
void elementiMancanti(SchedaRisultati& k, const StatoCalcolo& s, int primo, int ultimo) {
    for (int e = primo; e <= ultimo; ++e)
        if (s.Elementi[static_cast<std::size_t>(e)].Valori.MassaBase == 0)
            k.elementiMancanti.push_back(nomeLaterale(e));
}

void ambienti(SchedaRisultati& k, const StatoCalcolo& s) {
    bool alcunLaterale = false;
    for (int p = 0; p < kPercorsi; ++p) {
        // The flag for unmodelled flanking is worked out for both methods, although rows are
        // listed only for the single-number one. There, a computed path whose mean R is not above
        // zero is still shown as excluded.
        const bool incluso = p == 0 || PercorsoCalcolato(s, sorgente(p), ricevente(p));
        alcunLaterale = alcunLaterale || (p > 0 && incluso);
        if (k.metodo == Metodo::IndiceUnico)
            k.percorsi.push_back(
                rigaPercorso(s, p, incluso && (p == 0 || s.TabellaPercorsi[p][PercRMedio] > 0), 1));
    }
    k.lateraliNonModellati = !alcunLaterale;
    elementiMancanti(k, s, ElF1, Elf1 + 3);
    k.indice = Quantita(s.RwPrimo, 0, dB);
}

void calpestio(SchedaRisultati& k, const StatoCalcolo& s) {
    k.indice = Quantita(s.LnwPrimo, 0, dB);
    if (k.metodo == Metodo::IndiceUnico) {
        // The single-number rating reads the flanking elements' masses through K.
        const auto& v = s.Divisorio().Valori;
        k.calpestio = TerminiCalpestio{Quantita(v.RwBase, 1, dB), Quantita(v.DeltaRwStrato, 1, dB),
                                       Quantita(s.CorrezioneK, 0, dB), Quantita(s.LnwPrimo, 0, dB)};
        elementiMancanti(k, s, ElF1, ElF1 + 3);
        // Four names means that the whole F side is missing. This count relies on the list being
        // empty beforehand, which holds because SchedaDi starts from a new sheet.
        k.lateraliNonModellati = k.elementiMancanti.size() == 4;
    } else {
        bool alcunLaterale = false;
        for (int j = 1; j <= 4; ++j)
            alcunLaterale = alcunLaterale || PercorsoCalcolato(s, 0, j);
        // Here the f side is checked instead, and one computed path from the separating element to
        // a flanking one is enough to count as modelled.
        elementiMancanti(k, s, Elf1, Elf1 + 3);
        k.lateraliNonModellati = !alcunLaterale;
    }
}

// Sets the receiving volume itself, since SchedaDi fills it only for the other modes.
void facciata(SchedaRisultati& k, const StatoCalcolo& s) {
    k.volumeRicevente = Quantita(VolumeRicevente(s), 2, Unita::MetriCubi);
    k.indice = Quantita(s.D2mnTw, 0, dB);
    elementiMancanti(k, s, Elf1, Elf1 + 3);
    if (k.metodo != Metodo::IndiceUnico)
        return;
    const auto& A = s.TabellaAperture;
    // The paths' shares of the whole facade: of the wall's own energy, times the wall's share.
    const double quotaParete = A[0][ApQuotaEnergia] / 100;
    for (int p = 0; p <= 4; ++p)
        k.percorsi.push_back(rigaPercorso(s, p, p == 0 || s.TabellaPercorsi[p][PercRMedio] > 0, quotaParete));
    // The clamp keeps the index within the openings table. Row 0 is the wall itself and gets an
    // empty name; openings start at 1.
    const int n = std::clamp<int>(s.NumeroAperture, 0, kMaxAperture);
    for (int i = 0; i <= n; ++i) {
        const auto& a = A[static_cast<std::size_t>(i)];
        k.componenti.push_back({i, i == 0 ? std::string() : s.TestiAperture[static_cast<std::size_t>(i)][0],
                                Quantita(a[ApR], 1, dB), Quantita(a[ApQuotaEnergia], 1, Unita::Percento),
                                Quantita(a[ApArea], 2, Unita::MetriQuadri),
                                Quantita(a[ApQuotaArea], 1, Unita::Percento)});
    }
    // The same rule as the rating: no flanking element known, not every junction flexible.
    bool tuttiFlessibili = true, senzaLaterali = true;
    for (const Giunto& g : s.TabellaGiunti) {
        tuttiFlessibili = tuttiFlessibili && (g.Tipo == 3 || g.Tipo == 4);
        senzaLaterali = senzaLaterali && g.Massa1 == 0;
    }
    TerminiFacciata t;
    t.rParete = Quantita(A[0][ApR], 1, dB);
    const bool correzione = !tuttiFlessibili && senzaLaterali;
    t.correzioneLaterali = correzione ? Quantita(-2, 1, dB) : Assente(1, dB);
    // The correction is added back so that the printed terms sum up: with RwPrimo at 40, the parts
    // show 42, the correction -2 and the facade 40.
    t.rComponenti = Quantita(s.RwPrimo + (correzione ? 2.0 : 0.0), 1, dB); // -10 lg Σ τ of the parts
    t.rFacciata = Quantita(s.RwPrimo, 1, dB);
    t.deltaLfs = Quantita(s.DeltaLfs, 1, dB);
    t.volume = k.volumeRicevente;
    t.termineVolume = Quantita(TermineVolumeFacciata(s), 1, dB);
    t.d2mnTw = Quantita(s.D2mnTw, 0, dB);
    k.facciata = t;
}

} // namespace

const char* SimboloUnita(Unita u) {
    switch (u) {
    case Unita::Decibel:
        return "dB";
    case Unita::Metri:
        return "m";
    case Unita::MetriQuadri:
        return "m²";
    case Unita::MetriCubi:
        return "m³";
    case Unita::KgM2:
        return "kg/m²";
    case Unita::Millimetri:
        return "mm";
    case Unita::Percento:
        return "%";
    case Unita::Nessuna:
        break;
    }
    return "";
}

std::string TestoNumero(const Numero& n, runtime::NumberLanguage lingua) {
    return n.presente ? runtime::formatValue(n.valore, n.decimali, lingua) : std::string("-");
}

double VolumeRicevente(const StatoCalcolo& s) {
    if (s.ModoCalcolo == Modo::Facciata)
        return s.LarghezzaDivisorio * s.AltezzaDivisorio * s.ProfonditaAmbiente;
    // Type 0 makes room 2 the receiver, any other value room 1. VolumeEmittente picks the opposite
    // room, so the two choices must change together.
    const std::size_t r = s.TipologiaAmbienti == 0 ? 2 : 1;
    return s.LarghezzaAmbiente[r] * s.LunghezzaAmbiente[r] * s.AltezzaAmbiente[r];
}

// Width and height cancel when the facade volume is divided by its area, leaving the depth: 3 m
// gives 0 dB, 6 m about 3 dB.
double TermineVolumeFacciata(const StatoCalcolo& s) {
    return 10 * Log10(s.ProfonditaAmbiente / 3);
}

double VolumeEmittente(const StatoCalcolo& s) {
    if (s.ModoCalcolo == Modo::Facciata)
        return 0;
    const std::size_t r = s.TipologiaAmbienti == 0 ? 1 : 2;
    return s.LarghezzaAmbiente[r] * s.LunghezzaAmbiente[r] * s.AltezzaAmbiente[r];
}

SchedaRisultati SchedaDi(const StatoCalcolo& s, Metodo metodo) {
    SchedaRisultati k;
    k.modo = s.ModoCalcolo;
    // The method must be set before the mode fillers run, because they read it from the sheet to
    // decide which details to add.
    k.metodo = metodo;
    k.areaDivisorio = Quantita(s.AreaDivisorio, 2, Unita::MetriQuadri);
    k.volumeEmittente = Assente(2, Unita::MetriCubi);
    if (s.ModoCalcolo != Modo::Facciata) {
        k.volumeEmittente = Quantita(VolumeEmittente(s), 2, Unita::MetriCubi);
        k.volumeRicevente = Quantita(VolumeRicevente(s), 2, Unita::MetriCubi);
    }
    // Adaptation terms exist only for the frequency method: Ci for impact noise, C and Ctr for the
    // other modes. The rest stay absent.
    k.C = k.Ctr = k.Ci = Assente(0, dB);
    if (metodo == Metodo::Frequenza) {
        if (s.ModoCalcolo == Modo::Calpestio) {
            k.Ci = Quantita(s.AdattamentoCi, 0, dB);
        } else {
            k.C = Quantita(s.AdattamentoC, 0, dB);
            k.Ctr = Quantita(s.AdattamentoCtr, 0, dB);
        }
    }
    switch (s.ModoCalcolo) {
    case Modo::Ambienti:
        ambienti(k, s);
        break;
    case Modo::Calpestio:
        calpestio(k, s);
        break;
    case Modo::Facciata:
        facciata(k, s);
        break;
    }
    return k;
}

} // namespace pirn::engine
