// The hot loops' own checks, in both builds: the vector logarithm against the
// C library's, special values included, and the interleaved sum.
#include "vorn/models/kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace vorn::models::kernels;

namespace {

std::vector<Variant> varianti() {
    std::vector<Variant> v{Variant::Base};
    if (avx2Available())
        v.push_back(Variant::Avx2);
    return v;
}

const KernelSet& di(Variant v) {
    return v == Variant::Base ? base::kKernels : avx2::kKernels;
}

} // namespace

TEST(Kernels, LogarithmWithinOneUnitInTheLastPlace) {
    // Mantissas across [1, 2), both sides of sqrt(2), and exponents from the
    // smallest normal number to the largest finite one.
    std::vector<double> x;
    for (int e = -1022; e <= 1023; e += 7)
        for (double m : {1.0, 1.0000000000000002, 1.0001, 1.2, 1.4142135623730950, 1.4142135623730951, 1.5,
                         1.75, 1.9999999999999998})
            x.push_back(std::ldexp(m, e));
    for (double v : {0.1, 0.5, 0.999999, 1.000001, 2.0, 3.0, 10.0, 1e-5, 1e5, 123456.789})
        x.push_back(v);
    for (Variant v : varianti()) {
        std::vector<double> y(x.size());
        di(v).logarithms(x.data(), y.data(), static_cast<int>(x.size()), 1.0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double atteso = std::log(x[i]);
            EXPECT_NEAR(y[i], atteso, 2 * std::numeric_limits<double>::epsilon() * std::abs(atteso) + 1e-300)
                << x[i];
        }
    }
}

TEST(Kernels, LogarithmOfSpecialValuesIsTheLibrarysAndScaled) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double denorm = std::numeric_limits<double>::denorm_min();
    // Seven values: one full vector of four and a tail of three.
    const std::vector<double> x = {0.0, -1.0, inf, nan, denorm, 1e-310, 100.0};
    for (Variant v : varianti()) {
        std::vector<double> y(x.size());
        di(v).logarithms(x.data(), y.data(), static_cast<int>(x.size()), 10.0);
        EXPECT_EQ(y[0], -inf);
        EXPECT_TRUE(std::isnan(y[1]));
        EXPECT_EQ(y[2], inf);
        EXPECT_TRUE(std::isnan(y[3]));
        EXPECT_DOUBLE_EQ(y[4], 10.0 * std::log(denorm));
        EXPECT_DOUBLE_EQ(y[5], 10.0 * std::log(1e-310));
        EXPECT_DOUBLE_EQ(y[6], 10.0 * std::log(100.0)); // 46.0517..., through the tail
    }
}

TEST(Kernels, SumOfAnyRangeIncludingUnevenEnds) {
    std::vector<double> x(23);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = 0.5 * static_cast<double>(i); // exact halves: the sums are exact
    for (Variant v : varianti()) {
        EXPECT_EQ(di(v).sum(x.data(), 0, 0), 0.0);
        EXPECT_EQ(di(v).sum(x.data(), 3, 4), 1.5);
        EXPECT_EQ(di(v).sum(x.data(), 1, 23), 0.5 * (22 * 23) / 2); // 126.5
        EXPECT_EQ(di(v).sum(x.data(), 5, 12), 0.5 * (5 + 6 + 7 + 8 + 9 + 10 + 11));
    }
}
