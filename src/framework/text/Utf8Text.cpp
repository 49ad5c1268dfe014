/*
 * Moves text between raw UTF-8 bytes and juce strings so that malformed input never reaches
 * fromUTF8. One decoder, sequenceLength, judges a single sequence; the validity check and the
 * repair both advance by its answer, so they agree on what is malformed. Repair runs the check
 * first and rebuilds the bytes only when it fails. The other direction measures or copies a
 * string's bytes up to its terminator.
 */
#include "framework/text/Utf8Text.h"

#include <cstring>
#include <string>

namespace framework::text {

namespace {

constexpr const char* kReplacement = "\xef\xbf\xbd";

// The length of the well-formed sequence at bytes[0], 0 when there is none.
size_t sequenceLength(const unsigned char* bytes, size_t available) {
    const unsigned char lead = bytes[0];
    if (lead == 0)
        return 0;
    if (lead < 0x80)
        return 1;

    size_t length = 0;
    // These bounds apply to the second byte only; four leads narrow them. For example e0 80 80
    // fails because 0x80 is below 0xa0.
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0;  // overlong
        else if (lead == 0xed)
            high = 0x9f;  // surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;  // overlong
        else if (lead == 0xf4)
            high = 0x8f;  // past U+10FFFF
    } else {
        return 0;
    }

    // The length test must come first: it keeps the reads of bytes[1] and beyond inside the
    // available bytes.
    if (length > available || bytes[1] < low || bytes[1] > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if ((bytes[i] & 0xc0) != 0x80)
            return 0;
    return length;
}

}  // namespace

bool Utf8Text::isValid(const char* bytes, size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size;) {
        // Most text of the database is ASCII: run through it without decoding.
        if (p[i] != 0 && p[i] < 0x80) {
            ++i;
            continue;
        }
        const size_t length = sequenceLength(p + i, size - i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

juce::String Utf8Text::repair(const char* bytes, size_t size) {
    if (size == 0)
        return {};
    if (isValid(bytes, size))
        return juce::String::fromUTF8(bytes, static_cast<int>(size));

    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    std::string repaired;
    repaired.reserve(size + 8);
    for (size_t i = 0; i < size;) {
        const size_t length = sequenceLength(p + i, size - i);
        if (length == 0) {
            repaired += kReplacement;
            // Only one byte is skipped, so a valid sequence right after a bad lead survives. A
            // text ending in the cut sequence e2 82 gets two replacements.
            ++i;
        } else {
            repaired.append(bytes + i, length);
            i += length;
        }
    }
    return juce::String::fromUTF8(repaired.data(), static_cast<int>(repaired.size()));
}

size_t Utf8Text::byteCount(const juce::String& text) {
    return std::strlen(text.toRawUTF8());
}

void Utf8Text::copyIntoField(const juce::String& text, char* field, size_t size) {
    if (field == nullptr || size == 0)
        return;
    const char* bytes = text.toRawUTF8();
    const size_t length = std::strlen(bytes);
    // One byte stays reserved for the closing zero. With size 3, "a" plus a two-byte character
    // starts at count 2, backs up to 1 and stores just "a".
    size_t count = juce::jmin(length, size - 1);
    // Never end inside a multi-byte character: back up over continuation bytes.
    while (count > 0 && count < length && (static_cast<unsigned char>(bytes[count]) & 0xC0) == 0x80)
        --count;
    std::memcpy(field, bytes, count);
    field[count] = '\0';
}

}  // namespace framework::text
