#pragma once

#include "device/sysex/ByteArray.h"

#include <cstddef>
#include <cstdint>

namespace device {

// Bounded reads at fixed offsets of a received payload. A read that does not
// fit gives 0 and marks the reader incomplete, so a decoder reads all its
// fields and then checks `isComplete` once before acting on any of them.
class PayloadReader {
public:
    explicit PayloadReader(const ByteArray& payload);

    bool isComplete() const { return complete; }

    uint8_t readUInt8(size_t offset);
    int8_t readInt8(size_t offset);
    bool readBit(size_t offset, int bit);
    uint16_t readUInt16LittleEndian(size_t offset);
    uint16_t readUInt16BigEndian(size_t offset);
    int16_t readInt16BigEndian(size_t offset);
    int32_t readInt32BigEndian(size_t offset);

private:
    bool fits(size_t offset, size_t width);

    const ByteArray& payload;
    bool complete = true;
};

}  // namespace device
