#include "vorn/models/transmission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <string>

using namespace vorn::models;

namespace {

constexpr double kThetaMax = 0.4 * 3.1416; // 72 degrees with the program's pi

SistemaLastre unaLastra(double m, double B, double eta) {
    SistemaLastre s;
    s.n = 1;
    s.lastre[0] = {m, B, eta};
    return s;
}

// The angle integral by the trapezoid over TrasmissioneAngolo in `passi`
// steps to 72 degrees; 2 560 steps is the converged value the model must meet.
double trapezio(double f, const SistemaLastre& s, int passi = 2560) {
    const double passo = 0.8 * 3.1416 / (2 * passi);
    double tau = 0;
    for (int k = 1; k <= passi; ++k) {
        const double v = Module3::TrasmissioneAngolo(f, k * passo, s) * std::sin(2 * k * passo);
        tau += (k == passi ? passo / 2 : passo) * v;
    }
    return tau;
}

// Band mean of -10 lg of it over the 21 frequencies of the band, as the model averages.
double bandaTrapezio(double f, const SistemaLastre& s) {
    const double w = std::pow(2.0, 1.0 / 3.0) - 1;
    double R[21];
    for (int k = 0; k <= 20; ++k)
        R[k] = -10 * std::log10(trapezio(f * std::pow(2.0, -1.0 / 6.0) * (1 + k * w / 20), s));
    double media = 0;
    for (int k = 0; k < 20; ++k)
        media += (R[k] + R[k + 1]) / 40;
    return media;
}

TEST(Module2, ComplexArithmeticMatchesStdComplex) {
    for (const auto& [x, y] : {std::pair{0.3, 0.2}, {1.2, -0.7}, {-2.0, 3.5}, {0.0, -25.0}, {4.0, 0.0}}) {
        const std::complex<double> t = std::tan(std::complex<double>(x, y));
        EXPECT_NEAR(Module2::TanReale(x, y), t.real(), 1e-12) << x << "," << y;
        EXPECT_NEAR(Module2::TanImmaginaria(x, y), t.imag(), 1e-12) << x << "," << y;
    }
    const std::complex<double> q = std::complex<double>(3, -2) / std::complex<double>(-1.5, 4);
    EXPECT_NEAR(Module2::DivisioneReale(3, -2, -1.5, 4), q.real(), 1e-15);
    EXPECT_NEAR(Module2::DivisioneImmaginaria(3, -2, -1.5, 4), q.imag(), 1e-15);
    EXPECT_DOUBLE_EQ(Module2::ModuloComplesso(3, 4), 5);
    EXPECT_NEAR(Module2::TangenteIperbolica(0.5), std::tanh(0.5), 1e-15);
    EXPECT_DOUBLE_EQ(Module2::TangenteIperbolica(800), 1); // no overflow
    EXPECT_DOUBLE_EQ(Module2::TangenteIperbolica(-800), -1);
}

TEST(Transmission, LimpPlateFollowsFieldIncidenceMassLaw) {
    // B = 0: tau = (2 Z0)^2 / ((2 Z0)^2 + (w m)^2). For w m >> 2 rho0 c0,
    // int tau sin 2theta = (905.322 / w m)^2 * 2 ln(1 / cos 72deg), so
    // R = 20 lg(w m / 905.322) - 10 lg(2 ln(1 / cos 72deg)). The 20-step
    // trapezoid stays within 0.02 dB of it (tests/reference/plate.py prints both).
    for (const auto& [f, m] : {std::pair{1000.0, 230.0}, {500.0, 50.0}, {2000.0, 20.0}}) {
        const double w = 6.2832 * f;
        const double legge =
            20 * std::log10(w * m / 905.322) - 10 * std::log10(-2 * std::log(std::cos(kThetaMax)));
        EXPECT_NEAR(Module3::PotereFonoisolante(f, unaLastra(m, 0, 0.01)), legge, 0.02) << f << " Hz, " << m;
    }
    // 6 dB per doubling of mass.
    EXPECT_NEAR(Module3::PotereFonoisolante(1000, unaLastra(460, 0, 0)) -
                    Module3::PotereFonoisolante(1000, unaLastra(230, 0, 0)),
                6.02, 0.01);
}

TEST(Transmission, AngleEndpoints) {
    const auto s = unaLastra(230, 2.6e6, 0.02);
    // At theta = 0 the stiffness has no effect: tau = (2Z0)^2 / ((2Z0)^2 + (w m)^2).
    const double w = 6.2832 * 500;
    const double atteso = 905.322 * 905.322 / (905.322 * 905.322 + w * 230 * w * 230);
    EXPECT_NEAR(Module3::TrasmissioneAngolo(500, 0, s), atteso, atteso * 1e-12);
    EXPECT_DOUBLE_EQ(Module3::ImpedenzaAria(0), 452.661);
}

TEST(Transmission, CoincidenceAngleLeavesOnlyTheDamping) {
    // Where w sin(theta)/c0 equals the bending wavenumber, B k^4 / w = w m and
    // the reactance vanishes: tau = (2 Z0)^2 / (2 Z0 + eta w m)^2.
    const double m = 230, B = 2.6041667e6, eta = 0.02, f = 1000;
    const double w = 6.2832 * f;
    const double kb = std::pow(w * w * m / B, 0.25);
    const double theta = std::asin(kb * 350.9 / w);
    const double z2 = 2 * 452.661 / std::cos(theta);
    const double atteso = z2 * z2 / ((z2 + eta * w * m) * (z2 + eta * w * m));
    EXPECT_NEAR(Module3::TrasmissioneAngolo(f, theta, unaLastra(m, B, eta)), atteso, atteso * 1e-9);
    EXPECT_NEAR(Module3::ReattanzaLastra(f, theta, m, B), 0, 1e-6 * w * m);
}

TEST(Transmission, BandMeanOfLimpPlateIsTheLinearMeanOfTwentyLgF) {
    // For the limp plate R ~ 20 lg f + const over the band, so the band mean
    // exceeds R(f) by 20 (mean of lg over [f 2^-1/6, f 2^1/6] - lg f) = 0.0385 dB.
    const auto s = unaLastra(230, 0, 0);
    const double f1 = std::pow(2.0, -1.0 / 6.0), f2 = std::pow(2.0, 1.0 / 6.0);
    const double mediaLg = (f2 * std::log10(f2) - f1 * std::log10(f1)) / (f2 - f1) - 1 / std::log(10.0);
    EXPECT_NEAR(Module3::PotereFonoisolanteBanda(1000, s) - Module3::PotereFonoisolante(1000, s),
                20 * mediaLg, 0.002);
}

TEST(Transmission, AirGapAloneIsACotangentReactance) {
    Intercapedine aria{0.1, 0, 6000};
    for (const auto& [f, theta] : {std::pair{200.0, 0.0}, {1000.0, 0.7}, {3000.0, 1.2}}) {
        const double phi = 6.2832 * f * 0.1 / 350.9;
        EXPECT_NEAR(Module3::ResistenzaIntercapedine(f, theta, aria), 0, 1e-9);
        EXPECT_NEAR(Module3::ReattanzaIntercapedine(f, theta, aria),
                    -452.661 / std::tan(phi) / std::cos(theta), 1e-9 * 452.661 / std::abs(std::tan(phi)));
    }
}

TEST(Transmission, PorousLayerOnRigidBackingIsMinusJZCotKd) {
    // d_a = 0: z_in = -j z cot(k d_p), Delany-Bazley z and k (std::complex, by hand).
    const Intercapedine feltro{0, 0.05, 10000};
    for (const double f : {125.0, 1000.0, 4000.0}) {
        const double X = 1.29 * f / 10000;
        const std::complex<double> z(1 + 0.0571 * std::pow(X, -0.754), -0.087 * std::pow(X, -0.732));
        const std::complex<double> kd =
            (6.2832 * f * 0.05 / 350.9) *
            std::complex<double>(1 + 0.0978 * std::pow(X, -0.7), -0.189 * std::pow(X, -0.595));
        const std::complex<double> zin = std::complex<double>(0, -1) * z / std::tan(kd);
        EXPECT_NEAR(Module3::ResistenzaIntercapedine(f, 0.5, feltro), 452.661 * zin.real(),
                    1e-8 * 452.661 * std::abs(zin));
        EXPECT_NEAR(Module3::ReattanzaIntercapedine(f, 0.5, feltro), 452.661 * zin.imag(),
                    1e-8 * 452.661 * std::abs(zin));
    }
}

TEST(Transmission, PorousLayerInFrontOfAirGap) {
    // z_in = z (z_b + j z t) / (z + j z_b t), z_b = -j cot(phi) / cos(theta).
    const Intercapedine c{0.04, 0.03, 8000};
    const double f = 700, theta = 0.9;
    const double X = 1.29 * f / 8000;
    const std::complex<double> j(0, 1);
    const std::complex<double> z(1 + 0.0571 * std::pow(X, -0.754), -0.087 * std::pow(X, -0.732));
    const std::complex<double> t =
        std::tan((6.2832 * f * 0.03 / 350.9) *
                 std::complex<double>(1 + 0.0978 * std::pow(X, -0.7), -0.189 * std::pow(X, -0.595)));
    const double phi = 6.2832 * f * 0.04 / 350.9;
    const std::complex<double> zb = -j / std::tan(phi) / std::cos(theta);
    const std::complex<double> zin = z * (zb + j * z * t) / (z + j * zb * t);
    EXPECT_NEAR(Module3::ResistenzaIntercapedine(f, theta, c), 452.661 * zin.real(),
                1e-8 * 452.661 * std::abs(zin));
    EXPECT_NEAR(Module3::ReattanzaIntercapedine(f, theta, c), 452.661 * zin.imag(),
                1e-8 * 452.661 * std::abs(zin));
}

TEST(Transmission, TwoPlatesAddTheCavityAndThreeImpedancesOfAir) {
    SistemaLastre s;
    s.n = 2;
    s.lastre[0] = {10, 500, 0.03};
    s.lastre[1] = {12, 700, 0.02};
    s.intercapedine = {0.06, 0.04, 6000};
    const double f = 400, theta = 0.6;
    const double z0 = 452.661 / std::cos(theta);
    const double r = 3 * z0 + Module3::ResistenzaLastra(f, theta, 10, 500, 0.03) +
                     Module3::ResistenzaLastra(f, theta, 12, 700, 0.02) +
                     Module3::ResistenzaIntercapedine(f, theta, s.intercapedine);
    const double x = Module3::ReattanzaLastra(f, theta, 10, 500) +
                     Module3::ReattanzaLastra(f, theta, 12, 700) +
                     Module3::ReattanzaIntercapedine(f, theta, s.intercapedine);
    const double atteso = 4 * z0 * z0 / (r * r + x * x);
    EXPECT_NEAR(Module3::TrasmissioneAngolo(f, theta, s), atteso, atteso * 1e-12);
    // The integral agrees with the converged trapezoid over TrasmissioneAngolo.
    const double tau = trapezio(f, s);
    EXPECT_NEAR(Module3::TrasmissioneDiffusa(f, s), tau, tau * 1e-3);
}

TEST(Transmission, ThreePlatesShareOneCavityTerm) {
    SistemaLastre s;
    s.n = 3;
    s.lastre[0] = {10, 500, 0.03};
    s.lastre[1] = {12, 700, 0.02};
    s.lastre[2] = {5, 0, 0.1};
    s.intercapedine = {0.03, 0.05, 9000};
    const double f = 800, theta = 1.0;
    const double z0 = 452.661 / std::cos(theta);
    double r = 3 * z0 + Module3::ResistenzaIntercapedine(f, theta, s.intercapedine);
    double x = Module3::ReattanzaIntercapedine(f, theta, s.intercapedine);
    for (const auto& p : s.lastre) {
        r += Module3::ResistenzaLastra(f, theta, p.Massa, p.Rigidezza, p.Perdita);
        x += Module3::ReattanzaLastra(f, theta, p.Massa, p.Rigidezza);
    }
    const double atteso = 4 * z0 * z0 / (r * r + x * x);
    EXPECT_NEAR(Module3::TrasmissioneAngolo(f, theta, s), atteso, atteso * 1e-12);
}

TEST(Transmission, SinglePlateFastPathMatchesTheAngleFormula) {
    const auto s = unaLastra(230, 2.6041667e6, 0.025);
    for (const double f : {63.0, 184.0, 1250.0, 4000.0}) {
        const double tau = trapezio(f, s);
        EXPECT_NEAR(Module3::TrasmissioneDiffusa(f, s), tau, tau * 1e-3) << f;
    }
}

// The integrand has a narrow peak at the coincidence angle: the former 20-step
// trapezoid missed or hit it band by band (100 mm concrete zig-zagged 64.6,
// 65.4, 71.7, 71.8, 81.4, 76.4 dB at 1600..5000 Hz, up to 15 dB off on random
// walls). Every band mean within 0.1 dB of the 2 560-step trapezoid, on
// random plates and cavities of the models' ranges (fixed seed).
TEST(Transmission, AngleIntegralConvergesOnRandomWalls) {
    std::uint32_t seme = 48;
    auto caso = [&seme](double da, double a) {
        seme = seme * 1664525u + 1013904223u;
        return da + (a - da) * (seme >> 8) / double(1u << 24);
    };
    const double bande[] = {100, 400, 1000, 1600, 2500, 4000, 5000};
    double peggiore = 0;
    for (int w = 0; w < 20; ++w) {
        // A leaf: 10..300 mm, 500..2800 kg/m3, 2..40 GPa, total loss factor 0.004..0.1.
        const double h = std::pow(10.0, caso(-2, -0.52)), E = std::pow(10.0, caso(9.3, 10.6));
        const auto s =
            unaLastra(caso(500, 2800) * h, E * h * h * h / (12 * 0.96), std::pow(10.0, caso(-2.4, -1)));
        for (const double f : bande) {
            const double d = std::fabs(Module3::PotereFonoisolanteBanda(f, s) - bandaTrapezio(f, s));
            peggiore = std::max(peggiore, d);
            EXPECT_LT(d, 0.1) << "leaf " << w << " at " << f << " Hz";
        }
    }
    for (int w = 0; w < 8; ++w) {
        // Two or three boards or panes and a cavity of air and absorber.
        SistemaLastre s;
        s.n = w % 3 == 2 ? 3 : 2;
        for (int k = 0; k < s.n; ++k) {
            const double h = std::pow(10.0, k == 2 ? caso(-3, -2) : caso(-2.4, -1.3));
            const double E = std::pow(10.0, caso(9.3, 10.8));
            s.lastre[k] = {caso(600, 2500) * h, E * h * h * h / (12 * 0.91),
                           std::pow(10.0, caso(-2.4, -1.3))};
        }
        s.intercapedine = {caso(0.005, 0.15), w % 2 ? caso(0, 0.08) : 0, std::pow(10.0, caso(3.5, 4.7))};
        for (const double f : {63.0, 250.0, 1000.0, 2500.0, 5000.0}) {
            const double d = std::fabs(Module3::PotereFonoisolanteBanda(f, s) - bandaTrapezio(f, s));
            peggiore = std::max(peggiore, d);
            EXPECT_LT(d, 0.1) << "system " << w << " at " << f << " Hz";
        }
    }
    RecordProperty("worst_band_dB", std::to_string(peggiore));
    std::printf("worst band difference from the 2560-step trapezoid: %.4f dB\n", peggiore);
}

TEST(Transmission, InvalidSystemsAreRejectedBeforeTheLogarithm) {
    SistemaLastre s = unaLastra(230, 2.6e6, 0.01);
    EXPECT_TRUE(VerificaSistemaLastre(s));
    s.n = 4;
    EXPECT_FALSE(VerificaSistemaLastre(s));
    EXPECT_EQ(Module3::TrasmissioneAngolo(500, 0.3, s), 0);
    s = unaLastra(0, 2.6e6, 0.01);
    EXPECT_FALSE(VerificaSistemaLastre(s));
    SistemaLastre doppia;
    doppia.n = 2;
    doppia.lastre[0] = doppia.lastre[1] = {10, 500, 0.03};
    doppia.intercapedine = {0.05, 0, 0};
    EXPECT_FALSE(VerificaSistemaLastre(doppia)); // no resistivity
    doppia.intercapedine = {0, 0, 6000};
    EXPECT_FALSE(VerificaSistemaLastre(doppia)); // no depth
    doppia.intercapedine = {0.05, 0, 6000};
    EXPECT_TRUE(VerificaSistemaLastre(doppia));
}

} // namespace
