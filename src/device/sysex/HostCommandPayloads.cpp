/*
 * Lays out the raw payloads of text-carrying commands, which still have to be 7-bit packed into a
 * frame. Two private helpers fix the field order: name before id, or id before two positions. The
 * public functions differ mainly in the meaning of their arguments.
 */
#include "device/sysex/HostCommandPayloads.h"

#include "device/parser/SysexText.h"

namespace device {

namespace {
// The name has no fixed length, so its closing zero marks where the id field starts.
ByteArray nameThenId(const juce::String& name, const juce::String& id) {
    ByteArray payload;
    appendZeroTerminatedText(payload, name);
    appendFixedWidthText(payload, id);
    return payload;
}

ByteArray idThenPositions(const juce::String& id, uint8_t first, uint8_t second) {
    ByteArray payload;
    appendFixedWidthText(payload, id);
    payload.push_back(first);
    payload.push_back(second);
    return payload;
}
}  // namespace

ByteArray makeSonocraftWithDescriptionPayload(const juce::String& name, const juce::String& id, int32_t effectId,
                                              const ByteArray& presetData) {
    ByteArray payload = nameThenId(name, id);
    // The unsigned copy keeps the bit pattern of a negative id: -1 goes out as FF FF FF FF.
    const auto word = static_cast<uint32_t>(effectId);
    // Highest byte first: 0x00012345 becomes 00 01 23 45.
    for (int shift = 24; shift >= 0; shift -= 8)
        payload.push_back(static_cast<uint8_t>(word >> shift));
    payload.insert(payload.end(), presetData.begin(), presetData.end());
    return payload;
}

ByteArray makeUserSonocraftDeletedPayload(const juce::String& id) {
    ByteArray payload;
    appendFixedWidthText(payload, id);
    return payload;
}

ByteArray makeSonocraftRenamedPayload(const juce::String& newName, const juce::String& id) {
    return nameThenId(newName, id);
}

ByteArray makeBoardRenamedPayload(const juce::String& newName, const juce::String& boardId) {
    return nameThenId(newName, boardId);
}

ByteArray makeBoardMovedPayload(const juce::String& boardId, uint8_t from, uint8_t to) {
    return idThenPositions(boardId, from, to);
}

ByteArray makeBoardsSwappedPayload(const juce::String& boardId, uint8_t first, uint8_t second) {
    return idThenPositions(boardId, first, second);
}

}  // namespace device
