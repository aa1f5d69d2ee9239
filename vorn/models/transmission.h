#pragma once
// Sound reduction of one, two or three thin plates in series (impedance
// model), the plates coupled through a cavity of a porous layer (Delany and
// Bazley) and an air gap; integrated over 0..72 degrees of incidence (to
// convergence: intervals refined around the coincidence angle, see
// transmission.cpp) and averaged over the one-third-octave band around the
// requested frequency.
//
// Inputs are plain values the caller sets before each evaluation; nothing is
// kept between calls.

#include "vorn/models/frame.h"

#include <array>
#include <expected>
#include <span>

namespace vorn::models {

// A plate: surface mass m (kg/m2), bending stiffness B (N m), total loss factor eta.
struct Lastra {
    double Massa = 0;
    double Rigidezza = 0;
    double Perdita = 0;
};

// Cavity between the plates (used with 2 or 3 plates).
struct Intercapedine {
    double SpessoreAria = 0;                   // air gap d_a, m
    double SpessoreAssorbente = 0;             // porous layer d_p, m
    double ResistivitaFlussoIntercapedine = 0; // airflow resistivity, Pa s/m2
};

// n = 1: lastre[0] is the element (MassaSuperficialeElemento,
// RigidezzaFlessionale, PerditaTotale). n = 2 or 3: lastre[0..n-1] are
// MassaLastra1.. / RigidezzaLastra1.. / PerditaLastra1.., with the cavity.
struct SistemaLastre {
    int n = 1;
    std::array<Lastra, 3> lastre{};
    Intercapedine intercapedine;
};

// Checks what the core needs to stay finite: n in 1..3, plate masses > 0,
// stiffness >= 0; with 2 or 3 plates an airflow resistivity > 0 and a cavity
// (air gap or porous layer) deeper than 0.
[[nodiscard]] std::expected<void, ErroreModello> VerificaSistemaLastre(const SistemaLastre& sistema);

namespace Module3 {

// Band mean of R over the one-third octave centred on f, dB: trapezoidal mean
// of R at 21 frequencies from f 2^(-1/6) to f 2^(1/6), linear scale.
// Preconditions: f > 0 and VerificaSistemaLastre(sistema).
[[nodiscard]] double PotereFonoisolanteBanda(double f, const SistemaLastre& sistema);

// PotereFonoisolanteBanda of one plate (n = 1) at each f[j] with lastre[j], R[j] dB.
void PotereFonoisolanteBandaUnaLastra(std::span<const double> f, std::span<const Lastra> lastre,
                                      std::span<double> R);

// R(f) = -10 lg tau_d(f), dB.
[[nodiscard]] double PotereFonoisolante(double f, const SistemaLastre& sistema);

// tau_d(f): integral of tau(f, theta) sin 2theta over 0..72 degrees, not
// normalised; within a thousandth of a decibel of the converged value.
[[nodiscard]] double TrasmissioneDiffusa(double f, const SistemaLastre& sistema);

// tau(f, theta); 0 when n is not 1, 2 or 3.
[[nodiscard]] double TrasmissioneAngolo(double f, double theta, const SistemaLastre& sistema);

[[nodiscard]] double ImpedenzaAria(double theta);
[[nodiscard]] double ResistenzaLastra(double f, double theta, double m, double B, double eta);
[[nodiscard]] double ReattanzaLastra(double f, double theta, double m, double B);
[[nodiscard]] double ResistenzaIntercapedine(double f, double theta, const Intercapedine& cavita);
[[nodiscard]] double ReattanzaIntercapedine(double f, double theta, const Intercapedine& cavita);

} // namespace Module3

// Complex arithmetic on (real, imaginary) pairs.
namespace Module2 {

[[nodiscard]] double TanReale(double x, double y);
[[nodiscard]] double TanImmaginaria(double x, double y);
[[nodiscard]] double TangenteIperbolica(double x);
[[nodiscard]] double DivisioneReale(double a, double b, double c, double d);
[[nodiscard]] double DivisioneImmaginaria(double a, double b, double c, double d);
[[nodiscard]] double ModuloComplesso(double a, double b);

} // namespace Module2

} // namespace vorn::models
