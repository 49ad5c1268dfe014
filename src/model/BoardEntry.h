#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace model {

// The SonoCraft assigned to one slot of a board.
struct BoardSlotAssignment {
    juce::String sonocraftId;
    juce::String sonocraftName;
    juce::String artistName;
    juce::String effectDisplayName1;  // short name of the effect type; "" when unknown
    juce::String effectDisplayName2;  // category of the effect type; "" when unknown
    int32_t effectColour1 = -1;
    int32_t effectColour2 = -1;
};

// One board of a pedalboard: a named bank of slots. Empty until the pedal
// sends it.
struct BoardEntry {
    juce::OwnedArray<BoardSlotAssignment> slots;
    juce::String id;
    juce::String name;
    int32_t number = -1;
};

}  // namespace model
