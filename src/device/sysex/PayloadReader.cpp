/*
 * Checks each multi-byte read as a whole before touching the payload, so a value is never built
 * from part of its bytes. Once a read fails, the incomplete mark stays for the reader's lifetime.
 */
#include "device/sysex/PayloadReader.h"

namespace device {

// Keeps a reference, so the payload must outlive the reader.
PayloadReader::PayloadReader(const ByteArray& payloadToRead) : payload(payloadToRead) {}

bool PayloadReader::fits(size_t offset, size_t width) {
    // Subtracting avoids the wrap that offset + width could have. With 13 bytes, offset 12 and
    // width 2, the test 2 <= 1 fails.
    if (offset <= payload.size() && width <= payload.size() - offset)
        return true;
    complete = false;
    return false;
}

uint8_t PayloadReader::readUInt8(size_t offset) {
    return fits(offset, 1) ? payload[offset] : 0;
}

int8_t PayloadReader::readInt8(size_t offset) {
    return static_cast<int8_t>(readUInt8(offset));
}

// Bit 0 is the lowest; a byte that does not fit reads as false.
bool PayloadReader::readBit(size_t offset, int bit) {
    return ((readUInt8(offset) >> bit) & 1) != 0;
}

uint16_t PayloadReader::readUInt16LittleEndian(size_t offset) {
    if (!fits(offset, 2))
        return 0;
    // Bytes 34 12 give 0x1234.
    return static_cast<uint16_t>(payload[offset] | (payload[offset + 1] << 8));
}

uint16_t PayloadReader::readUInt16BigEndian(size_t offset) {
    if (!fits(offset, 2))
        return 0;
    return static_cast<uint16_t>((payload[offset] << 8) | payload[offset + 1]);
}

int16_t PayloadReader::readInt16BigEndian(size_t offset) {
    return static_cast<int16_t>(readUInt16BigEndian(offset));
}

int32_t PayloadReader::readInt32BigEndian(size_t offset) {
    if (!fits(offset, 4))
        return 0;
    const uint32_t value = (static_cast<uint32_t>(payload[offset]) << 24) |
                           (static_cast<uint32_t>(payload[offset + 1]) << 16) |
                           (static_cast<uint32_t>(payload[offset + 2]) << 8) | payload[offset + 3];
    return static_cast<int32_t>(value);
}

}  // namespace device
