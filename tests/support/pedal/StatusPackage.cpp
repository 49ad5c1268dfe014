/*
 * Fills a zeroed byte buffer at given offsets. Each setter returns the object, so calls can be
 * chained.
 */
#include "support/pedal/StatusPackage.h"

namespace support::pedal {

StatusPackage::StatusPackage(size_t length) : data(length, 0) {}

// For example, 0x1234 at offset 2 stores 0x34 at 2 and 0x12 at 3.
StatusPackage& StatusPackage::field16(size_t offset, uint16_t value) {
    data.at(offset) = static_cast<uint8_t>(value & 0xFF);
    data.at(offset + 1) = static_cast<uint8_t>(value >> 8);
    return *this;
}

StatusPackage& StatusPackage::byte(size_t offset, uint8_t value) {
    data.at(offset) = value;
    return *this;
}

// Keeps the other bits of the byte: bit 3 ORs in 0x08.
StatusPackage& StatusPackage::setBit(size_t offset, int bit) {
    data.at(offset) = static_cast<uint8_t>(data.at(offset) | (1 << bit));
    return *this;
}

}  // namespace support::pedal
