#include "appdatabase/Base64Decode.h"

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
    // every record of a content import.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.toRawUTF8());
    const std::size_t length = text.getNumBytesAsUTF8();
    std::vector<std::uint8_t> sextets;
    sextets.reserve(length + 3);
    int padding = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (bytes[i] == '=') {
            ++padding;
            continue;
        }
        const std::int8_t value = table[bytes[i]];
        if (value == kSkip)
            continue;
        if (value == kForeign || padding > 0)  // foreign character, or data after padding
            return {};
        sextets.push_back(static_cast<std::uint8_t>(value));
    }

    const std::size_t total = sextets.size() + static_cast<std::size_t>(padding);
    if (padding > 2 || total % 4 != 0)
        return {};
    sextets.resize(total, 0);
    const std::size_t outputSize = total / 4 * 3 - static_cast<std::size_t>(padding);
    juce::MemoryBlock result(outputSize, false);
    auto* out = static_cast<std::uint8_t*>(result.getData());
    std::size_t written = 0;
    for (std::size_t i = 0; i < total; i += 4) {
        const std::uint32_t group = (std::uint32_t(sextets[i]) << 18) | (std::uint32_t(sextets[i + 1]) << 12) |
                                    (std::uint32_t(sextets[i + 2]) << 6) | std::uint32_t(sextets[i + 3]);
        for (int shift = 16; shift >= 0 && written < outputSize; shift -= 8)
            out[written++] = static_cast<std::uint8_t>((group >> shift) & 0xFF);
    }
    return result;
}

}  // namespace appdatabase
