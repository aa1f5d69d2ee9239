#include "vorn/models/light_double_wall.h"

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
constexpr double kPredefinito = 10; // an empty Text8 (cm) or Text9 (mm)
constexpr int kMaxLastre = 255;     // sheets of a leaf are counted in a byte

double lg(double x) { return std::log(x) / std::log(10.0); }

double frequenzaGriglia(int k) { return 50.0 + 10.0 * k; }

using SpettroGriglia = std::array<double, kPuntiSharp>;

struct Foglio {
    double massa = 0; // m1 or m2
    double eta = 0;   // sum of n_i η_i
    int lastre = 0;
    double fcMax = -1;
};

std::expected<Foglio, ErroreInput> totaliFoglio(const std::vector<RigaLastra>& righe, const char* nome) {
    Foglio foglio;
    if (righe.empty())
        return std::unexpected(ErroreInput{std::string(nome) + ": no layer rows"});
    for (const RigaLastra& r : righe) {
        if (r.Conteggio < 1)
            return std::unexpected(ErroreInput{std::string(nome) + ": a row has no sheet"});
        if (!(r.Spessore > 0) || !(r.Densita > 0) || !(r.ModuloYoung > 0) || !std::isfinite(r.Spessore) ||
            !std::isfinite(r.Densita) || !std::isfinite(r.ModuloYoung))
            return std::unexpected(ErroreInput{std::string(nome) + ": thickness, density and Young modulus must be positive"});
        if (!(r.FattorePerdita >= 0) || !std::isfinite(r.FattorePerdita))
            return std::unexpected(ErroreInput{std::string(nome) + ": loss factor must not be negative"});
        if (!(std::abs(r.Poisson) < 1))
            return std::unexpected(ErroreInput{std::string(nome) + ": Poisson ratio must lie between -1 and 1"});
        foglio.massa += r.Conteggio * r.Spessore * 0.001 * r.Densita;
        foglio.eta += r.Conteggio * r.FattorePerdita;
        foglio.lastre += r.Conteggio;
        if (foglio.lastre > kMaxLastre)
            return std::unexpected(ErroreInput{std::string(nome) + ": more than 255 sheets"});
    }
    if (!(foglio.eta > 0))
        return std::unexpected(ErroreInput{std::string(nome) + ": the leaf has no internal loss"});
    return foglio;
}

double coincidenza(const RigaLastra& r) {
    const double h = r.Spessore * 0.001;
    const double E = r.ModuloYoung * 1e9;
    const double D = E * h * h / (1 - r.Poisson * r.Poisson);
    return (kC0 * kC0 / kDuePi) * std::sqrt(12 * r.Densita / D);
}

// Steps 4 and 5 for one leaf: the sheets' spectra summed by energy, with the
// empty-cavity loss above f0. Also updates the coincidence maxima.
void spettroFoglio(const std::vector<RigaLastra>& righe, const Foglio& foglio, bool secondo, bool vuota, double f0,
                   double& fcMax, bool& fcMaxInSecondo, double& fcMaxFoglio, SpettroGriglia& RL) {
    SpettroGriglia energia{};
    for (const RigaLastra& r : righe) {
        const double fc = coincidenza(r);
        // All sheets of a row are equal: the comparisons with equality only
        // matter for the leaf that holds fc_max (a tie goes to the later leaf).
        if (fc >= fcMax) {
            fcMax = fc;
            fcMaxInSecondo = secondo;
        }
        if (fc >= fcMaxFoglio)
            fcMaxFoglio = fc;
        const double massa = r.Spessore * 0.001 * r.Densita;
        for (int k = 0; k < kPuntiSharp; ++k) {
            const double R = PotereFonoisolanteLastraSharp(frequenzaGriglia(k), massa, fc, foglio.eta);
            if (foglio.lastre <= 1)
                RL[k] = R;
            else
                energia[k] += r.Conteggio * std::pow(10.0, R / 10);
        }
    }
    for (int k = 0; k < kPuntiSharp; ++k) {
        if (foglio.lastre > 1)
            RL[k] = 10 * lg(energia[k]);
        if (vuota && frequenzaGriglia(k) > f0)
            RL[k] -= kIntercapedineVuota;
    }
}

// The frame's band averaging on this model's grid from 50 Hz: the running mean
// of the points below each band's upper edge.
Spectrum21 mediaBande(const SpettroGriglia& valori) {
    Spectrum21 bande;
    double f = 50;
    int j = 0;
    for (int i = 0; i < kBandCount; ++i) {
        int k = 0;
        while (f < LimitiBande[i] && j < kPuntiSharp) {
            bande[i] = (k * bande[i] + valori[j]) / (k + 1);
            ++k;
            ++j;
            f += 10;
        }
    }
    return bande;
}

bool collegata(CollegamentoSharp c) {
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
        const double Rc = 20 * lg(kDuePi * fc * m / kDueRho0C0) + 10 * lg(4 * kPi * etaL * fc / (2 * kPi * kPi * fc));
        const double a = (Rc - Rh) / (fc - fc / 2);
        const double c = Rh - a * fc / 2;
        R = a * f + c;
    } else {
        R = leggeMassa;
    }
    // No sheet insulates above its own mass law.
    return R > leggeMassa ? leggeMassa : R;
}

std::expected<PareteLeggeraDoppiaRisultato, ErroreInput>
CalcolaPareteLeggeraDoppia(const PareteLeggeraDoppiaInput& in) {
    PareteLeggeraDoppiaRisultato out;

    // 1. Inputs; empty spacing and depth become 10 (cm, mm).
    if (!(in.Larghezza > 0) || !(in.Altezza > 0) || !std::isfinite(in.Larghezza * in.Altezza))
        return std::unexpected(ErroreInput{"width and height must be positive"});
    out.AreaElemento = in.Larghezza * in.Altezza;
    out.Text8Predefinito = !in.DistanzaSupporti.has_value();
    out.Text9Predefinito = !in.ProfonditaIntercapedine.has_value();
    const double b = std::abs(in.DistanzaSupporti.value_or(kPredefinito)) * 0.01;
    const double d = in.ProfonditaIntercapedine.value_or(kPredefinito) * 0.001;
    if (!(d > 0) || !std::isfinite(d))
        return std::unexpected(ErroreInput{"cavity depth must be positive"});
    if (collegata(in.Collegamento) && (!(b > 0) || !std::isfinite(b)))
        return std::unexpected(ErroreInput{"stud spacing must be positive"});
    if (!(in.SpessoreTotale > 0) || !std::isfinite(in.SpessoreTotale))
        return std::unexpected(ErroreInput{"element thickness must be positive"});

    // 2. Leaf totals.
    auto foglio1 = totaliFoglio(in.Parete1, "leaf 1");
    if (!foglio1)
        return std::unexpected(foglio1.error());
    auto foglio2 = totaliFoglio(in.Parete2, "leaf 2");
    if (!foglio2)
        return std::unexpected(foglio2.error());
    const double m1 = foglio1->massa, m2 = foglio2->massa;

    // 3. Wall frequencies.
    const double fl = kLimiteIntercapedine / d;
    const double mEff = 2 * m1 * m2 / (m1 + m2);
    const double f0 = kRisonanza / std::sqrt(d * mEff);
    out.FrequenzaLimite = fl;
    out.FrequenzaRisonanza = f0;

    // 4-6. Sheets, leaves and their band means.
    double fcMax = -1, fcMax1 = -1, fcMax2 = -1;
    bool fcMaxInSecondo = false;
    SpettroGriglia RL;
    spettroFoglio(in.Parete1, *foglio1, false, in.IntercapedineVuota, f0, fcMax, fcMaxInSecondo, fcMax1, RL);
    const Spectrum21 R1 = mediaBande(RL);
    spettroFoglio(in.Parete2, *foglio2, true, in.IntercapedineVuota, f0, fcMax, fcMaxInSecondo, fcMax2, RL);
    const Spectrum21 R2 = mediaBande(RL);
    out.FcMax = fcMax;
    out.FcMax1 = fcMax1;
    out.FcMax2 = fcMax2;
    const double mx = fcMaxInSecondo ? m1 : m2;

    // 7. Wall spectrum and the peak band at or below fc_max.
    out.MassaSuperficialeElemento = m1 + m2;
    Spectrum21& S = out.SpettroCalcolato;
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

    // 8. Sound bridges of the studs.
    if (collegata(in.Collegamento)) {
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

    // 9. Rating and the element's stored quantities.
    out.Valutazione = CalcolaRw(S);
    out.IndiceRw = out.Valutazione.indice();
    if (!std::isfinite(out.IndiceRw))
        return std::unexpected(ErroreInput{"the spectrum has no finite value"});
    double sommaEta = 0;
    for (const auto* righe : {&in.Parete1, &in.Parete2})
        for (const RigaLastra& r : *righe)
            sommaEta += r.Conteggio * r.Spessore / 1000 * r.FattorePerdita;
    out.FattorePerditaInterno = sommaEta / (in.SpessoreTotale / 1000);
    out.FrequenzaCritica = (fcMax1 + fcMax2) / 2;
    const AdattamentoAereo adattamento = CalcolaCCtr(S, out.IndiceRw);
    out.AdattamentoC = adattamento.C;
    out.AdattamentoCtr = adattamento.Ctr;
    return out;
}

} // namespace vorn::models
