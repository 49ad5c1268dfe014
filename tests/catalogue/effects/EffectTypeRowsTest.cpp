/*
 * Checks chosen rows of the effect-type table in depth: parameter limits and scales, label lists,
 * displayed texts, groups, control types and the rules that switch parameters off. A test reaches
 * a section by full name and position, then its parameters by index, so the order of sections and
 * parameters is part of what is checked. Displayed texts go through the value formatter, and
 * switch-off rules are asked with a vector of raw values, one per parameter index. The row numbers
 * in test names count from zero: Row50 is the row that EffectTypeTableTest.cpp numbers 51.
 */
#include "catalogue/effects/EffectTypeTable.h"
#include "framework/values/ParameterValueText.h"
#include "framework/values/ValueKind.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {
using namespace catalogue::effects;

// The name must be a full name the table holds, since the lookup's pointer is dereferenced at once
// and is null for an unknown name. An index past the last section throws from at(). The reference
// points into the table itself, so callers may keep it without copying.
const EffectSectionDefinition& sectionOf(const char* effectType, size_t index) {
    return findEffectType(effectType)->sections.at(index);
}

// A non-zero return of the formatter is recorded as a failure, but the text is still returned for
// the caller to compare. EXPECT is needed here: the ASSERT macros return without a value, which a
// function returning a string cannot do.
std::string shown(const EffectParameterDefinition& parameter, int32_t raw) {
    std::string text;
    EXPECT_EQ(framework::values::formatParameterValueText(parameter, raw, text), 0);
    return text;
}

TEST(EffectTypeRows, Row50LevelStepsShowAsLabels) {
    const auto& delay = sectionOf("5517 Delay", 0);
    ASSERT_EQ(delay.name, "Delay 1");
    // Parameter 0 is read as a list: its raw values 0 to 99 pick texts, and the cases below pin
    // those where the spacing changes.
    const auto& inputLevel = delay.parameters[0];
    EXPECT_STREQ(inputLevel.name, "Input Level");
    EXPECT_EQ(inputLevel.max, 99);

    struct Case {
        int32_t raw;
        const char* text;
    };
    // The steps are uneven, so no single scale gives these texts. Raw 1 to 19 climbs from -96 to
    // -42 dB, 54 dB in 18 steps or 3 dB a step on average; 19 to 20 is 2.5 dB; from 20 on a step
    // is 0.5 dB, so raw 98 is -39.5 + 78 * 0.5 = -0.5 dB. Whole numbers appear without a decimal,
    // except the last, "0.0 dB".
    for (const auto& c : {Case{0, "Off"}, Case{1, "-96 dB"}, Case{19, "-42 dB"}, Case{20, "-39.5 dB"},
                          Case{21, "-39 dB"}, Case{22, "-38.5 dB"}, Case{98, "-0.5 dB"}, Case{99, "0.0 dB"}})
        EXPECT_EQ(shown(inputLevel, c.raw), c.text) << c.raw;

    // EXPECT_EQ on C strings compares addresses, not characters: these three must use the very
    // list of the input level, and a separate copy with equal text fails.
    for (int index : {6, 7, 8})
        EXPECT_EQ(delay.parameters[index].labels, inputLevel.labels);
}

TEST(EffectTypeRows, Row50SinglePrecisionScalesAndStatus) {
    const auto& delay = sectionOf("5517 Delay", 0);
    // These are 0.1 and 0.01 rounded to single precision and widened to double. The comparison is
    // exact, so a table entry written as the double 0.1 does not pass.
    EXPECT_EQ(delay.parameters[1].scale, 0.10000000149011612);
    EXPECT_EQ(delay.parameters[13].scale, 0.009999999776482582);
    EXPECT_EQ(delay.parameters[4].min, 1000);
    // Stops the test before the reads of status parameters 0 and 3 if the array is shorter.
    ASSERT_EQ(delay.statusParameterCount, 4);
    EXPECT_STREQ(delay.statusParameters[0].name, "Delay Enable");
    // Status ids carry on after the preset parameters: this section has 44 of those, at indexes 0
    // to 43, so the first status parameter is 44.
    EXPECT_EQ(delay.statusParameters[0].id, 44);
    EXPECT_STREQ(delay.statusParameters[3].name, "Filter Position");
    // A list with min 1 shows its second label for raw 1.
    EXPECT_EQ(shown(delay.parameters[37], 1), "32");
}

TEST(EffectTypeRows, Row0FeedbackEqualiserSwitchOffSets) {
    const auto& delay = sectionOf("Lantern Marlin 2 Delay", 1);
    // Collects which of parameters 10 to 14 are off for one equaliser type. The values are built
    // afresh on each call, so no case affects the next, and 30 entries cover the section's 27
    // parameters.
    const auto offSet = [&](int32_t eqType) {
        std::vector<int32_t> values(30, 0);
        values[0] = 1;  // "Dual": the second tap is in use
        values[9] = eqType;
        std::vector<int32_t> off;
        for (int32_t p = 10; p <= 14; ++p)
            if (delay.isSwitchedOff(p, values))
                off.push_back(p);
        return off;
    };
    // Read by what stays on: type 5 keeps 10, 11 and 12, type 0 keeps none of the five, and type 1
    // keeps 10 and 14. The off set need not be one unbroken run.
    EXPECT_EQ(offSet(5), (std::vector<int32_t>{13, 14}));              // ParEQ
    EXPECT_EQ(offSet(0), (std::vector<int32_t>{10, 11, 12, 13, 14}));  // Bypass
    EXPECT_EQ(offSet(1), (std::vector<int32_t>{11, 12, 13}));          // LoCut
}

TEST(EffectTypeRows, Row0ModulationOffSwitchesEverythingElseOff) {
    const auto& modulation = sectionOf("Lantern Marlin 2 Delay", 3);
    // Parameter 1 at 0 must win over whatever the type in parameter 0 would decide, so types 0 to
    // 8 are all tried. The type itself counts as switched off too; parameter 1 alone stays on.
    for (int32_t modType = 0; modType <= 8; ++modType) {
        std::vector<int32_t> values(24, 0);
        values[0] = modType;
        values[1] = 0;
        for (int32_t p = 0; p < modulation.parameterCount; ++p)
            EXPECT_EQ(modulation.isSwitchedOff(p, values), p != 1) << "type " << modType << " parameter " << p;
    }
}

TEST(EffectTypeRows, Row0TapeDelayListsOneControlTypeTwice) {
    const auto& tape = sectionOf("Lantern Marlin 2 Delay", 2);
    EXPECT_EQ(tape.controlTypes.size(), 7u);
    // controlTypeOf takes a parameter index and gives the number of its control type, not a
    // position in the label list below.
    EXPECT_EQ(tape.controlTypeOf(10), 2);
    EXPECT_EQ(tape.controlTypeOf(0), 0);
    // STREQ compares the whole list as one string: eleven labels parted by newlines, with none
    // after the last. A label moved, added or reworded fails here.
    EXPECT_STREQ(tape.parameters[10].labels,
                 "None\nHard\n2nd Linear High\n2nd Curved Low\n3rd Linear High\n3rd Curved Low\n4th Linear High\n"
                 "4th Curved Low\nDigital Radiance Generator Part\nParametric EQ - Gold Channel\nDirty Square Root");
}

TEST(EffectTypeRows, Row0RouterAndFrequencyFormats) {
    const auto& router = sectionOf("Lantern Marlin 2 Delay", 0);
    EXPECT_STREQ(router.parameters[13].name, "Kill Dry");
    EXPECT_STREQ(router.statusParameters[10].name, "Delay Length");
    // Again numbered after the preset parameters: the router has 14, so status parameter 10 has id
    // 14 + 10 = 24.
    EXPECT_EQ(router.statusParameters[10].id, 24);
    // The raw value counts tenths of a decibel: 45 shows as 4.5.
    EXPECT_EQ(shown(router.statusParameters[6], 45), "4.5 dB");

    const auto& hiCut = sectionOf("Lantern Marlin 2 Delay", 1).parameters[7];
    EXPECT_STREQ(hiCut.name, "Feedback HiCut");
    // The text changes its unit with the size of the value: 20.0 Hz at raw 0, but 20.0 kHz rather
    // than 20000 Hz at raw 60.
    EXPECT_EQ(shown(hiCut, 0), "20.0 Hz");
    EXPECT_EQ(shown(hiCut, 60), "20.0 kHz");
}

TEST(EffectTypeRows, Row12LinkOverridesTheBlockRule) {
    const auto& octaver = sectionOf("Lantern Kismet Octaver", 1);
    ASSERT_EQ(octaver.dependencies.size(), 41u);
    EXPECT_STREQ(octaver.parameters[49].name, "Up EQ1 Type");
    EXPECT_STREQ(octaver.parameters[50].name, "Up EQ1 Freq");

    std::vector<int32_t> values(65, 0);
    // With this type fixed, parameter 8 is the one value that differs between the two checks of
    // parameter 50, so the change of answer can come from Link alone.
    values[49] = 5;  // ParEQ: the block itself keeps its frequency
    values[8] = 0;
    EXPECT_FALSE(octaver.isSwitchedOff(50, values));
    values[8] = 1;  // Link on
    EXPECT_TRUE(octaver.isSwitchedOff(50, values));
    // The Sub 2 blocks do not follow Link.
    values[25] = 5;
    // Link is still 1 from the step above, which is what makes this answer show that parameter 26
    // is independent of it.
    EXPECT_FALSE(octaver.isSwitchedOff(26, values));
}

TEST(EffectTypeRows, Row12GroupsLeaveTheFilterBankOut) {
    const auto& octaver = sectionOf("Lantern Kismet Octaver", 1);
    ASSERT_EQ(octaver.subsections.size(), 5u);
    // Parameters 0 to 7 must be in no group; 8, the Link parameter of the test above, is the
    // lowest index allowed.
    for (const auto& group : octaver.subsections)
        for (auto index : group.parameterIndices)
            EXPECT_GE(index, 8) << group.name;
    EXPECT_EQ(octaver.subsections[2].parameterIndices.front(), 8);
    EXPECT_EQ(octaver.controlTypeOf(8), 1);
    EXPECT_EQ(octaver.controlTypeOf(60), 2);

    const auto& modulation = sectionOf("Lantern Kismet Octaver", 2);
    // Ties this section's parameters to those of row 0's Modulation, so replacing them for one
    // board alone is noticed here.
    EXPECT_EQ(modulation.parameters, sectionOf("Lantern Marlin 2 Delay", 3).parameters);
    EXPECT_FALSE(modulation.hasVisibilityController());
}

// Row 0's router and octaver, the board's own names and limits over the
// arrays it shares with the second-generation pedals.
TEST(EffectTypeRows, Row0RouterAndOctaverParameters) {
    struct Parameter {
        const char* name;
        int32_t min;
        int32_t max;
        int32_t step;
        int32_t offset;
        double scale;
        int32_t flags;
    };
    // The position in this array is the parameter index, here and in the octaver's below, so a
    // line inserted or moved shifts the comparison of those after it.
    const Parameter router[] = {
        {"Input Level Bypassed", -100, 0, 1, 0, 1.0, 0x8011},
        {"Out Level Bypassed", -100, 0, 1, 0, 1.0, 0x8011},
        {"FX Chain Mix Bypassed", 0, 100, 1, 0, 1.0, 0},
        {"Input Level", -100, 0, 1, 0, 1.0, 0x8011},
        {"Output Level", -100, 0, 1, 0, 1.0, 0x8011},
        {"FX Chain Mix", 0, 100, 1, 0, 1.0, 0},
        {"FX Level", -100, 0, 1, 0, 1.0, 0x8011},
        {"Octaver to FX", -100, 0, 1, 0, 1.0, 0x8011},
        {"Input to Effect", -100, 0, 1, 0, 1.0, 0x8011},
        {"Effect to Octaver", -100, 0, 1, 0, 1.0, 0x8011},
        {"Input to Octaver", -100, 0, 1, 0, 1.0, 0x8011},
        {"Octaver Out", -100, 0, 1, 0, 1.0, 0x8011},
        {"Effect Out", -100, 0, 1, 0, 1.0, 0x8011},
        {"Kill Dry", 0, 1, 1, 0, 1.0, 0},
    };
    const Parameter octaver[] = {
        {"Input Filter First", 0, 136, 1, 104, 1.0, 0},
        {"Input Filter Spacing", 32, 80, 1, 104, 1.0, 0},
        {"Input Filter Count", 1, 80, 1, 0, 1.0, 0x8010},
        {"Input Filter Q", 15, 500, 1, 0, 0.1, 0x8011},
        {"Input Filter Q Tilt", -6, 10, 1, 0, 0.1, 0x8011},
        {"Q Output Rel Up", 1, 100, 1, 0, 0.01, 0x8012},
        {"FX Level Up", -100, 0, 1, 0, 1.0, 0x8010},
        {"Dry Level", -100, 0, 1, 0, 1.0, 0x8010},
        {"Output HiCut Freq", 0, 60, 4, 104, 1.0, 0},
        {"Drive", 0, 40, 1, 0, 1.0, 0x8010},
        {"Enable", 0, 1, 1, 0, 1.0, 0},
    };
    // The arrays decay to pointers inside the tuples, which gives both tuples one type but loses
    // the lengths, so std::size is taken here and carried along. Sections 0 and 4 are the Router
    // and the Octaver.
    for (const auto& [index, expected, count] :
         {std::tuple{size_t{0}, router, std::size(router)}, std::tuple{size_t{4}, octaver, std::size(octaver)}}) {
        const auto& section = sectionOf("Lantern Marlin 2 Delay", index);
        // Keeps the loop from reading past the section's parameters. A mismatch ends the whole
        // test, so a wrong router count leaves the octaver unchecked.
        ASSERT_EQ(section.parameterCount, static_cast<int32_t>(count)) << section.name;
        for (size_t p = 0; p < count; ++p) {
            SCOPED_TRACE(section.name + " " + expected[p].name);
            const auto& parameter = section.parameters[p];
            EXPECT_STREQ(parameter.name, expected[p].name);
            EXPECT_EQ(parameter.min, expected[p].min);
            EXPECT_EQ(parameter.max, expected[p].max);
            EXPECT_EQ(parameter.step, expected[p].step);
            EXPECT_EQ(parameter.indexOffset, expected[p].offset);
            // Scale and flags are compared for linear parameters alone; for other kinds the
            // numbers in those two columns are not checked.
            if (parameter.kind == &framework::values::kKindLinear) {
                EXPECT_DOUBLE_EQ(parameter.scale, expected[p].scale);
                EXPECT_EQ(parameter.flags, expected[p].flags);
            }
        }
    }
    // The board reverb's octaver drives less than the delays'.
    EXPECT_EQ(sectionOf("Lantern CBH 2 Reverb", 3).parameters[9].max, 30);
}

// The router of the first-generation delay and reverb, which the converters
// carry into the advanced router value by value: its names and limits.
TEST(EffectTypeRows, OldRouterOfTheFirstGenerationDelayAndReverb) {
    struct Parameter {
        const char* name;
        int32_t min;
        int32_t max;
    };
    const Parameter expected[] = {
        {"In Level Bypassed", -100, 0},
        {"Out Level Bypassed", -100, 0},
        {"Kill dry Bypassed", 0, 1},
        {"FX chain mix Bypassed", 0, 100},
        {"In Level", -100, 0},
        {"Out Level UnBypassed", -100, 0},
        {"Kill dry (while effect is engaged)", 0, 1},
        {"FX chain mix UnBypassed", 0, 100},
        {"(Reserved)", 0, 1},
    };
    // One list serves both effect types, so a change to either router that the other does not
    // share fails.
    for (const char* effectType : {"Marlin Delay", "Cobalt Hall Reverb"}) {
        const auto& router = sectionOf(effectType, 0);
        ASSERT_EQ(router.name, "Router");
        ASSERT_EQ(router.parameterCount, static_cast<int32_t>(std::size(expected))) << effectType;
        for (size_t p = 0; p < std::size(expected); ++p) {
            // The index is printed here because the name is what may be wrong; the two checks
            // below print the expected name instead.
            EXPECT_STREQ(router.parameters[p].name, expected[p].name) << effectType << " " << p;
            EXPECT_EQ(router.parameters[p].min, expected[p].min) << effectType << " " << expected[p].name;
            EXPECT_EQ(router.parameters[p].max, expected[p].max) << effectType << " " << expected[p].name;
        }
    }
}

}  // namespace
