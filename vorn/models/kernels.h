#pragma once
// The element models' hot loops, built twice: for any x86-64 and for AVX2.
// Both builds run the same source with the same order of operations (4-wide
// vectors that the baseline build splits into SSE2 halves), so their results
// agree to the last bits. The build is chosen once at start from the CPU;
// tests and benchmarks may switch it.

namespace vorn::models::kernels {

// What the one-plate angle integral needs. With t = cos theta the integral of
// tau sin 2theta dtheta over 0..72 degrees is the integral of 8 rho0c0^2 t /
// ((2 rho0c0 + eta D u^2 t)^2 + ((omega m - D u^2) t)^2) dt over t0 = cos 72
// degrees..1, u = 1 - t^2, D = B omega^3 / c0^4: a rational function of t
// whose one sharp peak, at the coincidence angle, is met by intervals growing
// by 6 from the peak's half width, each with 4 Gauss-Legendre points.
struct SinglePlateTable {
    double t0 = 0;               // cos of the last angle
    double inversoC04 = 0;       // 1 / c0^4
    double dueRho0c0 = 0;        // 2 rho0c0
    double ottoRho0c0q = 0;      // 8 rho0c0^2
    double lunghezzaMassima = 0; // longest interval in t
    double crescita = 0;         // ratio of neighbouring intervals away from a peak
    alignas(32) double nodi[4];  // Gauss-Legendre nodes on [-1, 1]
    alignas(32) double pesi[4];
};

// One plate of surface mass m, stiffness B and loss factor eta: the integral
// of tau(f, theta) sin 2theta over the angles, at each of n frequencies
// omega = 2 pi f (the caller's omega values, in order).
using SinglePlateTransmissionFn = void (*)(const SinglePlateTable& t, const double* omega, int n, double m,
                                           double B, double eta, double* tau);

// y[i] = scala * ln x[i]. Lanes whose x is not a positive normal number take
// the C library's logarithm, so 0, infinities and NaN behave as before.
using LogarithmsFn = void (*)(const double* x, double* y, int n, double scala);

// Sum of x[da..a-1], in four interleaved partial sums.
using SumFn = double (*)(const double* x, int da, int a);

// Radiation efficiency of a plate above coincidence at the whole hertz
// da..a-1: out[f] = 1 / sqrt(|1 - fc inverso[f]|), inverso[f] = 1/f.
using RadiationAboveFn = void (*)(double fc, const double* inverso, int da, int a, double* out);

// Constants of the per-hertz energy ratio 1/tau of an SEA leaf.
struct LeafEnergyConstants {
    double eta = 0;           // loss factor of the leaf
    double massaSu485 = 0;    // m' / 485: the edge loss term over sqrt f
    double cNonRisonante = 0; // non-resonant transmission, times m'^2 over 4 rho0 c0
    double cRisonante = 0;    // resonant transmission
    double inversoDuePi = 0;  // 1 / 2pi
    double duePi = 0;
    double kMassa = 0; // 2 pi m' / 2 rho0 c0: the field mass law
    double limite = 0; // 10^(-1/2): 5 dB below it
};
// E[f] for the whole hertz da..a-1 from sigma[f], 1/sqrt f and 1/f: the
// energy ratio, limited by the field mass law above and by 1 below.
using LeafEnergyFn = void (*)(const LeafEnergyConstants& c, const double* sigma, const double* inversoRadice,
                              const double* inverso, int da, int a, double* E);

struct KernelSet {
    SinglePlateTransmissionFn singlePlateTransmission;
    LogarithmsFn logarithms;
    SumFn sum;
    RadiationAboveFn radiationAbove;
    LeafEnergyFn leafEnergy;
};

enum class Variant { Base, Avx2 };

[[nodiscard]] bool avx2Available();
[[nodiscard]] Variant activeVariant();
// Switches the build in use (tests, benchmarks); AVX2 is ignored without the CPU for it.
void setVariant(Variant v);

// The functions of the build in use.
[[nodiscard]] const KernelSet& active();

namespace base {
extern const KernelSet kKernels;
}
namespace avx2 {
extern const KernelSet kKernels;
}

} // namespace vorn::models::kernels
