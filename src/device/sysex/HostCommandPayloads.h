#pragma once

#include "device/sysex/ByteArray.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace device {

// Raw payloads (before packing) of the host-to-pedal commands that carry
// texts. Ids travel as 32-byte space-padded fields, names as UTF-8 with a
// closing 0x00.

// 0x41: the name, the id, the effect id (32 bits, big-endian), the preset data.
ByteArray makeSonocraftWithDescriptionPayload(const juce::String& name, const juce::String& id, int32_t effectId,
                                              const ByteArray& presetData);

// 0x43: the deleted preset's id.
ByteArray makeUserSonocraftDeletedPayload(const juce::String& id);

// 0x44: the new name, then the preset's id.
ByteArray makeSonocraftRenamedPayload(const juce::String& newName, const juce::String& id);

// 0x62: the new name, then the board's id.
ByteArray makeBoardRenamedPayload(const juce::String& newName, const juce::String& boardId);

// 0x63: the board's id, then the two positions of the move.
ByteArray makeBoardMovedPayload(const juce::String& boardId, uint8_t from, uint8_t to);

// 0x65: the board's id, then the two positions of the swap.
ByteArray makeBoardsSwappedPayload(const juce::String& boardId, uint8_t first, uint8_t second);

}  // namespace device
