#pragma once

#include "device/events/PotentiometerValuesMessage.h"
#include "model/ModifierCurves.h"
#include "model/PedalSwitchState.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

namespace model {

// The pedal's knob, squeeze and expression-pedal readings, and the parameter
// values the edited SonoCraft's modifiers derive from them. Inputs 0 to 3 are
// the front-panel knobs, 4 the squeeze footswitch, 5 the expression pedal; a
// reading is 0 to 1023 and -1 stands for an input the pedal does not have.
// Message thread only.
class KnobInputMapping {
public:
    static constexpr int kInputCount = 6;
    static constexpr int kSqueezeInput = 4;
    static constexpr int kExpressionInput = 5;
    static constexpr int kKnobDeadZone = 4;
    static constexpr int kKnobFullScale = 1023;

    KnobInputMapping(ProductStateList& productStates, ModifierTargets& targets, ModifierCurves& curves,
                     const PedalSwitchState& switches);

    // Keeps the previous readings and stores the new ones the gates allow.
    void storePotentiometerValues(const device::PotentiometerValuesMessage& message);
    // One reading of the squeeze (4) or expression (5) input through the same gates.
    bool setPotentiometerValue(int input, int value);
    // Connection: every reading unknown, every slot of the connected product
    // without a loaded SonoCraft.
    void resetPotentiometerValues();

    // Dead-banded reading of the modifier's input: 0 near the bottom, full
    // scale near the top; 0 for an unknown modifier or reading.
    int getPotentiometerValue(const juce::String& modifierName) const;
    int getPreviousPotentiometerValue(const juce::String& modifierName) const;
    // The reading as a 7-bit position over 127: 0 to 1.
    float getModifierPotPosition(const juce::String& modifierName) const;

    int getSqueezeModifierIndex() const;
    int getExpressionModifierIndex() const;
    bool isSqueezeInputReadingValid() const;
    bool isExpressionInputReadingValid() const;
    bool currentEffectSupportsSqueezeSwitch() const;
    bool isSqueezeModeOn() const;

    // Writes what every modifier's curve gives its targets at the current
    // readings; without force only for inputs that moved by more than the dead
    // zone and only on products that apply knob changes. Returns the
    // (section, position) pair of every parameter written.
    juce::Array<int> applyPotentiometerValues(bool force);
    // The modifier's targets again, from its own input.
    void reapplyModifier(const juce::String& modifierName);
    // Loads preset data into the current slot and lets the knobs override it.
    bool loadSlotDataAndApplyKnobs(const uint8_t* data, size_t size, bool applyKnobs);

    const juce::Array<int>& getKnobValues() const { return knobValues; }
    const juce::Array<int>& getPreviousKnobValues() const { return previousKnobValues; }

private:
    static int deadBanded(const juce::Array<int>& readings, int input);
    static bool isReadingValid(const juce::Array<int>& readings, int input);
    bool isMultiEffectConnected() const;
    bool squeezeGateOpen() const;
    bool expressionGateOpen() const;
    // First modifier of any slot of the current product with the flag.
    int findInputOf(bool ModifierModel::*flag) const;
    // Stores the reading of input i unless its gate is closed.
    void storeReading(int input, int value, int squeezeInput, int expressionInput);

    ProductStateList& productStates;
    ModifierTargets& targets;
    ModifierCurves& curves;
    const PedalSwitchState& switches;
    juce::Array<int> knobValues;
    juce::Array<int> previousKnobValues;
};

}  // namespace model
