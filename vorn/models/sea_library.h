#pragma once
// Statistical-energy-analysis library of the element program (ModuleSEA).
// Everything works hertz by hertz on fixed arrays indexed by the frequency in
// whole hertz, 1..6000 Hz; element 0 carries nothing. No routine allocates
// inside its per-hertz loops and none reads program state.

#include "vorn/models/spectrum.h"

#include <array>
#include <cstddef>

namespace vorn::models::ModuleSEA {

inline constexpr int kFrequenzaMassima = 6000;
inline constexpr std::size_t kElementiHertz = kFrequenzaMassima + 1;

// A value per whole hertz, element f at f Hz.
using SpettroHertz = std::array<double, kElementiHertz>;

// Band centres of the absorption data of fibrous materials (BandeSEA).
inline constexpr std::array<double, 19> BandeSEA = {100,  125,  160,  200,  250,  315,  400,  500,  630, 800,
                                                    1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300};

// Band centres 50..6300 Hz (BandeSEAEstese); InterpolaSpettro reads 0..20.
inline constexpr std::array<double, 22> BandeSEAEstese = {50,   63,   80,   100,  125,  160,  200,  250,
                                                          315,  400,  500,  630,  800,  1000, 1250, 1600,
                                                          2000, 2500, 3150, 4000, 5000, 6300};

// Absorption coefficients at the centres of BandeSEA; -1 marks a missing value.
using AssorbimentoBande = std::array<double, 19>;

// Outputs of the plate routine for one leaf.
struct ParametriPiastra {
    double fc = 0;    // coincidence frequency, Hz
    double cL = 0;    // longitudinal wave speed of the core, m/s
    double massa = 0; // surface mass m', kg/m²
    double htot = 0;  // total thickness, m
};

// Three bonded layers: core 1, layer 2 on it, layer 3 on the pair. An absent
// layer has thickness, modulus and density 0.
struct LastraStratificata {
    double h1 = 0, h2 = 0, h3 = 0;       // m
    double nu = 0;                       // Poisson ratio of the core
    double E1 = 0, E2 = 0, E3 = 0;       // Pa
    double rho1 = 0, rho2 = 0, rho3 = 0; // kg/m³
};

// Plate parameters and per-hertz radiation efficiency of a layered leaf of
// Lx × Ly m, capped at 1.0 (ParametriLastra) or 0.8 (ParametriLastraSigma08).
// Returns false, leaving sigma and the parameters untouched, when the
// coincidence frequency is a whole number of hertz: the terms divide by zero
// there. The layers must have been checked (positive core, |nu| < 1).
[[nodiscard]] bool ParametriLastra(double Lx, double Ly, const LastraStratificata& lastra,
                                   SpettroHertz& sigma, ParametriPiastra& out);
[[nodiscard]] bool ParametriLastraSigma08(double Lx, double Ly, const LastraStratificata& lastra,
                                          SpettroHertz& sigma, ParametriPiastra& out);

// Per-hertz sound reduction index of one leaf, dB, limited by the field mass
// law and by 0. h is the thickness entering the resonant term.
void TrasmissioneLastra(const SpettroHertz& sigma, double cL, double massa, double h, double eta,
                        SpettroHertz& R);

// The same as energy ratios 10^(R/10) per hertz, for callers that sum leaves.
void TrasmissioneLastraEnergia(const SpettroHertz& sigma, double cL, double massa, double h, double eta,
                               SpettroHertz& E);

// Absorption at the BandeSEA centres spread linearly onto 0..6000 Hz (values
// of 0.99 or more are used as 0.99; a line through the origin below 100 Hz).
void InterpolaAssorbimento(const AssorbimentoBande& alfa, SpettroHertz& out);

// Band values at BandeSEAEstese 0..20 spread linearly onto 0..5000 Hz;
// elements above 5000 Hz are left as they are.
void InterpolaSpettro(const Spectrum21& v, SpettroHertz& out);

// Cavity term of one fibrous layer (thickness t m, density rho), dB; alfa is
// rewritten where a coefficient of 1 or more takes its lower neighbour.
void TermineFibra(bool presente, double t, double rho, SpettroHertz& alfa, SpettroHertz& out);

// Transmission term of k point connections; k = 0 writes zeros.
void TermineConnessioniPuntuali(double massa, double h, double eta, double cL, const SpettroHertz& sigma,
                                double k, SpettroHertz& out);

// Transmission term of a line connection with factor k; k = 0 leaves out as it is.
void TermineConnessioni(double massa, double eta, double fc, const SpettroHertz& sigma, double k, double Ly,
                        SpettroHertz& out);

// Mass-air-mass frequency and cavity frequency of two leaves on a cavity of d m.
[[nodiscard]] double FrequenzaRisonanza(double m1, double m2, double d);
[[nodiscard]] double FrequenzaIntercapedine(double d);

// Two leaves with their cavity term D, plus the added transmissions tauA, tauB.
void RisultatoFrequenze(const SpettroHertz& R1, const SpettroHertz& R2, double m1, double m2, double d,
                        const SpettroHertz& D, const SpettroHertz& tauA, const SpettroHertz& tauB,
                        SpettroHertz& out);

// Contents of a cavity: mass layers k = 0, 1 (each optionally damped) and
// fibrous layers j = 0, 1, 2. Lengths in m, moduli in Pa.
struct ContenutoIntercapedine {
    std::array<bool, 2> massaPresente{};
    std::array<double, 2> Ecore{}, Edamp{};
    std::array<double, 2> hcore{}, hdamp{};
    std::array<double, 2> rhoCore{}, rhoDamp{};
    std::array<double, 2> eta{};
    std::array<bool, 2> smorzato{};
    std::array<double, 2> nu{};
    std::array<bool, 3> fibraPresente{};
    std::array<double, 3> tF{};
    std::array<double, 3> rhoF{};
};

// Solves the cavity (RisolviPareteDoppia). alfa holds the per-hertz absorption
// of each fibrous layer. Returns false when a plate routine refused its layer.
// invMass is written only when a mass layer exists.
[[nodiscard]] bool RisolviPareteDoppia(double Lx, double Ly, const SpettroHertz& tauA,
                                       const SpettroHertz& tauB, const ContenutoIntercapedine& cav,
                                       const std::array<SpettroHertz, 3>& alfa, SpettroHertz& Rcav,
                                       double& tFtot, SpettroHertz& invMass);

// The 21 band values of a double leaf (or of one leaf when a mass is 0): the
// heavier leaf's index takes the addition `add` first (rewritten in place),
// then each band is the mean of the per-hertz indices over its whole-hertz range
// (44..56 Hz for 50 Hz up to 4467..5623 Hz for 5000 Hz).
void RisultatoBande(SpettroHertz& R1, SpettroHertz& R2, const SpettroHertz& D, double m1, double m2, double d,
                    Spectrum21& bande, const SpettroHertz& add);

// Band means of per-hertz values over the bands' whole-hertz ranges, as
// RisultatoBande takes them (44..56 Hz for 50 Hz up to 4467..5623 Hz for 5000 Hz).
void MediaBandeHertz(const SpettroHertz& W, Spectrum21& bande);

} // namespace vorn::models::ModuleSEA
