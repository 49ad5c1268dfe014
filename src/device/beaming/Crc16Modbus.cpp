/*
 * Computes the checksum by folding each byte into a running 16-bit value, four bits at a time.
 */
#include "device/beaming/Crc16Modbus.h"

#include <array>

namespace device {

namespace {
// Nibble table of the reflected polynomial 0xA001.
constexpr std::array<uint16_t, 16> kNibbleTable{
    0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00, 0x2800, 0xE401,
    0xA001, 0x6C00, 0x7800, 0xB401, 0x5000, 0x9C01, 0x8801, 0x4400,
};

uint16_t addNibble(uint16_t crc, uint8_t nibble) {
    return static_cast<uint16_t>((crc >> 4) ^ kNibbleTable[(crc ^ nibble) & 0x0F]);
}
}  // namespace

uint16_t crc16Modbus(const uint8_t* bytes, size_t length) {
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
        // The nibble order affects the result: for the single byte 0x01 this step takes 0xFFFF to
        // 0x87FE, and the high nibble then gives 0x807E.
        crc = addNibble(crc, static_cast<uint8_t>(bytes[i] & 0x0F));
        crc = addNibble(crc, static_cast<uint8_t>(bytes[i] >> 4));
    }
    return crc;
}

}  // namespace device
