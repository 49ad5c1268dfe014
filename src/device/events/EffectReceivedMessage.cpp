/*
 * Builds an event that owns its id text but only refers to the parameter values, and logs it
 * without those values.
 */
#include "device/events/EffectReceivedMessage.h"

namespace device {

EffectReceivedMessage::EffectReceivedMessage(uint8_t group, uint8_t algo, juce::String id,
                                             const std::vector<int32_t>& parameterValues)
    : DeviceLinkMessage(kType, "EffectReceivedMessage"),
      groupID(group),
      algoID(algo),
      sonocraftId(std::move(id)),
      values(parameterValues) {}

// The uint8_t ids promote to int, so 5 is printed as the digit 5, not as a character.
juce::String EffectReceivedMessage::toString() const {
    return dataFormHeader(" EffectReceivedMessage:") + "\ngroupID = " + juce::String(groupID) +
           "\nalgoID = " + juce::String(algoID) + "\nsonocraftId = " + sonocraftId;
}

}  // namespace device
