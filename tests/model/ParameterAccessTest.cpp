/*
 * Checks the queries and edits that ParameterAccess offers on the current slot of a
 * ProductStateList. Tests connect a product, adjust the slot's model or set values through the
 * list, and then read the effect through access, which works on the same list. Besides ordinary
 * results they fix the neutral answers for missing products, sections, parameters and tabs. The
 * subsection test takes its expectations from the effect catalogue instead of fixed numbers.
 */
#include "model/ParameterAccess.h"

#include "catalogue/effects/EffectTypeTable.h"

#include "model/ProductStatesFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace model {
namespace {

using namespace model::testing;

class ParameterAccessTest : public testing::ProductStatesFixture {
protected:
    ParameterAccess access{list};
};

// No product is connected here, so each query has to answer with a neutral value: 0, null, false
// or empty text.
TEST_F(ParameterAccessTest, NeutralWhileNothingIsCurrent) {
    EXPECT_EQ(access.getParameterValue(0, 0), 0);
    EXPECT_EQ(access.getParameterDefinition(0, 0), nullptr);
    EXPECT_FALSE(access.setParameterValueFromText(0, 0, "5"));
    EXPECT_EQ(access.getSpecialTabCount(), 0);
    EXPECT_FALSE(access.markEditorVisible(true));
    EXPECT_EQ(access.getLoadedSonocraftId(), "");
    // Both buffers start non-empty to show that formatting overwrites them with empty strings.
    char value[ParameterAccess::kTextFieldSize] = "x";
    char unit[ParameterAccess::kTextFieldSize] = "y";
    access.formatParameterValue(0, 0, 0, value, unit);
    EXPECT_STREQ(value, "");
    EXPECT_STREQ(unit, "");
}

TEST_F(ParameterAccessTest, ValuesTextsAndRanges) {
    connect(kMarlinDelay);
    // Section 1 "Delay": parameter 2 is the delay time in ms, 14 a 0 to 100 amount.
    ASSERT_EQ(list.getParameterName(1, 2), "Delay Time");
    // The comma is read as a decimal point and k multiplies by 1000, giving 1500. The result tells
    // whether the stored value changed, so entering the same 1500 again returns false, as does
    // text without a number.
    EXPECT_TRUE(access.setParameterValueFromText(1, 2, "1,5k"));
    EXPECT_EQ(access.getParameterValue(1, 2), 1500);
    EXPECT_FALSE(access.setParameterValueFromText(1, 2, "1500 ms"));  // unchanged
    EXPECT_FALSE(access.setParameterValueFromText(1, 2, "long"));
    // Too large a number is clamped to the maximum and still counts as a change.
    EXPECT_TRUE(access.setParameterValueFromText(1, 2, "99999"));
    EXPECT_EQ(access.getParameterValue(1, 2), access.getParameterMaximum(1, 2));
    EXPECT_EQ(access.getParameterValue(1, 1000), 0);
    EXPECT_FALSE(access.isEnumeratedParameter(1, 2));

    char value[ParameterAccess::kTextFieldSize];
    char unit[ParameterAccess::kTextFieldSize];
    // The raw value to format is passed in; the stored value, now the maximum, plays no part.
    access.formatParameterValue(1, 2, 250, value, unit);
    EXPECT_STREQ(value, "250");
    EXPECT_STREQ(unit, "ms");

    // Section 0 parameter 2: the kill-dry switch of the bypassed pedal, a list of options.
    EXPECT_TRUE(access.isEnumeratedParameter(0, 2));
    int raw = -1;
    juce::String valueText;
    juce::String unitText;
    access.formatParameterValueStrings(0, 2, 1, valueText, unitText);
    // The option text made from raw value 1 must parse back to 1; raw starts at -1 so that a
    // missing write would show.
    EXPECT_TRUE(access.parseParameterText(0, 2, valueText, raw));
    EXPECT_EQ(raw, 1);
}

TEST_F(ParameterAccessTest, DependenciesSwitchParametersOff) {
    auto& slot = connect(kMarlinDelay);
    auto* section = slot.getCurrentEffectSection(1);
    // Each rule names a controlling parameter, the parameters it governs and the values that
    // switch them off. Here parameter 0 turns off 3 and 5 at 0 or 2, and parameter 1 turns off 5
    // at 0.
    section->dependencies = {{0, {3, 5}, {0, 2}}, {1, {5}, {0}}};
    list.setParameterValue(1, 0, 1);
    list.setParameterValue(1, 1, 1);
    EXPECT_FALSE(access.isParameterSwitchedOff(1, 3));
    EXPECT_FALSE(access.isParameterSwitchedOff(1, 5));
    list.setParameterValue(1, 0, 2);
    EXPECT_TRUE(access.isParameterSwitchedOff(1, 3));
    EXPECT_TRUE(access.isParameterSwitchedOff(1, 5));
    // Parameter 0 no longer matches its rule, but parameter 1 now does. One matching rule is
    // enough, so 5 is off while 3 is on.
    list.setParameterValue(1, 0, 1);
    list.setParameterValue(1, 1, 0);
    EXPECT_FALSE(access.isParameterSwitchedOff(1, 3));
    EXPECT_TRUE(access.isParameterSwitchedOff(1, 5));  // by the second rule
    EXPECT_FALSE(access.isParameterSwitchedOff(1, 4));
    EXPECT_FALSE(access.isParameterSwitchedOff(9, 3));

    // Only the controlling side of a rule counts here; parameter 3 is governed by one but controls
    // nothing.
    EXPECT_TRUE(access.controlsVisibilityOfOthers(1, 0));
    EXPECT_TRUE(access.controlsVisibilityOfOthers(1, 1));
    EXPECT_FALSE(access.controlsVisibilityOfOthers(1, 3));
}

TEST_F(ParameterAccessTest, LayoutQueries) {
    auto& slot = connect(kMarlinDelay);
    auto* delay = slot.getCurrentEffectSection(1);
    // Each pair is a parameter index and its control type. Parameter 4 appears twice and the first
    // pair wins, giving 2; parameter 8 has no pair and gives 0.
    delay->parameterPairs = {{4, 2}, {4, 1}, {7, 5}};
    EXPECT_EQ(access.getControlType(1, 4), 2);
    EXPECT_EQ(access.getControlType(1, 7), 5);
    EXPECT_EQ(access.getControlType(1, 8), 0);

    EXPECT_EQ(access.isParameterExposed(1, 2), delay->parameters[2].exposed != 0);
    // parameterCount is one past the last valid index, which reads as not exposed.
    EXPECT_FALSE(access.isParameterExposed(1, delay->parameterCount));
    EXPECT_TRUE(access.sectionHasExposedParameter(1));
    for (auto& parameter : delay->parameters)
        parameter.exposed = 0;
    EXPECT_FALSE(access.sectionHasExposedParameter(1));

    // A section switched by parameter 1 of section 1.
    auto* modulation = slot.getCurrentEffectSection(2);
    modulation->setSwitch(1, 1);
    EXPECT_TRUE(access.hasSectionSwitch(2));
    list.setParameterValue(1, 1, 0);
    EXPECT_FALSE(access.isSectionActive(2));
    list.setParameterValue(1, 1, 1);
    EXPECT_TRUE(access.isSectionActive(2));
    // A switch that points to a parameter that does not exist leaves the section inactive.
    modulation->setSwitch(1, 1000);
    EXPECT_FALSE(access.isSectionActive(2));
    // -1, -1 removes the switch. isSectionActive() is false then too, so its answer needs to be
    // read together with hasSectionSwitch().
    modulation->setSwitch(-1, -1);
    EXPECT_FALSE(access.hasSectionSwitch(2));
    EXPECT_FALSE(access.isSectionActive(2));

    EXPECT_FALSE(access.hasLinkedParameter(9));
    EXPECT_EQ(access.getLinkedParameter(9), -1);
}

TEST_F(ParameterAccessTest, SubsectionsComeFromTheCatalogue) {
    auto& slot = connect(kMonolith);
    const auto* effectType = catalogue::effects::findEffectType(slot.getCurrentEffectName().toStdString());
    ASSERT_NE(effectType, nullptr);
    // Counts the subsections compared, so the test cannot pass by looping over none.
    int checked = 0;
    for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s) {
        // The slot's sections and those of the catalogue entry share the same order, so one index
        // serves both.
        const auto& definition = effectType->sections[static_cast<size_t>(s)];
        ASSERT_EQ(access.getParameterSubsectionCount(s), static_cast<int>(definition.subsections.size()));
        for (int g = 0; g < access.getParameterSubsectionCount(s); ++g, ++checked) {
            const auto& group = definition.subsections[static_cast<size_t>(g)];
            EXPECT_EQ(access.getParameterSubsectionName(s, g), juce::String(group.name));
            const int size = access.getParameterSubsectionSize(s, g);
            ASSERT_GE(size, static_cast<int>(group.parameterIndices.size()));
            // The listed indexes come last, in order, named after their parameters.
            const int first = size - static_cast<int>(group.parameterIndices.size());
            for (size_t i = 0; i < group.parameterIndices.size(); ++i)
                EXPECT_EQ(access.getParameterSubsectionParameter(s, g, first + static_cast<int>(i)),
                          group.parameterIndices[i]);
            EXPECT_EQ(access.getParameterSubsectionParameter(s, g, size), -1);
        }
        // The count itself is one past the last subsection, so its size reads as -1, which differs
        // from an empty subsection's 0.
        EXPECT_EQ(access.getParameterSubsectionSize(s, access.getParameterSubsectionCount(s)), -1);
        EXPECT_EQ(access.getParameterSubsectionName(s, -1), "");
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(slot.getCurrentEffectSection(0)->getSubsectionName(99), "");
}

TEST_F(ParameterAccessTest, SpecialTabsOfSingleAndMultiEffectProducts) {
    connect(kMarlinV4);
    EXPECT_EQ(access.getSpecialTabCount(), 1);
    EXPECT_EQ(access.getSpecialTabKind(0), 2);
    EXPECT_EQ(access.getSpecialTabKind(1), -1);

    auto& slot = connect(kPalisade);
    ASSERT_FALSE(slot.effectTypes.isEmpty());
    const auto tab = slot.effectTypes.getFirst();
    ASSERT_TRUE(slot.selectEffect(juce::String(tab.name)));
    EXPECT_GE(access.getSpecialTabCount(), 1);
    // On this product the kind of the tab is the type id of the selected effect.
    EXPECT_EQ(access.getSpecialTabKind(0), static_cast<int>(tab.effectTypeId));

    // Looks for the first effect whose name matches no tab and tests that one. It reports no tabs,
    // and kind 0 instead of the -1 seen above for an index past the list.
    for (const auto& effect : slot.effects) {
        bool hasTab = false;
        for (const auto& entry : slot.effectTypes)
            hasTab = hasTab || juce::String(entry.name) == effect.name;
        if (hasTab)
            continue;
        ASSERT_TRUE(slot.selectEffect(effect.name));
        EXPECT_EQ(access.getSpecialTabCount(), 0);
        EXPECT_EQ(access.getSpecialTabKind(0), 0);
        return;
    }
    // Reached when no effect without a tab was found; failing here keeps the case from being
    // skipped silently.
    FAIL() << "every effect has a tab";
}

TEST_F(ParameterAccessTest, StatusValuesAndLoadedState) {
    auto& slot = connect(kMarlinDelay);
    slot.statusParameters.clearQuick();
    slot.statusParameters.add({"BYPASS", 3, 1, 0, "ON_OFF_SWITCH", "Buffered bypass", "True bypass"});
    slot.statusParameters.add({"KILL_DRY", 3, 5, 0, "VIRTUAL_DIP_SWITCH", "Killdry on", "Killdry off"});
    slot.statusParameters.add({"OTHER", 4, 0, 0, "", "", ""});
    // The third field of an entry is its index into these values. BYPASS reads entry 1, which is
    // 1, and is on; KILL_DRY asks for entry 5 of three and stays off.
    list.applyStatusValues(3, {0, 1, 0});
    EXPECT_TRUE(list.isStatusParameterOn(0));
    EXPECT_FALSE(list.isStatusParameterOn(1));  // its index lies past the list
    EXPECT_FALSE(list.isStatusParameterOn(2));
    EXPECT_TRUE(list.isStatusParameterOnOffSwitch(0));
    EXPECT_TRUE(list.isStatusParameterVirtualDipSwitch(1));
    EXPECT_EQ(list.getStatusParameterOffText(1), "Killdry off");

    slot.setLoadedSonocraft("0123456789abcdef0123456789abcdef", true, true, false);
    EXPECT_EQ(access.getLoadedSonocraftId(), "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(access.isCurrentSlotLoaded());
    EXPECT_FALSE(access.isCurrentSlotUserSonocraft());
    EXPECT_FALSE(access.isCurrentSlotEditorOpen());
    // Returns true because a slot is current; with nothing connected the same call returns false.
    // It may change the editor mark alone.
    EXPECT_TRUE(access.markEditorVisible(true));
    EXPECT_TRUE(access.isCurrentSlotEditorOpen());
    EXPECT_FALSE(access.isCurrentSlotUserSonocraft()) << "the editor mark is not the user mark";
}

}  // namespace
}  // namespace model
