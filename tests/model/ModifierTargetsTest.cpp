/*
 * Drives ModifierTargets with one modifier of a connected two-section product. A test assigns a
 * target or a curve by modifier name, then checks both the getters and the modifier's flat values
 * array, so the storage layout is pinned down along with the results. In that array a row starts
 * with the section and parameter of its target, and its curve points follow. Fixture setup must
 * come first, because the target ordinals used below depend on the three parameters it exposes.
 */
#include "model/ModifierTargets.h"

#include "catalogue/effects/ParameterTableFormats.h"

#include "model/ProductStatesFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace model {
namespace {

using namespace model::testing;

// Section 0 exposes entries 0 and 2, section 1 entry 1; the first knob's
// first row is the one under test.
class ModifierTargetsTest : public ProductStatesFixture {
protected:
    void SetUp() override {
        slot = &connect(kHalcyonChorus);
        ASSERT_EQ(slot->getCurrentEffectSectionCount(), 2);
        // Clearing every flag first makes the ordinals depend on the three expose() calls below
        // and not on what the product exposes by itself.
        for (int s = 0; s < 2; ++s)
            for (auto& parameter : slot->getCurrentEffectSection(s)->parameters)
                parameter.exposed = 0;
        expose(0, 0);
        expose(0, 2);
        expose(1, 1);
        // The name is kept instead of a reference, so modifier() looks the model up afresh on each
        // use; knob must therefore name a modifier of this slot.
        knob = slot->modifiers.getReference(0).name;
    }

    void expose(int s, int p) { slot->getCurrentEffectSection(s)->parameters.getReference(p).exposed = 1; }
    ModifierModel& modifier() { return *slot->findModifier(knob); }
    // Row 0 uses entry 0 for the section, 1 for the parameter and 2 onwards for the points; with n
    // points, row 1 starts at entry 2 + n.
    int value(int entry) { return modifier().values.getReference(entry).value; }
    // Gives the target of row 0 a range of its own.
    void setTargetRange(int minimum, int maximum) {
        range = catalogue::effects::tables::number("Range", 0, minimum, maximum, catalogue::effects::tables::kNumber);
        // The section keeps a pointer to the fixture's range member, so a later call changes the
        // range in place and the member has to outlive every use of the slot.
        slot->getCurrentEffectSection(1)->parameters.getReference(1).definition = &range;
        // Ordinal 3 is section 1, parameter 1, the parameter whose definition was just replaced.
        targets.setModifierTargetParameter(knob, 0, 3);
    }

    SlotPresetModel* slot = nullptr;
    juce::String knob;
    EffectParameterDefinition range{};
    ModifierTargets targets{list};
};

// Ordinals start at 1 and run through the sections in order: 1 is (0, 0), 2 is (0, 2) and 3 is (1,
// 1). Ordinal 0 means no target and is stored as -1 in both entries.
TEST_F(ModifierTargetsTest, OrdinalsCountExposedParametersOfEligibleSections) {
    juce::StringArray names;
    targets.getModifiableParameterNames(names);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], slot->getSectionName(0) + " - " + list.getParameterName(0, 0));
    EXPECT_EQ(names[1], slot->getSectionName(0) + " - " + list.getParameterName(0, 2));
    EXPECT_EQ(names[2], slot->getSectionName(1) + " - " + list.getParameterName(1, 1));

    targets.setModifierTargetParameter(knob, 0, 3);
    EXPECT_EQ(value(0), 1);
    EXPECT_EQ(value(1), 1);
    EXPECT_EQ(targets.getModifierTargetIndex(knob, 0), 3);
    targets.setModifierTargetParameter(knob, 1, 2);
    EXPECT_EQ(targets.getModifierTargetSections(knob)[1], 0);
    EXPECT_EQ(targets.getModifierTargetParameters(knob)[1], 2);
    EXPECT_EQ(targets.getModifierTargetIndex(knob, 1), 2);

    targets.setModifierTargetParameter(knob, 0, 0);
    EXPECT_EQ(value(0), -1);
    EXPECT_EQ(value(1), -1);
    EXPECT_EQ(targets.getModifierTargetIndex(knob, 0), 0);

    targets.setModifierTargetParameter(knob, 0, 4);  // past the list
    EXPECT_EQ(value(0), -1);
}

TEST_F(ModifierTargetsTest, SwitchingASectionOffRemovesItsParameters) {
    // Section 1 now depends on parameter 3 of section 0. At 0 its parameter leaves the list, two
    // names remain and ordinal 3 has nothing to refer to; at 1 it is back.
    slot->getCurrentEffectSection(1)->setSwitch(0, 3);
    list.setParameterValue(0, 3, 0);
    juce::StringArray names;
    targets.getModifiableParameterNames(names);
    EXPECT_EQ(names.size(), 2);
    targets.setModifierTargetParameter(knob, 0, 3);
    EXPECT_EQ(value(0), -1);

    list.setParameterValue(0, 3, 1);
    targets.setModifierTargetParameter(knob, 0, 3);
    EXPECT_EQ(targets.getModifierTargetIndex(knob, 0), 3);
    // Switched off again: the stored target is no modifiable parameter any more.
    list.setParameterValue(0, 3, 0);
    // The index is worked out from the sections active at the time of the call, so it can change
    // without a new assignment.
    EXPECT_EQ(targets.getModifierTargetIndex(knob, 0), 0);
}

TEST_F(ModifierTargetsTest, InvalidStoredTargetsReadAsUnassigned) {
    // In order: a section past the end, a parameter past the end, an existing parameter that is
    // not exposed, and two pairs with one negative half.
    const int stored[][2] = {{7, 0}, {1, 1000}, {0, 1}, {-1, 2}, {1, -5}};
    for (const auto& target : stored) {
        // The entries are written directly because the setter takes an ordinal and offers no way
        // to store such pairs.
        modifier().values.getReference(0).value = target[0];
        modifier().values.getReference(1).value = target[1];
        EXPECT_EQ(targets.getModifierTargetIndex(knob, 0), 0) << target[0] << " " << target[1];
        // -1.0f marks an unassigned row; it lies outside the 0 to 1 range of a real point.
        EXPECT_EQ(targets.getModifierCurveNormalised(knob)[0], -1.0f);
        // These starting values show that a failed query leaves both output arguments alone.
        int maximum = 4711;
        juce::String text = "unchanged";
        EXPECT_FALSE(targets.getModifierTargetMaximum(knob, 0, maximum, text));
        EXPECT_EQ(maximum, 4711);
        EXPECT_EQ(text, "unchanged");
        EXPECT_EQ(targets.getModifierCurvePointTexts(knob, 0)[0], "");
    }
}

TEST_F(ModifierTargetsTest, NormalisedCurvesRoundHalvesAwayFromZero) {
    struct Case {
        int minimum;
        int maximum;
        float fraction;
        int raw;
    };
    // The raw value is minimum + fraction * (maximum - minimum), rounded. For -9..0 at 0.5 that is
    // -4.5, which must become -5; rounding halves upwards would give -4. For 0..9 the same
    // fraction gives 4.5 and so 5.
    const Case cases[] = {
        {-100, 100, 0.5f, 0}, {-100, 100, 0.0f, -100}, {-100, 100, 1.0f, 100}, {0, 9, 0.5f, 5},
        {-9, 0, 0.5f, -5},    {0, 101, 0.5f, 51},      {-101, 0, 0.5f, -51},   {-52, 14, 0.0f, -52},
        {-52, 14, 1.0f, 14},  {0, 100, 0.5f, 50},      {5, 5, 0.7f, 5},
    };
    for (const auto& c : cases) {
        setTargetRange(c.minimum, c.maximum);
        auto curve = targets.getModifierCurveNormalised(knob);
        const int points = modifier().curvePointCount;
        // The normalised array holds the points of all rows without their section and parameter
        // entries, so its index 0 corresponds to value(2).
        ASSERT_EQ(curve.size(), points * ModifierTargets::getRowCount(modifier()));
        curve.set(0, c.fraction);
        targets.setModifierCurveFromNormalised(knob, curve);
        EXPECT_EQ(value(2), c.raw) << c.minimum << ".." << c.maximum << " at " << c.fraction;
        // Reading back starts from the rounded integer, so the fraction may differ from the one
        // written: 5 in 0..9 returns 5/9, not 0.5.
        const float back = targets.getModifierCurveNormalised(knob)[0];
        EXPECT_FALSE(std::isnan(back));
        // A range such as 5..5 has zero width and would divide 0 by 0, so it is expected to read
        // as 0 instead of NaN.
        if (c.minimum != c.maximum)
            EXPECT_NEAR(back, static_cast<float>(c.raw - c.minimum) / static_cast<float>(c.maximum - c.minimum), 1e-6f);
        else
            EXPECT_EQ(back, 0.0f);
    }
}

TEST_F(ModifierTargetsTest, CurveWritesStayWithinWhatIsGiven) {
    setTargetRange(0, 100);
    const int points = modifier().curvePointCount;
    for (int j = 0; j < points; ++j)
        targets.setModifierCurvePoint(knob, 0, j, 10 * j);
    // Point indexes end at points - 1. Writing this one anyway would hit value(2 + points), which
    // is -1 because row 1 has no target.
    targets.setModifierCurvePoint(knob, 0, points, 999);  // no such point
    EXPECT_EQ(value(2 + points), -1);                     // the next row's section is untouched

    // A curve shorter than the modifier's points changes only what it covers.
    targets.setModifierCurveFromNormalised(knob, {1.0f});
    // 1.0 in the range 0..100 is 100 for point 0, while point 1 keeps the 10 written by the loop
    // above.
    EXPECT_EQ(value(2), 100);
    EXPECT_EQ(value(3), 10);

    // Unassigned rows take -1 points.
    targets.setModifierTargetParameter(knob, 0, 0);
    // The row reads as -1.0f markers, which have to come back as -1 and not be scaled like
    // fractions.
    targets.setModifierCurveFromNormalised(knob, targets.getModifierCurveNormalised(knob));
    EXPECT_EQ(value(3), -1);
}

TEST_F(ModifierTargetsTest, TargetBoundsAndTexts) {
    setTargetRange(-50, 50);
    int maximum = 0;
    int minimum = 0;
    juce::String maximumText;
    juce::String minimumText;
    EXPECT_TRUE(targets.getModifierTargetMaximum(knob, 0, maximum, maximumText));
    EXPECT_TRUE(targets.getModifierTargetMinimum(knob, 0, minimum, minimumText));
    EXPECT_EQ(maximum, 50);
    EXPECT_EQ(minimum, -50);
    EXPECT_TRUE(maximumText.startsWith("50"));
    EXPECT_TRUE(minimumText.startsWith("-50"));
    // The point is stored as a raw number and shown as text; the comparison trims it because the
    // padding is not what is tested.
    targets.setModifierCurvePoint(knob, 0, 1, 7);
    EXPECT_EQ(targets.getModifierCurvePointTexts(knob, 0)[1].trim(), "7");
    EXPECT_EQ(targets.getModifierCurvePointTexts(knob, 0).size(), modifier().curvePointCount);

    EXPECT_EQ(targets.getModifierTypeName(knob), "Potentiometer");
    EXPECT_EQ(targets.getModifierTypeName("no such modifier"), "");
    EXPECT_TRUE(targets.getModifierCurveNormalised("no such modifier").isEmpty());
}

}  // namespace
}  // namespace model
