/*
 * Turns values into little-endian bytes in the inherited buffer and reads them back. The bytes
 * carry no type and no sign of the form used, so a reader has to make the matching calls in the
 * writer's order and with the same compact flag. That flag affects 32-bit integers and string
 * counts; single bytes, booleans and floats look the same either way. Writes end in put and reads
 * in take, and failure is reported through the buffer's state, not the returned reference.
 */
#include "framework/serializer/SerializerBinary.h"

#include <cstring>

namespace framework::serializer {

namespace {
// The low `count` bytes of `word`, least significant first.
void storeLittleEndian(uint8_t* destination, uint64_t word, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i)
        destination[i] = static_cast<uint8_t>(word >> (8 * i));
}

uint64_t loadLittleEndian(const uint8_t* source, uint32_t count) {
    uint64_t word = 0;
    // Each byte is widened before the shift because the fifth byte of a compact form moves by 32
    // bits, too far for an int.
    for (uint32_t i = 0; i < count; ++i)
        word |= uint64_t(source[i]) << (8 * i);
    return word;
}

// Bytes on the wire for length code 0..3 of the compact forms.
constexpr uint32_t kCompactLengths[] = {1, 2, 3, 5};

// Two's-complement reinterpretation without relying on implementation-defined conversions.
int32_t toSigned(uint32_t bits) {
    if (bits <= 0x7FFFFFFFu)
        return static_cast<int32_t>(bits);
    // For 0xFFFFFFFF the subtraction leaves 2147483647, and taking off 2147483647 and then 1 gives
    // -1, with every step inside the int32 range.
    return static_cast<int32_t>(bits - 0x80000000u) - 0x7FFFFFFF - 1;
}

// Two bits go to the length code, leaving 6, 14 or 22 for the value: up to 63 takes one byte, up
// to 16383 two, up to 4194303 three. Anything larger takes five, since four bytes would leave only
// 30 bits.
uint32_t compactUnsignedLengthCode(uint32_t value) {
    return value < (1u << 6) ? 0 : value < (1u << 14) ? 1 : value < (1u << 22) ? 2 : 3;
}
}  // namespace

SerializerBinary::SerializerBinary(uint32_t initialCapacity, bool isCompactForm)
    : CountedForms(initialCapacity), compact(isCompactForm) {}

SerializerBinary::SerializerBinary(uint8_t* bytes, uint32_t length, uint32_t ownership, bool isCompactForm)
    : CountedForms(bytes, length, ownership), compact(isCompactForm) {}

SerializerBinary& SerializerBinary::writeUInt8(uint8_t value) {
    put(&value, 1);
    return *this;
}

SerializerBinary& SerializerBinary::writeBool(bool value) {
    return writeUInt8(value ? 1 : 0);
}

SerializerBinary& SerializerBinary::writeUInt32(uint32_t value) {
    if (compact)
        return writeCompactUInt32(value);
    writeFixedUInt32(value);
    return *this;
}

SerializerBinary& SerializerBinary::writeInt32(int32_t value) {
    if (compact)
        return writeCompactInt32(value);
    writeFixedUInt32(static_cast<uint32_t>(value));
    return *this;
}

// Goes straight to the fixed form, so a float takes four bytes even when the serializer is
// compact.
SerializerBinary& SerializerBinary::writeFloat(float value) {
    uint32_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value), "float must be IEEE-754 single precision");
    std::memcpy(&bits, &value, sizeof(bits));
    writeFixedUInt32(bits);
    return *this;
}

SerializerBinary& SerializerBinary::writeString(const std::string& value) {
    // Checked on the full size before the cast below, which would otherwise cut a longer length
    // down to 32 bits.
    if (value.size() > (compact ? 0xFFFFFFFFu : 0xFFFFu)) {
        markFailed();
        return *this;
    }
    const auto size = static_cast<uint32_t>(value.size());
    const uint32_t prefix = compact ? kCompactLengths[compactUnsignedLengthCode(size)] : 2;
    // Room for the count and the bytes together, so the string is copied in one move.
    if (hasFailed() || uint64_t(prefix) + size > 0xFFFFFFFFu || !reserve(prefix + size)) {
        markFailed();
        return *this;
    }
    if (compact)
        writeCompactUInt32(size);
    else {
        uint8_t count[2];
        storeLittleEndian(count, size, 2);
        put(count, 2);
    }
    put(value.data(), size);
    return *this;
}

SerializerBinary& SerializerBinary::writeBytes(const uint8_t* bytes, uint32_t n) {
    put(bytes, n);
    return *this;
}

SerializerBinary& SerializerBinary::writeCompactUInt32(uint32_t value) {
    const uint32_t lengthCode = compactUnsignedLengthCode(value);
    // Widened first because a full 32-bit value needs 34 bits with its code. For 100 the code is 1
    // and the word 401, sent as 0x91 0x01.
    const uint64_t word = (uint64_t(value) << 2) | lengthCode;
    uint8_t bytes[5];
    storeLittleEndian(bytes, word, kCompactLengths[lengthCode]);
    put(bytes, kCompactLengths[lengthCode]);
    return *this;
}

SerializerBinary& SerializerBinary::writeCompactInt32(int32_t value) {
    const bool negative = value < 0;
    // Magnitude in unsigned arithmetic, so -2147483648 gives 0x80000000 without overflow.
    const uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // A non-negative value is sized as magnitude + 1: one byte holds -31..30.
    const uint64_t sizeTest = negative ? uint64_t(magnitude) : uint64_t(magnitude) + 1;
    const uint32_t lengthCode = sizeTest < (1u << 5) ? 0 : sizeTest < (1u << 13) ? 1 : sizeTest < (1u << 21) ? 2 : 3;
    // Bits 0 and 1 hold the length code, bit 2 the sign and the rest the magnitude. -5 gives 5 * 8
    // + 4 = 44, the single byte 0x2C; 31 is sized as 32 and so takes two bytes.
    const uint64_t word = (uint64_t(magnitude) << 3) | (uint64_t(negative ? 1 : 0) << 2) | lengthCode;
    uint8_t bytes[5];
    storeLittleEndian(bytes, word, kCompactLengths[lengthCode]);
    put(bytes, kCompactLengths[lengthCode]);
    return *this;
}

void SerializerBinary::writeFixedUInt32(uint32_t value) {
    uint8_t bytes[4];
    storeLittleEndian(bytes, value, 4);
    put(bytes, 4);
}

// A 0 returned here may be a stored zero or a failed read; hasFailed() tells them apart.
uint32_t SerializerBinary::readFixedUInt32() {
    const uint8_t* bytes = take(4);
    return bytes != nullptr ? static_cast<uint32_t>(loadLittleEndian(bytes, 4)) : 0;
}

SerializerBinary& SerializerBinary::readUInt8(uint8_t& out) {
    const uint8_t* byte = take(1);
    out = byte != nullptr ? *byte : 0;
    return *this;
}

SerializerBinary& SerializerBinary::readBool(bool& out) {
    uint8_t byte = 0;
    readUInt8(byte);
    out = byte != 0;
    return *this;
}

SerializerBinary& SerializerBinary::readUInt32(uint32_t& out) {
    if (compact)
        return readCompactUInt32(out);
    out = readFixedUInt32();
    return *this;
}

SerializerBinary& SerializerBinary::readInt32(int32_t& out) {
    if (compact)
        return readCompactInt32(out);
    out = toSigned(readFixedUInt32());
    return *this;
}

SerializerBinary& SerializerBinary::readFloat(float& out) {
    const uint32_t bits = readFixedUInt32();
    std::memcpy(&out, &bits, sizeof(out));
    return *this;
}

SerializerBinary& SerializerBinary::readString(std::string& out) {
    uint32_t size = 0;
    if (compact)
        readCompactUInt32(size);
    else if (const uint8_t* count = take(2))
        size = static_cast<uint32_t>(loadLittleEndian(count, 2));

    // If the count could not be read, size is still 0, and both branches below then leave the
    // string empty.
    const uint8_t* bytes = take(size);
    if (bytes != nullptr)
        out.assign(reinterpret_cast<const char*>(bytes), size);
    else
        out.clear();
    return *this;
}

// The first byte is only peeked at, because its low two bits give the length and take then has to
// return the whole form, that byte included.
uint64_t SerializerBinary::readCompactWord() {
    uint8_t first = 0;
    if (!peek(first)) {
        failRead();
        return 0;
    }
    // Any length code is accepted for any value: a small value sent long reads the same.
    const uint32_t length = kCompactLengths[first & 3];
    const uint8_t* bytes = take(length);
    return bytes != nullptr ? loadLittleEndian(bytes, length) : 0;
}

SerializerBinary& SerializerBinary::readCompactUInt32(uint32_t& out) {
    // The five-byte form has 38 bits left after the shift; the cast keeps the low 32.
    out = static_cast<uint32_t>(readCompactWord() >> 2);
    return *this;
}

SerializerBinary& SerializerBinary::readCompactInt32(int32_t& out) {
    const uint64_t word = readCompactWord();
    const auto magnitude = static_cast<uint32_t>(word >> 3);
    // The negation is done unsigned, so magnitude 0x80000000 becomes -2147483648 without overflow.
    // The byte 0x2C gives magnitude 5 with bit 2 set, hence -5.
    out = toSigned((word & 4) != 0 ? 0u - magnitude : magnitude);
    return *this;
}

}  // namespace framework::serializer
