#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>

namespace device {

// The pedalboard placed a preset in a slot (board counted from 1).
// (The class name is the one the application's event bus knows it by.)
class onAssignedSonocraftUpdateRequestReceivedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 51;

    onAssignedSonocraftUpdateRequestReceivedMessage(int32_t board, int32_t slot, juce::String presetId)
        : DeviceLinkMessage(kType, "onAssignedSonocraftUpdateRequestReceivedMessage"),
          boardNumber(board),
          slotNumber(slot),
          sonocraftId(std::move(presetId)) {}

    juce::String toString() const override {
        return dataFormHeader(" onAssignedSonocraftUpdateRequestReceivedMessage:") +
               "\nboardNumber = " + juce::String(boardNumber) + "\nslotNumber = " + juce::String(slotNumber) +
               "\nsonocraftId = " + sonocraftId;
    }

    const int32_t boardNumber;
    const int32_t slotNumber;
    const juce::String sonocraftId;
};

}  // namespace device
