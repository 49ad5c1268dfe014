#include "appdatabase/Base64Decode.h"

#include "framework/text/Utf8Text.h"

#include <array>
#include <cstdint>

namespace appdatabase {

namespace {

constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kForeign = -1;

std::array<std::int8_t, 256> buildTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kForeign);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    for (char blank : {' ', '\t', '\r', '\n', '\v', '\f'})
        table[static_cast<unsigned char>(blank)] = kSkip;
    return table;
}

}  // namespace

juce::MemoryBlock base64Decode(const juce::String& text) {
    static const std::array<std::int8_t, 256> table = buildTable();

    // Byte by byte: every byte of a character beyond ASCII is foreign, as the
    // character is. A preset's data is over a kilobyte of text, read for
    // every record of a content import: it is decoded in one pass, each four
    // characters into three bytes as they come.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.toRawUTF8());
    const std::size_t length = framework::text::Utf8Text::byteCount(text);
    juce::MemoryBlock result(length / 4 * 3 + 3, false);
    auto* out = static_cast<std::uint8_t*>(result.getData());
    std::size_t written = 0;
    std::uint32_t group = 0;
    int inGroup = 0;
    int padding = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // Four characters of the alphabet at a group's start, as nearly all
        // of a preset's text is, make three bytes at once.
        while (inGroup == 0 && padding == 0 && i + 4 <= length) {
            const int first = table[bytes[i]], second = table[bytes[i + 1]];
            const int third = table[bytes[i + 2]], fourth = table[bytes[i + 3]];
            if ((first | second | third | fourth) < 0)
                break;
            out[written++] = static_cast<std::uint8_t>(first << 2 | second >> 4);
            out[written++] = static_cast<std::uint8_t>(second << 4 | third >> 2);
            out[written++] = static_cast<std::uint8_t>(third << 6 | fourth);
            i += 4;
        }
        if (i == length)
            break;
        if (bytes[i] == '=') {
            ++padding;
            continue;
        }
        const std::int8_t value = table[bytes[i]];
        if (value == kSkip)
            continue;
        if (value == kForeign || padding > 0)  // foreign character, or data after padding
            return {};
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++inGroup == 4) {
            out[written++] = static_cast<std::uint8_t>(group >> 16);
            out[written++] = static_cast<std::uint8_t>(group >> 8);
            out[written++] = static_cast<std::uint8_t>(group);
            group = 0;
            inGroup = 0;
        }
    }

    // The last group: the padding stands for its missing characters, as zero bits.
    if (padding > 2 || (inGroup + padding) % 4 != 0)
        return {};
    if (padding > 0) {
        group <<= 6 * padding;
        for (int shift = 16; shift >= 8 * padding; shift -= 8)
            out[written++] = static_cast<std::uint8_t>(group >> shift);
    }
    result.setSize(written);
    return result;
}

}  // namespace appdatabase
