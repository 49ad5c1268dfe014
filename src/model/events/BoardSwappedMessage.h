#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>

namespace model {

// Two boards of the current product exchanged positions.
class BoardSwappedMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 69;

    BoardSwappedMessage(juce::String boardId_, uint8_t firstPosition_, uint8_t secondPosition_)
        : DeviceLinkMessage(kType, "BoardSwappedMessage"),
          boardId(std::move(boardId_)),
          firstPosition(firstPosition_),
          secondPosition(secondPosition_) {}

    const juce::String boardId;
    const uint8_t firstPosition;
    const uint8_t secondPosition;
};

}  // namespace model
