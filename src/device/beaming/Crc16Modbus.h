#pragma once

#include <cstddef>
#include <cstdint>

namespace device {

// CRC-16/MODBUS (reflected polynomial 0xA001, initial 0xFFFF, no final XOR),
// the check every beamed record carries. Each byte is processed as two
// nibbles, low nibble first, through a 16-entry table.
uint16_t crc16Modbus(const uint8_t* bytes, size_t length);

}  // namespace device
