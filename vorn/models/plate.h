#pragma once
// One leaf condensed into a homogeneous plate: surface mass, internal loss
// factor, bending stiffness and coincidence frequency from its layer rows; the
// radiation efficiency of the finite plate in its three frequency regions;
// the total loss factor the transmission core reads (EN 12354-1 Annexes B, C
// and E, with this program's constants and limits).

#include "vorn/models/frame.h"

#include <cmath>
#include <expected>
#include <span>
#include <string_view>

namespace vorn::models {

// Condensed leaf.
struct ParametriStrati {
    double H = 0;                     // total thickness, m
    double MassaSuperficiale = 0;     // m', kg/m2
    double SommaSpessorePerdita = 0;  // sum of h_i eta_i, m
    double FattorePerditaInterno = 0; // eta_int = sum h_i eta_i / H
    double K = 0;                     // sum h_i^2 E_i / (1 - nu_i^2), N
    double RigidezzaFlessionale = 0;  // B = H K / 12, N m
    double FrequenzaCritica = 0;      // fc, Hz
    double LunghezzaOndaCritica = 0;  // lambda_c = c0 / fc, m
};

// Checks one structural row: count at least 1; thickness, density and modulus
// greater than 0; Poisson ratio strictly between -1 and 1; every value finite.
// `insieme` and `riga` (1-based) name the row in the error's detail.
[[nodiscard]] std::expected<void, ErroreModello> VerificaRigaStrato(const RigaStrato& riga,
                                                                    std::string_view insieme, int indice);

// Row i: h_i = count_i * Spessore_i * 0.001 m, E_i = ModuloYoung_i * 1e9 Pa.
// K sums the squares of the row thicknesses, so two rows of 50 mm are not one
// of 100 mm (a count of 2 is). Fails on an empty set or an invalid row.
[[nodiscard]] std::expected<ParametriStrati, ErroreModello>
CalcolaParametriStrati(std::span<const RigaStrato> righe, std::string_view insieme = "leaf");

// fc = c0^2 / 2pi * sqrt(12 (m'/H) / K), the program's literals.
[[nodiscard]] double FrequenzaCoincidenza(double massaSuperficiale, double H, double K);

// Values of a plate fixed for a run: they depend on fc and the geometry only.
struct ValoriRadiazione {
    double Lx = 0, Ly = 0;
    double U = 0;        // perimeter 2 (Lx + Ly), m
    double S = 0;        // area Lx Ly, m2
    double SigmaMax = 0; // sqrt(Ly / lambda_c) + sqrt(Lx / lambda_c)
    double SigmaC = 0;   // 0.45 sqrt(U / lambda_c) (Lmin / Lmax)^0.25
    double Kj = 0;       // junction term, dB
    double Alfa = 0;     // edge absorption coefficient
};

// `massaGiunto` is the surface mass that enters the junction term K_j.
// Fails on a width or height that is not a positive number.
[[nodiscard]] std::expected<ValoriRadiazione, ErroreModello>
CalcolaValoriRadiazione(double fc, double lambdaC, const Geometria& geometria, double massaGiunto);

// Frequency regions of the radiation efficiency. (A) f <= fc/2;
// (B) fc/2 < f < 10^(1/20) fc; (C) above. f exactly 10^(1/20) fc goes to (C).
enum class RegioneRadiazione { A, B, C };
[[nodiscard]] RegioneRadiazione Regione(double f, double fc);

[[nodiscard]] double EfficienzaRadiazione(double f, double fc, double lambdaC, double U, double S,
                                          double sigmaC, double sigmaMax);

// eta_tot = eta_edge + eta_rad + eta_int; the radiation term uses 2 rho0 c0
// in region (A) and rho0 c0 above it.
[[nodiscard]] double CalcolaPerditaTotale(double f, double sigma, double fc, double massaSuperficiale,
                                          double perditaInterna, double U, double S, double alfa);

namespace Module {

// lg x = ln x / ln 10.
[[nodiscard]] inline double Log10(double x) {
    return std::log(x) / std::log(10.0);
}
// EN 12354-1 Annex B delta_1; defined for f < fc.
[[nodiscard]] double Delta1(double f, double fc);
// Half of the Annex B delta_2 without its lambda_c^2/S factor; 0 from fc/2 up.
[[nodiscard]] double Delta2(double f, double fc);

} // namespace Module

} // namespace vorn::models
