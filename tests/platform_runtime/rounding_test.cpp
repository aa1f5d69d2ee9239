/*
 * Checks rounding with ties going to the even neighbour, unlike the number formatting tests, where
 * ties go away from zero. The same rule then decides which values fit a 16-bit integer.
 */
#include "platform/runtime/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Rounding, WholeNumbersGoHalfToEven) {
    struct Case {
        double in, out;
    };
    // The first row names Case because the loop takes the list's type from it. For -0.5 either
    // sign of zero passes, as -0.0 equals 0.
    for (auto [in, out] : {Case{0.5, 0},
                           {1.5, 2},
                           {2.5, 2},
                           {3.5, 4},
                           {-0.5, 0},
                           {-1.5, -2},
                           {-2.5, -2},
                           {2.4999, 2},
                           {2.5001, 3},
                           {-7.2, -7},
                           {0, 0}})
        EXPECT_EQ(runtime::roundHalfEven(in), out) << in;
}

// The tie is judged on the decimal form: 2.675 is a little lower in binary, yet goes to the even
// 2.68.
TEST(Rounding, DecimalsGoHalfToEvenOnTheShownDigit) {
    struct Case {
        double in;
        int decimals;
        double out;
    };
    for (auto [in, d, out] : {Case{2.675, 2, 2.68},
                              {2.665, 2, 2.66},
                              {0.125, 2, 0.12},
                              {0.135, 2, 0.14},
                              {12.25, 1, 12.2},
                              {12.35, 1, 12.4},
                              {-12.25, 1, -12.2},
                              {1.23456, 3, 1.235}})
        EXPECT_NEAR(runtime::roundHalfEven(in, d), out, 1e-12) << in << " to " << d;
}

// Rounding comes before the range check: -32768.5 goes to the even -32768 and fits, 32767.5 goes
// to 32768 and overflows.
TEST(Rounding, Int16ConversionOverflowsOutsideRange) {
    EXPECT_EQ(runtime::toInt16(32767.4).value(), 32767);
    EXPECT_EQ(runtime::toInt16(-32768.5).value(), -32768);
    EXPECT_EQ(runtime::toInt16(32767.5).error(), runtime::ConversionError::Overflow);
    EXPECT_EQ(runtime::toInt16(-32769).error(), runtime::ConversionError::Overflow);
    EXPECT_EQ(runtime::toInt16(NAN).error(), runtime::ConversionError::NotANumber);
    EXPECT_EQ(runtime::toInt16(6.5).value(), 6);
}

} // namespace
