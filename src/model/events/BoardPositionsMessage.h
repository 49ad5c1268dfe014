#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>

namespace model {

// A board of the current product and two of its positions: where a moved
// board was and where it went, or the two places of a swap.
class BoardPositionsMessage : public device::DeviceLinkMessage {
public:
    const juce::String boardId;
    const uint8_t firstPosition;
    const uint8_t secondPosition;

protected:
    BoardPositionsMessage(int type, const char* className, juce::String boardId_, uint8_t first, uint8_t second)
        : DeviceLinkMessage(type, className),
          boardId(std::move(boardId_)),
          firstPosition(first),
          secondPosition(second) {}
};

}  // namespace model
