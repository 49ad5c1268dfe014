/*
 * Reads and writes the text fields of byte payloads. Each reader finds where its text ends, by a
 * zero byte, a space or the end of the data, and passes that span to one shared UTF-8 decoder. Bad
 * offsets or bytes give no value, which is distinct from an empty text. The writers append to the
 * payload, either padded to a fixed width or closed by a zero.
 */
#include "device/parser/SysexText.h"

#include "framework/text/Utf8Text.h"

#include <algorithm>

namespace device {

namespace {
std::optional<juce::String> decodeUtf8(const uint8_t* text, size_t length) {
    if (length == 0)
        return juce::String();
    const auto* chars = reinterpret_cast<const char*>(text);
    if (!framework::text::Utf8Text::isValid(chars, length))
        return std::nullopt;
    return juce::String::fromUTF8(chars, static_cast<int>(length));
}

// For the bytes 41 42 00 43, offset 0 ends at 2; offset 3 finds no zero and ends at the size, 4.
size_t endOfText(const ByteArray& payload, size_t offset) {
    return findTextEnd(payload, offset).value_or(payload.size());
}
}  // namespace

std::optional<size_t> findTextEnd(const ByteArray& payload, size_t offset) {
    // An iterator past the end would be undefined; an offset equal to the size is allowed and
    // finds nothing.
    if (offset > payload.size())
        return std::nullopt;
    const auto zero = std::find(payload.begin() + static_cast<std::ptrdiff_t>(offset), payload.end(), 0);
    if (zero == payload.end())
        return std::nullopt;
    return static_cast<size_t>(zero - payload.begin());
}

std::optional<juce::String> readTextPayload(const ByteArray& payload, size_t offset) {
    if (offset > payload.size())
        return std::nullopt;
    const size_t end = endOfText(payload, offset);
    const auto first = payload.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto last = payload.begin() + static_cast<std::ptrdiff_t>(end);
    // Only the bytes before the end are checked, so high bytes after the zero do no harm.
    if (std::any_of(first, last, [](uint8_t byte) { return byte >= 0x80; }))
        return std::nullopt;
    return decodeUtf8(payload.data() + offset, end - offset);
}

std::optional<juce::String> readFixedWidthText(const ByteArray& payload, size_t offset) {
    // The first test keeps the unsigned subtraction from wrapping. At offset 10 a payload of 42
    // bytes fits exactly; 41 gives none.
    if (offset > payload.size() || payload.size() - offset < kFixedTextLength)
        return std::nullopt;
    const auto first = payload.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto fieldEnd = first + static_cast<std::ptrdiff_t>(kFixedTextLength);
    const auto textEnd = std::find_if(first, fieldEnd, [](uint8_t byte) { return byte == ' ' || byte == 0; });
    return decodeUtf8(payload.data() + offset, static_cast<size_t>(textEnd - first));
}

void appendFixedWidthText(ByteArray& payload, const juce::String& text) {
    const char* utf8 = text.toRawUTF8();
    // With 31 ASCII letters and a two-byte character, the text has 33 bytes: the cut at 32 meets a
    // continuation byte, steps back to 31, and one space fills the field.
    size_t length = std::min(text.getNumBytesAsUTF8(), kFixedTextLength);
    // A continuation byte right after the cut means the last character was split.
    if (length < text.getNumBytesAsUTF8())
        while (length > 0 && (static_cast<uint8_t>(utf8[length]) & 0xC0) == 0x80)
            --length;
    payload.insert(payload.end(), utf8, utf8 + length);
    payload.insert(payload.end(), kFixedTextLength - length, static_cast<uint8_t>(' '));
}

void appendZeroTerminatedText(ByteArray& payload, const juce::String& text) {
    const char* utf8 = text.toRawUTF8();
    payload.insert(payload.end(), utf8, utf8 + text.getNumBytesAsUTF8());
    // The byte count leaves out the terminator, so it is added here; an empty text appends just
    // this zero.
    payload.push_back(0);
}

// Unlike readTextPayload, this accepts bytes of 0x80 and above as long as they form valid UTF-8.
std::optional<juce::String> readUtf8Text(const ByteArray& payload, size_t offset) {
    if (offset > payload.size())
        return std::nullopt;
    return decodeUtf8(payload.data() + offset, endOfText(payload, offset) - offset);
}

}  // namespace device
