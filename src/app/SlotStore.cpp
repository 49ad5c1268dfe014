/*
 * Words what the user reads while a preset is stored on a pedal: the question before a
 * replacement, the wait, and how the store ended. The functions return text and change no state
 * here. The texts about one store draw on the names and place this object holds, while the reasons
 * are built from arguments alone. Each reason is a clause starting with "it" and without a full
 * stop, so that it fits after the colon in notStoredText and notConfirmedText.
 */
#include "app/SlotStore.h"

#include "framework/commandProtocol/handler/ResultCode.h"

namespace app {

namespace {
using framework::commandProtocol::ResultCode;

// What a pedal answers when some or all of the slot assignments of one
// request could not be made.
constexpr int32_t kSomeAssignmentsFailed = 11;
constexpr int32_t kAllAssignmentsFailed = 10;
// What a pedal's memory answers when a write names no field it writes, and
// when the id of a preset to add is taken already.
constexpr int32_t kNoWritableField = 7;
constexpr int32_t kIdExists = 16;

juce::String quoted(const juce::String& text) {
    return "\"" + text + "\"";
}
}  // namespace

// Slots count from 0 here and from 1 in the text: slot 0 of 3 on board B gives "slot 1 of board
// B". With a single slot per board the number is left out. The result starts in lower case because
// it goes inside sentences.
juce::String SlotStore::describePlace(const juce::String& boardLabel, int slot, int slotsPerBoard,
                                      const juce::String& productName) {
    const auto board = boardLabel.isEmpty() ? "the board " + productName + " plays" : "board " + boardLabel;
    return slotsPerBoard > 1 ? "slot " + juce::String(slot + 1) + " of " + board : board;
}

juce::String SlotStore::replaceQuestion() const {
    // Keeps the product from being named twice, as in a place that already reads "the board X
    // plays".
    const auto place = placeNamesProduct ? placeText : placeText + " of " + productName;
    return quoted(occupantName) + " is stored in " + place + ".\nReplace it with " + quoted(presetName) + "?";
}

juce::String SlotStore::waitText(int secondsLeft) const {
    // Made from its code point, as a juce::String built from a plain char literal expects ASCII.
    const auto ellipsis = juce::String::charToString(0x2026);
    return juce::String(isOverdue() ? "Still waiting" : "Waiting") + " for " + productName +
           " to confirm the store of " + quoted(presetName) + " in " + placeText + ellipsis +
           "\nThe window takes clicks again once it answers, at the latest in " + juce::String(secondsLeft) +
           (secondsLeft == 1 ? " second." : " seconds.");
}

juce::String SlotStore::notStoredText(const juce::String& reason) const {
    // An empty occupant name means the slot held nothing. Only the first letter is raised, so the
    // names inside the place keep their spelling.
    const auto kept = occupantName.isEmpty()
                          ? placeText.substring(0, 1).toUpperCase() + placeText.substring(1) + " stays empty."
                          : quoted(occupantName) + " stays in " + placeText + ".";
    return productName + " did not store " + quoted(presetName) + ": " + reason + ".\n" + kept;
}

// Unlike notStoredText, this leaves open what the slot holds, as the store may still have
// happened.
juce::String SlotStore::notConfirmedText(const juce::String& reason) const {
    return productName + " did not confirm that it stored " + quoted(presetName) + ": " + reason +
           ".\nThe list shows " + placeText + " as the pedal last reported it, until the pedal answers.";
}

juce::String SlotStore::storedAfterAllText() const {
    return productName + " answered late: it stored " + quoted(presetName) + " in " + placeText +
           " after all.\nThe list shows it there.";
}

juce::String SlotStore::cutShortText() const {
    return productName + " was unplugged before it confirmed that it stored " + quoted(presetName) + " in " +
           placeText +
           ".\nWhether it kept it shows once it is plugged in again: the list then shows the slot as the "
           "pedal holds it.";
}

juce::String SlotStore::withdrawnText(const juce::String& placeNow) const {
    return "Nothing was stored: while you were asked about " + placeText + ", " + productName + " went on to " +
           placeNow + ".\nStore again to store " + quoted(presetName) + " there.";
}

// The same code can mean different things by step: kFailure concerns the pedal's memory during the
// preset write, and the slot otherwise. Codes without a case here fall through to
// requestRefusalReason.
juce::String SlotStore::refusalReason(Awaiting step, int32_t resultCode, bool pedalReportsEffect) {
    const bool presetWrite = step == Awaiting::presetWrite;
    switch (resultCode) {
        case ResultCode::kFailure:
            if (!presetWrite)
                return "it cannot put the preset in that slot";
            // The pedal's memory refuses it: a full one, or one whose firmware lacks the effect.
            return pedalReportsEffect
                       ? "it could not write the preset into its memory, which may be full"
                       : "it could not write the preset into its memory: it may be full, or lack the preset's effect";
        case ResultCode::kNotFound:
        case ResultCode::kMissingPresetFields:
            // A write the pedal cannot add as a new preset either.
            return presetWrite ? "it refused the preset's data: its name, effect or values are missing"
                               : "it does not know the preset";
        case kNoWritableField:
            return "it refused the preset's data: it takes none of the fields it was sent";
        case kIdExists:
            return "it holds another preset with the same id";
        case kAllAssignmentsFailed:
        case kSomeAssignmentsFailed:
            return "it could not put the preset in the slot";
        default:
            return requestRefusalReason(resultCode, "the preset");
    }
}

juce::String SlotStore::requestRefusalReason(int32_t resultCode, const juce::String& what) {
    switch (resultCode) {
        case ResultCode::kUnknownCommand:
            return "it does not know the request: its firmware may be older than the app";
        case ResultCode::kRejected:
            return "it rejected the request";
        default:
            // Keeps the number of an unlisted code visible: 42 for "the preset" gives "it refused
            // the preset (answer 42)".
            return "it refused " + what + " (answer " + juce::String(resultCode) + ")";
    }
}

juce::String SlotStore::noAnswerReason(int waitedMs) {
    // Whole seconds, the remainder dropped: 5000 and 5900 both give 5.
    return "it did not answer within " + juce::String(waitedMs / 1000) + " seconds";
}

juce::String SlotStore::reportedReason(const juce::String& reportedName) {
    return reportedName.isEmpty() ? "it reports the slot empty" : "it reports " + quoted(reportedName) + " there";
}

juce::String SlotStore::movedReason(const juce::String& placeNow) {
    return "it went on to " + placeNow + " before it answered";
}

}  // namespace app
