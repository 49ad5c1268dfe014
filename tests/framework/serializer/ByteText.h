#pragma once

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace framework::serializer::test {

// "0C 04 01" -> {0x0C, 0x04, 0x01}: expected bytes read as the wire shows them.
inline std::vector<uint8_t> fromHex(const std::string& text) {
    std::vector<uint8_t> bytes;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte)
        bytes.push_back(static_cast<uint8_t>(std::stoul(byte, nullptr, 16)));
    return bytes;
}

inline std::string toHex(const uint8_t* bytes, uint32_t count) {
    std::string text;
    char byte[8];
    for (uint32_t i = 0; i < count; ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", bytes[i]);
        text += byte;
    }
    return text;
}

// The bytes a serializer has written, as hex text.
template <typename Serializer>
std::string writtenHex(const Serializer& s) {
    return toHex(s.getBuffer(), s.getHighWater());
}

}  // namespace framework::serializer::test
