#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>

namespace model {

// A board of the current product moved to another position.
class BoardMovedMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 68;

    BoardMovedMessage(juce::String boardId_, uint8_t fromPosition_, uint8_t toPosition_)
        : DeviceLinkMessage(kType, "BoardMovedMessage"),
          boardId(std::move(boardId_)),
          fromPosition(fromPosition_),
          toPosition(toPosition_) {}

    const juce::String boardId;
    const uint8_t fromPosition;
    const uint8_t toPosition;
};

}  // namespace model
