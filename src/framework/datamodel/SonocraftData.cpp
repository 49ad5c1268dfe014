/*
 * Converts between flat words and big-endian bytes by shifting, so the result does not depend on
 * the host's byte order.
 */
#include "framework/datamodel/SonocraftData.h"

namespace framework::datamodel {

std::vector<int32_t> decodeBigEndianInt32s(const uint8_t* bytes, size_t length) {
    std::vector<int32_t> words;
    if (bytes == nullptr)
        return words;
    words.reserve(length / 4);
    // With length 10 the loop yields words at offsets 0 and 4, then stops because 8 + 4 exceeds
    // 10.
    for (size_t offset = 0; offset + 4 <= length; offset += 4) {
        // Each byte is widened to unsigned first, since a promoted int could not hold 0x80 shifted
        // left by 24.
        const uint32_t word = (uint32_t(bytes[offset]) << 24) | (uint32_t(bytes[offset + 1]) << 16) |
                              (uint32_t(bytes[offset + 2]) << 8) | uint32_t(bytes[offset + 3]);
        words.push_back(static_cast<int32_t>(word));
    }
    return words;
}

std::vector<uint8_t> encodeBigEndianInt32s(const std::vector<int32_t>& words) {
    std::vector<uint8_t> bytes;
    bytes.reserve(words.size() * 4);
    for (const int32_t word : words) {
        const auto value = static_cast<uint32_t>(word);
        bytes.push_back(static_cast<uint8_t>(value >> 24));
        bytes.push_back(static_cast<uint8_t>(value >> 16));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

}  // namespace framework::datamodel
