/*
 * Follows raw readings of six hardware inputs until they become parameter values. A test stores a
 * message of readings, then applies them, and the modifier's target and curve decide what is
 * written. Storing filters by squeeze mode and expression pedal sense, while applying filters by
 * movement unless it is forced. The previous readings kept by the mapping link one call to the
 * next, so the order of store, apply and reset matters throughout.
 */
#include "model/KnobInputMapping.h"

#include "catalogue/effects/ParameterTableFormats.h"
#include "model/PresetImage.h"

#include "model/ProductStatesFixture.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using namespace model::testing;

device::PotentiometerValuesMessage readings(std::array<int16_t, 6> values) {
    return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

// A product with knobs and a squeeze switch; the first modifiable parameter
// gets the range 0 to 1000 and is every test modifier's target.
class KnobInputMappingTest : public ProductStatesFixture {
protected:
    void SetUp() override {
        slot = &connect(kMarlin2);
        // Ordinal 1 is also what drive() assigns, so section and position found here name the
        // parameter that target() reads.
        ASSERT_TRUE(targets.findTargetOfOrdinal(1, section, position));
        // Replacing the definition fixes the scale at 0 to 1000, whatever the product's own range
        // is. The parameter keeps the address of a fixture member, which has to outlive its use.
        slot->getCurrentEffectSection(section)->parameters.getReference(position).definition = &range;
        for (const auto& modifier : slot->modifiers) {
            if (modifier.isSqueezeSwitch)
                squeeze = modifier.name;
            else if (knob.isEmpty())
                knob = modifier.name;
        }
        ASSERT_TRUE(squeeze.isNotEmpty());
        knobInput = slot->getModifierHardwareInput(knob);
        // Without this flag, unforced applying writes nothing and the movement tests would have no
        // effect to see.
        list.getCurrentProductState()->appliesKnobChanges = true;
        mapping.resetPotentiometerValues();
    }

    // Row 0 of the modifier drives the target along a straight rising curve.
    void drive(const juce::String& name, bool rising = true) {
        targets.setModifierTargetParameter(name, 0, 1);
        const int points = slot->findModifier(name)->curvePointCount;
        // Multiplying before dividing keeps the whole-number steps even: five points give 0, 250,
        // 500, 750 and 1000. A curve that is not rising is flat at 1000, so any knob position
        // gives the same value.
        for (int j = 0; j < points; ++j)
            targets.setModifierCurvePoint(name, 0, j, rising ? 1000 * j / (points - 1) : 1000);
    }

    void setSqueezeMode(int value) {
        for (auto& parameter : slot->statusParameters)
            if (parameter.name == "SQUEEZE")
                parameter.value = value;
    }

    // Inputs not under test hold -1. The squeeze reading sits at index 4, and the knob's reading
    // goes to the index its modifier reported.
    std::array<int16_t, 6> withKnob(int16_t reading, int16_t squeezeReading = -1) const {
        std::array<int16_t, 6> values{-1, -1, -1, -1, squeezeReading, -1};
        values[static_cast<size_t>(knobInput)] = reading;
        return values;
    }

    int target() const { return slot->getParameterValue(section, position); }

    const EffectParameterDefinition range =
        catalogue::effects::tables::number("Amount", 0, 0, 1000, catalogue::effects::tables::kNumber);
    SlotPresetModel* slot = nullptr;
    int section = -1;
    int position = -1;
    juce::String knob;
    juce::String squeeze;
    int knobInput = -1;
    // Members are built in declaration order, and the later ones take the earlier ones as
    // arguments, so this order must be kept.
    ModifierTargets targets{list};
    ModifierCurves curves{list, targets};
    PedalSwitchState switches{list};
    KnobInputMapping mapping{list, targets, curves, switches};
};

TEST_F(KnobInputMappingTest, ReadingsAreDeadBanded) {
    // Readings snap to the ends: 4 becomes 0 while 5 stays, and 1019 becomes 1023 while 1018
    // stays. An absent reading of -1 is returned as 0.
    const int cases[][2] = {{-1, 0}, {0, 0}, {4, 0}, {5, 5}, {1018, 1018}, {1019, 1023}, {1023, 1023}};
    for (const auto& c : cases) {
        mapping.storePotentiometerValues(readings(withKnob(static_cast<int16_t>(c[0]))));
        EXPECT_EQ(mapping.getPotentiometerValue(knob), c[1]) << c[0];
    }
    // The position moves in 127 steps of eight: 1016 / 8 is 127 and gives 1, 8 / 8 is 1 and gives
    // 1/127, and 7 / 8 is 0 in whole numbers.
    const struct {
        int reading;
        float position;
    } positions[] = {{1023, 1.0f}, {1016, 1.0f}, {8, 1.0f / 127.0f}, {7, 0.0f}};
    for (const auto& p : positions) {
        mapping.storePotentiometerValues(readings(withKnob(static_cast<int16_t>(p.reading))));
        EXPECT_FLOAT_EQ(mapping.getModifierPotPosition(knob), p.position) << p.reading;
    }
    EXPECT_EQ(mapping.getPotentiometerValue("no such modifier"), 0);
}

TEST_F(KnobInputMappingTest, OnlyMovesBeyondTheDeadZoneAreApplied) {
    drive(knob);
    mapping.storePotentiometerValues(readings(withKnob(500)));
    // The first reading after a connection always counts.
    EXPECT_EQ(mapping.applyPotentiometerValues(false), juce::Array<int>({section, position}));
    const int first = target();
    EXPECT_GT(first, 0);

    // 504 is only 4 away from 500 and is ignored. 509 is 9 above the applied value and 5 above the
    // last stored one, and it counts.
    mapping.storePotentiometerValues(readings(withKnob(504)));
    EXPECT_TRUE(mapping.applyPotentiometerValues(false).isEmpty());
    mapping.storePotentiometerValues(readings(withKnob(509)));
    // The result lists section and position for each written parameter, so a size of 2 means one
    // parameter.
    EXPECT_EQ(mapping.applyPotentiometerValues(false).size(), 2);
    mapping.storePotentiometerValues(readings(withKnob(509)));
    EXPECT_TRUE(mapping.applyPotentiometerValues(false).isEmpty());
    // Forcing applies the same reading again, although nothing moved.
    EXPECT_EQ(mapping.applyPotentiometerValues(true).size(), 2);

    // Without knob changes applied by the product only force writes.
    const int before = target();
    list.getCurrentProductState()->appliesKnobChanges = false;
    mapping.storePotentiometerValues(readings(withKnob(900)));
    EXPECT_TRUE(mapping.applyPotentiometerValues(false).isEmpty());
    EXPECT_EQ(target(), before);
    EXPECT_EQ(mapping.applyPotentiometerValues(true).size(), 2);
    EXPECT_GT(target(), before);
}

TEST_F(KnobInputMappingTest, AbsentInputsDriveNothing) {
    drive(knob);
    // 321 is a marker: even a forced apply must leave it alone when the input is absent.
    list.setParameterValue(section, position, 321);
    mapping.storePotentiometerValues(readings(withKnob(device::PotentiometerValuesMessage::kAbsent)));
    EXPECT_EQ(mapping.getKnobValues()[knobInput], -1);
    EXPECT_TRUE(mapping.applyPotentiometerValues(true).isEmpty());
    EXPECT_EQ(target(), 321);
}

TEST_F(KnobInputMappingTest, UnassignedModifiersWriteNothing) {
    // drive() is not called here, so the knob has no target and forcing has nothing to write.
    mapping.storePotentiometerValues(readings(withKnob(800)));
    EXPECT_TRUE(mapping.applyPotentiometerValues(true).isEmpty());
}

TEST_F(KnobInputMappingTest, SqueezeReleaseHandsTargetsBackToTheKnobs) {
    setSqueezeMode(1);
    ASSERT_TRUE(mapping.isSqueezeModeOn());
    drive(knob, false);  // the knob holds the target at 1000
    drive(squeeze);      // the squeeze sweeps it from 0

    // 207 still counts as released, so the knob's flat curve sets 1000. 208 is about a fifth of
    // 1023, so the squeeze's rising curve stays well below 300.
    const struct {
        int16_t squeezeReading;
        bool released;
    } cases[] = {{207, true}, {208, false}};
    for (const auto& c : cases) {
        // Forgetting the previous readings makes the unchanged knob reading of 1023 count as a
        // move in both rounds.
        mapping.resetPotentiometerValues();
        mapping.storePotentiometerValues(readings(withKnob(1023, c.squeezeReading)));
        mapping.applyPotentiometerValues(false);
        if (c.released)
            EXPECT_EQ(target(), 1000) << c.squeezeReading;
        else
            EXPECT_LT(target(), 300) << c.squeezeReading;
    }
}

TEST_F(KnobInputMappingTest, SqueezeInputFollowsTheSqueezeSetting) {
    setSqueezeMode(0);
    // The input index is reported even with squeeze mode off; only its readings are refused.
    EXPECT_EQ(mapping.getSqueezeModifierIndex(), KnobInputMapping::kSqueezeInput);
    mapping.storePotentiometerValues(readings(withKnob(10, 600)));
    EXPECT_EQ(mapping.getKnobValues()[KnobInputMapping::kSqueezeInput], -1);
    EXPECT_FALSE(mapping.isSqueezeInputReadingValid());
    EXPECT_FALSE(mapping.setPotentiometerValue(KnobInputMapping::kSqueezeInput, 600));

    setSqueezeMode(1);
    mapping.storePotentiometerValues(readings(withKnob(10, 600)));
    EXPECT_EQ(mapping.getKnobValues()[KnobInputMapping::kSqueezeInput], 600);
    EXPECT_TRUE(mapping.setPotentiometerValue(KnobInputMapping::kSqueezeInput, 700));
    EXPECT_EQ(mapping.getKnobValues()[KnobInputMapping::kSqueezeInput], 700);

    // Squeeze mode off again: the input keeps its last accepted reading.
    setSqueezeMode(0);
    mapping.storePotentiometerValues(readings(withKnob(10, 50)));
    EXPECT_EQ(mapping.getKnobValues()[KnobInputMapping::kSqueezeInput], 700);

    // No expression pedal on this product: its input is refused.
    EXPECT_EQ(mapping.getExpressionModifierIndex(), -1);
    EXPECT_FALSE(mapping.setPotentiometerValue(KnobInputMapping::kExpressionInput, 10));
    // The six inputs have indices 0 to 5, so 6 is out of range.
    EXPECT_FALSE(mapping.setPotentiometerValue(6, 10));
}

TEST_F(KnobInputMappingTest, ExpressionPedalNeedsItsSense) {
    for (int i = 0; i < list.getStateCount(); ++i) {
        const auto* state = list.getState(i);
        const auto* first = state->getSlot(0);
        // Searches the product list instead of naming a product. The first slot must hold exactly
        // one effect, and the first product that fits ends the test.
        if (!state->hasExpressionPedal || first == nullptr || first->effects.size() != 1)
            continue;
        auto& pedalSlot = connect(static_cast<uint16_t>(state->productId));
        juce::String pedal;
        for (const auto& modifier : pedalSlot.modifiers)
            if (modifier.isExpressionPedal)
                pedal = modifier.name;
        if (pedal.isEmpty())
            continue;
        mapping.resetPotentiometerValues();
        const int input = mapping.getExpressionModifierIndex();
        ASSERT_EQ(input, KnobInputMapping::kExpressionInput);

        // Without a sense value the reading is dropped when stored, so even the forced apply below
        // finds nothing to use.
        mapping.storePotentiometerValues(readings({-1, -1, -1, -1, -1, 400}));
        EXPECT_EQ(mapping.getKnobValues()[input], -1);
        EXPECT_FALSE(mapping.isExpressionInputReadingValid());
        targets.setModifierTargetParameter(pedal, 0, 1);
        EXPECT_TRUE(mapping.applyPotentiometerValues(true).isEmpty());

        switches.setExpressionPedalSense(1);
        // The reading has to be sent again, because the earlier one was not kept.
        mapping.storePotentiometerValues(readings({-1, -1, -1, -1, -1, 400}));
        EXPECT_EQ(mapping.getKnobValues()[input], 400);
        EXPECT_EQ(mapping.applyPotentiometerValues(true).size(), 2);
        return;
    }
    FAIL() << "no single-effect product with an expression pedal";
}

TEST_F(KnobInputMappingTest, ResetClearsTheLoadedSonocraftsAndLoadingAppliesKnobs) {
    slot->setLoadedSonocraft("id", true, false, true);
    mapping.resetPotentiometerValues();
    EXPECT_FALSE(slot->isLoaded);
    // 2046 is at least 1023 away from any reading between 0 and 1023, far beyond the dead zone, so
    // the first reading after a reset counts as a move.
    EXPECT_EQ(mapping.getPreviousKnobValues(), juce::Array<int>({2046, 2046, 2046, 2046, 2046, 2046}));
    EXPECT_EQ(mapping.getKnobValues(), juce::Array<int>({-1, -1, -1, -1, -1, -1}));

    // Stored data with the target at 5; the knob at full turn overrides it.
    drive(knob);
    list.setParameterValue(section, position, 5);
    device::ByteArray image;
    // Built after the assignment and the value 5 are in place, because the image is made from the
    // slot's current state.
    buildSonocraftData(*slot, kNoDeviceVersionWord, "Stored", image);
    auto values = withKnob(1023);
    values[0] = values[0] < 0 ? 0 : values[0];  // the loader applies knobs once the first one is known
    mapping.storePotentiometerValues(readings(values));
    EXPECT_TRUE(mapping.loadSlotDataAndApplyKnobs(image.data(), image.size(), false));
    EXPECT_EQ(target(), 5);
    // The same image is loaded again, now with knobs applied: 1023 is position 1, the end of the
    // curve, so 1000 replaces the stored 5.
    EXPECT_TRUE(mapping.loadSlotDataAndApplyKnobs(image.data(), image.size(), true));
    EXPECT_EQ(target(), 1000);
    EXPECT_FALSE(mapping.loadSlotDataAndApplyKnobs(nullptr, 0, true));
}

}  // namespace
}  // namespace model
