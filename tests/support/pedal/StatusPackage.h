#pragma once

#include "device/sysex/ByteArray.h"

#include <cstddef>
#include <cstdint>

namespace support::pedal {

// Builds a hardware-status package field by field, so a test row reads like
// the layout it follows.
class StatusPackage {
public:
    explicit StatusPackage(size_t length);

    // 16-bit little-endian field.
    StatusPackage& field16(size_t offset, uint16_t value);
    StatusPackage& byte(size_t offset, uint8_t value);
    StatusPackage& setBit(size_t offset, int bit);

    const device::ByteArray& bytes() const { return data; }

private:
    device::ByteArray data;
};

}  // namespace support::pedal
