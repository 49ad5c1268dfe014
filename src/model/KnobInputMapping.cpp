/*
 * Keeps the pedal's latest and previous input readings and turns their changes into parameter
 * writes through the modifier curves. Storing a reading first moves the old one to the previous
 * list; applying then compares the two, so new readings must be stored before they are applied.
 * The squeeze and expression inputs pass a gate when stored and again when applied. The current
 * slot says which input drives which modifier, and -1 marks an input without a reading.
 */
#include "model/KnobInputMapping.h"

#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/ParameterChecks.h"

#include <cstdlib>

namespace model {

namespace {

// Positions at or below this fraction release the squeeze.
constexpr float kSqueezeReleasePosition = 0.2f;

// Dropping the low three bits leaves coarse steps that small changes often do not cross: 512 gives
// 64 / 127, about 0.504, and 1016 to 1023 all give 1.0.
float positionOf(int reading) {
    return static_cast<float>(reading >> 3) / 127.0f;
}

}  // namespace

KnobInputMapping::KnobInputMapping(ProductStateList& states, ModifierTargets& modifierTargets,
                                   ModifierCurves& modifierCurves, const PedalSwitchState& switchState)
    : productStates(states), targets(modifierTargets), curves(modifierCurves), switches(switchState) {}

// Snaps both ends of the travel, so a knob near its stop yields exactly 0 or full scale. A missing
// input also yields 0, which is why validity has to be tested on the raw reading with
// isReadingValid.
int KnobInputMapping::deadBanded(const juce::Array<int>& readings, int input) {
    if (!juce::isPositiveAndBelow(input, readings.size()))
        return 0;
    const int value = readings[input];
    if (value <= kKnobDeadZone)
        return 0;
    if (value >= kKnobFullScale - kKnobDeadZone)
        return kKnobFullScale;
    return value;
}

bool KnobInputMapping::isReadingValid(const juce::Array<int>& readings, int input) {
    return juce::isPositiveAndBelow(input, readings.size()) && readings[input] >= 0 &&
           readings[input] <= kKnobFullScale;
}

// Without a current slot there is no input to look up, and the result is 0 as for a knob at its
// lower stop.
int KnobInputMapping::getPotentiometerValue(const juce::String& modifierName) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr ? deadBanded(knobValues, slot->getModifierHardwareInput(modifierName)) : 0;
}

int KnobInputMapping::getPreviousPotentiometerValue(const juce::String& modifierName) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr ? deadBanded(previousKnobValues, slot->getModifierHardwareInput(modifierName)) : 0;
}

float KnobInputMapping::getModifierPotPosition(const juce::String& modifierName) const {
    return positionOf(getPotentiometerValue(modifierName));
}

// The member pointer lets one search serve both the squeeze and the expression flag. It covers all
// slots of the current product state, not just the current slot, and the first flagged modifier
// decides; -1 means none, which isReadingValid rejects.
int KnobInputMapping::findInputOf(bool ModifierModel::*flag) const {
    const auto* state = productStates.getCurrentProductState();
    if (state == nullptr)
        return -1;
    for (const auto* slot : state->slots)
        for (const auto& modifier : slot->modifiers)
            if (modifier.*flag)
                return modifier.hardwareInputIndex;
    return -1;
}

int KnobInputMapping::getExpressionModifierIndex() const {
    const auto* state = productStates.getCurrentProductState();
    return state != nullptr && state->hasExpressionPedal ? findInputOf(&ModifierModel::isExpressionPedal) : -1;
}

int KnobInputMapping::getSqueezeModifierIndex() const {
    return currentEffectSupportsSqueezeSwitch() ? findInputOf(&ModifierModel::isSqueezeSwitch) : -1;
}

bool KnobInputMapping::isSqueezeInputReadingValid() const {
    return isReadingValid(knobValues, getSqueezeModifierIndex());
}

bool KnobInputMapping::isExpressionInputReadingValid() const {
    return isReadingValid(knobValues, getExpressionModifierIndex());
}

// The product must be known to the catalogue before the squeeze support of the current effect is
// asked for.
bool KnobInputMapping::currentEffectSupportsSqueezeSwitch() const {
    const int productId = productStates.getConnectedProductId();
    return catalogue::effects::findProductModel(productId) != nullptr &&
           catalogue::effects::squeezeSwitchSupportsEffect(productId,
                                                           productStates.getCurrentEffectName().toStdString());
}

bool KnobInputMapping::isMultiEffectConnected() const {
    const int productId = productStates.getConnectedProductId();
    return productId != 0 && catalogue::effects::isMultiEffectProduct(productId);
}

// A multi-effect product counts as on without a look at its parameters. Otherwise the slot's
// SQUEEZE status parameter must be 1, and a slot without that parameter counts as off.
bool KnobInputMapping::isSqueezeModeOn() const {
    if (isMultiEffectConnected())
        return true;
    if (!currentEffectSupportsSqueezeSwitch())
        return false;
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot != nullptr)
        for (const auto& parameter : slot->statusParameters)
            if (parameter.name == "SQUEEZE")
                return parameter.value == 1;
    return false;
}

bool KnobInputMapping::squeezeGateOpen() const {
    return currentEffectSupportsSqueezeSwitch() && (isMultiEffectConnected() || isSqueezeModeOn());
}

// Two conditions are needed: the product has an expression input, and a pedal is sensed on it.
bool KnobInputMapping::expressionGateOpen() const {
    const auto* state = productStates.getCurrentProductState();
    return state != nullptr && state->hasExpressionPedal && switches.isExpressionPedalSensed();
}

// A closed gate leaves the stored reading as it was. An input that serves as both squeeze and
// expression is judged by the squeeze gate alone.
void KnobInputMapping::storeReading(int input, int value, int squeezeInput, int expressionInput) {
    if (input == squeezeInput && !squeezeGateOpen())
        return;
    if (input != squeezeInput && input == expressionInput && !expressionGateOpen())
        return;
    knobValues.set(input, value);
}

void KnobInputMapping::storePotentiometerValues(const device::PotentiometerValuesMessage& message) {
    const int squeezeInput = currentEffectSupportsSqueezeSwitch() ? getSqueezeModifierIndex() : -1;
    const auto* state = productStates.getCurrentProductState();
    const int expressionInput = state != nullptr && state->hasExpressionPedal ? getExpressionModifierIndex() : -1;
    // An absent input keeps -1: read as 65535 it would drive its targets to the maximum.
    const int16_t readings[kInputCount] = {message.v1, message.v2,       message.v3,
                                           message.v4, message.squeeze1, message.expr1};
    for (int input = 0; input < kInputCount; ++input) {
        // The old reading has to be saved before storeReading replaces it, or the later comparison
        // would see no change.
        previousKnobValues.set(input, juce::isPositiveAndBelow(input, knobValues.size()) ? knobValues[input] : -1);
        const int value = readings[input] < 0 ? -1 : readings[input];
        // A new entry is created as -1 first, so it exists even if its gate is closed. Ascending
        // order matters, because set appends when the index is past the end.
        if (!juce::isPositiveAndBelow(input, knobValues.size()))
            knobValues.set(input, -1);
        storeReading(input, value, squeezeInput, expressionInput);
    }
}

bool KnobInputMapping::setPotentiometerValue(int input, int value) {
    if (!juce::isPositiveAndBelow(input, knobValues.size()))
        return false;
    // This happens before the gate test, so a refused reading still makes the previous value equal
    // to the current one.
    previousKnobValues.set(input, knobValues[input]);
    if ((input == kSqueezeInput && !squeezeGateOpen()) || (input == kExpressionInput && !expressionGateOpen()) ||
        input > kExpressionInput)
        return false;
    // Negative values collapse to -1 and others keep their low 16 bits, so 70000 would be stored
    // as 4464.
    knobValues.set(input, value < 0 ? -1 : (value & 0xFFFF));
    return true;
}

// Afterwards all current readings are -1, so applyPotentiometerValues writes nothing, even when
// forced, until new readings are stored.
void KnobInputMapping::resetPotentiometerValues() {
    previousKnobValues.clearQuick();
    knobValues.clearQuick();
    for (int input = 0; input < kInputCount; ++input) {
        previousKnobValues.add(2 * kKnobFullScale);
        knobValues.add(-1);
    }
    // The product is selected first because the loop below works on whichever state is then
    // current.
    productStates.selectProduct(static_cast<uint16_t>(productStates.getConnectedProductId()));
    if (const auto* state = productStates.getCurrentProductState())
        for (auto* slot : state->slots)
            slot->setLoadedSonocraft({}, false, false, false);
}

// Returns the pairs written for the current slot's modifiers, joined in modifier order. `force`
// bypasses only the test for a change; the gates and the validity checks still apply.
juce::Array<int> KnobInputMapping::applyPotentiometerValues(bool force) {
    juce::Array<int> written;
    const auto* slot = productStates.getCurrentSlotPresetModel();
    const auto* state = productStates.getCurrentProductState();
    if (slot == nullptr || state == nullptr)
        return written;
    for (const auto& name : slot->getModifierNames()) {
        const juce::String type = targets.getModifierTypeName(name);
        if (type == "SqueezeSwitch" &&
            !(currentEffectSupportsSqueezeSwitch() && isSqueezeModeOn() && isSqueezeInputReadingValid()))
            continue;
        if (type == "ExpressionPedal" && !(expressionGateOpen() && isExpressionInputReadingValid()))
            continue;

        // An input the pedal has not reported (or does not have) drives nothing.
        if (!isReadingValid(knobValues, slot->getModifierHardwareInput(name)))
            continue;
        const int reading = getPotentiometerValue(name);
        const int previous = getPreviousPotentiometerValue(name);
        // Both values are dead-banded, and a difference up to the dead zone counts as jitter, not
        // as a turn of the knob.
        if (!force && (std::abs(reading - previous) <= kKnobDeadZone || !state->appliesKnobChanges))
            continue;

        const float position = positionOf(reading);
        // Two consecutive array elements describe one write, hence the halved size in the loop
        // further down.
        const auto pairs = curves.applyModifierAt(name, position);
        written.addArray(pairs);

        // A reading of 207 gives 25 / 127, about 0.197, and counts as released; 208 gives 26 /
        // 127, about 0.205, and does not.
        if (type == "SqueezeSwitch" && position <= kSqueezeReleasePosition) {
            // Releasing the squeeze hands the shared targets back to their knobs.
            for (int target = 0; target < pairs.size() / 2; ++target)
                for (const auto& sharing : curves.getModifiersSharingTargets(name))
                    if (targets.getModifierTypeName(sharing) != "ExpressionPedal" || switches.isExpressionPedalSensed())
                        reapplyModifier(sharing);
        }
    }
    return written;
}

// Uses the knob's stored position without a change test, since the knob itself has not moved. The
// resulting pairs are not passed on, so they do not appear in the list applyPotentiometerValues
// returns.
void KnobInputMapping::reapplyModifier(const juce::String& modifierName) {
    curves.applyModifierAt(modifierName, getModifierPotPosition(modifierName));
}

bool KnobInputMapping::loadSlotDataAndApplyKnobs(const uint8_t* data, size_t size, bool applyKnobs) {
    const bool loaded = productStates.loadSonocraftData(data, size);
    // Runs after the load so that the physical knob positions take precedence over the values just
    // loaded. The first input stands for all: while it is -1, the knobs are left out. The
    // application is forced because the knobs need not have moved.
    if (applyKnobs && !knobValues.isEmpty() && knobValues.getFirst() != -1)
        applyPotentiometerValues(true);
    return loaded;
}

}  // namespace model
