#pragma once

#include "model/events/BoardPositionsMessage.h"

namespace model {

// A board of the current product moved from the first position to the second.
class BoardMovedMessage : public BoardPositionsMessage {
public:
    static constexpr int kType = 68;

    BoardMovedMessage(juce::String boardId_, uint8_t from, uint8_t to)
        : BoardPositionsMessage(kType, "BoardMovedMessage", std::move(boardId_), from, to) {}
};

}  // namespace model
