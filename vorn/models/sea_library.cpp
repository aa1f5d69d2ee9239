#include "vorn/models/sea_library.h"

#include "platform/runtime/rounding.h"
#include "vorn/models/kernels.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace vorn::models::ModuleSEA {

namespace {

// The program's literals; powers and products are formed from them.
constexpr double c0 = 350.9;
constexpr double rho0 = 1.29;
constexpr double pi = 3.1416;
constexpr double duePi = 6.2832;
constexpr double rho0c0 = 452.661;
constexpr double dueRho0c0 = 905.322;
constexpr double quattroRho0c0 = 1810.644;
constexpr double piRho0c0 = 1422.0797976;
constexpr double kLn10Su10 = 0.23025850929940456840; // ln 10 / 10

constexpr int N = kFrequenzaMassima;

constexpr double k10SuLn10 = 4.3429448190325182765; // 10 / ln 10

inline double lg(double x) {
    return std::log10(x);
}
// 10^(L/10) of a level L in dB, and the level of an energy ratio.
inline double toEnergy(double L) {
    return std::exp(L * kLn10Su10);
}
inline double toLevel(double e) {
    return k10SuLn10 * std::log(e);
}

// √f, 1/√f and 1/f for the whole hertz 1..6000, built once: the per-hertz
// loops then multiply instead of dividing.
struct FrequencyTables {
    SpettroHertz radice{};
    SpettroHertz inversoRadice{};
    SpettroHertz inverso{};
};

FrequencyTables buildTables() {
    FrequencyTables x;
    for (int f = 1; f <= N; ++f) {
        x.radice[f] = std::sqrt(static_cast<double>(f));
        x.inversoRadice[f] = 1 / x.radice[f];
        x.inverso[f] = 1.0 / f;
    }
    return x;
}

// Built once at start, so no call pays for a first-use check.
const FrequencyTables kTabelle = buildTables();

const FrequencyTables& tables() {
    return kTabelle;
}

// 10 lg x[f] for the whole hertz da..a-1, in place or into y.
void toLevels(const double* x, double* y, int da, int a) {
    if (a > da)
        kernels::active().logarithms(x + da, y + da, a - da, k10SuLn10);
}

struct RadiationTerms {
    SpettroHertz sigmaB;
    SpettroHertz sigmaA;
};

bool plateParameters(double Lx, double Ly, const LastraStratificata& l, double tetto, SpettroHertz& sigma,
                     ParametriPiastra& out) {
    const double cL = std::sqrt(l.E1 / ((1 - l.nu * l.nu) * l.rho1));
    const double massa = l.h1 * l.rho1 + l.h2 * l.rho2 + l.h3 * l.rho3;

    // Reference line weighted by the moduli alone, as the program has it.
    const double z = ((2 * l.h1 + l.h2) * l.E2 + l.h1 * l.E1) / (2 * (l.E1 + l.E2));
    double B = l.E1 * l.h1 * (l.h1 * l.h1 / 12 + (z - l.h1 / 2) * (z - l.h1 / 2)) +
               l.E2 * l.h2 * (l.h2 * l.h2 / 12 + (z - (2 * l.h1 + l.h2) / 2) * (z - (2 * l.h1 + l.h2) / 2));
    const double h12 = l.h1 + l.h2;
    if (l.h3 > 0) {
        const double E12 = 12 * B / (h12 * h12 * h12);
        const double z2 = ((2 * h12 + l.h3) * l.E3 + E12 * h12) / (2 * (E12 + l.E3));
        B = E12 * h12 * (h12 * h12 / 12 + (z2 - h12 / 2) * (z2 - h12 / 2)) +
            l.h3 * l.E3 * (l.h3 * l.h3 / 12 + (z2 - (2 * h12 + l.h3) / 2) * (z2 - (2 * h12 + l.h3) / 2));
    }
    const double fc = (c0 * c0 / duePi) * std::sqrt(massa / B);
    const double lambdaC = c0 / fc;
    const double htot = h12 + l.h3;

    if (!std::isfinite(fc) || fc <= 0)
        return false;

    const double S = Lx * Ly;
    const double P = 2 * Lx + 2 * Ly;
    const double pi2 = pi * pi;
    const double pi4 = pi2 * pi2;
    const double kL = 4 * S / (c0 * c0);
    double sigmaM = 2 * (std::sqrt(Lx / lambdaC) + std::sqrt(Ly / lambdaC));

    // The terms, evaluated up to fc + 100 Hz when fc lies above the grid, divide
    // by zero where f/fc rounds to 1 (f = fc): the routine then gives up before
    // writing anything. Only the whole hertz next to fc can do it.
    auto divideZero = [fc](double f) {
        const double l2 = std::sqrt(f / fc) * std::sqrt(f / fc);
        return f >= 1 && f <= std::max(static_cast<double>(N), fc + 100) &&
               (std::abs(1 - l2) == 0 || 1 - fc / f == 0 || 1 - f * (1 / fc) == 0);
    };
    if (divideZero(std::floor(fc)) || divideZero(std::ceil(fc)))
        return false;

    auto termini = std::make_unique_for_overwrite<RadiationTerms>();
    SpettroHertz& sB = termini->sigmaB;
    SpettroHertz& sA = termini->sigmaA;
    // The below-coincidence term is read by the passes only below fc.
    // fc is finite and positive here; above the grid it may pass any integer.
    const int ultimoSotto = fc > N ? N : static_cast<int>(std::ceil(fc)) - 1;
    const FrequencyTables& t = tables();
    const double inversoFc = 1 / fc;
    const double inversoRadiceFc = 1 / std::sqrt(fc);
    const double k2 = 2 * lambdaC * lambdaC / S * (8 / pi4);
    const double k1 = 2 * lambdaC * P / S * (1 / (4 * pi2));
    // ln((1 + λ)/(1 − λ)) ≥ 0 below coincidence: the quotients first, their
    // logarithms in one pass.
    for (int f = 1; f <= ultimoSotto; ++f) {
        const double lambda = t.radice[f] * inversoRadiceFc;
        sB[f] = (1 + lambda) / (1 - lambda);
    }
    const kernels::KernelSet& k = kernels::active();
    if (ultimoSotto >= 1)
        k.logarithms(&sB[1], &sB[1], ultimoSotto, 1.0);
    for (int f = 1; f <= ultimoSotto; ++f) {
        const double lambda = t.radice[f] * inversoRadiceFc;
        const double l2 = f * inversoFc;
        const double a = 1 - l2; // below coincidence: positive
        const double radiceA = std::sqrt(a);
        const double delta2 = (1 - 2 * l2) / (lambda * radiceA);
        const double ell = sB[f];
        const double delta1 = (ell * a + 2 * lambda) / (a * radiceA);
        const double b = k2 * delta2 + k1 * delta1;
        sB[f] = b < 0 ? 1.0 : b;
    }
    k.radiationAbove(fc, t.inverso.data(), 1, N + 1, sA.data());

    // Selection into sigma by five passes; an element no pass writes keeps its value.
    int m1 = 0, m2 = 0, m3 = 0, m4 = 0;
    for (int f = 1; f <= ultimoSotto; ++f) {
        const double sL = kL * f * f;
        if (f < fc / 2 && sB[f] > 0 && sL <= sB[f]) {
            sigma[f] = sL;
            m1 = f;
        }
    }
    if (sigmaM <= 0)
        sigmaM = 1.0;
    for (int f = m1 + 1; f <= ultimoSotto; ++f) {
        if (sB[f] <= 0)
            sB[f] = 1.0;
        if (sB[f] <= sigmaM) {
            sigma[f] = sB[f];
            m2 = f;
        }
    }
    if (m1 == N)
        m2 = N;
    for (int f = m2 + 1; f <= N; ++f) {
        if (f < fc) {
            sigma[f] = sigmaM;
            m3 = f;
        }
    }
    if (m2 == N)
        m3 = N;
    for (int f = m3 + 1; f <= N; ++f) {
        if (sA[f] < 0)
            sA[f] = 1.0;
        if (sigmaM <= sA[f]) {
            sigma[f] = sigmaM;
            m4 = f;
        }
    }
    if (m3 != N)
        for (int f = m4 + 1; f <= N; ++f)
            sigma[f] = sA[f];
    for (int f = 1; f <= N; ++f)
        sigma[f] = std::min(sigma[f], tetto);

    out.fc = fc;
    out.cL = cL;
    out.massa = massa;
    out.htot = htot;
    return true;
}

} // namespace

bool ParametriLastra(double Lx, double Ly, const LastraStratificata& lastra, SpettroHertz& sigma,
                     ParametriPiastra& out) {
    return plateParameters(Lx, Ly, lastra, 1.0, sigma, out);
}

bool ParametriLastraSigma08(double Lx, double Ly, const LastraStratificata& lastra, SpettroHertz& sigma,
                            ParametriPiastra& out) {
    return plateParameters(Lx, Ly, lastra, 0.8, sigma, out);
}

void TrasmissioneLastraEnergia(const SpettroHertz& sigma, double cL, double massa, double h, double eta,
                               SpettroHertz& E) {
    const double K = rho0 * c0 * c0 * c0 * std::sqrt(12.0) * pi;
    const double m2 = massa * massa;
    const double limite = std::pow(10.0, -0.5); // the 5 dB below the field mass law
    const FrequencyTables& t = tables();
    // τ = 4ρ0c0·(πρ0c0/(ω²m'²) + K σ²/(2ω³m'²·h·ηtot·cL)) = (cNR·ηtot + cR·σ²/ω)/(ω²·ηtot)
    kernels::LeafEnergyConstants c;
    c.eta = eta;
    c.massaSu485 = massa / 485;
    c.cNonRisonante = quattroRho0c0 * piRho0c0 / m2;
    c.cRisonante = quattroRho0c0 * K / (2 * m2 * h * cL);
    c.inversoDuePi = 1 / duePi;
    c.duePi = duePi;
    c.kMassa = duePi * massa / dueRho0c0;
    c.limite = limite;
    kernels::active().leafEnergy(c, sigma.data(), t.inversoRadice.data(), t.inverso.data(), 1, N + 1,
                                 E.data());
}

void TrasmissioneLastra(const SpettroHertz& sigma, double cL, double massa, double h, double eta,
                        SpettroHertz& R) {
    TrasmissioneLastraEnergia(sigma, cL, massa, h, eta, R);
    toLevels(R.data(), R.data(), 1, N + 1);
}

void InterpolaAssorbimento(const AssorbimentoBande& alfa, SpettroHertz& out) {
    auto taglio = [](double y) { return y >= 0.99 ? 0.99 : y; };
    for (int s = 0; s <= 18; ++s) {
        const double x1 = BandeSEA[s];
        const double y1 = taglio(alfa[s]);
        const double x0 = s > 0 ? BandeSEA[s - 1] : 0.0;
        const double y0 = s > 0 ? taglio(alfa[s - 1]) : 0.0;
        const double pendenza = (y1 - y0) / (x1 - x0);
        const double intercetta = s > 0 ? y0 - x0 * pendenza : 0.0;
        const int da = static_cast<int>(runtime::roundHalfEven(x0));
        const int a = std::min(static_cast<int>(runtime::roundHalfEven(x1)), N);
        for (int f = da; f <= a; ++f)
            out[f] = f * pendenza + intercetta;
    }
}

void InterpolaSpettro(const Spectrum21& v, SpettroHertz& out) {
    for (int s = 0; s <= 20; ++s) {
        const double x1 = BandeSEAEstese[s];
        const double y1 = v[s];
        const double x0 = s > 0 ? BandeSEAEstese[s - 1] : 0.0;
        const double y0 = s > 0 ? v[s - 1] : 0.0;
        const double pendenza = (y1 - y0) / (x1 - x0);
        const double intercetta = s > 0 ? y0 - x0 * pendenza : 0.0;
        const int da = static_cast<int>(runtime::roundHalfEven(x0));
        const int a = static_cast<int>(runtime::roundHalfEven(x1));
        for (int f = da; f <= a; ++f)
            out[f] = f * pendenza + intercetta;
    }
}

void TermineFibra(bool presente, double t, double rho, SpettroHertz& alfa, SpettroHertz& out) {
    // -10 lg 0.98: what an absent layer, or a layer with no absorption, adds.
    const double base = -10 * lg(0.98);
    if (!presente) {
        for (int f = 1; f <= N; ++f)
            out[f] = base;
        return;
    }
    // 10^(A/10) = 1 / ((1 - α)·0.98) and 10^(B/10) = (π f t ρ / ρ0c0)²·10^(-0.55):
    // the energies of the absorption and the layer's mass law, summed.
    const double kMassa = pi * t * rho / rho0c0;
    const double correzione = std::pow(10.0, -0.55);
    for (int f = 1; f <= N; ++f) {
        if (alfa[f] >= 1)
            alfa[f] = alfa[f - 1];
        const double eA = 1 / ((1 - alfa[f]) * 0.98);
        const double x = kMassa * f;
        const double eB = x * x * correzione;
        out[f] = eA + eB;
    }
    toLevels(out.data(), out.data(), 1, N + 1);
}

void TermineConnessioniPuntuali(double massa, double h, double eta, double cL, const SpettroHertz& sigma,
                                double k, SpettroHertz& out) {
    if (k == 0) {
        for (int f = 1; f <= N; ++f)
            out[f] = 0;
        return;
    }
    const double fisso = rho0 * 2.3 * h * h * cL / (duePi * c0 * massa);
    for (int f = 1; f <= N; ++f) {
        const double omega = duePi * f;
        out[f] = k * (fisso + rho0c0 * sigma[f] * h / (massa * omega * eta));
    }
}

void TermineConnessioni(double massa, double eta, double fc, const SpettroHertz& sigma, double k, double Ly,
                        SpettroHertz& out) {
    if (k == 0)
        return;
    for (int f = 1; f <= N; ++f) {
        const double omega = duePi * f;
        out[f] = k * (2 * rho0 * c0 * std::sqrt(f / fc) / (Ly * omega * massa) +
                      rho0c0 * sigma[f] / (omega * massa * eta));
    }
}

double FrequenzaRisonanza(double m1, double m2, double d) {
    return (1 / duePi) * std::sqrt(c0 * c0 * rho0 * (m1 + m2) / (d * m1 * m2));
}

double FrequenzaIntercapedine(double d) {
    return c0 / (duePi * d);
}

namespace {

// Index of a double leaf per hertz: the mass law of the whole up to the
// mass-air-mass frequency (and below the cavity frequency), the sum of the
// leaves and the cavity term above.
void combineLeaves(const SpettroHertz& R1, const SpettroHertz& R2, double m1, double m2, double d,
                   const SpettroHertz& D, SpettroHertz& out, int primo) {
    if (m1 > 0 && m2 > 0) {
        const double f0 = std::min(FrequenzaRisonanza(m1, m2, d), static_cast<double>(N));
        const double fd = std::min(FrequenzaIntercapedine(d), static_cast<double>(N));
        // Kept as floating values: a cavity depth near 0 sends fd past any integer.
        const double ultimoMassa = std::floor(f0);
        const double inizioSomma = std::floor(fd);
        const double mTot = m1 + m2;
        for (int f = 1; f <= N; ++f) {
            if (f <= ultimoMassa && f < inizioSomma)
                out[f] = 20 * lg(mTot * f) - 48;
            else
                out[f] = R1[f] + R2[f] + D[f];
        }
        if (inizioSomma <= 0)
            out[0] = R1[0] + R2[0] + D[0];
    } else {
        for (int f = primo; f <= N; ++f)
            out[f] = R1[f] + R2[f] + D[f];
    }
}

} // namespace

void RisultatoFrequenze(const SpettroHertz& R1, const SpettroHertz& R2, double m1, double m2, double d,
                        const SpettroHertz& D, const SpettroHertz& tauA, const SpettroHertz& tauB,
                        SpettroHertz& out) {
    combineLeaves(R1, R2, m1, m2, d, D, out, 0);
    for (int f = 0; f <= N; ++f)
        out[f] = toEnergy(-out[f]) + tauA[f] + tauB[f];
    toLevels(out.data(), out.data(), 0, N + 1);
    for (int f = 0; f <= N; ++f) {
        const double r = -out[f];
        out[f] = r < 0 ? 0 : r;
    }
}

namespace {

struct CavityWorkspace {
    SpettroHertz sigma;
    std::array<SpettroHertz, 2> energia;
    std::array<SpettroHertz, 2> indice;
    SpettroHertz alfa;
    SpettroHertz termine;
    SpettroHertz D;
};

} // namespace

bool RisolviPareteDoppia(double Lx, double Ly, const SpettroHertz& tauA, const SpettroHertz& tauB,
                         const ContenutoIntercapedine& cav, const std::array<SpettroHertz, 3>& alfa,
                         SpettroHertz& Rcav, double& tFtot, SpettroHertz& invMass) {
    // Each array is written before it is read; only what stays 0 is cleared.
    auto w = std::make_unique_for_overwrite<CavityWorkspace>();
    std::array<double, 2> massa{};
    for (int k = 0; k < 2; ++k) {
        if (!cav.massaPresente[k])
            continue;
        LastraStratificata l;
        l.h1 = cav.hcore[k];
        l.h2 = cav.hdamp[k];
        l.nu = cav.nu[k];
        l.E1 = cav.Ecore[k];
        l.E2 = cav.Edamp[k];
        l.rho1 = cav.rhoCore[k];
        l.rho2 = cav.rhoDamp[k];
        w->sigma.fill(0);
        ParametriPiastra p;
        if (!ParametriLastraSigma08(Lx, Ly, l, w->sigma, p))
            return false;
        const double eta = cav.smorzato[k] ? 1.5 * cav.eta[k] : cav.eta[k];
        TrasmissioneLastraEnergia(w->sigma, p.cL, p.massa, p.htot, eta, w->energia[k]);
        massa[k] = p.massa;
    }

    // An index of 0 dB (energy exactly 1) adds nothing.
    if (cav.massaPresente[0] || cav.massaPresente[1]) {
        for (int f = 1; f <= N; ++f) {
            double somma = 0;
            if (cav.massaPresente[0] && w->energia[0][f] != 1)
                somma = w->energia[0][f];
            if (cav.massaPresente[1] && w->energia[1][f] != 1)
                somma += w->energia[1][f];
            invMass[f] = somma < 1 ? 1 : somma;
        }
    }
    // An absent mass layer has an index of 0 at every hertz.
    for (int k = 0; k < 2; ++k) {
        if (cav.massaPresente[k]) {
            w->indice[k][0] = 0;
            toLevels(w->energia[k].data(), w->indice[k].data(), 1, N + 1);
        } else {
            w->indice[k].fill(0);
        }
    }

    for (int j = 0; j < 3; ++j) {
        if (cav.fibraPresente[j])
            w->alfa = alfa[j]; // an absent layer reads no absorption
        w->termine[0] = 0;
        TermineFibra(cav.fibraPresente[j], cav.tF[j], cav.rhoF[j], w->alfa, w->termine);
        if (j == 0)
            w->D = w->termine;
        else
            for (int f = 0; f <= N; ++f)
                w->D[f] += w->termine[f];
    }
    tFtot = cav.tF[0] + cav.tF[1] + cav.tF[2];

    RisultatoFrequenze(w->indice[0], w->indice[1], massa[0], massa[1], cav.tF[0], w->D, tauA, tauB, Rcav);
    return true;
}

void RisultatoBande(SpettroHertz& R1, SpettroHertz& R2, const SpettroHertz& D, double m1, double m2, double d,
                    Spectrum21& bande, const SpettroHertz& add) {
    SpettroHertz& pesante = m1 >= m2 ? R1 : R2;
    for (int f = 1; f <= N; ++f)
        if (add[f] != 0)
            pesante[f] = toLevel(toEnergy(pesante[f]) + add[f]);

    auto W = std::make_unique_for_overwrite<SpettroHertz>();
    combineLeaves(R1, R2, m1, m2, d, D, *W, 1);
    MediaBandeHertz(*W, bande);
}

void MediaBandeHertz(const SpettroHertz& W, Spectrum21& bande) {
    const kernels::KernelSet& k = kernels::active();
    int p = 44;
    for (int b = 0; b < kBandCount; ++b) {
        // The whole hertz p with p < U, U the band's upper edge.
        const double U = b == kBandCount - 1 ? 5624.0 : LimitiBande[b];
        const int fine = std::max(p, static_cast<int>(std::ceil(U)));
        const int n = fine - p;
        bande[b] = n > 0 ? k.sum(W.data(), p, fine) / n : 0.0;
        p = fine;
    }
}

} // namespace vorn::models::ModuleSEA
