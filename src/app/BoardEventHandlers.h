#pragma once

#include "app/PedalSenderIf.h"

#include <juce_core/juce_core.h>

namespace app {

class ApplicationCore;

// Tells the connected pedal about the user's changes to boards and SonoCraft
// names: a command-protocol pedal through its requests, a legacy pedal that
// keeps named presets through its text commands. Message thread only.
class BoardEventHandlers {
public:
    BoardEventHandlers(ApplicationCore& core, PedalSenderIf& sender);

    void registerHandlers();

    void onSonocraftRenamed(const juce::String& id, const juce::String& newName);
    void onBoardRenamed(const juce::String& boardId, const juce::String& newName);
    void onBoardMoved(const juce::String& boardId, int from, int to);
    void onBoardSwapped(const juce::String& boardId, int first, int second);

private:
    // Connected to a legacy pedal that keeps named presets and boards.
    bool connectedPedalKeepsTexts() const;

    ApplicationCore& core;
    PedalSenderIf& sender;
};

}  // namespace app
