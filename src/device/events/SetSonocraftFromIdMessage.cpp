/*
 * Builds an event that empties the caller's vector into its own constant field, and describes it
 * for the log with the values joined by commas.
 */
#include "device/events/SetSonocraftFromIdMessage.h"

namespace device {

namespace {
// Swapping with an empty vector moves the contents without copying and guarantees that the
// caller's vector ends up empty.
std::vector<int16_t> takeOver(std::vector<int16_t>& values) {
    std::vector<int16_t> taken;
    taken.swap(values);
    return taken;
}
}  // namespace

SetSonocraftFromIdMessage::SetSonocraftFromIdMessage(juce::String id, std::vector<int16_t>& values, uint8_t slot,
                                                     juce::String board)
    : DeviceLinkMessage(kType, "SetSonocraftFromIdMessage"),
      sonocraftId(std::move(id)),
      potentiometerValues(takeOver(values)),
      slotIndex(slot),
      boardId(std::move(board)) {}

juce::String SetSonocraftFromIdMessage::toString() const {
    auto text = dataFormHeader(" SetSonocraftFromIdMessage: sonocraft id = ") + sonocraftId;

    // With no values the whole line is left out.
    if (!potentiometerValues.empty()) {
        juce::String list;
        for (const auto value : potentiometerValues)
            list << juce::String(value) << ",";
        // Each value was followed by a comma, so 10 and 20 give "10,20," and the last comma is
        // trimmed to leave "10,20".
        text << "\nPotentiometervalues = " << list.trimCharactersAtEnd(",");
    }

    return text + "\nslotIndex = " + juce::String(slotIndex) + "\nboardId = " + boardId;
}

}  // namespace device
