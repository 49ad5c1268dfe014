#pragma once

#include "framework/serializer/CountedForms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::serializer {

// The wire encoding of the command protocol: little-endian, with compact variable-length forms
// for 32-bit integers (1, 2, 3 or 5 bytes) so small counts, ids and values take one byte.
//
// Every operation returns the serializer so calls chain. Reads never pass the readable data: a
// short or malformed input sets hasFailed(), and the failed read stores 0, false or an empty
// value. A count read for a container must not exceed the bytes that remain (every element
// takes at least one byte), so a corrupt count fails at once instead of driving a long loop.
class SerializerBinary : public CountedForms<SerializerBinary> {
public:
    // Writing: an owned buffer of `capacity` bytes (at least 1) that doubles as needed.
    explicit SerializerBinary(uint32_t capacity, bool compact = true);
    // Reading over `length` existing bytes; ownership kAdopt, kCopy, or anything else to borrow.
    SerializerBinary(uint8_t* bytes, uint32_t length, uint32_t ownership, bool compact = true);

    bool isCompact() const { return compact; }

    SerializerBinary& writeUInt8(uint8_t value);
    SerializerBinary& writeBool(bool value);
    SerializerBinary& writeUInt32(uint32_t value);
    SerializerBinary& writeInt32(int32_t value);
    SerializerBinary& writeFloat(float value);
    // Fails (writes nothing) for a string above 65,535 bytes when not compact: that form
    // counts in 16 bits.
    SerializerBinary& writeString(const std::string& value);
    SerializerBinary& writeBytes(const uint8_t* bytes, uint32_t n);
    SerializerBinary& writeCompactUInt32(uint32_t value);
    SerializerBinary& writeCompactInt32(int32_t value);

    SerializerBinary& readUInt8(uint8_t& out);
    SerializerBinary& readBool(bool& out);
    SerializerBinary& readUInt32(uint32_t& out);
    SerializerBinary& readInt32(int32_t& out);
    SerializerBinary& readFloat(float& out);
    SerializerBinary& readString(std::string& out);
    SerializerBinary& readCompactUInt32(uint32_t& out);
    SerializerBinary& readCompactInt32(int32_t& out);

private:
    void writeFixedUInt32(uint32_t value);
    uint32_t readFixedUInt32();
    // The little-endian word of a compact form (its length code in the low two bits); 0 when
    // the input ends first.
    uint64_t readCompactWord();

    bool compact;
};

}  // namespace framework::serializer
