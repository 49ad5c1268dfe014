/*
 * Holds what the platform decoders share: reading the knob fields and turning decoded values into
 * events. A derived parseStatus reads its values, compares them with the stored ones through
 * update and calls the matching post method, which hands the event to the listener for that kind
 * of value on the calling thread.
 */
#include "device/status/HardwareStatusPackageParser.h"

#include "device/events/DipSwitchValuesMessage.h"
#include "device/events/ExpressionPedalADCValueReceivedMessage.h"
#include "device/events/ExpressionPedalSenseMessage.h"
#include "device/events/PotentiometerValuesMessage.h"
#include "device/events/ToggleSwitchChangedMessage.h"
#include "device/sysex/PayloadReader.h"

namespace device {

namespace {
void deliver(EventSinkIf* listener, const DeviceLinkMessage& event) {
    if (listener != nullptr)
        listener->handleEvent(event);
}

// Stands in for knobs the list does not have: with two entries, indexes 2 and 3 give -1.
int16_t knobOrAbsent(const std::vector<int32_t>& knobs, size_t index) {
    return index < knobs.size() ? static_cast<int16_t>(knobs[index]) : int16_t{-1};
}
}  // namespace

HardwareStatusPackageParser::HardwareStatusPackageParser(juce::String className) : name(std::move(className)) {}

void HardwareStatusPackageParser::setListeners(EventSinkIf* sink) {
    potentiometerListener = sink;
    dipSwitchListener = sink;
    toggleSwitchListener = sink;
    expressionPedalAdcListener = sink;
    expressionPedalSenseListener = sink;
}

// The list has `count` entries whatever the payload holds, so it differs from a cleared list and
// the first package after a reset counts as changed.
HardwareStatusPackageParser::ValueList HardwareStatusPackageParser::readKnobs(const ByteArray& payload, size_t count) {
    PayloadReader reader(payload);
    ValueList knobs;
    for (size_t index = 0; index < count; ++index)
        knobs.push_back(reader.readUInt16LittleEndian(index * 2));
    return knobs;
}

// Knobs, squeeze and expression share one event, so callers pass all current values even if one
// changed.
void HardwareStatusPackageParser::postPotentiometerValues(const ValueList& knobs, int32_t squeeze,
                                                          int32_t expression) const {
    deliver(potentiometerListener,
            PotentiometerValuesMessage(knobOrAbsent(knobs, 0), knobOrAbsent(knobs, 1), knobOrAbsent(knobs, 2),
                                       knobOrAbsent(knobs, 3), static_cast<int16_t>(squeeze),
                                       static_cast<int16_t>(expression)));
}

void HardwareStatusPackageParser::postDipSwitches(const DipPair& dips) const {
    deliver(dipSwitchListener, DipSwitchValuesMessage(dips[0], dips[1]));
}

void HardwareStatusPackageParser::postToggles(const ValueList& toggles) const {
    // Needs both toggles in the list; at() throws if one is missing.
    deliver(toggleSwitchListener, ToggleSwitchChangedMessage(toggles.at(0), toggles.at(1)));
}

void HardwareStatusPackageParser::postExpressionPedalSense(int32_t sense) const {
    deliver(expressionPedalSenseListener, ExpressionPedalSenseMessage(sense));
}

void HardwareStatusPackageParser::postExpressionPedalAdcValue(int32_t adcValue) const {
    deliver(expressionPedalAdcListener, ExpressionPedalADCValueReceivedMessage(static_cast<int16_t>(adcValue)));
}

}  // namespace device
