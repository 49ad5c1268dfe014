/*
 * Checks the conversion between raw parameter values and the text a user sees or types. Tables of
 * cases run number parsing, text to raw value, raw value to value and unit, and frequency texts
 * against a few shared definitions. The definition matters throughout, since the same text can
 * mean different numbers under different formats.
 */
#include "model/ParameterText.h"

#include "catalogue/effects/ParameterTableFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace model {
namespace {

namespace tables = catalogue::effects::tables;

// The definitions live at namespace scope because the case tables below refer to them by address.
const EffectParameterDefinition kHertz = tables::number("Rate", 0, 0, 20000, tables::kHertz);
const EffectParameterDefinition kMs = tables::number("Time", 1, 0, 5000, tables::kMs);
const EffectParameterDefinition kSeconds = tables::number("Decay", 2, 0, 600, tables::kSecondsTenths);
const EffectParameterDefinition kPlain = tables::number("Count", 3, -50, 50, tables::kNumber);
const EffectParameterDefinition kOffOn = tables::options("Switch", 4, 0, 1, "Off\nOn");
const EffectParameterDefinition kTimes = tables::options("Division", 5, 0, 2, "10 ms\n20 ms\n40 ms");
const EffectParameterDefinition kLogHz = tables::frequency("HiCut", 6, 0, 60, 1, 104);

TEST(ParameterTextTest, DisplayNumbersReadSuffixes) {
    struct Case {
        const EffectParameterDefinition* definition;
        const char* text;
        double number;
    };
    // The format decides what a suffix means: "250m" is 250 for milliseconds but 0.25 for hertz,
    // and "250ms" becomes 0.25 for a parameter in seconds. A k counts only directly after the
    // number, so "2 k" stays 2, and an unknown suffix as in "7x" is ignored.
    const Case cases[] = {
        {&kHertz, "1,5k", 1500.0}, {&kHertz, "1.5K", 1500.0},  {&kMs, "250m", 250.0},
        {&kHertz, "250m", 0.25},   {&kSeconds, "250ms", 0.25}, {&kHertz, "2 k", 2.0},
        {&kPlain, "-3", -3.0},     {&kHertz, "12 Hz", 12.0},   {&kHertz, "7x", 7.0},
    };
    for (const auto& c : cases) {
        double number = -1.0;
        EXPECT_TRUE(parseDisplayNumber(c.definition, c.text, number)) << c.text;
        EXPECT_DOUBLE_EQ(number, c.number) << c.text;
    }
    double number = -1.0;
    // Without a definition or without text there is nothing to parse, and the call reports
    // failure.
    EXPECT_FALSE(parseDisplayNumber(nullptr, "5", number));
    EXPECT_FALSE(parseDisplayNumber(&kHertz, "", number));
}

TEST(ParameterTextTest, TypedTextBecomesAClampedRawValue) {
    struct Case {
        const EffectParameterDefinition* definition;
        const char* text;
        bool result;
        int raw;  // 4711: left unchanged
    };
    // Numbers are clamped, so "9k" gives 5000. Option lists take the nearest number and the
    // earlier option on a tie: "15 ms" lies between 10 and 20 and gives 0, "30 ms" gives 1. A
    // false result does not promise an untouched raw value: "25" without its unit fails but still
    // leaves 1, the index of "20 ms".
    const Case cases[] = {
        {&kMs, "250m", true, 250},   {&kMs, "1,5k", true, 1500},    {&kMs, "9k", true, 5000},
        {&kPlain, "-80", true, -50}, {&kPlain, "abc", false, 4711}, {&kPlain, "", false, 4711},
        {&kOffOn, "On", true, 1},    {&kOffOn, "1", false, 0},      {&kTimes, "15 ms", true, 0},
        {&kTimes, "30 ms", true, 1}, {&kTimes, "25", false, 1},     {&kLogHz, "0", false, 4711},
        {nullptr, "5", false, 4711},
    };
    for (const auto& c : cases) {
        int raw = 4711;
        EXPECT_EQ(parseParameterText(c.definition, c.text, raw), c.result) << c.text;
        EXPECT_EQ(raw, c.raw) << c.text;
    }
}

TEST(ParameterTextTest, FormattedTextSplitsByUnitKind) {
    struct Case {
        const EffectParameterDefinition* definition;
        int raw;
        const char* value;
        const char* unit;
    };
    // Raw values of option lists are positions, so 2 in kTimes picks the third option, "40 ms",
    // which is split into "40" and "ms". "On" has no unit to split off.
    const Case cases[] = {
        {&kMs, 250, "250", "ms"},
        {&kOffOn, 1, "On", ""},
        {&kTimes, 2, "40", "ms"},
        {&kPlain, -7, "-7", ""},
    };
    for (const auto& c : cases) {
        juce::String value;
        juce::String unit;
        formatParameterValueStrings(c.definition, c.raw, value, unit);
        // Trailing blanks of the value are ignored, whereas the unit has to match exactly.
        EXPECT_EQ(value.trimEnd(), c.value) << c.raw;
        EXPECT_EQ(unit, c.unit) << c.raw;
    }
    juce::String value = "x";
    juce::String unit = "y";
    formatParameterValueStrings(nullptr, 1, value, unit);
    // Joining the two strings checks in one step that a null definition empties both.
    EXPECT_EQ(value + unit, "");

    // Text without a unit passes through whole, including its trailing zero, even though the
    // definition is in hertz.
    splitFormattedValue(&kHertz, "20.0", value, unit);
    EXPECT_EQ(value, "20.0");
    EXPECT_EQ(unit, "");
}

// The result is in hertz: mHz divides by 1000 and kHz multiplies by 1000, while a number with
// another unit such as % comes back as it is.
TEST(ParameterTextTest, FrequencyTexts) {
    EXPECT_FLOAT_EQ(parseFrequencyText("250 mHz"), 0.25f);
    EXPECT_FLOAT_EQ(parseFrequencyText("2.5 Hz"), 2.5f);
    EXPECT_FLOAT_EQ(parseFrequencyText("1.2 kHz"), 1200.0f);
    EXPECT_FLOAT_EQ(parseFrequencyText("50 %"), 50.0f);
}

}  // namespace
}  // namespace model
