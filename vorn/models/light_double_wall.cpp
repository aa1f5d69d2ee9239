#include "vorn/models/light_double_wall.h"
#include "righe/vorn.h"

#include "vorn/models/plate.h"

#include <array>
#include <cmath>
#include <string>

namespace vorn::models {

namespace {

// The model's constants, as literals (π is 3.1416 throughout).
constexpr double kC0 = 350.9;
constexpr double kPi = 3.1416;
constexpr double kDuePi = 6.2832;
constexpr double kDueRho0C0 = 905.322;
constexpr double kLeggeMassa = 48;
constexpr double kRisonanza = 113;
constexpr double kLimiteIntercapedine = 55;
constexpr double kDoppiaSotto = 29;
constexpr double kDoppiaSopra = 6;
constexpr double kPonteLinea = 18;
constexpr double kPontePunto = 45;
constexpr double kIntercapedineVuota = 2;
constexpr double kGradinoPonte = 1;
constexpr double kPredefinito = 10; // an empty supports spacing (cm) or cavity depth (mm)
constexpr int kMaxLastre = 255;     // sheets of a leaf are counted in a byte

double lg(double x) {
    return Module::Log10(x);
}

std::unexpected<ErroreModello> calculationError(std::string dettaglio) {
    return std::unexpected(
        ErroreModello{riga::kErroreCalcolo, ErroreModello::Icona::Critica, std::move(dettaglio)});
}

double gridFrequency(int k) {
    return 50.0 + 10.0 * k;
}

using GridSpectrum = std::array<double, kPuntiSharp>;

struct Leaf {
    double massa = 0; // m1 or m2
    double eta = 0;   // sum of n_i η_i
    int lastre = 0;
    double fcMax = -1;
};

std::expected<Leaf, ErroreModello> leafTotals(const std::vector<RigaStrato>& righe, const char* nome) {
    Leaf foglio;
    if (righe.empty())
        return calculationError(std::string(nome) + ": no layer");
    int indice = 0;
    for (const RigaStrato& r : righe) {
        if (auto ok = VerificaRigaStrato(r, nome, ++indice); !ok)
            return std::unexpected(ok.error());
        const StratoMateriale& m = r.materiale;
        if (!(m.FattorePerdita >= 0))
            return calculationError(std::string(nome) + " row " + std::to_string(indice) +
                                    ": loss factor must not be negative");
        foglio.massa += r.conteggio * m.Spessore * 0.001 * m.Densita;
        foglio.eta += r.conteggio * m.FattorePerdita;
        foglio.lastre += r.conteggio;
        if (foglio.lastre > kMaxLastre)
            return calculationError(std::string(nome) + ": more than 255 sheets");
    }
    // The sheets' coincidence law takes the logarithm of the leaf's loss.
    if (!(foglio.eta > 0))
        return calculationError(std::string(nome) + ": the sheets have no internal loss");
    return foglio;
}

double coincidenceFrequency(const StratoMateriale& m) {
    const double h = m.Spessore * 0.001;
    const double E = m.ModuloYoung * 1e9;
    const double D = E * h * h / (1 - m.Poisson * m.Poisson);
    return (kC0 * kC0 / kDuePi) * std::sqrt(12 * m.Densita / D);
}

// One leaf's spectrum on the fine grid: the sheets' spectra summed by energy, with the
// empty-cavity loss above f0. Also updates the coincidence maxima.
void leafSpectrum(const std::vector<RigaStrato>& righe, const Leaf& foglio, bool secondo, bool vuota,
                  double f0, double& fcMax, bool& fcMaxInSecondo, double& fcMaxFoglio, GridSpectrum& RL) {
    GridSpectrum energia{};
    for (const RigaStrato& r : righe) {
        const double fc = coincidenceFrequency(r.materiale);
        // All sheets of a row are equal: the comparisons with equality only
        // matter for the leaf that holds fc_max (a tie goes to the later leaf).
        if (fc >= fcMax) {
            fcMax = fc;
            fcMaxInSecondo = secondo;
        }
        if (fc >= fcMaxFoglio)
            fcMaxFoglio = fc;
        const double massa = r.materiale.Spessore * 0.001 * r.materiale.Densita;
        for (int k = 0; k < kPuntiSharp; ++k) {
            const double R = PotereFonoisolanteLastraSharp(gridFrequency(k), massa, fc, foglio.eta);
            if (foglio.lastre <= 1)
                RL[k] = R;
            else
                energia[k] += r.conteggio * std::pow(10.0, R / 10);
        }
    }
    for (int k = 0; k < kPuntiSharp; ++k) {
        if (foglio.lastre > 1)
            RL[k] = 10 * lg(energia[k]);
        if (vuota && gridFrequency(k) > f0)
            RL[k] -= kIntercapedineVuota;
    }
}

bool isConnected(CollegamentoSharp c) {
    return c == CollegamentoSharp::LineaLinea || c == CollegamentoSharp::LineaPunto ||
           c == CollegamentoSharp::PuntoPunto;
}

} // namespace

std::optional<CollegamentoSharp> CollegamentoDaSottotipo(std::string_view s) {
    if (s == "Parete leggera doppia collegata Linea - Linea")
        return CollegamentoSharp::LineaLinea;
    if (s == "Parete leggera doppia collegata Linea - Punto")
        return CollegamentoSharp::LineaPunto;
    if (s == "Parete leggera doppia collegata Punto - Punto")
        return CollegamentoSharp::PuntoPunto;
    if (s == "Parete leggera doppia pannelli completamente isolati")
        return CollegamentoSharp::PannelliIsolati;
    if (s == "Vetrocamera generico")
        return CollegamentoSharp::VetrocameraGenerico;
    return std::nullopt;
}

double PotereFonoisolanteLastraSharp(double f, double m, double fc, double etaL) {
    const double leggeMassa = 20 * lg(f * m) - kLeggeMassa;
    double R;
    if (f >= fc) {
        R = 20 * lg(kDuePi * f * m / kDueRho0C0) + 10 * lg(4 * kPi * etaL * f / (2 * kPi * kPi * fc));
    } else if (f >= fc / 2) {
        // Straight line in linear frequency between fc/2 and fc.
        const double Rh = 20 * lg(m * fc / 2) - kLeggeMassa;
        const double Rc =
            20 * lg(kDuePi * fc * m / kDueRho0C0) + 10 * lg(4 * kPi * etaL * fc / (2 * kPi * kPi * fc));
        const double a = (Rc - Rh) / (fc - fc / 2);
        const double c = Rh - a * fc / 2;
        R = a * f + c;
    } else {
        R = leggeMassa;
    }
    // No sheet insulates above its own mass law.
    return R > leggeMassa ? leggeMassa : R;
}

std::expected<PareteLeggeraDoppiaRisultato, ErroreModello>
CalcolaPareteLeggeraDoppia(const PareteLeggeraDoppiaInput& in) {
    PareteLeggeraDoppiaRisultato out;
    RisultatoElemento& el = out.elemento;

    // Inputs; empty spacing and depth become 10 (cm, mm).
    if (!(in.Larghezza > 0) || !(in.Altezza > 0) || !std::isfinite(in.Larghezza * in.Altezza))
        return calculationError("element width and height must be numbers greater than 0");
    el.AreaElemento = in.Larghezza * in.Altezza;
    out.DistanzaSupportiPredefinita = !in.DistanzaSupporti.has_value();
    out.ProfonditaPredefinita = !in.ProfonditaIntercapedine.has_value();
    const double b = std::abs(in.DistanzaSupporti.value_or(kPredefinito)) * 0.01;
    const double d = in.ProfonditaIntercapedine.value_or(kPredefinito) * 0.001;
    if (!(d > 0) || !std::isfinite(d))
        return calculationError("cavity depth must be a number greater than 0");
    if (isConnected(in.Collegamento) && (!(b > 0) || !std::isfinite(b)))
        return calculationError("stud spacing must be a number greater than 0");
    if (!(in.SpessoreTotale > 0) || !std::isfinite(in.SpessoreTotale))
        return calculationError("element thickness must be a number greater than 0");

    // Mass and loss of each leaf.
    auto foglio1 = leafTotals(in.Parete1, "leaf 1");
    if (!foglio1)
        return std::unexpected(foglio1.error());
    auto foglio2 = leafTotals(in.Parete2, "leaf 2");
    if (!foglio2)
        return std::unexpected(foglio2.error());
    const double m1 = foglio1->massa, m2 = foglio2->massa;

    // Cavity limit and mass-air-mass resonance.
    const double fl = kLimiteIntercapedine / d;
    const double mEff = 2 * m1 * m2 / (m1 + m2);
    const double f0 = kRisonanza / std::sqrt(d * mEff);
    out.FrequenzaLimite = fl;
    out.FrequenzaRisonanza = f0;

    // Each leaf's spectrum from its sheets, averaged into bands.
    double fcMax = -1, fcMax1 = -1, fcMax2 = -1;
    bool fcMaxInSecondo = false;
    GridSpectrum RL;
    leafSpectrum(in.Parete1, *foglio1, false, in.IntercapedineVuota, f0, fcMax, fcMaxInSecondo, fcMax1, RL);
    const Spectrum21 R1 = MediaBande(RL, 50);
    leafSpectrum(in.Parete2, *foglio2, true, in.IntercapedineVuota, f0, fcMax, fcMaxInSecondo, fcMax2, RL);
    const Spectrum21 R2 = MediaBande(RL, 50);
    out.FcMax = fcMax;
    out.FcMax1 = fcMax1;
    out.FcMax2 = fcMax2;
    const double mx = fcMaxInSecondo ? m1 : m2;

    // Wall spectrum and the peak band at or below fc_max.
    el.MassaSuperficialeElemento = m1 + m2;
    CalcoloInCorso calcolo;
    calcolo.MassaSuperficialeElemento = m1 + m2;
    Spectrum21& S = calcolo.SpettroCalcolato;
    int iPicco = 0;
    double migliore = -1;
    for (int i = 0; i < kBandCount; ++i) {
        const double f = FrequenzeBande[i];
        if (f <= f0)
            S[i] = 20 * lg((m1 + m2) * f) - kLeggeMassa;
        else if (f < fl)
            S[i] = R1[i] + R2[i] + 20 * lg(f * d) - kDoppiaSotto;
        else
            S[i] = R1[i] + R2[i] + kDoppiaSopra;
        if (f <= fcMax && S[i] > migliore) {
            migliore = S[i];
            iPicco = i;
        }
    }

    // Sound bridges of the studs.
    if (isConnected(in.Collegamento)) {
        const double H = in.Altezza;
        Spectrum21 B;
        for (int i = 0; i < kBandCount; ++i) {
            const double f = FrequenzeBande[i];
            const double A1 = 2 * H * m1 * kC0 * std::sqrt(f / fcMax1);
            const double A2 = 2 * H * m2 * kC0 * std::sqrt(f / fcMax2);
            const double B1 = kC0 * kC0 * (4 / kPi) * m1 / fcMax1;
            const double B2 = kC0 * kC0 * (4 / kPi) * m2 / fcMax2;
            const double RM = 20 * lg((m1 + m2) * f) - kLeggeMassa;
            switch (in.Collegamento) {
            case CollegamentoSharp::LineaLinea:
                B[i] = RM + 10 * lg(fcMax * b) + 20 * lg((A1 + A2) * mx / ((m1 + m2) * A1)) - kPonteLinea;
                break;
            case CollegamentoSharp::LineaPunto:
                B[i] = RM + 20 * lg(fcMax * b) + 20 * lg((A1 + B2) * mx / ((m1 + m2) * A1)) - kPontePunto;
                break;
            default:
                B[i] = RM + 20 * lg(fcMax * b) + 20 * lg((B2 + B1) * mx / ((m1 + m2) * B1)) - kPontePunto;
                break;
            }
        }
        // Blend: from the peak band up the curve is moved onto the bridge line;
        // below it the bridge line caps the curve, with one raised step and one
        // smoothed band where the cap starts.
        bool primaPendente = true, sostituito = false, gradinoAlzato = false;
        int iLiscia = 0;
        double delta = 0;
        for (int i = 0; i < kBandCount; ++i) {
            if (i >= iPicco) {
                if (i == iPicco)
                    delta = S[iPicco] - B[iPicco];
                S[i] -= delta;
                continue;
            }
            if (B[i] >= S[i] && i > 1 && sostituito && !gradinoAlzato) {
                S[i - 1] = B[i - 2] + kGradinoPonte;
                gradinoAlzato = true;
            }
            if (B[i] < S[i]) {
                if (primaPendente) {
                    iLiscia = i - 1;
                    primaPendente = false;
                }
                sostituito = true;
                S[i] = B[i];
            }
        }
        if (iLiscia >= 1 && iLiscia <= 19)
            S[iLiscia] = (S[iLiscia + 1] + S[iLiscia - 1]) / 2;
    }

    // Rating and publication, with no range check; the element's stored
    // quantities.
    PubblicaRisultato(calcolo, {}, el);
    if (!std::isfinite(el.IndiceRw))
        return calculationError("the spectrum has no finite value");
    double sommaEta = 0;
    for (const auto* righe : {&in.Parete1, &in.Parete2})
        for (const RigaStrato& r : *righe)
            sommaEta += r.conteggio * r.materiale.Spessore / 1000 * r.materiale.FattorePerdita;
    el.FattorePerditaInterno = sommaEta / (in.SpessoreTotale / 1000);
    el.FrequenzaCritica = (fcMax1 + fcMax2) / 2;
    return out;
}

} // namespace vorn::models
