// Bodies of the hot loops, included once by kernels_base.cpp and once by
// kernels_avx2.cpp (built with -mavx2) inside their own namespace. Only
// compiler builtins here: an inline library function built with AVX2 could
// otherwise be picked by the linker for the baseline build too.
//
// Not a header of its own: no include guard, no #pragma once.

namespace {

typedef double v4d __attribute__((vector_size(32)));
typedef long long v4i __attribute__((vector_size(32)));
typedef unsigned long long v4u __attribute__((vector_size(32)));

inline v4d load(const double* p) {
    v4d v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

inline void store(double* p, v4d v) {
    __builtin_memcpy(p, &v, sizeof v);
}

inline v4d broadcast(double x) {
    return v4d{x, x, x, x};
}

inline double sumLanes(v4d v) {
    return (v[0] + v[1]) + (v[2] + v[3]);
}

// Natural logarithm of four positive normal numbers: x = 2^k (1 + f) with
// 1 + f in [sqrt(2)/2, sqrt(2)), log(1 + f) = f - s (f - R) or its half-square
// form, s = f / (2 + f), R a polynomial in s^2 (error below one unit in the
// last place, the classic freely distributable algorithm).
inline v4d lnNormal(v4d x) {
    constexpr double ln2Alto = 6.93147180369123816490e-01;
    constexpr double ln2Basso = 1.90821492927058770002e-10;
    constexpr double Lg1 = 6.666666666666735130e-01, Lg2 = 3.999999999940941908e-01,
                     Lg3 = 2.857142874366239149e-01, Lg4 = 2.222219843214978396e-01,
                     Lg5 = 1.818357216161805012e-01, Lg6 = 1.531383769920937332e-01,
                     Lg7 = 1.479819860511658591e-01;
    const v4u bits = __builtin_bit_cast(v4u, x);
    const v4u alta = bits >> 32; // sign bit 0: positive
    v4i k = __builtin_bit_cast(v4i, alta >> 20) - 1023;
    const v4i hx = __builtin_bit_cast(v4i, alta & 0x000fffffULL);
    const v4i i = (hx + 0x95f64) & 0x100000;
    // Mantissa scaled into [sqrt(2)/2, sqrt(2)).
    const v4u nuovaAlta = __builtin_bit_cast(v4u, hx | (i ^ 0x3ff00000));
    const v4d m = __builtin_bit_cast(v4d, (nuovaAlta << 32) | (bits & 0xffffffffULL));
    k += __builtin_bit_cast(v4i, __builtin_bit_cast(v4u, i) >> 20);
    // k as a double: exact through the 1.5 * 2^52 offset.
    const v4d dk = __builtin_bit_cast(v4d, k + 0x4338000000000000LL) - broadcast(6755399441055744.0);

    const v4d f = m - 1.0;
    const v4d s = f / (2.0 + f);
    const v4d z = s * s;
    const v4d w = z * z;
    const v4d t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const v4d t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const v4d R = t2 + t1;
    const v4d hfsq = 0.5 * f * f;
    const v4d grande = dk * ln2Alto - ((hfsq - (s * (hfsq + R) + dk * ln2Basso)) - f);
    const v4d piccolo = dk * ln2Alto - ((s * (f - R) - dk * ln2Basso) - f);
    const v4i sceltaGrande = ((hx - 0x6147a) | (0x6b851 - hx)) > 0;
    return __builtin_bit_cast(v4d, (sceltaGrande & __builtin_bit_cast(v4i, grande)) |
                                       (~sceltaGrande & __builtin_bit_cast(v4i, piccolo)));
}

void logarithms(const double* x, double* y, int n, double scala) {
    constexpr double minimoNormale = 2.2250738585072014e-308;
    constexpr double massimo = 1.7976931348623157e308;
    const v4d vs = broadcast(scala);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const v4d v = load(x + i);
        const v4i valido = (v >= minimoNormale) & (v <= massimo);
        v4d r = vs * lnNormal(v);
        if (!(valido[0] & valido[1] & valido[2] & valido[3])) {
            // The C library's answer where the fast form does not apply.
            for (int l = 0; l < 4; ++l)
                if (!valido[l])
                    r[l] = scala * __builtin_log(v[l]);
        }
        store(y + i, r);
    }
    if (i < n) {
        // The tail through the same path, padded with ones.
        double resto[4] = {1, 1, 1, 1};
        for (int l = 0; i + l < n; ++l)
            resto[l] = x[i + l];
        double uscita[4];
        logarithms(resto, uscita, 4, scala);
        for (int l = 0; i + l < n; ++l)
            y[i + l] = uscita[l];
    }
}

double sum(const double* x, int da, int a) {
    v4d parziali = broadcast(0.0);
    int i = da;
    for (; i + 4 <= a; i += 4)
        parziali += load(x + i);
    double resto = 0;
    for (; i < a; ++i)
        resto += x[i];
    return sumLanes(parziali) + resto;
}

// Edges of the integration intervals in t, increasing from t0 to 1: around
// the peak at tc of half width w, tc -+ w g^k (g = crescita); the intervals cut so
// that none is longer than lunghezza. Returns the count of edges.
constexpr int kMassimoBordi = 64;
int peakEdges(double t0, double lunghezza, double crescita, double tc, double w, double* bordi) {
    double passi[20];
    int np = 0;
    const bool picco = tc > t0 - 1 && tc < 2; // false for NaN
    if (picco) {
        double s = w > 1e-9 ? w : 1e-9; // also when w is NaN
        for (; np < 20 && (tc - s > t0 || tc + s < 1); s *= crescita)
            passi[np++] = s;
    }
    int n = 0;
    double a = t0;
    bordi[n++] = a;
    // Each point an edge, in order; the long gaps cut evenly. Most gaps are
    // short and skip the division (the margin keeps a quotient that rounds
    // up to 1 cutting the gap, as it always did).
    auto aggiungi = [&](double b) {
        if (b - a >= 0.999 * lunghezza) {
            const int parti = static_cast<int>((b - a) / lunghezza) + 1;
            for (int q = 1; q < parti && n < kMassimoBordi - 1; ++q)
                bordi[n++] = a + (b - a) * q / parti;
        }
        if (n < kMassimoBordi)
            bordi[n++] = b;
        a = b;
    };
    for (int k = np - 1; k >= 0; --k)
        if (tc - passi[k] > t0 && tc - passi[k] < 1)
            aggiungi(tc - passi[k]);
    if (picco && tc > t0 && tc < 1)
        aggiungi(tc);
    for (int k = 0; k < np; ++k)
        if (tc + passi[k] > t0 && tc + passi[k] < 1)
            aggiungi(tc + passi[k]);
    aggiungi(1.0);
    return n;
}

void singlePlateTransmission(const vorn::models::kernels::SinglePlateTable& t, const double* omega, int n,
                             double m, double B, double eta, double* tau) {
    const v4d nodi = load(t.nodi), pesi = load(t.pesi);
    const v4d perdita = broadcast(eta), dueRc = broadcast(t.dueRho0c0);
    double bordi[kMassimoBordi];
    constexpr int kBlocco = 32;
    double masse[kBlocco], rigidezze[kBlocco], picchi[kBlocco], larghezze[kBlocco];
    for (int inizio = 0; inizio < n; inizio += kBlocco) {
        const int quanti = n - inizio < kBlocco ? n - inizio : kBlocco;
        // The peaks of the block first: their roots and quotients are long
        // chains that the edges and integrals would otherwise wait on, and a
        // branch on them guessed wrong would throw away the work under way.
        for (int l = 0; l < quanti; ++l) {
            const double w = omega[inizio + l];
            const double massa = w * m;
            const double D = B * w * w * w * t.inversoC04;
            // The peak: omega m = D u^2 at u = uc, half width in t from the
            // slope of the reactance there, 4 D u t, against the resistance.
            // Worked out in every case and chosen without branches (the roots
            // of the cases without a peak are NaN or infinite, and unused).
            const double uc = __builtin_sqrt(massa / D);
            const double radice = __builtin_sqrt(1 - uc);
            const double tt = radice > t.t0 ? radice : t.t0;
            const double ampiezza = __builtin_fabs((t.dueRho0c0 / tt + eta * massa) / (4 * D * uc * tt));
            const bool picco = D > 0 && uc < 1;
            const double tc = picco ? radice : -1.0;
            const double larghezza = picco ? ampiezza : 0.0;
            masse[l] = massa;
            rigidezze[l] = D;
            picchi[l] = tc;
            larghezze[l] = larghezza;
        }
        for (int l = 0; l < quanti; ++l) {
            const int nb = peakEdges(t.t0, t.lunghezzaMassima, t.crescita, picchi[l], larghezze[l], bordi);
            const v4d vm = broadcast(masse[l]), vD = broadcast(rigidezze[l]);
            v4d somma = broadcast(0.0);
            for (int k = 0; k + 1 < nb; ++k) {
                const double mezzo = (bordi[k + 1] - bordi[k]) / 2;
                const v4d x = broadcast(bordi[k] + mezzo) + broadcast(mezzo) * nodi;
                const v4d u = 1.0 - x * x;
                const v4d Du2 = vD * u * u;
                const v4d r = dueRc + perdita * Du2 * x;
                const v4d im = (vm - Du2) * x;
                somma += broadcast(mezzo) * pesi * x / (r * r + im * im);
            }
            tau[inizio + l] = t.ottoRho0c0q * sumLanes(somma);
        }
    }
}

// Plain loops: the compiler vectorises them at the width of the build.
void radiationAbove(double fc, const double* inverso, int da, int a, double* out) {
    for (int f = da; f < a; ++f)
        out[f] = 1 / __builtin_sqrt(__builtin_fabs(1 - fc * inverso[f]));
}

void leafEnergy(const vorn::models::kernels::LeafEnergyConstants& c, const double* sigma,
                const double* inversoRadice, const double* inverso, int da, int a, double* E) {
    const double eta = c.eta, massaSu485 = c.massaSu485, cNR = c.cNonRisonante, cR = c.cRisonante;
    const double inversoDuePi = c.inversoDuePi, duePi = c.duePi, kMassa = c.kMassa, limite = c.limite;
    for (int f = da; f < a; ++f) {
        const double etaTot = eta + massaSu485 * inversoRadice[f];
        const double omega = duePi * f;
        const double inversoOmega = inverso[f] * inversoDuePi;
        const double s = sigma[f];
        // 1/tau, compared as energies: the same order as the levels 10 lg(1/tau) and the mass law.
        double e = omega * omega * etaTot / (cNR * etaTot + cR * s * s * inversoOmega);
        const double x = kMassa * f;
        const double eMassa = (1 + x * x) * limite;
        e = e > eMassa ? eMassa : e;
        e = e < 1 ? 1 : e;
        E[f] = e;
    }
}

} // namespace

const vorn::models::kernels::KernelSet kKernels = {singlePlateTransmission, logarithms, sum, radiationAbove,
                                                   leafEnergy};
