/*
 * Checks the conversions between table indices, floating-point values and raw integers against two
 * descriptors: a linear one built per test, and a logarithmic one with 80 steps per decade. A
 * mapping call takes a direction plus a value and an index, reads one of the two and writes the
 * other, so the tests pass local copies. Results come with a status, which is checked beside the
 * number for the edge cases. Out-of-range input is expected to stop at the limits of int32_t
 * instead of wrapping.
 */
#include "framework/values/ValueMapping.h"

#include "framework/values/ValueDescriptor.h"
#include "framework/values/ValueKind.h"
#include "framework/values/ValueStatus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace framework::values {
namespace {

// Only scale, offset and knee vary between the linear tests; step 1 and index offset 0 are fixed.
// A knee factor of 0, the default, leaves the mapping a plain straight line.
ValueDescriptor linear(double scale, double offset, double kneeStart = 0.0, double kneeFactor = 0.0) {
    return {"Level", 0,     -100,   100,       1,          0, &kKindLinear, nullptr, nullptr,
            nullptr, scale, offset, kneeStart, kneeFactor, 0};
}

// Step 4 and index offset 104 give index = 104 + 4 * raw. Raw 0 is therefore index 104, which
// displays as 20, and raw 60 is index 344, which displays as 20000.
const ValueDescriptor kFrequency{"Freq",  0,   0,   60,  4,   104, &kKindLog80, nullptr, nullptr,
                                 nullptr, 1.0, 0.0, 0.0, 0.0, 0};

TEST(ValueMappingTest, Log80MantissasRiseThroughOneDecade) {
    EXPECT_EQ(kLog80Mantissas[0], 100);
    EXPECT_EQ(kLog80Mantissas[24], 200);
    EXPECT_EQ(kLog80Mantissas[79], 975);
    // Starts at 1 because each entry is compared with the one before it; equal neighbours would
    // fail too.
    for (int32_t i = 1; i < kLog80StepsPerDecade; ++i)
        EXPECT_GT(kLog80Mantissas[i], kLog80Mantissas[i - 1]) << i;
    // Each display mantissa lies within 2.5 % of the exact value of its step.
    for (int32_t i = 0; i < kLog80StepsPerDecade; ++i)
        EXPECT_NEAR(kLog80Mantissas[i] / (100.0 * std::pow(10.0, i / 80.0)), 1.0, 0.025) << i;
}

TEST(ValueMappingTest, Log80DisplayValuesUseTheMantissaTable) {
    struct Case {
        int32_t index;
        double value;
    };
    // An index splits into a decade and a table position, rounding down: 108 = 1 * 80 + 28 gives
    // 2.24 * 10 = 22.4. Negative indices need the same floor, so -1 is position 79 of the decade
    // below (0.975) and -81 is position 79 one decade further down (0.0975).
    const Case cases[] = {
        {-1, 0.975}, {0, 1.0}, {79, 9.75}, {80, 10.0}, {104, 20.0}, {108, 22.4}, {344, 20000.0}, {-81, 0.0975},
    };
    for (const auto& c : cases) {
        double value = 0.0;
        int32_t index = c.index;
        EXPECT_EQ(mapLog80(kFrequency, kMapToDisplayValue, value, index), kStatusOk);
        // The tolerance scales with the expected value, since the cases run from 0.0975 to 20000.
        EXPECT_NEAR(value, c.value, c.value * 1e-12) << c.index;
    }
}

TEST(ValueMappingTest, Log80ExactValuesAndIndicesOfValues) {
    double value = 0.0;
    int32_t index = 160;
    // The exact direction uses the power itself and not the rounded table: 10^(160 / 80) = 100.
    EXPECT_EQ(mapLog80(kFrequency, kMapToExactValue, value, index), kStatusOk);
    EXPECT_NEAR(value, 100.0, 1e-9);

    struct Case {
        double value;
        int32_t index;
        int32_t status;
    };
    // Zero, negative numbers and NaN have no usable logarithm, so they yield the minimum index
    // with their own status. Infinity saturates at the largest index and still counts as ok.
    const Case cases[] = {
        {20.0, 104, kStatusOk},
        {20000.0, 344, kStatusOk},
        {1.0, 0, kStatusOk},
        {0.5, -23, kStatusOk},  // -24.08 + 0.500001, truncated toward zero
        {0.0, kLog80MinimumIndex, kStatusLogBelowMinimum},
        {-5.0, kLog80MinimumIndex, kStatusLogBelowMinimum},
        {std::numeric_limits<double>::quiet_NaN(), kLog80MinimumIndex, kStatusLogBelowMinimum},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max(), kStatusOk},
    };
    for (const auto& c : cases) {
        double in = c.value;
        // The start value 7 matches no expected index, so an output left unwritten shows up as a
        // failure.
        int32_t out = 7;
        EXPECT_EQ(mapLog80(kFrequency, kMapToIndex, in, out), c.status) << c.value;
        EXPECT_EQ(out, c.index) << c.value;
    }
}

TEST(ValueMappingTest, LinearMapsBothWaysWithRoundingHalfAwayFromZero) {
    const ValueDescriptor tenths = linear(0.1, 0.0);
    double value = 0.0;
    int32_t index = 45;
    EXPECT_EQ(mapLinear(tenths, kMapToDisplayValue, value, index), kStatusOk);
    EXPECT_DOUBLE_EQ(value, 4.5);

    struct Case {
        double value;
        int32_t index;
    };
    // The rounding accepts slightly less than a half: 0.2499999 / 0.1 = 2.499999 still goes to 3,
    // while 2.499989 goes to 2, and negative values mirror this. 1e300 stops at the int32_t
    // maximum, not at the 100 in the descriptor.
    const Case cases[] = {{4.5, 45},        {0.25, 3},      {-0.25, -3},      {0.2499999, 3},
                          {-0.2499999, -3}, {0.2499989, 2}, {-0.2499989, -2}, {1e300, 2147483647}};
    for (const auto& c : cases) {
        double in = c.value;
        int32_t out = 0;
        EXPECT_EQ(mapLinear(tenths, kMapToIndex, in, out), kStatusOk);
        EXPECT_EQ(out, c.index) << c.value;
    }

    const ValueDescriptor withOffset = linear(1.0, -50.0);
    index = 20;
    mapLinear(withOffset, kMapToExactValue, value, index);
    EXPECT_DOUBLE_EQ(value, -30.0);
}

TEST(ValueMappingTest, LinearKneeStretchesStepsAboveItsStartAndIsUndone) {
    const ValueDescriptor knee = linear(1.0, 0.0, 10.0, 4.0);
    struct Case {
        int32_t index;
        double value;
    };
    // Above the start at 10 each step counts four times: index 11 gives 10 + 1 * 4 = 14 and index
    // 20 gives 10 + 10 * 4 = 50. Index 10 itself and everything below stay unchanged, and mapping
    // the value back must return the same index.
    const Case cases[] = {{0, 0.0}, {10, 10.0}, {11, 14.0}, {20, 50.0}, {-5, -5.0}};
    for (const auto& c : cases) {
        double value = 0.0;
        int32_t index = c.index;
        mapLinear(knee, kMapToDisplayValue, value, index);
        EXPECT_DOUBLE_EQ(value, c.value) << c.index;
        int32_t back = 0;
        mapLinear(knee, kMapToIndex, value, back);
        EXPECT_EQ(back, c.index) << c.index;
    }

    // With factor 0 the start at 10 has no effect; multiplying by the factor would instead hold
    // index 20 at 10.
    const ValueDescriptor noKnee = linear(1.0, 0.0, 10.0, 0.0);
    double value = 0.0;
    int32_t index = 20;
    mapLinear(noKnee, kMapToDisplayValue, value, index);
    EXPECT_DOUBLE_EQ(value, 20.0);
}

TEST(ValueMappingTest, UnknownDirectionsAreReported) {
    double value = 1.0;
    int32_t index = 1;
    EXPECT_EQ(mapLinear(linear(1.0, 0.0), 3, value, index), kStatusUnknownDirection);
    EXPECT_EQ(mapLog80(kFrequency, -1, value, index), kStatusUnknownDirection);
}

TEST(ValueMappingTest, RawValuesAndIndicesConvertWithoutOverflow) {
    EXPECT_EQ(indexOfRawValue(kFrequency, 0), 104);
    EXPECT_EQ(indexOfRawValue(kFrequency, 60), 344);
    // 104 + 4 * raw leaves the int32_t range at both ends here, so the result is held at the limit
    // on that side.
    EXPECT_EQ(indexOfRawValue(kFrequency, std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(indexOfRawValue(kFrequency, std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());

    int32_t raw = 0;
    EXPECT_EQ(rawValueOfIndex(kFrequency, 344, raw), kStatusOk);
    EXPECT_EQ(raw, 60);
    EXPECT_EQ(rawValueOfIndex(kFrequency, 106, raw), kStatusOk);
    EXPECT_EQ(raw, 0);  // integer division

    ValueDescriptor noStep = kFrequency;
    // A step of 0 cannot be divided by, which is reported as a status of its own.
    noStep.step = 0;
    EXPECT_EQ(rawValueOfIndex(noStep, 100, raw), kStatusNoRawValue);

    ValueDescriptor negative = kFrequency;
    negative.step = -1;
    negative.indexOffset = 0;
    // Dividing the int32_t minimum by -1 gives 2^31, one more than int32_t can hold, so the result
    // is the maximum.
    EXPECT_EQ(rawValueOfIndex(negative, std::numeric_limits<int32_t>::min(), raw), kStatusOk);
    EXPECT_EQ(raw, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace framework::values
