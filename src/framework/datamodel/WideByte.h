#pragma once

#include <cstdint>

namespace framework::datamodel {

// A field held in one byte that travels as a uint32: the writer widens it,
// the reader keeps the low 8 bits of what it reads.
template <typename Byte>
struct WideByte {
    Byte& value;
};

inline WideByte<uint8_t> asWideByte(uint8_t& value) {
    return {value};
}
inline WideByte<const uint8_t> asWideByte(const uint8_t& value) {
    return {value};
}

}  // namespace framework::datamodel
