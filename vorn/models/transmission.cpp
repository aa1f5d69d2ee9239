#include "vorn/models/transmission.h"

#include "vorn/models/kernels.h"
#include "vorn/models/plate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vorn::models {

namespace {

constexpr double c0 = 350.9;
constexpr double pi = 3.1416;
constexpr double duePi = 6.2832;
constexpr double rho0 = 1.29;
constexpr double rho0c0 = 452.661;

constexpr int kPassiAngolo = 20;
// Table length padded to a multiple of the vector width, so the integrand
// loop needs no scalar tail; the padding entries give a product of 0.
constexpr int kAngoliTabella = 24;
constexpr int kIntervalliBanda = 20;

// Angles theta_j = j * 0.8 pi / 40, j = 0..20, and what the integrand needs of
// them; built once, so the inner loops only multiply and divide.
struct AngleTable {
    double passo = 0; // delta theta
    std::array<double, kAngoliTabella> theta{}, coseno{}, seno2theta{};
    std::array<double, kAngoliTabella> z0{};       // 452.661 / cos theta
    std::array<double, kAngoliTabella> dueZ0{};    // 2 Z0
    std::array<double, kAngoliTabella> dueZ0q{};   // (2 Z0)^2
    std::array<double, kAngoliTabella> senoSuC4{}; // (sin theta / c0)^4
    // (2 Z0)^2 sin 2theta times the trapezoid weight of the node (delta theta
    // inside, half of it at the ends; sin 0 = 0 and the padding carry 0).
    std::array<double, kAngoliTabella> pesoTrapezio{};
};

AngleTable buildAngleTable() {
    AngleTable t;
    t.passo = 0.8 * pi / 40.0;
    for (int j = 0; j <= kPassiAngolo; ++j) {
        const double theta = j * t.passo;
        t.theta[j] = theta;
        t.coseno[j] = std::cos(theta);
        t.seno2theta[j] = std::sin(2.0 * theta);
        t.z0[j] = Module3::ImpedenzaAria(theta);
        t.dueZ0[j] = 2.0 * t.z0[j];
        t.dueZ0q[j] = t.dueZ0[j] * t.dueZ0[j];
        const double s = std::sin(theta) / c0;
        t.senoSuC4[j] = (s * s) * (s * s);
    }
    for (int j = 1; j <= kPassiAngolo; ++j)
        t.pesoTrapezio[j] = t.dueZ0q[j] * t.seno2theta[j] * (j == kPassiAngolo ? t.passo / 2.0 : t.passo);
    for (int j = kPassiAngolo + 1; j < kAngoliTabella; ++j)
        t.dueZ0[j] = 1.0; // dueZ0q, seno2theta and pesoTrapezio stay 0
    return t;
}

// Built once at start, so no call pays for a first-use check.
const AngleTable kAngoli = buildAngleTable();

const AngleTable& angleTable() {
    return kAngoli;
}

// The one-plate kernel's view of the table: nodes 1..20 (node 0 weighs 0).
kernels::SinglePlateTable buildSinglePlateTable() {
    kernels::SinglePlateTable t;
    for (int j = 0; j < kernels::kNodiAngolo; ++j) {
        t.dueZ0[j] = kAngoli.dueZ0[j + 1];
        t.senoSuC4[j] = kAngoli.senoSuC4[j + 1];
        t.peso[j] = kAngoli.pesoTrapezio[j + 1];
    }
    return t;
}

const kernels::SinglePlateTable kUnaLastra = buildSinglePlateTable();

// Nodes of the band mean: f 2^(-1/6) (1 + k (2^(1/3) - 1) / 20), k = 0..20.
const double kMargineBanda = std::pow(2.0, -1.0 / 6.0);
const double kLarghezzaBanda = std::pow(2.0, 1.0 / 3.0) - 1.0;
const std::array<double, kIntervalliBanda + 1> kFattoriNodi = [] {
    std::array<double, kIntervalliBanda + 1> a{};
    for (int k = 0; k <= kIntervalliBanda; ++k)
        a[k] = 1.0 + k * kLarghezzaBanda / kIntervalliBanda;
    return a;
}();

// Angle-independent part of the cavity impedance at one frequency.
struct CavityTerms {
    double zr = 0, zi = 0;   // normalised impedance of the porous layer
    double tr = 0, ti = 0;   // tan(k d_p)
    double ztr = 0, zti = 0; // z * t
    double senoPhi = 0, cosenoPhi = 0;
};

CavityTerms cavityTerms(double f, const Intercapedine& cavita) {
    const double omega = duePi * f;
    const double X = rho0 * f / cavita.ResistivitaFlussoIntercapedine;
    CavityTerms c;
    c.zr = 1.0 + 0.0571 * std::pow(X, -0.754);
    c.zi = -0.087 * std::pow(X, -0.732);
    const double scala = omega * cavita.SpessoreAssorbente / c0;
    const double kdr = scala * (1.0 + 0.0978 * std::pow(X, -0.7));
    const double kdi = scala * (-0.189 * std::pow(X, -0.595));
    c.tr = Module2::TanReale(kdr, kdi);
    c.ti = Module2::TanImmaginaria(kdr, kdi);
    c.ztr = c.zr * c.tr - c.zi * c.ti;
    c.zti = c.zr * c.ti + c.zi * c.tr;
    const double phi = omega * cavita.SpessoreAria / c0;
    c.senoPhi = std::sin(phi);
    c.cosenoPhi = std::cos(phi);
    return c;
}

// z_in = N / D with N = j z (T0 + S z t), D = S z - T0 t, T0 = -cos phi / cos theta.
void cavityImpedance(const CavityTerms& c, double cosTheta, double& resistenza, double& reattanza) {
    const double T0 = -c.cosenoPhi / cosTheta;
    const double S = c.senoPhi;
    const double ar = T0 + S * c.ztr;
    const double ai = S * c.zti;
    // z * A, then times j.
    const double zar = c.zr * ar - c.zi * ai;
    const double zai = c.zr * ai + c.zi * ar;
    const double nr = -zai;
    const double ni = zar;
    const double dr = S * c.zr - T0 * c.tr;
    const double di = S * c.zi - T0 * c.ti;
    resistenza = rho0c0 * Module2::DivisioneReale(nr, ni, dr, di);
    reattanza = rho0c0 * Module2::DivisioneImmaginaria(nr, ni, dr, di);
}

// tau(f, theta_j) sin 2theta_j for every tabulated angle.
void integrandProducts(double f, const SistemaLastre& sistema,
                       std::array<double, kPassiAngolo + 1>& prodotti) {
    const auto& t = angleTable();
    const double omega = duePi * f;
    const double omega3 = omega * omega * omega;
    prodotti[0] = 0.0; // sin 0 = 0
    if (sistema.n == 1) {
        const Lastra& p = sistema.lastre[0];
        const double massa = omega * p.Massa;
        const double rigidezza = p.Rigidezza * omega3;
        const double perdita = p.Perdita;
        // Plain arithmetic over a fixed range into a local array (no aliasing
        // with the table): the compiler vectorises it.
        std::array<double, kAngoliTabella> locale;
        for (int j = 0; j < kAngoliTabella; ++j) {
            const double flessione = rigidezza * t.senoSuC4[j];
            const double r = t.dueZ0[j] + perdita * flessione;
            const double x = massa - flessione;
            locale[j] = t.dueZ0q[j] / (r * r + x * x) * t.seno2theta[j];
        }
        std::copy_n(locale.begin(), kPassiAngolo + 1, prodotti.begin());
        prodotti[0] = 0.0;
        return;
    }
    if (sistema.n != 2 && sistema.n != 3) {
        prodotti.fill(0.0);
        return;
    }
    const CavityTerms cavita = cavityTerms(f, sistema.intercapedine);
    for (int j = 1; j <= kPassiAngolo; ++j) {
        double r = 3.0 * t.z0[j];
        double x = 0.0;
        for (int k = 0; k < sistema.n; ++k) {
            const Lastra& p = sistema.lastre[k];
            const double flessione = p.Rigidezza * omega3 * t.senoSuC4[j];
            r += p.Perdita * flessione;
            x += omega * p.Massa - flessione;
        }
        double rc = 0, xc = 0;
        cavityImpedance(cavita, t.coseno[j], rc, xc);
        r += rc;
        x += xc;
        prodotti[j] = t.dueZ0q[j] / (r * r + x * x) * t.seno2theta[j];
    }
}

// Trapezoid sum of the products; four partial sums keep the additions
// independent of each other (the order changes the last bit only).
double trapezoidIntegral(const std::array<double, kPassiAngolo + 1>& prodotti) {
    const double mezzoPasso = angleTable().passo / 2.0;
    double parziali[4] = {0, 0, 0, 0};
    for (int j = 0; j < kPassiAngolo; j += 4)
        for (int q = 0; q < 4; ++q)
            parziali[q] += prodotti[j + q] + prodotti[j + q + 1];
    return mezzoPasso * ((parziali[0] + parziali[1]) + (parziali[2] + parziali[3]));
}

// One plate, the hot path of the single wall and the floating screed: the
// trapezoid sum weighted node by node, in four independent partial sums
// (equal to the pairwise form up to the last bits).
double diffuseSinglePlateTransmission(double f, const Lastra& p) {
    const auto& t = angleTable();
    const double omega = duePi * f;
    const double massa = omega * p.Massa;
    const double rigidezza = p.Rigidezza * omega * omega * omega;
    const double perdita = p.Perdita;
    double parziali[4] = {0, 0, 0, 0};
    for (int j = 0; j < kAngoliTabella; j += 4)
        for (int q = 0; q < 4; ++q) {
            const double flessione = rigidezza * t.senoSuC4[j + q];
            const double r = t.dueZ0[j + q] + perdita * flessione;
            const double x = massa - flessione;
            parziali[q] += t.pesoTrapezio[j + q] / (r * r + x * x);
        }
    return (parziali[0] + parziali[1]) + (parziali[2] + parziali[3]);
}

// The band mean of R = -10 lg tau over the nodes is (R_0 + 2 R_1 + ... + 2 R_19
// + R_20) / 40 = -10 / 40 lg(tau_0 tau_1^2 ... tau_20): one logarithm of the
// weighted product instead of one per node. The product is kept in range by
// taking its binary exponent apart at every node.
struct BandProduct {
    double mantissa = 1; // in [1, 2)
    std::int64_t esponente = 0;
};

bool bandProduct(const std::array<double, kIntervalliBanda + 1>& tau, BandProduct& p) {
    constexpr double minimo = std::numeric_limits<double>::min();
    constexpr double massimo = 0x1p500; // squares and products stay finite
    double mantissa = 1;
    std::int64_t esponente = 0;
    for (int k = 0; k <= kIntervalliBanda; ++k) {
        const double t = tau[k];
        if (!(t >= 0x1p-500 && t <= massimo))
            return false; // 0, infinite, NaN or far outside any wall: node by node
        mantissa *= (k == 0 || k == kIntervalliBanda) ? t : t * t;
        if (!(mantissa >= minimo))
            return false;
        const auto bits = std::bit_cast<std::uint64_t>(mantissa);
        esponente += static_cast<std::int64_t>((bits >> 52) & 0x7ff) - 1023;
        mantissa = std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
    }
    p.mantissa = mantissa;
    p.esponente = esponente;
    return true;
}

double meanFromProduct(const BandProduct& p, double lnMantissa) {
    constexpr double ln2 = 0.69314718055994530942;
    constexpr double ln10 = 2.30258509299404568402;
    const double lnProdotto = lnMantissa + static_cast<double>(p.esponente) * ln2;
    return -10.0 / (2.0 * kIntervalliBanda) * (lnProdotto / ln10);
}

// The same mean node by node, for products the shortcut cannot hold.
double meanOfLevels(const std::array<double, kIntervalliBanda + 1>& tau) {
    std::array<double, kIntervalliBanda + 1> R;
    for (int k = 0; k <= kIntervalliBanda; ++k)
        R[k] = -10.0 * Module::Log10(tau[k]);
    double media = 0.0;
    for (int k = 0; k < kIntervalliBanda; ++k)
        media += (R[k] + R[k + 1]) / (2.0 * kIntervalliBanda);
    return media;
}

std::unexpected<ErroreModello> calculationError(std::string dettaglio) {
    return std::unexpected(
        ErroreModello{kMessaggioErroreCalcolo, ErroreModello::Icona::Critica, std::move(dettaglio)});
}

} // namespace

std::expected<void, ErroreModello> VerificaSistemaLastre(const SistemaLastre& sistema) {
    if (sistema.n < 1 || sistema.n > 3)
        return calculationError("plate count must be 1, 2 or 3");
    for (int k = 0; k < sistema.n; ++k) {
        const Lastra& p = sistema.lastre[k];
        const std::string nome = "plate " + std::to_string(k + 1) + ": ";
        if (!std::isfinite(p.Massa) || p.Massa <= 0)
            return calculationError(nome + "surface mass must be greater than 0");
        if (!std::isfinite(p.Rigidezza) || p.Rigidezza < 0)
            return calculationError(nome + "bending stiffness must not be negative");
        if (!std::isfinite(p.Perdita))
            return calculationError(nome + "loss factor must be a number");
    }
    if (sistema.n >= 2) {
        const Intercapedine& c = sistema.intercapedine;
        if (!std::isfinite(c.ResistivitaFlussoIntercapedine) || c.ResistivitaFlussoIntercapedine <= 0)
            return calculationError("cavity: airflow resistivity must be greater than 0");
        if (!std::isfinite(c.SpessoreAria) || !std::isfinite(c.SpessoreAssorbente) || c.SpessoreAria < 0 ||
            c.SpessoreAssorbente < 0 || c.SpessoreAria + c.SpessoreAssorbente <= 0)
            return calculationError("cavity: depth must be greater than 0");
    }
    return {};
}

namespace Module3 {

double ImpedenzaAria(double theta) {
    return rho0c0 / std::cos(theta);
}

double ResistenzaLastra(double f, double theta, double m, double B, double eta) {
    const double omega = duePi * f;
    const double k = omega * std::sin(theta) / c0;
    return eta * B * (k * k) * (k * k) / omega;
}

double ReattanzaLastra(double f, double theta, double m, double B) {
    const double omega = duePi * f;
    const double k = omega * std::sin(theta) / c0;
    return omega * m - B * (k * k) * (k * k) / omega;
}

double ResistenzaIntercapedine(double f, double theta, const Intercapedine& cavita) {
    double r = 0, x = 0;
    cavityImpedance(cavityTerms(f, cavita), std::cos(theta), r, x);
    return r;
}

double ReattanzaIntercapedine(double f, double theta, const Intercapedine& cavita) {
    double r = 0, x = 0;
    cavityImpedance(cavityTerms(f, cavita), std::cos(theta), r, x);
    return x;
}

double TrasmissioneAngolo(double f, double theta, const SistemaLastre& sistema) {
    if (sistema.n < 1 || sistema.n > 3)
        return 0.0;
    const double z0 = ImpedenzaAria(theta);
    double r = (sistema.n == 1 ? 2.0 : 3.0) * z0;
    double x = 0.0;
    for (int k = 0; k < sistema.n; ++k) {
        const Lastra& p = sistema.lastre[k];
        r += ResistenzaLastra(f, theta, p.Massa, p.Rigidezza, p.Perdita);
        x += ReattanzaLastra(f, theta, p.Massa, p.Rigidezza);
    }
    if (sistema.n >= 2) {
        double rc = 0, xc = 0;
        cavityImpedance(cavityTerms(f, sistema.intercapedine), std::cos(theta), rc, xc);
        r += rc;
        x += xc;
    }
    const double modulo = Module2::ModuloComplesso(r, x);
    return (2.0 * z0) * (2.0 * z0) / (modulo * modulo);
}

double TrasmissioneDiffusa(double f, const SistemaLastre& sistema) {
    if (sistema.n == 1)
        return diffuseSinglePlateTransmission(f, sistema.lastre[0]);
    std::array<double, kPassiAngolo + 1> prodotti;
    integrandProducts(f, sistema, prodotti);
    return trapezoidIntegral(prodotti);
}

double PotereFonoisolante(double f, const SistemaLastre& sistema) {
    return -10.0 * Module::Log10(TrasmissioneDiffusa(f, sistema));
}

double PotereFonoisolanteBanda(double f, const SistemaLastre& sistema) {
    if (sistema.n == 1) {
        double R = 0;
        PotereFonoisolanteBandaUnaLastra({&f, 1}, {&sistema.lastre[0], 1}, {&R, 1});
        return R;
    }
    std::array<double, kIntervalliBanda + 1> tau;
    for (int k = 0; k <= kIntervalliBanda; ++k)
        tau[k] = TrasmissioneDiffusa(f * kMargineBanda * kFattoriNodi[k], sistema);
    BandProduct p;
    if (bandProduct(tau, p))
        return meanFromProduct(p, std::log(p.mantissa));
    return meanOfLevels(tau);
}

void PotereFonoisolanteBandaUnaLastra(std::span<const double> f, std::span<const Lastra> lastre,
                                      std::span<double> R) {
    const kernels::KernelSet& k = kernels::active();
    constexpr std::size_t kBlocco = 64;
    std::array<BandProduct, kBlocco> prodotti;
    std::array<bool, kBlocco> validi;
    std::array<double, kBlocco> mantisse, logaritmi;
    std::array<double, kIntervalliBanda + 1> omega, tau;
    for (std::size_t inizio = 0; inizio < f.size(); inizio += kBlocco) {
        const std::size_t n = std::min(kBlocco, f.size() - inizio);
        for (std::size_t j = 0; j < n; ++j) {
            const double centro = f[inizio + j] * kMargineBanda;
            for (int q = 0; q <= kIntervalliBanda; ++q)
                omega[q] = duePi * (centro * kFattoriNodi[q]);
            const Lastra& p = lastre[inizio + j];
            k.singlePlateTransmission(kUnaLastra, omega.data(), kIntervalliBanda + 1, p.Massa, p.Rigidezza,
                                      p.Perdita, tau.data());
            validi[j] = bandProduct(tau, prodotti[j]);
            // Out of range products take the node-by-node route below.
            mantisse[j] = validi[j] ? prodotti[j].mantissa : 1.0;
            if (!validi[j])
                R[inizio + j] = meanOfLevels(tau);
        }
        k.logarithms(mantisse.data(), logaritmi.data(), static_cast<int>(n), 1.0);
        for (std::size_t j = 0; j < n; ++j)
            if (validi[j])
                R[inizio + j] = meanFromProduct(prodotti[j], logaritmi[j]);
    }
}

} // namespace Module3

namespace Module2 {

double TangenteIperbolica(double x) {
    // Beyond |x| = 20 the quotient is +-1 to the last bit; the exponentials would overflow far later.
    if (x > 20.0)
        return 1.0;
    if (x < -20.0)
        return -1.0;
    const double ep = std::exp(x);
    const double em = std::exp(-x);
    return (ep - em) / (ep + em);
}

double DivisioneReale(double a, double b, double c, double d) {
    return (a * c + b * d) / (c * c + d * d);
}

double DivisioneImmaginaria(double a, double b, double c, double d) {
    return (b * c - a * d) / (c * c + d * d);
}

double TanReale(double x, double y) {
    const double tx = std::tan(x);
    const double thy = TangenteIperbolica(y);
    return DivisioneReale(tx, thy, 1.0, -tx * thy);
}

double TanImmaginaria(double x, double y) {
    const double tx = std::tan(x);
    const double thy = TangenteIperbolica(y);
    return DivisioneImmaginaria(tx, thy, 1.0, -tx * thy);
}

double ModuloComplesso(double a, double b) {
    return std::sqrt(a * a + b * b);
}

} // namespace Module2

} // namespace vorn::models
