#pragma once

#include <juce_core/juce_core.h>

namespace app {

class ApplicationCore;

// Edits the user dropped, and those a run ends with, leave the pedal playing
// what the library holds: the slot they were made on gets its stored preset
// back before the window or the run moves on, where the pedal is plugged in
// and still plays that slot. Where its commands cannot reach the slot, the
// user is told which slot still holds the dropped values. Message thread only.
class DroppedEdits {
public:
    static constexpr const char* kStillOnThePedalTitle = "Dropped changes still on the pedal";

    explicit DroppedEdits(ApplicationCore& core);

    // The run ends with edits of the current slot that nobody saved: the
    // pedal is sent the stored preset at once (the caller then sends what is
    // queued before it closes the connection); an unplugged pedal keeps
    // them, which standard error tells.
    void putBackAsTheRunEnds();
    // The user dropped edits of a slot the preset selector has left: unless
    // the selector is back on it (which sent the stored preset), the window
    // says that the slot still holds them.
    void tellKeptBySelectorSlot(int productId, int slotIndex, const juce::String& presetName);
    // The user dropped edits while the pedal was unplugged: it still holds them.
    void tellKeptByUnpluggedPedal(const juce::String& presetName);

    // What the window says; selector positions count from 1, as the slots
    // they play, and 0 stands for a pedal without a selector.
    static juce::String selectorSlotText(const juce::String& productName, const juce::String& presetName,
                                         int selectorPosition);
    static juce::String unpluggedText(const juce::String& productName, const juce::String& presetName,
                                      int selectorPosition);

private:
    juce::String productName(int productId) const;

    ApplicationCore& core;
};

}  // namespace app
