#pragma once
// The element models' hot loops, built twice: for any x86-64 and for AVX2.
// Both builds run the same source with the same order of operations (4-wide
// vectors that the baseline build splits into SSE2 halves), so their results
// agree to the last bits. The build is chosen once at start from the CPU;
// tests and benchmarks may switch it.

namespace vorn::models::kernels {

// The angle table of the one-plate integral, nodes theta_1..theta_20 (node 0
// has sin 2theta = 0 and adds nothing): 2 Z0, (sin theta / c0)^4 and the
// trapezoid weight (2 Z0)^2 sin 2theta dtheta (half at the last node).
inline constexpr int kNodiAngolo = 20;
struct SinglePlateTable {
    alignas(32) double dueZ0[kNodiAngolo];
    alignas(32) double senoSuC4[kNodiAngolo];
    alignas(32) double peso[kNodiAngolo];
};

// One plate of surface mass m, stiffness B and loss factor eta: the trapezoid
// sum of tau(f, theta) sin 2theta over the angles, at each of n frequencies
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
