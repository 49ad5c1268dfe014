#pragma once

#include "device/sysex/ByteArray.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <optional>

namespace device {

// Width of the fixed text fields (ids, names) of the SysEx commands.
constexpr size_t kFixedTextLength = 32;

// A text payload from `offset` up to its first 0x00 (or the end); none when a
// byte of it is 0x80 or above.
std::optional<juce::String> readTextPayload(const ByteArray& payload, size_t offset);

// A 32-byte field at `offset`: the text before its first space or 0x00, read
// as UTF-8; none when the field does not fit or is not valid UTF-8.
std::optional<juce::String> readFixedWidthText(const ByteArray& payload, size_t offset);

// The UTF-8 text from `offset` up to its first 0x00 (or the end); none when
// it is not valid UTF-8.
std::optional<juce::String> readUtf8Text(const ByteArray& payload, size_t offset);

// Index of the first 0x00 at or after `offset`; none when there is none.
std::optional<size_t> findTextEnd(const ByteArray& payload, size_t offset);

// Appends a 32-byte field: the text's UTF-8 bytes padded with spaces. A longer
// text is cut before the character that does not fit whole, so the pedal
// never sees half a character.
void appendFixedWidthText(ByteArray& payload, const juce::String& text);

// Appends the text's UTF-8 bytes and one 0x00.
void appendZeroTerminatedText(ByteArray& payload, const juce::String& text);

}  // namespace device
