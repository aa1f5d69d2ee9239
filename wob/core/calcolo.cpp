#include "wob/core/calcolo.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/rounding.h"

#include <cmath>

namespace wob {

namespace {

using acoustics::Hz100;
using acoustics::Hz2500;
using acoustics::Hz3150;

constexpr acoustics::OpzioniValutazione kSingola{.singolaPrecisione = true};
// A = 0.16 V / T, the constant of ISO 16283-1 and -2.
constexpr double kSabine = 0.16;

double Log10(double x) {
    return std::log(x) / std::log(10.0);
}

} // namespace

TipoIndice indexTypeFromText(std::string_view testo) {
    if (testo == "Rw")
        return TipoIndice::Rw;
    if (testo == "Lnw")
        return TipoIndice::Lnw;
    if (testo == "D2mntw")
        return TipoIndice::D2mntw;
    return TipoIndice::Nessuno;
}

const char* indexTypeText(TipoIndice tipo) {
    switch (tipo) {
    case TipoIndice::Rw:
        return "Rw";
    case TipoIndice::Lnw:
        return "Lnw";
    case TipoIndice::D2mntw:
        return "D2mntw";
    case TipoIndice::Nessuno:
        break;
    }
    return "";
}

bool isValidPosition(const Bande& riga) {
    for (int b = Hz100; b <= Hz3150; ++b)
        if (!(riga[b] > 0))
            return false;
    return true;
}

bool isCompletePosition(const Bande& riga) {
    for (int b = Hz100; b <= Hz2500; ++b)
        if (riga[b] == 0)
            return false;
    return true;
}

Bande MediaLivelli(const Tabella& tabella) {
    // Each band over the valid positions that measured it: a position without a
    // value in a band outside 100..3150 Hz says nothing about that band.
    Bande media{};
    std::array<int, kBande> n{};
    std::array<double, kBande> somma{};
    for (const Bande& riga : tabella) {
        if (!isValidPosition(riga))
            continue;
        for (int b = 0; b < kBande; ++b)
            if (riga[b] > 0) {
                somma[b] += std::pow(10.0, riga[b] / 10.0);
                ++n[b];
            }
    }
    for (int b = 0; b < kBande; ++b)
        media[b] = n[b] > 0 ? static_cast<float>(10.0 * Log10(somma[b] / n[b])) : 0.0f;
    return media;
}

Bande MediaTempi(const Tabella& tabella) {
    Bande media{};
    std::array<int, kBande> k{};
    for (const Bande& riga : tabella) {
        if (!isValidPosition(riga))
            continue;
        for (int b = 0; b < kBande; ++b)
            if (riga[b] > 0) {
                const auto kb = static_cast<float>(k[b]);
                media[b] = (kb * media[b] + riga[b]) / (kb + 1);
                ++k[b];
            }
    }
    return media;
}

std::vector<std::string> CelleIncollate(std::string_view testo, int primo) {
    std::vector<std::string> celle;
    // The final line break of a copied column or row is no cell.
    if (testo.ends_with("\r\n"))
        testo.remove_suffix(2);
    else if (testo.ends_with('\n'))
        testo.remove_suffix(1);
    if (testo.empty() || primo < 0 || primo >= kBande)
        return celle;
    std::string cella;
    auto chiudi = [&] {
        celle.push_back(cella);
        cella.clear();
        return primo + static_cast<int>(celle.size()) < kBande;
    };
    for (char c : testo) {
        if (c == '\t' || c == '\n') {
            // A carriage return belongs to the line end only where there is one.
            if (c == '\n' && !cella.empty() && cella.back() == '\r')
                cella.pop_back();
            if (!chiudi())
                return celle;
        } else {
            cella.push_back(c);
        }
    }
    chiudi();
    return celle;
}

Correzione CorreggiRumoreFondo(float L2, float Lb) {
    const float d = L2 - Lb;
    if (d >= 10.0f)
        return {L2, Marcatore::Nessuno};
    if (d > 6.0f) {
        const double e = std::pow(10.0, L2 / 10.0) - std::pow(10.0, Lb / 10.0);
        return {static_cast<float>(10.0 * Log10(e)), Marcatore::DueStelle};
    }
    return {L2 - 1.3f, Marcatore::Stella};
}

std::optional<Risultato> CalcolaIndice(const Ingressi& in) {
    const bool aereo = in.tipo == TipoIndice::Rw || in.tipo == TipoIndice::D2mntw;
    if (in.tipo == TipoIndice::Nessuno)
        return std::nullopt;
    std::array<std::optional<float>, kBande> fondo{};
    for (int b = 0; b < kBande && !in.senzaRumoreFondo; ++b)
        if (const auto v = runtime::parseSingle(in.RumoreFondo[b]))
            fondo[b] = *v;
    for (int b = Hz100; b <= Hz3150; ++b) {
        if ((aereo && in.MediaEmittente[b] == 0) || in.MediaRicevente[b] == 0 || in.MediaTempi[b] == 0)
            return std::nullopt;
        if (!in.senzaRumoreFondo && !(fondo[b] && *fondo[b] > 0))
            return std::nullopt;
    }
    if (in.tipo == TipoIndice::Rw && (in.AreaDivisoria == 0 || in.VolumeRicevente == 0))
        return std::nullopt;
    if (in.tipo == TipoIndice::Lnw && in.VolumeRicevente == 0)
        return std::nullopt;

    Risultato r;
    r.MediaRicevente = in.MediaRicevente;
    const double S = in.AreaDivisoria;
    const double V = in.VolumeRicevente;
    std::array<bool, kBande> calcolate{};
    for (int b = 0; b < kBande; ++b) {
        const float T = in.MediaTempi[b];
        // Only from levels measured in the band: a time alone would give a value
        // out of nothing.
        const bool calcolata = T > 0 && in.MediaRicevente[b] > 0 && (!aereo || in.MediaEmittente[b] > 0);
        if (!calcolata)
            continue;
        calcolate[b] = true;
        if (!in.senzaRumoreFondo) {
            if (!fondo[b])
                return std::nullopt; // a background text that is not a number
            const Correzione c = CorreggiRumoreFondo(r.MediaRicevente[b], *fondo[b]);
            r.MediaRicevente[b] = c.L2;
            r.marcatori[b] = c.marcatore;
        }
        const double L1 = in.MediaEmittente[b];
        const double L2 = r.MediaRicevente[b];
        double valore = 0;
        switch (in.tipo) {
        case TipoIndice::Rw:
            valore = L1 - L2 + 10.0 * Log10(S * T / (kSabine * V));
            break;
        case TipoIndice::D2mntw:
            valore = L1 - L2 + 10.0 * Log10(T / 0.5);
            break;
        case TipoIndice::Lnw:
            valore = L2 + 10.0 * Log10(kSabine * V / (10.0 * T));
            break;
        case TipoIndice::Nessuno:
            break;
        }
        if (!std::isfinite(valore))
            return std::nullopt;
        r.SpettroIndice[b] = valore;
    }

    acoustics::Spectrum21 spettro;
    for (int b = 0; b < kBande; ++b)
        spettro[b] = r.SpettroIndice[b];
    const acoustics::StatoValutazione st =
        aereo ? acoustics::CalcolaRw(spettro, kSingola) : acoustics::CalcolaLnw(spettro, 0, kSingola);
    if (!std::isfinite(st.TraslazioneRiferimento))
        return std::nullopt;
    r.CurvaValutazione = st.CurvaRiferimento;
    r.TraslazioneCurva = static_cast<float>(st.TraslazioneRiferimento);
    for (int i = 0; i < kBandeValutate; ++i)
        r.ScostamentiCurva[i] = static_cast<float>(st.Scostamenti[i]);
    const double indice = r.indice();
    if (aereo) {
        const acoustics::AdattamentoAereo a = acoustics::CalcolaCCtr(spettro, indice, kSingola);
        r.TermineC = static_cast<float>(a.C);
        r.TermineCtr = static_cast<float>(a.Ctr);
    } else {
        // ISO 717-2: Ci over 100..2500 Hz; CI,50-2500 only with the 50..80 Hz bands measured,
        // since a band left empty would add nothing to the sum and pose as the wider range.
        r.TermineCi =
            static_cast<float>(acoustics::CalcolaCi(spettro, indice, acoustics::BandeCi{}, kSingola));
        if (calcolate[acoustics::Hz50] && calcolate[acoustics::Hz63] && calcolate[acoustics::Hz80])
            r.TermineCi50_2500 = static_cast<float>(
                acoustics::CalcolaCi(spettro, indice, acoustics::kBandeCi50_2500, kSingola));
    }
    return r;
}

} // namespace wob
