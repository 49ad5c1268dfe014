#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>

namespace device {

// The board and slot the pedalboard has selected (board index from 0).
// (The class name is the one the application's event bus knows it by.)
class onSystemStateCurrentBoardAndSlotReceivedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 52;

    onSystemStateCurrentBoardAndSlotReceivedMessage(int32_t board, int32_t slot)
        : DeviceLinkMessage(kType, "onSystemStateCurrentBoardAndSlotReceivedMessage"),
          boardIndex(board),
          slotNumber(slot) {}

    juce::String toString() const override {
        return dataFormHeader(" onSystemStateCurrentBoardAndSlotReceivedMessage:") +
               "\nboardIndex = " + juce::String(boardIndex) + "\nslotNumber = " + juce::String(slotNumber);
    }

    const int32_t boardIndex;
    const int32_t slotNumber;
};

}  // namespace device
