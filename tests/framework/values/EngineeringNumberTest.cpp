/*
 * Checks the decimal form of a number used for engineering notation: a mantissa, an exponent of
 * ten and the count of digits before the point. normalise() comes first, since the other steps
 * start from a mantissa near one to ten. Rounding, the engineering form and the fixed form then
 * work on that result in place.
 */
#include "framework/values/EngineeringNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace framework::values {
namespace {

EngineeringNumber normalised(double value) {
    EngineeringNumber number;
    number.mantissa = value;
    number.normalise();
    return number;
}

TEST(EngineeringNumberTest, NormaliseBringsTheMantissaIntoOneToTen) {
    struct Case {
        double value;
        double mantissa;
        int32_t exponent;
    };
    // The last value is the smallest positive double. Its scale factor, 10^324, is beyond the
    // range of a double, so it cannot be applied in one multiplication.
    const Case cases[] = {
        {1234.5, 1.2345, 3}, {0.5, 5.0, -1}, {3.3, 3.3, 0},  // first gets exponent -1, then is brought back
        {1.0, 1.0, 0},       {10.0, 1.0, 1}, {0.001, 1.0, -3}, {4.94e-324, 4.94065645841247, -324},
    };
    for (const auto& c : cases) {
        const EngineeringNumber number = normalised(c.value);
        EXPECT_NEAR(number.mantissa, c.mantissa, 1e-6) << c.value;
        EXPECT_EQ(number.exponent, c.exponent) << c.value;
        EXPECT_EQ(number.digitsBeforePoint, 1) << c.value;
    }
}

// 999.9996 gives 0.9999996 with exponent 3, just outside the usual range. Rounding to three digits
// then yields 1.00 with that exponent.
TEST(EngineeringNumberTest, JustBelowAPowerOfTenBecomesAMantissaJustUnderOne) {
    const EngineeringNumber number = normalised(999.9996);
    EXPECT_LT(number.mantissa, 1.0);
    EXPECT_GT(number.mantissa, 0.999999);
    EXPECT_EQ(number.exponent, 3);
}

TEST(EngineeringNumberTest, ZeroNaNAndInfinityKeepExponentZero) {
    for (double value : {0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EngineeringNumber number;
        number.mantissa = value;
        // A leftover exponent shows that normalise() resets it for values that have no usable
        // logarithm.
        number.exponent = 7;
        number.normalise();
        EXPECT_EQ(number.exponent, 0) << value;
    }
}

TEST(EngineeringNumberTest, RoundToDigitsRoundsHalfUpAndRenormalises) {
    EngineeringNumber number = normalised(1234.5);
    number.roundToDigits(3);
    EXPECT_DOUBLE_EQ(number.mantissa, 1.23);
    EXPECT_EQ(number.exponent, 3);

    // Three digits turn 9.996 into 10.00, which no longer has one digit before the point, so it
    // becomes 1.0 with exponent 1.
    number = normalised(9.996);
    number.roundToDigits(3);
    EXPECT_NEAR(number.mantissa, 1.0, 1e-12);
    EXPECT_EQ(number.exponent, 1);
}

TEST(EngineeringNumberTest, ToEngineeringTakesTheExponentModuloThreeUpward) {
    struct Case {
        double value;
        double mantissa;
        int32_t exponent;
        int32_t digits;
    };
    // For 0.5, normalised to 5.0 and -1, the remainder 2 moves into the mantissa: 500 with
    // exponent -3. The C++ % operator would give -1 there.
    const Case cases[] = {
        {0.5, 500.0, -3, 3},  // -1 mod 3 is 2
        {47000, 47.0, 3, 2},
        {1234.5, 1.2345, 3, 1},
        {1.2e-4, 120.0, -6, 3},
    };
    for (const auto& c : cases) {
        EngineeringNumber number = normalised(c.value);
        number.toEngineering();
        EXPECT_NEAR(number.mantissa, c.mantissa, 1e-9) << c.value;
        EXPECT_EQ(number.exponent, c.exponent) << c.value;
        EXPECT_EQ(number.digitsBeforePoint, c.digits) << c.value;
    }
}

TEST(EngineeringNumberTest, ToFixedMovesTheExponentIntoTheMantissa) {
    EngineeringNumber number = normalised(12.5);
    number.toFixed();
    EXPECT_DOUBLE_EQ(number.mantissa, 12.5);
    EXPECT_EQ(number.exponent, 0);
    EXPECT_EQ(number.digitsBeforePoint, 2);
}

}  // namespace
}  // namespace framework::values
