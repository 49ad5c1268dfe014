#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace app {

// One store into the slot a pedalboard plays, and what the user reads of it:
// the question before a stored preset is replaced, and why a store did not
// land. The window shows the preset in the slot only once the pedal confirms
// it there.
struct SlotStore {
    // What the window waits for from the pedal.
    enum class Awaiting {
        presetWrite,     // the answer to the preset's write (command protocol)
        slotAssignment,  // the answer to the preset put in the slot (command protocol)
        slotReport,      // the report of the slot the pedal plays (older pedalboards)
    };

    // The preset and where it goes.
    juce::String presetId;
    juce::String presetName;
    juce::String boardId;
    int boardIndex = -1;
    int slot = -1;
    // The connected product's catalogue name, and the slot in the user's
    // words ("board 5B", "slot 3 of board 4").
    juce::String productName;
    juce::String placeText;
    // The name of the preset the slot holds now; empty for an empty slot.
    juce::String occupantName;
    // The place names the product already ("the board Palisade plays").
    bool placeNamesProduct = false;
    // The pedal reported the preset's effect among those it holds.
    bool pedalReportsEffect = false;

    Awaiting awaiting = Awaiting::presetWrite;
    // The session id of the request whose answer is awaited.
    uint32_t sessionId = 0;
    // What the user was told when the pedal did not answer in time; empty
    // before. Its late answer is told in that notice's place, and moves the
    // slot to what the pedal holds.
    juce::String notConfirmedNotice;
    bool isOverdue() const { return notConfirmedNotice.isNotEmpty(); }
    // The window takes no click while it waits for the pedal's word, for
    // at most the wait's limit; the time waited so far.
    bool holdsWindow = false;
    int waitedMs = 0;

    // "slot 3 of board 4", or "board 5B" for a board of one slot; "slot 3 of
    // the board Palisade plays" for a board whose place in the list is not
    // known yet (empty label).
    static juce::String describePlace(const juce::String& boardLabel, int slot, int slotsPerBoard,
                                      const juce::String& productName);
    // The question before a stored preset is replaced.
    juce::String replaceQuestion() const;
    // What the shade over the waiting window says: the store it waits for,
    // and in how many seconds at the latest the window takes clicks again.
    juce::String waitText(int secondsLeft) const;

    // Why the store did not land, and what the slot holds, from the reason.
    juce::String notStoredText(const juce::String& reason) const;
    // The pedal's word is missing: whether it stored the preset is not known,
    // and the slot shows what it last reported until it answers.
    juce::String notConfirmedText(const juce::String& reason) const;
    // The pedal answered after the user was told it had not: it holds the preset there after all.
    juce::String storedAfterAllText() const;
    // The pedal was unplugged before it answered: what it holds shows once it is back.
    juce::String cutShortText() const;
    // The pedal went elsewhere while the user was asked about this place: nothing went.
    juce::String withdrawnText(const juce::String& placeNow) const;
    // The reasons. A refusal's is told from the result code the pedal
    // answered at that step of the store.
    static juce::String refusalReason(Awaiting step, int32_t resultCode, bool pedalReportsEffect);
    // A refusal any request may meet, `what` naming what was asked.
    static juce::String requestRefusalReason(int32_t resultCode, const juce::String& what);
    static juce::String noAnswerReason(int waitedMs);
    static juce::String reportedReason(const juce::String& reportedName);
    static juce::String movedReason(const juce::String& placeNow);
};

}  // namespace app
