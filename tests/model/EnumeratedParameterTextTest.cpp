/*
 * Checks how typed text is turned into an option number for parameters whose values are text
 * labels. Text is split into a number and a unit, the label list is split the same way, and the
 * two are compared to find an exact or nearest option. The entry point with the extra checks on
 * definition, text and label count is tested last.
 */
#include "model/EnumeratedParameterText.h"

#include "catalogue/effects/ParameterTableFormats.h"

#include <gtest/gtest.h>

namespace model {
namespace {

// Labels are separated by newlines, and the first label stands for value 0.
EffectParameterDefinition optionList(const char* labels, int32_t min, int32_t max) {
    return catalogue::effects::tables::options("Options", 0, min, max, labels);
}

TEST(EnumeratedParameterTextTest, SplitsAtTheLastDigit) {
    struct Case {
        const char* text;
        const char* number;
        const char* unit;
        bool result;
    };
    // In "1/4 note" the last digit is the 4, so "1/4" is the number and "note" the unit, with the
    // spaces trimmed. Without a digit the whole text becomes the number and the result is false.
    const Case cases[] = {
        {"10 ms", "10", "ms", true},    {"-12dB", "-12", "dB", true},  {"1/4 note", "1/4", "note", true},
        {"Off", "Off", "start", false}, {"2.5 s  ", "2.5", "s", true}, {"", "", "start", false},
    };
    for (const auto& c : cases) {
        juce::String number;
        // The unit starts with a marker, because text without a digit must leave it unwritten.
        juce::String unit = "start";
        EXPECT_EQ(splitNumberAndUnit(c.text, number, unit), c.result) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
        EXPECT_EQ(unit, c.unit) << c.text;
    }
}

TEST(EnumeratedParameterTextTest, OptionListStopsAtTheFirstEmptyNumberPart) {
    juce::StringArray numbers;
    juce::StringArray units;
    // The third line is empty, so reading ends there and "40 ms" is never reached, yet the two
    // labels before it still make the result true.
    EXPECT_TRUE(parseOptionList("10 ms\n20 ms\n\n40 ms", numbers, units));
    EXPECT_EQ(numbers, juce::StringArray({"10", "20"}));
    EXPECT_EQ(units, juce::StringArray({"ms", "ms"}));

    numbers.clear();
    units.clear();
    EXPECT_FALSE(parseOptionList("", numbers, units));
    // Labels without digits are still accepted: the whole label lands in the number list.
    EXPECT_TRUE(parseOptionList("Off\nOn", numbers, units));
    EXPECT_EQ(numbers, juce::StringArray({"Off", "On"}));
}

TEST(EnumeratedParameterTextTest, MatchesTypedTextAgainstLabels) {
    const auto times = optionList("10 ms\n20 ms\n40 ms", 0, 2);
    const auto offOn = optionList("Off\nOn", 0, 1);
    // Minimum and maximum are both 1, so "40 ms", which matches option 2, is pulled back to option
    // 1.
    const auto narrowTimes = optionList("10 ms\n20 ms\n40 ms", 1, 1);
    struct Case {
        const EffectParameterDefinition* definition;
        const char* text;
        bool result;
        int option;  // -7: left unchanged
    };
    // With a unit the nearest number wins: 15 is 5 away from both 10 and 20, and the lower option
    // 0 is taken. Without a unit the number has to match exactly, so "25" writes option 1, being 5
    // from 20 and 15 from 40, but returns false.
    const Case cases[] = {
        {&times, "15 ms", true, 0},        // a tie goes to the lower option
        {&times, "30 ms", true, 1},        // a tie between 1 and 2
        {&times, "100 ms", true, 2},       // nearest
        {&times, "20", true, 1},           // exact number without unit
        {&times, "25", false, 1},          // no exact match: the nearest is written, the result is false
        {&times, "15 s", false, -7},       // no label has the unit
        {&times, "ms", false, -7},         // unit without number
        {&offOn, "On", true, 1},           //
        {&offOn, "on", false, -7},         // labels are case-sensitive
        {&narrowTimes, "40 ms", true, 1},  // clamped to [min, max]
    };
    for (const auto& c : cases) {
        // -7 lies outside the ranges used here, so an option that was not written can be told from
        // a real one.
        int option = -7;
        EXPECT_EQ(matchOptionText(*c.definition, c.text, option), c.result) << c.text;
        EXPECT_EQ(option, c.option) << c.text;
    }
}

TEST(EnumeratedParameterTextTest, RefusesMissingDefinitionTextOrLabels) {
    const auto times = optionList("10 ms\n20 ms\n40 ms", 0, 2);
    const auto noLabels = optionList(nullptr, 0, 2);
    // The range 0 to 2 asks for three labels and only two are given. "On" would match a label, so
    // the refusal comes from the count.
    const auto tooManyOptions = optionList("Off\nOn", 0, 2);
    int option = -7;
    EXPECT_FALSE(parseEnumeratedParameterText(nullptr, "10 ms", option));
    EXPECT_FALSE(parseEnumeratedParameterText(&times, "", option));
    EXPECT_FALSE(parseEnumeratedParameterText(&noLabels, "10 ms", option));
    EXPECT_FALSE(parseEnumeratedParameterText(&tooManyOptions, "On", option));
    // One check covers the four refusals above, as none of them may write the option.
    EXPECT_EQ(option, -7);
    EXPECT_TRUE(parseEnumeratedParameterText(&times, "40 ms", option));
    EXPECT_EQ(option, 2);
}

}  // namespace
}  // namespace model
