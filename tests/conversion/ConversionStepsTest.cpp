/*
 * Exercises single preset conversion steps on parsed data built by hand, and checks both the data
 * a step leaves and the changes it reports. A test usually fills the section and modifier lists,
 * then run() bundles them with the step, the two effect types and the trace into a StepContext for
 * applyConversionStep. The data and the trace belong to the fixture, so successive runs in one
 * test build on each other until the test assigns new lists or resets the trace. Where the report
 * of a dropped section is checked, startConverter is called first with the effect type and the
 * section count. Layout and range steps are driven by tables of cases, some using one-parameter
 * effect types whose limits keep the arithmetic easy to follow.
 */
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
    // The starting data holds no modifiers; AddedModifiers relies on that when it counts the
    // appended ones from zero.
    StepTest() : data(appdatabase::BE_Sonocraft()) {}

    // Applies one step to the fixture's data and demands a true result, which these tests also
    // expect from a step that finds nothing to do, such as one with an index past the end.
    // ASSERT_TRUE leaves only this helper on failure, so the calling test still goes on to its own
    // checks. A null effect type gives the step an empty name.
    void run(const std::string& name, std::vector<int32_t> arguments, const ce::EffectTypeDefinition* origin,
             const ce::EffectTypeDefinition* destination, int originProduct = 35, int destinationProduct = 52) {
        PresetConversionStep step;
        step.name = name;
        step.arguments = std::move(arguments);
        step.originProductId = originProduct;
        step.destinationProductId = destinationProduct;
        step.originEffectName = origin != nullptr ? juce::String(origin->fullName) : juce::String();
        step.destinationEffectName = destination != nullptr ? juce::String(destination->fullName) : juce::String();
        StepContext context{data, step, origin, destination, trace};
        ASSERT_TRUE(applyConversionStep(context)) << name;
    }

    // Takes catalogue names instead of definitions. Calls that leave out both effect types land
    // here, because the other overload has no defaults for them.
    void run(const std::string& name, std::vector<int32_t> arguments, const char* origin = "Marlin 2 Delay",
             const char* destination = "Lantern Marlin 2 Delay", int originProduct = 35, int destinationProduct = 52) {
        run(name, std::move(arguments), ce::findEffectType(origin), ce::findEffectType(destination), originProduct,
            destinationProduct);
    }

    // Gives each list its starting index as its single value, so {{0}, {1}, {2}} shows after a
    // step which list moved, went or stayed.
    static ValueLists numberedLists(int count) {
        ValueLists lists;
        for (int n = 0; n < count; ++n)
            lists.push_back({n});
        return lists;
    }

    // Builds one modifier of 21 values: three slots of seven, each a section index, a parameter
    // index and five curve points. A slot with -1 for both indexes is unassigned, which is the
    // default for the second and third.
    static ValueList slots(ValueList first, ValueList second = {-1, -1, 0, 0, 0, 0, 0},
                           ValueList third = {-1, -1, 0, 0, 0, 0, 0}) {
        first.insert(first.end(), second.begin(), second.end());
        first.insert(first.end(), third.begin(), third.end());
        return first;
    }

    // What the steps reported, as summaries.
    juce::StringArray changes() const {
        // The expectations compare these texts in order, so a change to the wording of describe()
        // or to the order of reporting makes them fail.
        juce::StringArray summaries;
        for (const auto& change : trace.changes)
            summaries.add(change.describe());
        return summaries;
    }

    ParsedSonocraftData data;
    // Grows over all runs of a test. Assigning {} empties it, which is needed before a second
    // expectation on changes() in the same test.
    ConversionTrace trace;
};

// A modifier with its three slots free, equal to slots({-1, -1, 0, 0, 0, 0, 0}); the insert step
// must produce exactly this.
const ValueList kInactive = {-1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0};

}  // namespace

TEST_F(StepTest, RemoveEffectOnlyInRange) {
    // With five lists the last index is 4, so removing 5 must leave the data alone and report
    // nothing.
    data.sectionValues = numberedLists(5);
    run(dm::kRemoveEffectStep, {5});
    EXPECT_EQ(data.sectionValues, numberedLists(5));
    EXPECT_TRUE(trace.changes.empty());

    data.sectionValues = numberedLists(7);
    // The trace learns the effect type and the section count before the removal; the report below
    // names the section "Looper" from that layout.
    trace.startConverter(ce::findEffectType("Marlin 2 Delay"), 7);
    run(dm::kRemoveEffectStep, {5});
    ASSERT_EQ(data.sectionValues.size(), 6u);
    // Seven lists lose index 5, so the list that began at 6 closes the gap and now sits at 5.
    EXPECT_EQ(data.sectionValues[5], ValueList{6});
    EXPECT_EQ(changes(), juce::StringArray("dropped section Looper"));
}

// A section the preset has switched off, or whose every control is a level
// at its muting least, plays nothing, so dropping it is no change to tell;
// one that was on, or that any control of it lets sound, is told.
TEST_F(StepTest, OnlyASectionThatPlayedIsToldAsDropped) {
    struct Case {
        const char* origin;
        const char* destination;
        int originProduct;
        int section;
        ValueList values;
        bool told;
    };
    // The 19 values are a filler of 3, neither 0 nor -100, so that only the entry set afterwards
    // can make the section count as silent.
    ValueList modulationOff(19, 3);
    modulationOff[1] = 0;  // "Modulation Active" turns every other parameter off
    ValueList modulationOn(19, 3);
    modulationOn[1] = 1;
    // Muting one output is not enough: the other controls keep the value 3, so this section still
    // counts as playing and its removal is told.
    ValueList modulationMutedOnlyAtItsOutput = modulationOn;
    modulationMutedOnlyAtItsOutput[10] = -100;  // "Output Level" at its least
    const Case cases[] = {
        {"Marlin 2 Delay", "Lantern Marlin 2 Delay", 35, 5, {0}, false},  // Looper, "Enable" off
        {"Marlin 2 Delay", "Lantern Marlin 2 Delay", 35, 5, {1}, true},
        {"Marlin Delay", "Marlin 2 Delay", 103, 4, {0}, false},  // Audio tapping, "Audio Tap" off
        {"Marlin Delay", "Marlin 2 Delay", 103, 4, {1}, true},
        {"Marlin Delay", "Marlin 2 Delay", 103, 3, {0}, true},      // Looper: a level, no switch
        {"Marlin Delay", "Marlin 2 Delay", 103, 3, {-100}, false},  // ... at its least, -100 dB: muted
        {"Marlin Delay", "Marlin 2 Delay", 103, 3, {-99}, true},
        {"Marlin Delay", "Marlin 2 Delay", 103, 2, modulationMutedOnlyAtItsOutput, true},
        {"Marlin Delay", "Marlin 2 Delay", 103, 2, modulationOff, false},
        {"Marlin Delay", "Marlin 2 Delay", 103, 2, modulationOn, true},
    };
    for (const auto& each : cases) {
        const auto* origin = ce::findEffectType(each.origin);
        ASSERT_NE(origin, nullptr);
        const auto name = juce::String(origin->sections[static_cast<size_t>(each.section)].name);
        SCOPED_TRACE(juce::String(each.origin) + " / " + name + (each.told ? ", on" : ", off"));
        // Sized from the origin's own layout, so that the section index of the case and the names
        // in the report agree with the data.
        data.sectionValues = numberedLists(static_cast<int>(origin->sections.size()));
        data.sectionValues[static_cast<size_t>(each.section)] = each.values;
        // Without a fresh trace the reports of earlier cases would still be in changes() and spoil
        // the comparison.
        trace = {};
        trace.startConverter(origin, data.sectionValues.size());
        run(dm::kRemoveEffectStep, {each.section}, each.origin, each.destination, each.originProduct);
        // The section goes whether or not it played; the switch or level decides only what is
        // reported.
        EXPECT_EQ(data.sectionValues.size(), origin->sections.size() - 1);
        EXPECT_EQ(changes(), each.told ? juce::StringArray("dropped section " + name) : juce::StringArray());
    }
}

// A slot aimed at a removed section would otherwise drive the section that
// takes its place; slots on the other sections keep their targets.
TEST_F(StepTest, RemovingASectionUnassignsTheSlotsAimedAtIt) {
    data.sectionValues = numberedLists(7);
    data.modifierValues = {slots({5, 0, 1, 2, 3, 4, 5}, {3, 4, 1, 1, 1, 1, 1}, {6, 0, 2, 2, 2, 2, 2})};
    trace.startConverter(ce::findEffectType("Marlin 2 Delay"), 7);
    run(dm::kRemoveEffectStep, {5});
    // The slot on 5 loses its section and parameter but keeps its curve points 1 to 5. The slot on
    // 6 still says 6 although its list has moved to place 5, since removal does not renumber
    // slots.
    EXPECT_EQ(data.modifierValues[0], slots({-1, -1, 1, 2, 3, 4, 5}, {3, 4, 1, 1, 1, 1, 1}, {6, 0, 2, 2, 2, 2, 2}));
    EXPECT_EQ(changes(),
              juce::StringArray({"dropped section Looper",
                                 "unassigned a modifier slot on Looper / Enable (its section was dropped)"}));

    // Slots name sections by their place when the converter began: after an
    // insertion in front of it, the section removed from position 5 was at 3.
    data.sectionValues = numberedLists(5);
    // One slot is aimed at original section 3, the other at 5, the same number as the removal
    // argument below. Only the first may be unassigned, which shows that the step does not compare
    // its argument with the slots directly.
    data.modifierValues = {slots({3, 0, 1, 1, 1, 1, 1}, {5, 0, 2, 2, 2, 2, 2})};
    trace = {};
    trace.startConverter(ce::findEffectType("Marlin Delay"), 5);
    // Inserting at 2 moves original section 3 to place 4, and inserting at 4 then moves it to 5.
    // The order matters: the removal of place 5 finds the original section 3 only after both
    // insertions.
    run(dm::kAddInactiveTapeDelayStep, {2}, "Marlin Delay", "Marlin 2 Delay");
    run(dm::kAddInactiveAdvancedOctaverUpStep, {4}, "Marlin Delay", "Marlin 2 Delay");
    run(dm::kRemoveEffectStep, {5}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.modifierValues[0], slots({-1, -1, 1, 1, 1, 1, 1}, {5, 0, 2, 2, 2, 2, 2}));
    EXPECT_EQ(changes(), juce::StringArray({"dropped section Looper",
                                            "unassigned a modifier slot on Looper / "
                                            "Looper Level (its section was dropped)"}));
}

// A modifier too short to name a target (data that did not parse) is left as it is.
TEST_F(StepTest, RemovingASectionLeavesAModifierTooShortForASlot) {
    data.sectionValues = numberedLists(7);
    // One modifier holds a lone 5, the index of the removed section, and the other is empty.
    // Neither reaches the seven values of a slot, so the 5 must not be taken for a target.
    data.modifierValues = {{5}, {}};
    trace.startConverter(ce::findEffectType("Marlin 2 Delay"), 7);
    run(dm::kRemoveEffectStep, {5});
    EXPECT_EQ(data.modifierValues, (ValueLists{{5}, {}}));
    // Removing the short modifier and searching the empty one for hidden parameters must also cope
    // with the missing slots, and neither adds a report.
    run(dm::kRemoveModifierStep, {0});
    run(dm::kRemoveHiddenParameterMappingsStep, {});
    EXPECT_EQ(data.modifierValues, (ValueLists{{}}));
    EXPECT_EQ(changes(), juce::StringArray("dropped section Looper"));
}

TEST_F(StepTest, InsertSwapAndRemoveModifiers) {
    data.modifierValues = numberedLists(2);
    // Index 3 lies past the end of two modifiers, so the new one is appended at 2. Index 0 inserts
    // in front, and -1 below appends again, which brings the count to 5.
    run(dm::kInsertInactiveModifierStep, {3});
    EXPECT_EQ(data.modifierValues, (ValueLists{{0}, {1}, kInactive}));
    run(dm::kInsertInactiveModifierStep, {0});
    EXPECT_EQ(data.modifierValues.front(), kInactive);
    run(dm::kInsertInactiveModifierStep, {-1});
    EXPECT_EQ(data.modifierValues.size(), 5u);
    EXPECT_EQ(data.modifierValues.back(), kInactive);

    data.modifierValues = numberedLists(2);
    // There are two modifiers, so index 2 does not exist and the swap is skipped as a whole.
    // Removing index 2 further down is likewise without effect.
    run(dm::kSwapModifierIndexesStep, {1, 2});
    EXPECT_EQ(data.modifierValues, numberedLists(2));
    run(dm::kSwapModifierIndexesStep, {0, 1});
    EXPECT_EQ(data.modifierValues, (ValueLists{{1}, {0}}));
    run(dm::kRemoveModifierStep, {2});
    run(dm::kRemoveModifierStep, {0});
    EXPECT_EQ(data.modifierValues, (ValueLists{{0}}));
}

TEST_F(StepTest, AddedModifiers) {
    // The argument is the parameter in section 0 that the modifier drives. With -1 the step picks
    // the parameter itself, which is 8 for the default destination.
    run(dm::kAddFxLevelModifierStep, {6});
    run(dm::kAddFxLevelModifierStep, {-1});
    run(dm::kAddFxLevelModifierStep, {});  // no argument: nothing
    ASSERT_EQ(data.modifierValues.size(), 2u);
    // Written out in full because the two unused slots differ from the free form of kInactive: the
    // second is -1 followed by zeros, and the third is -1 throughout.
    EXPECT_EQ(data.modifierValues[0],
              (ValueList{0, 6, -79, -12, -6, -3, 0, -1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(data.modifierValues[1][0], 0);
    EXPECT_EQ(data.modifierValues[1][1], 8);

    data.modifierValues.clear();
    // The step appends three modifiers in this order, and the last one drives two parameters of
    // section 1 through two slots with the same curve.
    run(dm::kAddParsecModifiersStep, {-1}, "Parsec Pitch Shifter", "Lantern Parsec Pitch Shifter");
    EXPECT_EQ(data.modifierValues, (ValueLists{slots({1, 13, 0, 12, 25, 38, 51}), slots({1, 24, 0, 12, 25, 38, 51}),
                                               slots({1, 21, 0, 25, 50, 70, 100}, {1, 32, 0, 25, 50, 70, 100})}));
    data.modifierValues.clear();
    run(dm::kAddZenithModifiersStep, {-1}, "Zenith Harmony", "Lantern Zenith Harmonizer");
    EXPECT_EQ(data.modifierValues, (ValueLists{slots({1, 1, 0, 3, 6, 9, 11}), slots({1, 2, 0, 4, 8, 13, 17}),
                                               slots({1, 12, 0, 25, 50, 70, 100}, {1, 19, 0, 25, 50, 70, 100})}));
}

TEST_F(StepTest, MidSettingsAndFxIdChange) {
    // Section 2 has eight zeros, so the one value the step writes stands out.
    data.sectionValues = {{0}, {0}, ValueList(8, 0)};
    data.modifierValues = {slots({2, 5, 0, 10, 20, 30, 40}),
                           slots({2, 1, 0, 0, 0, 0, 0}, {0, 4, 1, 1, 1, 1, 1}, {2, 3, 0, 0, 0, 0, 0})};
    // The argument picks modifier 0, whose slot aims at section 2, parameter 5. The middle of its
    // five curve points 0, 10, 20, 30, 40 is 20, and that becomes the parameter's value.
    run(dm::kReplaceParametersWithMidSettingsStep, {0});
    EXPECT_EQ(data.sectionValues, (ValueLists{{0}, {0}, {0, 0, 0, 0, 0, 20, 0, 0}}));

    // The arguments are the modifier, the old section and the new one: slots of modifier 1 on
    // section 2 move to 3, while its slot on section 0 keeps its target.
    run(dm::kChangeModifierFxIdStep, {1, 2, 3});
    EXPECT_EQ(data.modifierValues[1], slots({3, 1, 0, 0, 0, 0, 0}, {0, 4, 1, 1, 1, 1, 1}, {3, 3, 0, 0, 0, 0, 0}));
}

TEST_F(StepTest, AddedSectionsNeedTheDestinationLayout) {
    data.sectionValues = numberedLists(5);
    run(dm::kAddLooperStep, {5}, "Marlin Delay", "Lantern Marlin 2 Delay");  // no "Looper" section there
    EXPECT_EQ(data.sectionValues.size(), 5u);
    // Now the destination has a Looper section, so one list with the value 0 is added and the
    // count goes from 5 to 6.
    run(dm::kAddLooperStep, {5}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.sectionValues.back(), ValueList{0});

    // Inserts at place 2 and pushes the later lists back by one, giving 7 lists; the octaver added
    // with -1 goes to the end and makes 8.
    run(dm::kAddInactiveTapeDelayStep, {2}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.sectionValues[2].size(), 20u);
    EXPECT_EQ(data.sectionValues[2][1], 663);
    run(dm::kAddInactiveAdvancedOctaverUpStep, {-1}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(data.sectionValues.back().size(), 11u);
    // The parameter count of the destination's section does not match what this step writes, so
    // nothing is inserted and the count stays at 8.
    run(dm::kAddInactiveOctaverUpStep, {0}, "Cobalt Hall Reverb", "Marlin 2 Delay");  // 11 parameters, not 10
    EXPECT_EQ(data.sectionValues.size(), 8u);

    data.sectionValues = numberedLists(4);
    // The enable value 1 goes behind the existing values of the last list, so {3} becomes {3, 1}.
    // The chorus pair below gets no such value, and its run leaves the lists as they were.
    run(dm::kAddOctaverEnableParameterStep, {-1}, "Cobalt Hall 2 Reverb", "Lantern CBH 2 Reverb");
    EXPECT_EQ(data.sectionValues[3], (ValueList{3, 1}));
    run(dm::kAddOctaverEnableParameterStep, {-1}, "Halcyon Mini Chorus", "Lantern Halcyon Chorus");
    EXPECT_EQ(data.sectionValues, (ValueLists{{0}, {1}, {2}, {3, 1}}));
}

TEST_F(StepTest, RemoveMappingsToHiddenParameters) {
    const auto* mask = ce::getProductParameterMask(0, 52, "Lantern Marlin 2 Delay");
    ASSERT_NE(mask, nullptr);
    // Both indexes are searched for in the mask instead of being fixed numbers, so the test
    // follows changes in the table. It needs at least one true and one false entry; without one,
    // the search would give an index past the end.
    const int shown = static_cast<int>(std::find(mask->begin(), mask->end(), true) - mask->begin());
    const int hidden = static_cast<int>(std::find(mask->begin(), mask->end(), false) - mask->begin());
    data.modifierValues = {slots({0, shown, 1, 2, 3, 4, 5}),
                           slots({0, shown, 0, 0, 0, 0, 0}, {0, hidden, 1, 2, 3, 4, 5})};
    const auto kept = data.modifierValues[0];
    run(dm::kRemoveHiddenParameterMappingsStep, {});
    EXPECT_EQ(data.modifierValues[0], kept);
    // One slot on a hidden parameter clears the whole modifier, curve points included, so the 21
    // values become -1 and not the zeros of kInactive.
    EXPECT_EQ(data.modifierValues[1], ValueList(21, -1));
    // Both assigned slots of the cleared modifier are told, the shown one too.
    EXPECT_EQ(trace.changes.size(), 2u);
    for (const auto& change : trace.changes)
        EXPECT_EQ(change.kind, ConversionChange::Kind::unassignedSlot);
}

// A removed modifier takes its assignments with it; that is told.
TEST_F(StepTest, RemovingAModifierTellsItsAssignedSlots) {
    // The unassigned modifier comes first so that its silent removal can be checked before the
    // assigned one moves up to index 0.
    data.modifierValues = {kInactive, slots({1, 2, 0, 0, 0, 0, 0})};
    run(dm::kRemoveModifierStep, {0});
    EXPECT_TRUE(trace.changes.empty());
    run(dm::kRemoveModifierStep, {0});
    EXPECT_TRUE(data.modifierValues.empty());
    EXPECT_EQ(changes(), juce::StringArray("dropped a modifier slot on Delay / Delay 1 (its modifier was removed)"));
}

namespace {

// An effect type of one section "Main" with one parameter "Value" of the given limits.
struct OneParameter {
    OneParameter(const char* name, int32_t min, int32_t max) {
        parameter.name = "Value";
        parameter.min = min;
        parameter.max = max;
        type.fullName = name;
        ce::EffectSectionDefinition section;
        section.name = "Main";
        section.parameterCount = 1;
        section.parameters = &parameter;
        type.sections = {section};
    }
    // A copy would have a section still pointing at the parameter of the original object, so
    // copying is ruled out.
    OneParameter(const OneParameter&) = delete;

    ce::EffectParameterDefinition parameter{};
    ce::EffectTypeDefinition type;
};

// The three ranges are chosen for the arithmetic: Percent to Centred is a plain shift by -50,
// while Wide to Percent halves a value, which makes odd numbers land between two integers.
const OneParameter kPercent("Percent", 0, 100);
const OneParameter kCentred("Centred", -50, 50);
const OneParameter kWide("Wide", 0, 200);

const ValueList kFree = {-1, -1, 0, 0, 0, 0, 0};

ValueList slotsOf(ValueList first, ValueList second = kFree, ValueList third = kFree) {
    first.insert(first.end(), second.begin(), second.end());
    first.insert(first.end(), third.begin(), third.end());
    return first;
}

// Consecutive values show where each one came from: in counting(100, 20) the value 111 can only be
// the one from position 11.
ValueList counting(int from, int count) {
    ValueList values;
    for (int n = 0; n < count; ++n)
        values.push_back(from + n);
    return values;
}

// One case of the layout and range steps: the step between two effect types
// (by catalogue name, or one of the one-parameter types above), the data
// before, and the data the step must leave.
struct StepCase {
    const char* what;
    std::string step;
    std::vector<int32_t> arguments;
    const ce::EffectTypeDefinition* origin;
    const ce::EffectTypeDefinition* destination;
    ValueLists sections;
    ValueLists modifiers;
    // An empty list here means that the section is not compared, not that it must be empty.
    ValueLists expectedSections;
    // Compared in full for each entry, so an empty list here does mean an empty modifier.
    ValueLists expectedModifiers;
};

const ce::EffectTypeDefinition* type(const char* name) {
    return ce::findEffectType(name);
}

// The old delay of the first-generation delay with its subtype set.
ValueList oldDelayWithSubtype(int32_t subtype) {
    auto values = counting(100, 20);
    values[0] = subtype;
    return values;
}

}  // namespace

TEST_F(StepTest, LayoutAndRangeStepsLeaveTheDataOfEachCase) {
    const ValueList oldRouter = {-10, -20, 1, 50, -3, -4, 0, 60, 0};
    // The old positions 0 and 1 stay, 3, 4, 5 and 7 move to 2, 3, 4 and 5, and the kill-dry at 2
    // moves to the end at 13. The second kill-dry at 6 and the place 8 are not carried. The
    // modifier cases below follow the same moves.
    const ValueList advancedRouter = {-10, -20, 50, -3, -4, 60, 0, -100, 0, -100, -100, -100, 0, 1};
    const auto oldReverb = counting(100, 21);
    // Leaving out position 7 shifts what follows by one, so 21 values become 20. That is why a
    // modifier on reverb parameter 12 must end up on 11 and one on 7 must be unassigned.
    ValueList newReverb = counting(100, 7);  // positions 0 to 6, then 8 to 19, then 0
    for (int32_t n = 108; n <= 119; ++n)
        newReverb.push_back(n);
    newReverb.push_back(0);
    // A modulation list of 15 values is filled up with zeros to 19.
    auto paddedChorus = counting(1, 15);
    paddedChorus.insert(paddedChorus.end(), {0, 0, 0, 0});

    // The range steps take two pairs of parameter and section, and treat curve points like the
    // value itself. Adapting rescales: 30 of 0..100 becomes -50 + 30 = -20. Ties go to the even
    // number, so from 0..200 into 0..100 the points 5, 7, 9, 11 give 2.5, 3.5, 4.5, 5.5 and then
    // 2, 4, 4, 6. Forcing only clamps, so -5 becomes 0 and 120 becomes 100, while 50 stays.
    const std::vector<StepCase> cases = {
        {"old router into the advanced router",
         dm::kReplaceRouterStep,
         {-1},
         type("Marlin Delay"),
         type("Marlin 2 Delay"),
         {oldRouter},
         {},
         {advancedRouter},
         {}},
        {"the same for the reverb",
         dm::kReplaceRouterStep,
         {0},
         type("Cobalt Hall Reverb"),
         type("Cobalt Hall 2 Reverb"),
         {oldRouter},
         {},
         {advancedRouter},
         {}},
        {"no Router section in the origin",
         dm::kReplaceRouterStep,
         {-1},
         type("5517 Delay"),
         type("Marlin 2 Delay"),
         {oldRouter},
         {},
         {oldRouter},
         {}},
        {"a Router of another list",
         dm::kReplaceRouterStep,
         {-1},
         type("Marlin 2 Delay"),
         type("Marlin 2 Delay"),
         {oldRouter},
         {},
         {oldRouter},
         {}},
        {"delay subtype 7",
         dm::kReplaceDelayStep,
         {-1},
         type("Marlin Delay"),
         type("Marlin 2 Delay"),
         {{}, oldDelayWithSubtype(7)},
         {},
         {{}, {}},
         {}},
        {"modulation list of 15 values",
         dm::kReplaceChorusStep,
         {-1},
         type("Marlin Delay"),
         type("Marlin 2 Delay"),
         {{}, {}, counting(1, 15)},
         {},
         {{}, {}, paddedChorus},
         {}},
        {"old reverb into the new reverb",
         dm::kReplaceReverbStep,
         {1},
         type("Cobalt Hall Reverb"),
         type("Cobalt Hall 2 Reverb"),
         {{}, oldReverb},
         {},
         {{}, newReverb},
         {}},
        {"modifier on reverb parameters 12 and 7 and on another section",
         dm::kModifyModifierToNewReverbStep,
         {0},
         type("Cobalt Hall Reverb"),
         type("Cobalt Hall 2 Reverb"),
         {},
         {slotsOf({1, 12, 1, 2, 3, 4, 5}, {1, 7, 6, 7, 8, 9, 10}, {0, 12, 11, 12, 13, 14, 15})},
         {},
         {slotsOf({1, 11, 1, 2, 3, 4, 5}, {-1, -1, 6, 7, 8, 9, 10}, {0, 12, 11, 12, 13, 14, 15})}},
        {"modifier on delay parameters 0 to 8 stays",
         dm::kModifyModifierToNewDelayStep,
         {0},
         type("Marlin Delay"),
         type("Marlin 2 Delay"),
         {},
         {slotsOf({1, 0, 1, 1, 1, 1, 1}, {1, 4, 2, 2, 2, 2, 2}, {1, 8, 3, 3, 3, 3, 3})},
         {},
         {slotsOf({1, 0, 1, 1, 1, 1, 1}, {1, 4, 2, 2, 2, 2, 2}, {1, 8, 3, 3, 3, 3, 3})}},
        {"modifier on the delay Mix is unassigned",
         dm::kModifyModifierToNewDelayStep,
         {0},
         type("Marlin Delay"),
         type("Marlin 2 Delay"),
         {},
         {slotsOf({1, 11, 1, 2, 3, 4, 5})},
         {},
         {slotsOf({-1, -1, 1, 2, 3, 4, 5})}},
        {"modifier on the delay's Output Level and Offset: the level goes where its value goes",
         dm::kModifyModifierToNewDelayStep,
         {1},
         type("Marlin Delay"),
         type("Marlin 2 Delay"),
         {},
         {{}, slotsOf({1, 12, 1, 2, 3, 4, 5}, {1, 14, 6, 7, 8, 9, 10}, {1, 19, 0, 0, 0, 0, 0})},
         {},
         {{}, slotsOf({1, 17, 1, 2, 3, 4, 5}, {-1, -1, 6, 7, 8, 9, 10}, {-1, -1, 0, 0, 0, 0, 0})}},
        {"modifier on the router's kill-dry switches and mixes",
         dm::kModifyModifierToAdvancedRouterStep,
         {0},
         type("Cobalt Hall Reverb"),
         type("Cobalt Hall 2 Reverb"),
         {},
         {slotsOf({0, 2, 0, 1, 1, 0, 1}, {0, 6, 1, 1, 1, 1, 1}, {0, 7, 10, 20, 30, 40, 50})},
         {},
         {slotsOf({0, 13, 0, 1, 1, 0, 1}, {-1, -1, 1, 1, 1, 1, 1}, {0, 5, 10, 20, 30, 40, 50})}},
        {"modifier on the router's levels and its reserved place",
         dm::kModifyModifierToAdvancedRouterStep,
         {0},
         type("Marlin Delay"),
         type("Marlin 2 Delay"),
         {},
         {slotsOf({0, 3, 1, 1, 1, 1, 1}, {0, 5, 2, 2, 2, 2, 2}, {0, 8, 3, 3, 3, 3, 3})},
         {},
         {slotsOf({0, 2, 1, 1, 1, 1, 1}, {0, 4, 2, 2, 2, 2, 2}, {-1, -1, 3, 3, 3, 3, 3})}},
        {"adapt 30 from 0..100 into -50..50",
         dm::kAdaptParameterRangeStep,
         {0, 0, 0, 0},
         &kPercent.type,
         &kCentred.type,
         {{30}},
         {slotsOf({0, 0, 30, 75, 0, 100, 50})},
         {{-20}},
         {slotsOf({0, 0, -20, 25, -50, 50, 0})}},
        {"adapt 75 from 0..100 into -50..50",
         dm::kAdaptParameterRangeStep,
         {0, 0, 0, 0},
         &kPercent.type,
         &kCentred.type,
         {{75}},
         {},
         {{25}},
         {}},
        {"adapt 5 from 0..200 into 0..100: 2.5 goes to 2",
         dm::kAdaptParameterRangeStep,
         {0, 0, 0, 0},
         &kWide.type,
         &kPercent.type,
         {{5}},
         {slotsOf({0, 0, 5, 7, 9, 11, 200})},
         {{2}},
         {slotsOf({0, 0, 2, 4, 4, 6, 100})}},
        {"adapt 7 from 0..200 into 0..100: 3.5 goes to 4",
         dm::kAdaptParameterRangeStep,
         {0, 0, 0, 0},
         &kWide.type,
         &kPercent.type,
         {{7}},
         {},
         {{4}},
         {}},
        {"force -5 into 0..100",
         dm::kForceParameterWithinRangeStep,
         {0, 0, 0, 0},
         &kWide.type,
         &kPercent.type,
         {{-5}},
         {slotsOf({0, 0, -5, 120, 50, 100, 0}, {1, 0, -5, -5, -5, -5, -5})},
         {{0}},
         {slotsOf({0, 0, 0, 100, 50, 100, 0}, {1, 0, -5, -5, -5, -5, -5})}},
        {"force 120 into 0..100",
         dm::kForceParameterWithinRangeStep,
         {0, 0, 0, 0},
         &kWide.type,
         &kPercent.type,
         {{120}},
         {},
         {{100}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are replaced for each case, so no case sees what an earlier one left. The
        // trace is not reset, as this test does not read it.
        data.sectionValues = c.sections;
        data.modifierValues = c.modifiers;
        run(c.step, c.arguments, c.origin, c.destination, 42, 52);
        for (size_t s = 0; s < c.expectedSections.size(); ++s) {
            // Skips sections the case leaves open, such as the delay of the "delay subtype 7"
            // case, whose subtype is checked in the loop further down.
            if (!c.expectedSections[s].empty()) {
                EXPECT_EQ(data.sectionValues[s], c.expectedSections[s]) << "section " << s;
            }
        }
        for (size_t m = 0; m < c.expectedModifiers.size(); ++m)
            EXPECT_EQ(data.modifierValues[m], c.expectedModifiers[m]) << "modifier " << m;
    }

    // The delay subtypes: 7, 6 and 8 become 0, 2 and 3.
    for (const auto& [old, expected] : {std::pair{7, 0}, {6, 2}, {8, 3}}) {
        data.sectionValues = {{}, oldDelayWithSubtype(old)};
        run(dm::kReplaceDelayStep, {-1}, "Marlin Delay", "Marlin 2 Delay");
        // The rewrite turns 20 values into 27. The size is asserted first because the next line
        // reads from the list.
        ASSERT_EQ(data.sectionValues[1].size(), 27u);
        EXPECT_EQ(data.sectionValues[1][0], expected) << old;
    }
}

// Clamps and unassigned slots are told with what they changed; a rescale
// and a re-pointed slot are not changes to tell.
TEST_F(StepTest, LayoutAndRangeStepsTellWhatTheyHadToChange) {
    // Parameter 11 is the Mix, which has no counterpart and is reported; parameter 13 has one, so
    // its slot is re-pointed without a report.
    data.modifierValues = {slotsOf({1, 11, 1, 2, 3, 4, 5}, {1, 13, 0, 0, 0, 0, 0})};
    run(dm::kModifyModifierToNewDelayStep, {0}, "Marlin Delay", "Marlin 2 Delay");
    EXPECT_EQ(changes(), juce::StringArray("unassigned a modifier slot on Delay / Mix (Marlin 2 Delay has no place "
                                           "for it)"));

    trace = {};
    data.sectionValues = {{}, ValueList(20, 0)};
    data.sectionValues[1][0] = 150;
    // The points 10 and 20 are already within 1 to 100 and cause no report, while 120, 180 and 200
    // are told one by one, after the parameter's own value.
    data.modifierValues = {slotsOf({1, 0, 10, 20, 120, 180, 200})};
    run(dm::kForceParameterWithinRangeStep, {0, 1, 0, 1}, "Cobalt Hall Reverb", "Cobalt Hall 2 Reverb", 107, 33);
    EXPECT_EQ(data.sectionValues[1][0], 100);
    EXPECT_EQ(changes(), juce::StringArray({"clamped Reverb / Decay into 1 to 100 (150 became 100)",
                                            "clamped a curve point on Reverb / Decay into 1 to 100 (120 became 100)",
                                            "clamped a curve point on Reverb / Decay into 1 to 100 (180 became 100)",
                                            "clamped a curve point on Reverb / Decay into 1 to 100 (200 became 100)"}));

    trace = {};
    data.sectionValues = {{}, ValueList(46, 0)};
    data.sectionValues[1][13] = 48;
    // The value goes from 48 to 96 because the scale changes, not because a limit was hit, so the
    // trace must stay empty.
    run(dm::kAdaptParameterRangeStep, {13, 1, 13, 1}, "Parsec Pitch Shifter", "Lantern Parsec Pitch Shifter");
    EXPECT_EQ(data.sectionValues[1][13], 96);
    EXPECT_TRUE(trace.changes.empty());
}

// A section rewrite tells each old value the new list does not carry: the
// engaged kill-dry where it differs from the bypassed one the new router keeps
// for both states, a delay subtype the new delay lacks, and the old delay's
// Mix and Offset; the chorus and the reverb carry everything that matters.
TEST_F(StepTest, SectionRewritesTellTheValuesTheyDrop) {
    const juce::String killDry =
        "dropped Router / Kill dry (while effect is engaged): Marlin 2 Delay keeps one "
        "kill-dry for both states, the bypassed one";
    const juce::String subtype = "dropped Delay / Subtype: Marlin 2 Delay has no such subtype and plays it digital";
    const juce::String mix = "dropped Delay / Mix: Marlin 2 Delay has no place for it";
    const juce::String offset = "dropped Delay / Offset: Marlin 2 Delay has no place for it";
    // Only the two kill-dry switches vary, at positions 2 and 6; the remaining values are the same
    // in each case.
    const auto router = [](int32_t bypassed, int32_t engaged) {
        return ValueList{0, 0, bypassed, 100, 0, 0, engaged, 100, 0};
    };
    // The count from 100 puts 111 at the Mix in position 11 and 114 at the Offset in position 14,
    // which explains the numbers in the expected texts.
    const auto delay = [](int32_t subtypeValue) {
        auto values = counting(100, 20);
        values[0] = subtypeValue;
        return values;
    };
    // A Mix or Offset of 0 is dropped without a report, so this case must tell nothing.
    auto silentMixAndOffset = delay(0);
    silentMixAndOffset[11] = 0;
    silentMixAndOffset[14] = 0;
    struct Case {
        const char* what;
        std::string step;
        ValueLists sections;
        juce::StringArray told;
    };
    // For the router, bypassed 0 with engaged 1 keeps the 0 and tells the lost 1; equal switches
    // lose nothing. For the delay, subtypes 6 and 8 have counterparts and are not told, while 2
    // and 7 are. The subtype report comes before Mix and Offset.
    const std::vector<Case> cases = {
        {"both kill-dry switches off", dm::kReplaceRouterStep, {router(0, 0)}, {}},
        {"both on", dm::kReplaceRouterStep, {router(1, 1)}, {}},
        {"only the engaged one on", dm::kReplaceRouterStep, {router(0, 1)}, {killDry + " (it was 1)"}},
        {"only the bypassed one on", dm::kReplaceRouterStep, {router(1, 0)}, {killDry + " (it was 0)"}},
        {"digital delay", dm::kReplaceDelayStep, {{}, delay(0)}, {mix + " (it was 111)", offset + " (it was 114)"}},
        {"ping-pong delay", dm::kReplaceDelayStep, {{}, delay(6)}, {mix + " (it was 111)", offset + " (it was 114)"}},
        {"reverse delay", dm::kReplaceDelayStep, {{}, delay(8)}, {mix + " (it was 111)", offset + " (it was 114)"}},
        {"tape delay",
         dm::kReplaceDelayStep,
         {{}, delay(2)},
         {subtype + " (it was 2)", mix + " (it was 111)", offset + " (it was 114)"}},
        {"slapback delay",
         dm::kReplaceDelayStep,
         {{}, delay(7)},
         {subtype + " (it was 7)", mix + " (it was 111)", offset + " (it was 114)"}},
        {"delay with Mix and Offset at 0", dm::kReplaceDelayStep, {{}, silentMixAndOffset}, {}},
        {"chorus", dm::kReplaceChorusStep, {{}, {}, counting(1, 19)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        trace = {};
        data.sectionValues = c.sections;
        // The -1 leaves it to the step to find the section, so the cases with empty lists in front
        // only need the right list at the right place.
        run(c.step, {-1}, "Marlin Delay", "Marlin 2 Delay");
        EXPECT_EQ(changes(), c.told);
        for (const auto& change : trace.changes)
            EXPECT_EQ(change.kind, ConversionChange::Kind::droppedValue);
    }

    trace = {};
    // The values 107 and 120 from positions 7 and 20 do not reach the new list, yet the reverb
    // rewrite must report nothing.
    data.sectionValues = {{}, counting(100, 21)};
    run(dm::kReplaceReverbStep, {-1}, "Cobalt Hall Reverb", "Cobalt Hall 2 Reverb");
    EXPECT_TRUE(trace.changes.empty());
}

// The steps that rewrite a section, re-point a modifier or mute the octaver
// act only on the layouts they know; an argument that names nothing changes nothing.
TEST_F(StepTest, LayoutAndRangeStepsLeaveWhatTheyDoNotKnow) {
    // The filler 7 makes a write to the wrong place visible: position 9 must turn to -100 while
    // its neighbour 8 stays at 7.
    data.sectionValues = {{0}, ValueList(64, 7)};
    run(dm::kChangeOctaverWetLevelSub2Step, {-1}, "Kismet Octaver", "Kismet Mini Octaver");
    EXPECT_EQ(data.sectionValues[1][9], -100);
    EXPECT_EQ(data.sectionValues[1][8], 7);
    // Puts the value back, since the -100 from the first run would otherwise hide whether the
    // second pair of octavers writes it again.
    data.sectionValues[1][9] = 7;
    run(dm::kChangeOctaverWetLevelSub2Step, {-1}, "Kismet Mini Octaver", "Lantern Kismet Octaver");
    EXPECT_EQ(data.sectionValues[1][9], 7);

    // With "Cobalt Hall Reverb" as origin this slot would move from 12 to 11; here the origin
    // already has the newer reverb, so it must stay at 12.
    const auto modifier = slotsOf({1, 12, 1, 2, 3, 4, 5});
    data.modifierValues = {modifier};
    run(dm::kModifyModifierToNewReverbStep, {0}, "Cobalt Hall 2 Reverb", "Lantern CBH 2 Reverb");
    EXPECT_EQ(data.modifierValues, ValueLists{modifier});

    // The three calls share this one list. A rescale in either adapt call would turn 30 into -20,
    // so the single comparison at the end covers both.
    data.sectionValues = {{30}};
    run(dm::kAdaptParameterRangeStep, {0, 0, 0}, &kPercent.type, &kCentred.type);     // an argument short
    run(dm::kAdaptParameterRangeStep, {0, 3, 0, 0}, &kPercent.type, &kCentred.type);  // no such section
    run(dm::kForceParameterWithinRangeStep, {0, 0, 0, 3}, &kWide.type, &kCentred.type);
    EXPECT_EQ(data.sectionValues, ValueLists{{30}});
}
