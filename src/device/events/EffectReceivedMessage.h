#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>
#include <vector>

namespace device {

class EffectReceivedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 6;

    EffectReceivedMessage(uint8_t group, uint8_t algo, juce::String id, const std::vector<int32_t>& parameterValues);

    juce::String toString() const override;

    const uint8_t groupID;
    const uint8_t algoID;
    const juce::String sonocraftId;
    // Refers to the sender's values: valid only while the event is handled.
    const std::vector<int32_t>& values;
};

}  // namespace device
