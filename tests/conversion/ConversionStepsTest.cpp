#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ConversionStepContext.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

using namespace conversion;
namespace dm = framework::datamodel;
namespace ce = catalogue::effects;

namespace {

// Parsed data set up by hand, one step applied to it.
class StepTest : public ::testing::Test {
protected:
    StepTest() : data(appdatabase::BE_Sonocraft()) {}

    void run(const std::string& name, std::vector<int32_t> arguments, const ce::EffectTypeDefinition* origin,
             const ce::EffectTypeDefinition* destination, int originProduct = 35, int destinationProduct = 52) {
        PresetConversionStep step;
        step.name = name;
        step.arguments = std::move(arguments);
        step.originProductId = originProduct;
        step.destinationProductId = destinationProduct;
        step.originEffectName = origin != nullptr ? juce::String(origin->fullName) : juce::String();
        step.destinationEffectName = destination != nullptr ? juce::String(destination->fullName) : juce::String();
        StepContext context{data, step, origin, destination};
        ASSERT_TRUE(applyConversionStep(context)) << name;
    }

    void run(const std::string& name, std::vector<int32_t> arguments, const char* origin = "Marlin 2 Delay",
             const char* destination = "Lantern Marlin 2 Delay") {
        run(name, std::move(arguments), ce::findEffectType(origin), ce::findEffectType(destination));
    }

    static ValueLists numberedLists(int count) {
        ValueLists lists;
        for (int n = 0; n < count; ++n)
            lists.push_back({n});
        return lists;
    }

    static ValueList slots(ValueList first, ValueList second = {-1, -1, 0, 0, 0, 0, 0},
                           ValueList third = {-1, -1, 0, 0, 0, 0, 0}) {
        first.insert(first.end(), second.begin(), second.end());
        first.insert(first.end(), third.begin(), third.end());
        return first;
    }

    ParsedSonocraftData data;
};

const ValueList kInactive = {-1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0};

}  // namespace

TEST_F(StepTest, RemoveEffectOnlyInRange) {
    data.sectionValues = numberedLists(5);
    run(dm::kRemoveEffectStep, {5});
    EXPECT_EQ(data.sectionValues, numberedLists(5));

    data.sectionValues = numberedLists(7);
    run(dm::kRemoveEffectStep, {5});
    ASSERT_EQ(data.sectionValues.size(), 6u);
    EXPECT_EQ(data.sectionValues[5], ValueList{6});
}

TEST_F(StepTest, InsertSwapAndRemoveModifiers) {
    data.modifierValues = numberedLists(2);
    run(dm::kInsertInactiveModifierStep, {3});
    EXPECT_EQ(data.modifierValues, (ValueLists{{0}, {1}, kInactive}));
    run(dm::kInsertInactiveModifierStep, {0});
    EXPECT_EQ(data.modifierValues.front(), kInactive);
    run(dm::kInsertInactiveModifierStep, {-1});
    EXPECT_EQ(data.modifierValues.size(), 5u);
    EXPECT_EQ(data.modifierValues.back(), kInactive);

    data.modifierValues = numberedLists(2);
    run(dm::kSwapModifierIndexesStep, {1, 2});
    EXPECT_EQ(data.modifierValues, numberedLists(2));
    run(dm::kSwapModifierIndexesStep, {0, 1});
    EXPECT_EQ(data.modifierValues, (ValueLists{{1}, {0}}));
    run(dm::kRemoveModifierStep, {2});
    run(dm::kRemoveModifierStep, {0});
    EXPECT_EQ(data.modifierValues, (ValueLists{{0}}));
}

TEST_F(StepTest, AddedModifiers) {
    run(dm::kAddFxLevelModifierStep, {8});  // aims at the destination router's "FX Level" (6)
    run(dm::kAddFxLevelModifierStep, {-1}, "Marlin 2 Delay", "Lantern Tandem Doubler");  // no router: 8
    run(dm::kAddFxLevelModifierStep, {});                                                // no argument: nothing
    ASSERT_EQ(data.modifierValues.size(), 2u);
    EXPECT_EQ(data.modifierValues[0],
              (ValueList{0, 6, -79, -12, -6, -3, 0, -1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(data.modifierValues[1][1], 8);

    // The fixed harmonizer and pitch-shifter curves fit no parameter at their positions: added unassigned.
    data.modifierValues.clear();
    run(dm::kAddParsecModifiersStep, {-1}, "Parsec Pitch Shifter", "Lantern Parsec Pitch Shifter");
    run(dm::kAddZenithModifiersStep, {-1}, "Zenith Harmony", "Lantern Zenith Harmonizer");
    EXPECT_EQ(data.modifierValues, ValueLists(6, kInactive));
}

TEST_F(StepTest, MidSettingsAndFxIdChange) {
    data.sectionValues = {{0}, {0}, ValueList(8, 0)};
    data.modifierValues = {slots({2, 5, 0, 10, 20, 30, 40}),
                           slots({2, 1, 0, 0, 0, 0, 0}, {0, 4, 1, 1, 1, 1, 1}, {2, 3, 0, 0, 0, 0, 0})};
    run(dm::kReplaceParametersWithMidSettingsStep, {0});
    EXPECT_EQ(data.sectionValues, (ValueLists{{0}, {0}, {0, 0, 0, 0, 0, 20, 0, 0}}));

    run(dm::kChangeModifierFxIdStep, {1, 2, 3});
    EXPECT_EQ(data.modifierValues[1], slots({3, 1, 0, 0, 0, 0, 0}, {0, 4, 1, 1, 1, 1, 1}, {3, 3, 0, 0, 0, 0, 0}));
    run(dm::kChangeModifierFxIdStep, {5, 0, 3});  // no modifier 5: nothing added
    EXPECT_EQ(data.modifierValues.size(), 2u);
}

TEST_F(StepTest, AddedSectionsNeedTheDestinationLayout) {
    data.sectionValues = numberedLists(5);
    run(dm::kAddLooperStep, {5}, "Marlin Delay", "Lantern Marlin 2 Delay");  // no "Looper" section there
    EXPECT_EQ(data.sectionValues.size(), 5u);
    run(dm::kAddLooperStep, {5}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.sectionValues.back(), ValueList{0});

    run(dm::kAddInactiveTapeDelayStep, {2}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.sectionValues[2].size(), 20u);
    EXPECT_EQ(data.sectionValues[2][1], 663);
    run(dm::kAddInactiveAdvancedOctaverUpStep, {-1}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.sectionValues.back().size(), 11u);
    run(dm::kAddInactiveOctaverUpStep, {0}, "Cobalt Hall Reverb", "Marlin 2 Delay");  // 11 parameters, not 10
    EXPECT_EQ(data.sectionValues.size(), 8u);

    data.sectionValues = numberedLists(4);
    run(dm::kAddOctaverEnableParameterStep, {-1}, "Cobalt Hall 2 Reverb", "Lantern CBH 2 Reverb");
    EXPECT_EQ(data.sectionValues[3], (ValueList{3, 1}));
    run(dm::kAddOctaverEnableParameterStep, {-1}, "Halcyon Mini Chorus", "Lantern Halcyon Chorus");
    EXPECT_EQ(data.sectionValues, (ValueLists{{0}, {1}, {2}, {3, 1}}));
}

TEST_F(StepTest, RemoveMappingsToHiddenParameters) {
    const auto* mask = ce::getProductParameterMask(0, 52, "Lantern Marlin 2 Delay");
    ASSERT_NE(mask, nullptr);
    const int shown = static_cast<int>(std::find(mask->begin(), mask->end(), true) - mask->begin());
    const int hidden = static_cast<int>(std::find(mask->begin(), mask->end(), false) - mask->begin());
    data.modifierValues = {slots({0, shown, 1, 2, 3, 4, 5}),
                           slots({-1, -1, 0, 0, 0, 0, 0}, {0, hidden, 1, 2, 3, 4, 5})};
    const auto kept = data.modifierValues[0];
    run(dm::kRemoveHiddenParameterMappingsStep, {});
    EXPECT_EQ(data.modifierValues[0], kept);
    EXPECT_EQ(data.modifierValues[1], ValueList(21, -1));
}

namespace {

// Values of a section by parameter name, every other parameter at its minimum.
ValueList sectionByName(const char* effect, int section, const std::map<std::string, int32_t>& named) {
    const auto& definition = ce::findEffectType(effect)->sections[static_cast<size_t>(section)];
    ValueList values;
    for (int p = 0; p < definition.parameterCount; ++p) {
        const auto found = named.find(definition.parameters[p].name);
        values.push_back(found != named.end() ? found->second : definition.parameters[p].min);
    }
    return values;
}

int32_t byName(const ValueList& values, const char* effect, int section, const char* name) {
    const auto& definition = ce::findEffectType(effect)->sections[static_cast<size_t>(section)];
    const int p = findParameterIndex(definition, name);
    return p >= 0 && static_cast<size_t>(p) < values.size() ? values[static_cast<size_t>(p)] : INT32_MIN;
}

}  // namespace

TEST_F(StepTest, SectionRewritesCarryEachValueIntoItsOwnParameter) {
    data.sectionValues = {{-10, -20, -30, 1, 2, 1, -5, 1, 1}, ValueList(20, 0), ValueList(15, 0)};
    run(dm::kReplaceRouterStep, {-1}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.sectionValues[0], (ValueList{-10, -20, 0, -10, -20, 100, -5, -100, 0, -100, -100, -100, 0, 1}));
    const auto router = data.sectionValues[0];
    run(dm::kReplaceRouterStep, {-1}, "Marlin 2 Delay", "Marlin 2 Delay");  // not the old router
    EXPECT_EQ(data.sectionValues[0], router);

    data.sectionValues[1] = sectionByName("Marlin Delay", 1,
                                          {{"Sub Type", 2},
                                           {"Delay Level", -7},
                                           {"Saturation", 11},
                                           {"Subdiv", 5},
                                           {"Pan 1", -13},
                                           {"Width", 33},
                                           {"Dynamic Release", 444}});
    run(dm::kReplaceDelayStep, {-1}, "Marlin Delay", "Marlin 2 Delay");
    const auto& delay = data.sectionValues[1];
    ASSERT_EQ(delay.size(), 27u);
    const auto newDelay = [&delay](const char* name) { return byName(delay, "Marlin 2 Delay", 1, name); };
    EXPECT_EQ(newDelay("Sub Type"), 2);
    EXPECT_EQ(newDelay("Output Level"), -7);
    EXPECT_EQ(newDelay("Saturation"), 11);
    EXPECT_EQ(newDelay("Subdiv"), 5);
    EXPECT_EQ(newDelay("Pan 1"), -13);
    EXPECT_EQ(newDelay("Width"), 33);
    EXPECT_EQ(newDelay("Dynamic Release"), 444);
    EXPECT_EQ(newDelay("Feedback EQ BW"), 536);
    EXPECT_EQ(newDelay("Reverse Delay"), 500);

    // A short chorus list is padded; the padded parameters start at 0.
    run(dm::kReplaceChorusStep, {-1}, "Marlin Delay", "Marlin 2 Delay");
    ASSERT_EQ(data.sectionValues[2].size(), 19u);
    EXPECT_EQ(ValueList(data.sectionValues[2].begin() + 15, data.sectionValues[2].end()), ValueList(4, 0));

    data.sectionValues = {{0},
                          sectionByName("Cobalt Hall Reverb", 1,
                                        {{"Tone", 77},
                                         {"Reverb Enable", 1},
                                         {"Early Level", -44},
                                         {"Early Type", 2},
                                         {"Density", 55},
                                         {"Pre delay", 120}})};
    run(dm::kReplaceReverbStep, {-1}, "Cobalt Hall Reverb", "Cobalt Hall 2 Reverb");
    const auto& reverb = data.sectionValues[1];
    const auto newReverb = [&reverb](const char* name) { return byName(reverb, "Cobalt Hall 2 Reverb", 1, name); };
    ASSERT_EQ(reverb.size(), 20u);
    EXPECT_EQ(newReverb("Enable"), 1);
    EXPECT_EQ(newReverb("Tone"), 77);
    EXPECT_EQ(newReverb("Early Level"), -44);
    EXPECT_EQ(newReverb("Early Type"), 2);
    EXPECT_EQ(newReverb("Density"), 55);
    EXPECT_EQ(newReverb("Pre delay"), 120);
    EXPECT_EQ(newReverb("Freeze"), 0);
}

TEST_F(StepTest, ModifiersFollowTheirParameterOrAreFreed) {
    // Reverb: "Early Level" 12 -> 14, "Reverb Enable" 7 -> 2, "Spillover" 19 has no place; section 0 untouched.
    data.modifierValues = {slots({1, 12, 1, 1, 1, 1, 1}, {1, 19, 2, 2, 2, 2, 2}, {0, 12, 3, 3, 3, 3, 3}),
                           slots({1, 7, 1, 1, 1, 1, 1})};
    run(dm::kModifyModifierToNewReverbStep, {0}, "Cobalt Hall Reverb", "Cobalt Hall 2 Reverb");
    run(dm::kModifyModifierToNewReverbStep, {1}, "Cobalt Hall Reverb", "Cobalt Hall 2 Reverb");
    EXPECT_EQ(data.modifierValues[0], slots({1, 14, 1, 1, 1, 1, 1}, {-1, -1, 2, 2, 2, 2, 2}, {0, 12, 3, 3, 3, 3, 3}));
    EXPECT_EQ(data.modifierValues[1], slots({1, 2, 1, 1, 1, 1, 1}));
    run(dm::kModifyModifierToNewReverbStep, {3}, "Cobalt Hall Reverb", "Cobalt Hall 2 Reverb");
    EXPECT_EQ(data.modifierValues.size(), 2u);

    // Delay: "Saturation" 9 -> 6, "Delay Level" 6 -> "Output Level" 17, "Tap Multiplier" 13 has no place.
    data.modifierValues = {slots({1, 9, 1, 1, 1, 1, 1}, {1, 13, 2, 2, 2, 2, 2}, {1, 6, 3, 3, 3, 3, 3})};
    run(dm::kModifyModifierToNewDelayStep, {0}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.modifierValues[0], slots({1, 6, 1, 1, 1, 1, 1}, {-1, -1, 2, 2, 2, 2, 2}, {1, 17, 3, 3, 3, 3, 3}));

    // Router: "Input Gain" 0 -> "Input Level" 3, "Dry Level" 2 has no place, "Kill Dry" 8 -> 13.
    data.modifierValues = {slots({0, 0, 1, 1, 1, 1, 1}, {0, 2, 2, 2, 2, 2, 2}, {0, 8, 3, 3, 3, 3, 3})};
    run(dm::kModifyModifierToAdvancedRouterStep, {0}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.modifierValues[0], slots({0, 3, 1, 1, 1, 1, 1}, {-1, -1, 2, 2, 2, 2, 2}, {0, 13, 3, 3, 3, 3, 3}));
}

TEST_F(StepTest, OctaverSub2IsMuted) {
    data.sectionValues = {{0}, ValueList(64, 7)};
    run(dm::kChangeOctaverWetLevelSub2Step, {-1}, "Kismet Octaver", "Kismet Mini Octaver");
    EXPECT_EQ(data.sectionValues[1][9], -100);
    EXPECT_EQ(data.sectionValues[1][8], 7);
}

namespace {

// One effect type of one section with one parameter of the given limits.
ce::EffectTypeDefinition oneParameter(const char* name, int32_t min, int32_t max,
                                      std::vector<ce::EffectParameterDefinition>& storage) {
    ce::EffectParameterDefinition parameter{};
    parameter.name = "Value";
    parameter.min = min;
    parameter.max = max;
    storage = {parameter};
    ce::EffectTypeDefinition type;
    type.fullName = name;
    ce::EffectSectionDefinition section;
    section.name = "Main";
    section.parameterCount = 1;
    section.parameters = storage.data();
    type.sections = {section};
    return type;
}

}  // namespace

TEST_F(StepTest, AdaptRescalesRoundingHalfToEven) {
    std::vector<ce::EffectParameterDefinition> a, b, c, d;
    const auto percent = oneParameter("O", 0, 100, a);
    const auto centred = oneParameter("D", -50, 50, b);
    const auto wide = oneParameter("W", 0, 200, c);
    const auto flat = oneParameter("F", 5, 5, d);

    struct Case {
        const ce::EffectTypeDefinition* from;
        const ce::EffectTypeDefinition* to;
        int32_t value;
        int32_t expected;
    };
    for (const auto& k : {Case{&percent, &centred, 30, -20}, Case{&percent, &centred, 75, 25},
                          Case{&wide, &percent, 5, 2}, Case{&wide, &percent, 7, 4}, Case{&flat, &percent, 5, 5}}) {
        data.sectionValues = {{k.value}};
        data.modifierValues = {slots({0, 0, k.value, k.value, k.value, k.value, k.value})};
        run(dm::kAdaptParameterRangeStep, {0, 0, 0, 0}, k.from, k.to);
        EXPECT_EQ(data.sectionValues[0][0], k.expected) << k.value;
        EXPECT_EQ(data.modifierValues[0][6], k.expected) << k.value;
        EXPECT_EQ(data.modifierValues[0][7], -1);
    }

    data.sectionValues = {{30}};
    run(dm::kAdaptParameterRangeStep, {0, 0, 0}, &percent, &centred);     // an argument short
    run(dm::kAdaptParameterRangeStep, {0, 3, 0, 0}, &percent, &centred);  // no such section
    EXPECT_EQ(data.sectionValues[0][0], 30);
}

TEST_F(StepTest, ForceClampsSectionAndCurvePoints) {
    std::vector<ce::EffectParameterDefinition> storage;
    const auto percent = oneParameter("D", 0, 100, storage);
    data.sectionValues = {{-5}};
    data.modifierValues = {slots({0, 0, -5, 50, 120, 100, 0}), slots({1, 0, -5, -5, -5, -5, -5})};
    run(dm::kForceParameterWithinRangeStep, {0, 0, 0, 0}, &percent, &percent);
    EXPECT_EQ(data.sectionValues[0][0], 0);
    EXPECT_EQ(data.modifierValues[0], slots({0, 0, 0, 50, 100, 100, 0}));
    EXPECT_EQ(data.modifierValues[1], slots({1, 0, -5, -5, -5, -5, -5}));  // another section: untouched

    data.sectionValues = {{120}};
    run(dm::kForceParameterWithinRangeStep, {0, 0, 0, 0}, &percent, &percent);
    EXPECT_EQ(data.sectionValues[0][0], 100);
}
