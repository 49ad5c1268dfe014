#pragma once

#include "model/events/BoardPositionsMessage.h"

namespace model {

// Two boards of the current product exchanged positions.
class BoardSwappedMessage : public BoardPositionsMessage {
public:
    static constexpr int kType = 69;

    BoardSwappedMessage(juce::String boardId_, uint8_t first, uint8_t second)
        : BoardPositionsMessage(kType, "BoardSwappedMessage", std::move(boardId_), first, second) {}
};

}  // namespace model
