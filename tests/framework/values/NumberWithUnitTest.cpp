/*
 * Checks conversion of a number in place from its unit to a target unit, with the outcome given as
 * a status. A value goes to its dimension's base unit, is inverted if the target lies in the
 * inverse dimension, and is then scaled to the target. Refused conversions leave the number
 * untouched, whereas logarithm problems still deliver a clamped or sign-stripped value.
 */
#include "framework/values/NumberWithUnit.h"

#include "framework/values/Unit.h"
#include "framework/values/ValueStatus.h"

#include <gtest/gtest.h>

namespace framework::values {
namespace {

// In the failure table, expected repeats the input value, since the number must come back
// unchanged.
struct ConversionCase {
    const char* name;
    double value;
    const Unit* from;
    const Unit* to;
    int32_t status;
    double expected;
};

TEST(NumberWithUnitTest, ConvertsWithinADimensionAndIntoItsInverse) {
    // clang-format off
    const ConversionCase cases[] = {
        {"2 Hz is 0.5 s",                 2.0,   &kUnitHz,     &kUnitSec,     kStatusOk, 0.5},
        {"2 Hz is 120 bpm",               2.0,   &kUnitHz,     &kUnitBpm,     kStatusOk, 120.0},
        {"120 bpm is 500 ms",             120.0, &kUnitBpm,    &kUnitMSec,    kStatusOk, 500.0},
        {"250 ms is 4 Hz",                250.0, &kUnitMSec,   &kUnitHz,      kStatusOk, 4.0},
        {"6 dB gain is -6 dB attenuation", 6.0,  &kUnitDbGain, &kUnitDbAttn,  kStatusOk, -6.0},
        {"0 dB gain is 0 dB attenuation", 0.0,   &kUnitDbGain, &kUnitDbAttn,  kStatusOk, 0.0},
        {"2 gain is 0.5 attenuation",     2.0,   &kUnitGain,   &kUnitAttn,    kStatusOk, 0.5},
        {"50 % is 0.5 gain",              50.0,  &kUnitPct,    &kUnitGain,    kStatusOk, 0.5},
        {"-20 dB gain is 10 %",           -20.0, &kUnitDbGain, &kUnitPct,     kStatusOk, 10.0},
        {"20 dB/s is -20 s/dB",           20.0,  &kUnitDbPerSec, &kUnitSecPerDb, kStatusOk, -20.0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // For 120 bpm to ms: 120 / 60 = 2 Hz, 1 / 2 = 0.5 s, 0.5 * 1000 = 500. In dB the inversion
        // shows as a change of sign: 6 dB is a ratio of about 1.995, whose reciprocal is -6 dB.
        NumberWithUnit number{c.value, c.from};
        EXPECT_EQ(convertToUnit(number, c.to), c.status) << c.name;
        EXPECT_NEAR(number.value, c.expected, 1e-9) << c.name;
        EXPECT_EQ(number.unit, c.to) << c.name;
    }
}

TEST(NumberWithUnitTest, ReportsConversionsItCannotMake) {
    // clang-format off
    const ConversionCase cases[] = {
        {"0 Hz has no period",            0.0,  &kUnitHz,     &kUnitSec,    kStatusReciprocalTooSmall, 0.0},
        {"time is not gain",              1.0,  &kUnitSec,    &kUnitGain,   kStatusUnrelatedDimensions, 1.0},
        {"percent is not frequency",      1.0,  &kUnitPct,    &kUnitHz,     kStatusUnrelatedDimensions, 1.0},
        {"an enumeration has no unit",    1.0,  &kUnitEnum,   &kUnitHz,     kStatusUnrelatedDimensions, 1.0},
        {"nothing converts to an enum",   1.0,  &kUnitHz,     &kUnitEnum,   kStatusUnrelatedDimensions, 1.0},
        {"no target",                     1.0,  &kUnitHz,     nullptr,      kStatusMissingCell, 1.0},
    };
    // clang-format on
    for (const auto& c : cases) {
        NumberWithUnit number{c.value, c.from};
        EXPECT_EQ(convertToUnit(number, c.to), c.status) << c.name;
        EXPECT_EQ(number.value, c.expected) << c.name;
        EXPECT_EQ(number.unit, c.from) << c.name;
    }
}

TEST(NumberWithUnitTest, LogStatusesComeBackWithTheClampedValue) {
    NumberWithUnit zeroGain{0.0, &kUnitGain};
    EXPECT_EQ(convertToUnit(zeroGain, &kUnitDbGain), kStatusLogBelowMinimum);
    // The logarithm is held at -20, and 20 * -20 = -400 dB stands in for minus infinity.
    EXPECT_NEAR(zeroGain.value, -400.0, 1e-9);

    NumberWithUnit negative{-0.5, &kUnitGain};
    EXPECT_EQ(convertToUnit(negative, &kUnitDbGain), kStatusLogOfNegative);
    // The sign is dropped before the logarithm: 20 * log10(0.5) is about -6.0206.
    EXPECT_NEAR(negative.value, -6.0206, 1e-4);
}

TEST(NumberWithUnitTest, ANumberWithoutUnitIsTakenToBeInTheTarget) {
    NumberWithUnit number{42.0, nullptr};
    EXPECT_EQ(convertToUnit(number, &kUnitMSec), kStatusOk);
    // No arithmetic takes place, so an exact comparison holds; only the unit is filled in.
    EXPECT_EQ(number.value, 42.0);
    EXPECT_EQ(number.unit, &kUnitMSec);
}

}  // namespace
}  // namespace framework::values
