#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>
#include <vector>

namespace device {

class SetSonocraftFromIdMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 8;
    static constexpr uint8_t kNoSlot = 255;

    // Takes over the given potentiometer values; `values` is left empty.
    SetSonocraftFromIdMessage(juce::String id, std::vector<int16_t>& values, uint8_t slot, juce::String board);

    juce::String toString() const override;

    const juce::String sonocraftId;
    const std::vector<int16_t> potentiometerValues;
    const uint8_t slotIndex;
    const juce::String boardId;
};

}  // namespace device
