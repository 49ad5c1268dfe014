#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace model {

// The boards with that id of the current product were renamed.
class BoardRenamedMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 67;

    BoardRenamedMessage(juce::String boardId_, juce::String newName_)
        : DeviceLinkMessage(kType, "BoardRenamedMessage"), boardId(std::move(boardId_)), newName(std::move(newName_)) {}

    const juce::String boardId;
    const juce::String newName;
};

}  // namespace model
