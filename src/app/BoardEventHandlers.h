#pragma once

#include "app/PedalSenderIf.h"

#include <juce_core/juce_core.h>

#include <memory>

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
    // What a board chosen in the library for a pedalboard that takes no board from the host says.
    static constexpr const char* kChooseOnThePedalTitle = "Choose the board on the pedal";
    static constexpr const char* kChooseOnThePedalText =
        "<pedal> chooses its boards with its own switches.\n"
        "The list frames the board it plays; a store goes there.";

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
    // window frames when the report comes (BoardMove tells when it does not);
    // on an older pedalboard the board it plays opens the preset of the slot
    // it plays, and another board tells the user that the pedal chooses its
    // boards itself.
    void onBoardChosen(const juce::String& boardId);
    // Whether choosing that board may put another preset in the editor: a
    // board the pedal is asked to play, or the played board's slot opened.
    // A board an older pedalboard cannot be sent to leaves the editor alone.
    bool choiceMayReplaceTheEdit(const juce::String& boardId) const;

private:
    // The chosen board's index in the connected pedal's boards; -1 for none.
    int chosenBoardIndex(const juce::String& boardId) const;
    void showBoardLoadProgress();
    // The preset of the slot the pedal plays on that board, as the page
    // shows a preset the pedal plays; the empty page's notice for none.
    void openPlayedSlot(int boardIndex);
    // Connected to a legacy pedal that keeps named presets and boards.
    bool connectedPedalKeepsTexts() const;

    ApplicationCore& core;
    PedalSenderIf& sender;
    // A showing of the boards' arrival is posted and not yet run.
    bool progressShowPending = false;
    // Calls posted to the message thread run only while this object lives.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace app
