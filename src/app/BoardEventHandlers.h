#pragma once

#include "app/PedalSenderIf.h"

#include <juce_core/juce_core.h>

namespace app {

class ApplicationCore;

// Takes in the boards a pedalboard reports as JSON records, and tells the
// connected pedal about the user's changes to boards and SonoCraft names: a
// command-protocol pedal through its requests, a legacy pedal that keeps named
// presets through its text commands. parseBoardData runs on the device link's
// data thread and changes the model only under its lock; the rest runs on the
// message thread.
class BoardEventHandlers {
public:
    BoardEventHandlers(ApplicationCore& core, PedalSenderIf& sender);

    void registerHandlers();

    // One board or signal-chain record; reports to the pages by posting.
    void parseBoardData(const juce::String& json);
    void onSonocraftRenamed(const juce::String& id, const juce::String& newName);
    void onBoardRenamed(const juce::String& boardId, const juce::String& newName);
    void onBoardMoved(const juce::String& boardId, int from, int to);
    void onBoardSwapped(const juce::String& boardId, int first, int second);
    // The user chose a board in the library: a command-protocol pedalboard is
    // asked to play it and then to report the board it plays, which the
    // window frames when the report comes.
    void onBoardChosen(const juce::String& boardId);

private:
    // Connected to a legacy pedal that keeps named presets and boards.
    bool connectedPedalKeepsTexts() const;

    ApplicationCore& core;
    PedalSenderIf& sender;
};

}  // namespace app
