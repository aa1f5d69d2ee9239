#include "pirn/engine/calcolo_percorso.h"
#include "pirn/engine/grandezze.h"
#include "pirn/engine/scheda_risultati.h"
#include "pirn/engine/valutazione.h"

#include "platform/runtime/quantities.h"
#include "platform/runtime/rounding.h"
#include "righe/pirn.h"

#include <algorithm>
#include <cmath>

namespace pirn::engine {

namespace {

using Calcolo_percorso::Log10;

// The facade names its d "D": the wall is one element seen from inside.
std::string nomeElemento(int e, bool facciata) {
    return facciata && e == Eld ? "D" : EtichettaElemento(e);
}

// An improvement declared as a single number with no value in any rated band:
// the band method would compute the element as if the layer were not there.
bool senzaSpettro(double indice, const auto& valore) {
    if (indice == 0)
        return false;
    for (int b = 3; b <= 18; ++b)
        if (valore(b) != 0)
            return false;
    return true;
}

using acoustics::Errore;

// A run refused for an input it cannot use; the row names what is missing.
Errore rifiuto(int riga, std::vector<std::string> argomenti = {}) {
    return Errore(riga, Errore::Icona::Esclamazione, {}, {}, Errore::Causa::DatoNonValido,
                  std::move(argomenti));
}

// Band centres are whole hertz.
std::string hertz(int banda) {
    return std::to_string(static_cast<int>(FrequenzeBande[static_cast<std::size_t>(banda)]));
}

std::optional<Errore> mancaR(const StatoCalcolo& s, int e, bool facciata = false) {
    const int b = PrimaBandaMancante([&](int banda) { return s.Elementi[e].SpettroR[banda]; });
    if (b < 0)
        return std::nullopt;
    return rifiuto(RigaSpettroR, {nomeElemento(e, facciata), hertz(b)});
}

std::optional<Errore> mancaDeltaR(const StatoCalcolo& s, int e, bool facciata = false) {
    if (!senzaSpettro(s.Elementi[e].Valori.DeltaRwStrato,
                      [&](int banda) { return s.Elementi[e].SpettroDeltaR[banda]; }))
        return std::nullopt;
    return rifiuto(RigaSpettroDeltaR, {nomeElemento(e, facciata)});
}

// The first element, in order, that lacks its R(f) or the ΔR(f) of its layer.
std::optional<Errore> primaMancante(const StatoCalcolo& s, const std::vector<int>& elementi,
                                    bool facciata = false) {
    for (int e : elementi)
        if (auto m = mancaR(s, e, facciata))
            return m;
    for (int e : elementi)
        if (auto m = mancaDeltaR(s, e, facciata))
            return m;
    return std::nullopt;
}

// Spectra that the airborne band paths taking part read.
std::optional<Errore> mancanteAmbienti(const StatoCalcolo& s) {
    std::vector<int> elementi;
    const auto aggiungi = [&](int e) {
        if (std::find(elementi.begin(), elementi.end(), e) == elementi.end())
            elementi.push_back(e);
    };
    for (int p = 0; p < kPercorsi; ++p) {
        // (i, j) of row p: Dd, Df1..Df4, then Fdk and Ffk in turn.
        const int i = p <= 4 ? 0 : (p - 3) / 2;
        const int j = p <= 4 ? p : (p % 2 == 0 ? i : 0);
        if (!PercorsoCalcolato(s, i, j))
            continue;
        const ElementiRij e = ElementiPercorso(s, i, j);
        aggiungi(e.i);
        aggiungi(e.j);
    }
    return primaMancante(s, elementi);
}

std::optional<Errore> mancanteCalpestio(const StatoCalcolo& s) {
    const int b = PrimaBandaMancante([&](int banda) { return s.SpettroLn[banda]; });
    if (b >= 0)
        return rifiuto(RigaSpettroLn, {hertz(b)});
    std::vector<int> elementi = {ElD, Eld};
    for (int j = 1; j <= 4; ++j)
        if (PercorsoCalcolato(s, 0, j))
            elementi.push_back(ElementoRicevente(j));
    if (auto m = mancaR(s, ElD))
        return m;
    // The floor's own column carries R only: its covering is ΔL(f), below.
    if (senzaSpettro(s.Elementi[ElD].Valori.DeltaRwStrato, [&](int banda) { return s.SpettroDeltaL[banda]; }))
        return rifiuto(RigaSpettroDeltaL);
    elementi.erase(elementi.begin());
    return primaMancante(s, elementi);
}

std::optional<Errore> mancanteFacciata(const StatoCalcolo& s) {
    std::vector<int> elementi = {ElD};
    for (int k = 1; k <= 4; ++k) {
        const int t = s.TabellaGiunti[k - 1].Tipo;
        if (s.Elementi[k + 4].Valori.MassaBase != 0 && t >= 1 && t <= 8)
            elementi.push_back(ElementoRicevente(k));
    }
    if (auto m = mancaR(s, ElD, true))
        return m;
    if (auto m = mancaR(s, Eld, true))
        return m;
    if (auto m = primaMancante(s, elementi, true))
        return m;
    for (int i = 1; i <= s.NumeroAperture; ++i) {
        const int b = PrimaBandaMancante([&](int banda) { return s.SpettriAperture[banda][i]; });
        if (b >= 0)
            return rifiuto(RigaSpettroRApertura, {std::to_string(i), hertz(b)});
    }
    return std::nullopt;
}

using runtime::Quantity;

// Every quantity of the elements (and of the facade's openings) within the
// range its kind takes, 0 standing for "not given": a value from a damaged
// record or file never reaches a result. The first one that is not names its
// element.
std::optional<Errore> fuoriIntervallo(const StatoCalcolo& s) {
    const bool facciata = s.ModoCalcolo == Modo::Facciata;
    const auto fuori = [](const std::string& elemento, const std::string& cosa) {
        return rifiuto(riga::kElementoFuoriIntervallo, {elemento, cosa});
    };
    for (int e = 0; e < kElementi; ++e) {
        const DatiElemento& el = s.Elementi[e];
        const std::string nome = nomeElemento(e, facciata);
        for (int q = 0; q < kGrandezze; ++q) {
            const GrandezzaElementoTipo& g = kTipiGrandezze[static_cast<std::size_t>(q)];
            if (!runtime::isInRange(g.tipo, el.Valori[q], true))
                return fuori(nome, g.nome);
        }
        for (int b = 0; b < kBande; ++b) {
            if (!runtime::isInRange(Quantity::SoundReduction, el.SpettroR[b], true))
                return fuori(nome, "R " + EtichettaBanda(b));
            if (!runtime::isInRange(Quantity::Improvement, el.SpettroDeltaR[b], true))
                return fuori(nome, "ΔR " + EtichettaBanda(b));
        }
    }
    if (s.ModoCalcolo == Modo::Calpestio)
        for (int b = 0; b < kBande; ++b) {
            if (!runtime::isInRange(Quantity::SoundReduction, s.SpettroLn[b], true))
                return fuori("D", "Ln " + EtichettaBanda(b));
            if (!runtime::isInRange(Quantity::Improvement, s.SpettroDeltaL[b], true))
                return fuori("D", "ΔL " + EtichettaBanda(b));
        }
    if (!facciata)
        return std::nullopt;
    if (!runtime::isInRange(Quantity::Term, s.DeltaLfs, true))
        return fuori("D", "ΔLfs");
    for (int i = 1; i <= std::clamp<int>(s.NumeroAperture, 0, kMaxAperture); ++i) {
        const std::string nome = "i" + std::to_string(i);
        if (!runtime::isInRange(Quantity::OpeningReduction, s.TabellaAperture[i][ApR], true))
            return fuori(nome, "Rw");
        if (!runtime::isInRange(Quantity::Area, s.TabellaAperture[i][ApArea], true))
            return fuori(nome, "S");
        if (!runtime::isInRange(Quantity::Term, s.CorrezioneTenutaAria[i], true))
            return fuori(nome, "K");
        for (int b = 0; b < kBande; ++b)
            if (!runtime::isInRange(Quantity::SoundReduction, s.SpettriAperture[b][i], true))
                return fuori(nome, "R " + EtichettaBanda(b));
    }
    return std::nullopt;
}

// What a building can give: a rating from 0 to 150 dB, bands and path shares
// that are finite numbers.
constexpr double kRisultatoMinimo = 0;
constexpr double kRisultatoMassimo = 150;
constexpr double kBandaMinima = -50;
constexpr double kBandaMassima = 200;

bool risultatoPossibile(const StatoCalcolo& s, const EsitoCalcolo& e, Metodo metodo) {
    if (e.etichetta == EsitoCalcolo::Etichetta::Valore &&
        !(std::isfinite(e.valore) && e.valore >= kRisultatoMinimo && e.valore <= kRisultatoMassimo))
        return false;
    if (metodo == Metodo::Frequenza)
        for (int b = 0; b < kBande; ++b)
            if (!(std::isfinite(s.SpettroGrafico[b]) && s.SpettroGrafico[b] >= kBandaMinima &&
                  s.SpettroGrafico[b] <= kBandaMassima))
                return false;
    for (const VoceGrafico& v : s.GraficoPercorsi)
        if (!std::isfinite(v.Quota))
            return false;
    for (int i = 0; i <= std::clamp<int>(s.NumeroAperture, 0, kMaxAperture); ++i)
        for (int c = ApR; c <= ApQuotaArea; ++c)
            if (!std::isfinite(s.TabellaAperture[i][c]))
                return false;
    return true;
}

// The element whose path carries the most energy: where a result that a
// building cannot give comes from.
std::string elementoPrevalente(const StatoCalcolo& s, Metodo metodo) {
    const auto& P = s.TabellaPercorsi;
    if (s.ModoCalcolo == Modo::Facciata) {
        // The energy each part lets through: the index's shares, or at 500 Hz.
        const auto& A = s.TabellaAperture;
        const auto energia = [&](int i) {
            if (metodo == Metodo::IndiceUnico)
                return A[i][ApTau];
            constexpr int b = 10;
            const double R = i == 0 ? s.Elementi[ElD].SpettroR[b] : s.SpettriAperture[b][i];
            const double K = i == 0 ? 0.0 : s.CorrezioneTenutaAria[i];
            const double area = i == 0 ? std::max(0.0, s.AreaDivisorio - s.SommaAreeAperture) : A[i][ApArea];
            return std::pow(10.0, -(R - K) / 10) * area;
        };
        int migliore = 0;
        for (int i = 1; i <= std::clamp<int>(s.NumeroAperture, 0, kMaxAperture); ++i)
            if (energia(i) > energia(migliore))
                migliore = i;
        return migliore == 0 ? "D" : "i" + std::to_string(migliore);
    }
    if (metodo != Metodo::IndiceUnico || s.ModoCalcolo == Modo::Calpestio)
        return "D";
    int migliore = 0;
    for (int p = 1; p < kPercorsi; ++p)
        if (P[p][PercTau] > P[migliore][PercTau])
            migliore = p;
    // Rows 0..4: Dd, Df1..Df4 (through D); then Fdk, Ffk in turn.
    return migliore <= 4 ? "D" : nomeElemento((migliore - 3) / 2, false);
}

// A run that cannot give a result leaves nothing valid behind.
std::unexpected<Errore> rifiuta(StatoCalcolo& s, Errore e) {
    s.CalcoloValido = false;
    return std::unexpected(std::move(e));
}

EsitoCalcolo conValore(double valore) {
    EsitoCalcolo e;
    e.etichetta = EsitoCalcolo::Etichetta::Valore;
    e.valore = valore;
    return e;
}

double gruppo(double somma) {
    return -10 * Log10(somma == 0 ? 1.0 : somma);
}

} // namespace

namespace Calcolo_percorso {

std::string NomeElemento(int e, bool facciata) {
    return nomeElemento(e, facciata);
}

namespace {

RisultatoCalcolo CalcolaRwPrimoSenzaVerifica(StatoCalcolo& s, Metodo metodo) {
    auto& E = s.Elementi;
    auto& P = s.TabellaPercorsi;

    if (metodo == Metodo::IndiceUnico) {
        // EN 12354-1: linings on both sides add the larger plus half the smaller.
        P[0][PercRij] =
            E[ElD].Valori.RwBase + CombinaDeltaR(E[ElD].Valori.DeltaRwStrato, E[Eld].Valori.DeltaRwStrato);
        P[0][PercTau] = std::pow(10.0, -P[0][PercRij] / 10);
        s.SommaTau = P[0][PercTau];
        for (int p = 1; p < kPercorsi; ++p) {
            if (!(P[p][PercRMedio] > 0))
                continue;
            P[p][PercRij] = P[p][PercSuperficie] + P[p][PercKij] + P[p][PercDeltaRij] + P[p][PercRMedio];
            P[p][PercTau] = std::pow(10.0, -P[p][PercRij] / 10);
            s.SommaTau += P[p][PercTau];
        }
        const float rw = static_cast<float>(-10 * Log10(s.SommaTau));
        s.RwPrimo = static_cast<float>(runtime::roundHalfEven(rw));
        for (int p = 0; p < kPercorsi; ++p) {
            if (P[p][PercTau] != 0) {
                P[p][PercQuota] = P[p][PercTau] / s.SommaTau * 100;
                s.GraficoPercorsi[p].Quota = P[p][PercQuota];
            } else {
                s.GraficoPercorsi[p].Quota = 0;
            }
        }
        EsitoCalcolo e = conValore(s.RwPrimo);
        e.compilaListaPercorsi = true;
        return e;
    }
    if (metodo != Metodo::Frequenza)
        return {};

    if (auto m = mancanteAmbienti(s))
        return rifiuta(s, std::move(*m));
    for (int b = 0; b < kBande; ++b) {
        s.SpettroGrafico[b] = static_cast<float>(Module5::CalcolaRPrimoBanda(s, b));
        s.SpettroRisultato[b] = s.SpettroGrafico[b];
        s.SpettroDd[b] = gruppo(Module5::TauDd(s, b));
        s.SpettroDf[b] = gruppo(Module5::SommaTauDf(s, b));
        s.SpettroFd[b] = gruppo(Module5::SommaTauFd(s, b));
        s.SpettroFf[b] = gruppo(Module5::SommaTauFf(s, b));
    }
    EsitoCalcolo e;
    float indice = 0;
    if (ValutaAereo(s, s.SpettroGrafico, indice)) {
        s.RwPrimo = indice;
        e = conValore(s.RwPrimo);
        e.abilitaSalva = true;
    }
    e.disegniGrafico = 1;
    return e;
}

RisultatoCalcolo CalcolaLnwPrimoSenzaVerifica(StatoCalcolo& s, Metodo metodo) {
    auto& E = s.Elementi;

    if (metodo == Metodo::IndiceUnico) {
        double somma = 0;
        int n = 0;
        for (int i = 1; i <= 4; ++i) {
            if (E[i].Valori.MassaBase > 0) {
                somma += E[i].Valori.MassaBase;
                ++n;
            }
        }
        const double mF = n > 0 ? somma / n : 0.0;
        const double rapporto = mF > 0 ? E[ElD].Valori.MassaBase / mF : 0.0;
        double K;
        if (rapporto <= 0.89)
            K = 0;
        else if (rapporto <= 1.78)
            K = 1;
        else if (rapporto <= 2.67)
            K = 2;
        else if (rapporto <= 3.6)
            K = 3;
        else if (rapporto <= 5.33)
            K = 4;
        else if (rapporto <= 7)
            K = 5;
        else
            K = 6;
        s.LnwPrimo = E[ElD].Valori.RwBase - E[ElD].Valori.DeltaRwStrato + K;
        s.CorrezioneK = static_cast<float>(K);
        s.LnwPrimo = runtime::roundHalfEven(s.LnwPrimo);
        EsitoCalcolo e = conValore(s.LnwPrimo);
        e.rigaCalpestio = RigaCalpestio{runtime::roundHalfEven(E[ElD].Valori.RwBase, 1),
                                        runtime::roundHalfEven(E[ElD].Valori.DeltaRwStrato, 1),
                                        runtime::roundHalfEven(K, 1)};
        return e;
    }
    if (metodo != Metodo::Frequenza)
        return {};

    if (auto m = mancanteCalpestio(s))
        return rifiuta(s, std::move(*m));
    for (int b = 0; b < kBande; ++b) {
        s.SpettroGrafico[b] = static_cast<float>(Module5::CalcolaLnPrimoBanda(s, b));
        s.SpettroRisultato[b] = s.SpettroGrafico[b];
        s.SpettroDd[b] = Module5::CalcolaLnijBanda(s, b, 0);
        double x = 0;
        for (int k = 1; k <= 4; ++k) {
            const double termine = std::pow(10.0, Module5::CalcolaLnijBanda(s, b, k) / 10);
            if (termine != 1.0)
                x += termine;
        }
        s.SpettroDf[b] = 10 * Log10(x == 0 ? 1.0 : x);
        s.SpettroFd[b] = 0;
        s.SpettroFf[b] = 0;
    }
    s.LnwPrimo = ValutaCalpestio(s, s.SpettroGrafico);
    EsitoCalcolo e = conValore(s.LnwPrimo);
    e.disegniGrafico = 1;
    e.abilitaSalva = true;
    return e;
}

RisultatoCalcolo CalcolaD2mnTwSenzaVerifica(StatoCalcolo& s, Metodo metodo) {
    if (s.NumeroAperture < 0 || s.NumeroAperture > kMaxAperture)
        return rifiuta(s, rifiuto(RigaNumeroAperture));
    if (metodo != Metodo::Nessuno && !(s.ProfonditaAmbiente > 0))
        return rifiuta(s, rifiuto(RigaProfonditaAmbiente));
    if (metodo == Metodo::Frequenza)
        if (auto m = mancanteFacciata(s))
            return rifiuta(s, std::move(*m));

    auto& E = s.Elementi;
    auto& P = s.TabellaPercorsi;
    auto& A = s.TabellaAperture;
    const double S = s.AreaDivisorio;
    const int N = s.NumeroAperture;

    A[0][ApArea] = S;
    s.SommaAreeAperture = 0;
    for (int i = 1; i <= N; ++i)
        s.SommaAreeAperture = static_cast<float>(s.SommaAreeAperture + A[i][ApArea]);

    bool tuttiFlessibili = true, senzaLaterali = true;
    for (const Giunto& g : s.TabellaGiunti) {
        tuttiFlessibili = tuttiFlessibili && (g.Tipo == 3 || g.Tipo == 4);
        senzaLaterali = senzaLaterali && g.Massa1 == 0;
    }
    const bool ripiego = !tuttiFlessibili && senzaLaterali;
    const double termineVolume = TermineVolumeFacciata(s);

    if (metodo == Metodo::IndiceUnico) {
        P[0][PercRij] = E[ElD].Valori.RwBase + E[ElD].Valori.DeltaRwStrato;
        P[0][PercTau] = std::pow(10.0, -P[0][PercRij] / 10);
        s.SommaTau = P[0][PercTau];
        for (int p = 1; p <= 4; ++p) {
            if (!(P[p][PercRMedio] > 0))
                continue;
            P[p][PercRij] = P[p][PercSuperficie] + P[p][PercKij] + P[p][PercDeltaRij] + P[p][PercRMedio];
            P[p][PercTau] = std::pow(10.0, -P[p][PercRij] / 10);
            s.SommaTau += P[p][PercTau];
        }
        for (int p = 0; p <= 4; ++p)
            P[p][PercQuota] = P[p][PercTau] / s.SommaTau * 100;
        A[0][ApR] = -10 * Log10(s.SommaTau);
        s.RwPrimo = static_cast<float>(A[0][ApR]);

        const double A0 = std::max(0.0, S - s.SommaAreeAperture);
        A[0][ApTau] = A0 / S * s.SommaTau;
        s.SommaTau = A[0][ApTau];
        A[0][ApQuotaArea] = A0 / S * 100;
        A[0][ApArea] = A0;
        for (int i = 1; i <= N; ++i) {
            A[i][ApTau] = std::pow(10.0, -(A[i][ApR] - s.CorrezioneTenutaAria[i]) / 10) * A[i][ApArea] / S;
            s.SommaTau += A[i][ApTau];
            A[i][ApQuotaArea] = A[i][ApArea] / S * 100;
        }
        for (int k = 0; k <= N; ++k)
            A[k][ApQuotaEnergia] = A[k][ApTau] / s.SommaTau * 100;
        s.RwPrimo = static_cast<float>(-10 * Log10(s.SommaTau));
        if (ripiego)
            s.RwPrimo = s.RwPrimo - 2;
        s.D2mnTw = static_cast<float>(s.DeltaLfs + s.RwPrimo + termineVolume);
        s.D2mnTw = static_cast<float>(runtime::roundHalfEven(s.D2mnTw));

        const int n = std::min(N, 12);
        for (int i = 0; i <= n; ++i)
            s.GraficoPercorsi[i].Quota = A[i][ApQuotaEnergia];
        for (int i = 1; i <= n; ++i)
            s.GraficoPercorsi[i].Nome = "i" + std::to_string(i);
        for (int i = n + 1; i <= 12; ++i)
            s.GraficoPercorsi[i] = VoceGrafico{" ", 0};
        EsitoCalcolo e = conValore(s.D2mnTw);
        e.compilaListaPercorsi = true;
        return e;
    }
    if (metodo != Metodo::Frequenza)
        return {};

    for (int i = 0; i <= N; ++i)
        A[i][ApTau] = 0;
    for (int b = 0; b < kBande; ++b) {
        const double A0 = std::max(0.0, S - s.SommaAreeAperture);
        const double RD = s.Elementi[ElD].SpettroR[b];
        const double tauParete =
            RD == 0 ? 1.0 : A0 / S * std::pow(10.0, -(RD + s.Elementi[ElD].SpettroDeltaR[b]) / 10);
        double tauAperture = 0;
        for (int i = 1; i <= N; ++i) {
            const double Ri = s.SpettriAperture[b][i];
            if (Ri != 0)
                tauAperture += std::pow(10.0, -(Ri - s.CorrezioneTenutaAria[i]) / 10) * A[i][ApArea] / S;
        }
        const double x = tauParete + tauAperture;
        double R = -10 * Log10(x == 0 ? 1.0 : x);
        if (tauAperture == 0 && N >= 1)
            R = 0;
        s.SpettroRPrimoFacciata[b] = static_cast<float>(Module5::CalcolaRPrimoFacciataBanda(s, b, R));
        s.SpettroGrafico[b] = static_cast<float>(s.DeltaLfs + s.SpettroRPrimoFacciata[b] + termineVolume);
        if (ripiego)
            s.SpettroGrafico[b] = s.SpettroGrafico[b] - 2;
        s.SpettroRisultato[b] = s.SpettroGrafico[b];
    }
    EsitoCalcolo e;
    float indice = 0;
    if (ValutaAereo(s, s.SpettroGrafico, indice)) {
        s.D2mnTw = indice;
        e = conValore(s.D2mnTw);
        e.abilitaSalva = true;
    }
    e.disegniGrafico = 2; // once before the rating, once after
    return e;
}

// The final check of every run: the inputs within their ranges before, the
// result one a building can give after, or a refusal naming the element.
RisultatoCalcolo verificato(StatoCalcolo& s, Metodo metodo,
                            RisultatoCalcolo (*calcolo)(StatoCalcolo&, Metodo)) {
    // A layer chosen as none adds nothing, whatever number a file holds beside it.
    TogliStratiSenza(s);
    if (!s.CalcoloValido)
        return EsitoCalcolo::Vuoto();
    if (auto m = fuoriIntervallo(s))
        return rifiuta(s, std::move(*m));
    RisultatoCalcolo r = calcolo(s, metodo);
    if (r && s.CalcoloValido && !risultatoPossibile(s, *r, metodo))
        return rifiuta(s, rifiuto(riga::kRisultatoFuoriIntervallo, {elementoPrevalente(s, metodo)}));
    return r;
}

} // namespace

RisultatoCalcolo CalcolaRwPrimo(StatoCalcolo& s, Metodo metodo) {
    return verificato(s, metodo, CalcolaRwPrimoSenzaVerifica);
}

RisultatoCalcolo CalcolaLnwPrimo(StatoCalcolo& s, Metodo metodo) {
    return verificato(s, metodo, CalcolaLnwPrimoSenzaVerifica);
}

RisultatoCalcolo CalcolaD2mnTw(StatoCalcolo& s, Metodo metodo) {
    return verificato(s, metodo, CalcolaD2mnTwSenzaVerifica);
}

} // namespace Calcolo_percorso
} // namespace pirn::engine
