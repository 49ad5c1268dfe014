#pragma once

#include <cstdint>

namespace framework::serializer {

// The byte buffer, cursors and failure flag shared by the binary and the text serializer.
//
// Writing appends at the write cursor; reading consumes from the read cursor; the two are
// independent. Reads are bounded by the readable length (the bytes a serializer was made over,
// or the bytes written so far, whichever is larger): a read that would pass it reads nothing,
// sets the failure flag and moves the read cursor to the end, so every later read fails too.
// A write that cannot be stored (a borrowed buffer without room, an allocation failure) sets
// the same flag, and once the flag is set no further bytes are written, so a failed form is
// never silently shortened into another valid-looking one.
class SerializerBuffer {
public:
    static constexpr uint32_t kMarker = 0xA0A0A0A0u;
    static constexpr uint32_t kFreedBufferMarker = 0xDEADBEEFu;
    static constexpr uint32_t kUnsetProtocolVersion = 0xFFFFFFFFu;

    // Ownership of the bytes given to the reading constructor. Any value other than kAdopt
    // and kCopy borrows.
    static constexpr uint32_t kAdopt = 0;   // take the buffer over; it must come from new uint8_t[]
    static constexpr uint32_t kBorrow = 1;  // use the caller's buffer; it never grows and is not freed
    static constexpr uint32_t kCopy = 2;    // copy the bytes into a new owned buffer

    // An owned, zero-filled buffer of `capacity` bytes (at least 1).
    explicit SerializerBuffer(uint32_t capacity);
    // A buffer over `length` existing bytes, all of them readable.
    SerializerBuffer(uint8_t* bytes, uint32_t length, uint32_t ownership);
    ~SerializerBuffer();

    SerializerBuffer(const SerializerBuffer&) = delete;
    SerializerBuffer& operator=(const SerializerBuffer&) = delete;

    const uint8_t* getBuffer() const { return buffer; }
    uint32_t getWriteLength() const { return writeLength; }
    uint32_t getCapacity() const { return capacity; }
    uint32_t getHighWater() const { return highWater; }
    uint32_t getReadPos() const { return readPos; }
    bool isBorrowed() const { return borrowed; }

    // The bytes a reader may consume from the start: the received length for a buffer made
    // over existing bytes, the bytes written for one that was written (the larger of the two).
    uint32_t getReadableLength() const;

    // Read cursor back to the start.
    void rewind() { readPos = 0; }
    // Write cursor back to the start; the high-water mark stays.
    void rewindWrite() { writeLength = 0; }

    uint32_t getProtocolVersion() const { return protocolVersion; }
    void setProtocolVersion(uint32_t version) { protocolVersion = version; }

    bool hasFailed() const { return failed; }
    // Lets a reader built on top (records, descriptors) report input it rejects.
    void markFailed();

    // Makes room for n more bytes after the write cursor, doubling the capacity as needed.
    // A borrowed buffer never grows. Returns whether the room is there.
    bool reserve(uint32_t n);
    // Doubles the capacity of an owned buffer until it has grown by at least n bytes.
    bool growBy(uint32_t n);
    // True when the read cursor does not exceed the write cursor and the capacity is at least n.
    bool fits(uint32_t n) const;

protected:
    // Bytes left between the read cursor and the readable length.
    uint32_t remaining() const;
    // Appends n bytes; false (and the failure flag) when they cannot be stored.
    bool put(const void* bytes, uint32_t n);
    // The next n readable bytes, advancing the read cursor; nullptr (and the failure flag)
    // when fewer remain.
    const uint8_t* take(uint32_t n);
    // The next readable byte without consuming it; false at the end.
    bool peek(uint8_t& out) const;
    // Consumes n bytes that the caller has checked are readable.
    void skip(uint32_t n) { readPos += n; }
    // Failure of a read: the flag, and the cursor to the end so later reads fail as well.
    void failRead();
    // Room for n bytes at the write cursor (grown when `grow`, else it must be there already);
    // nullptr (and the failure flag) when there is none. The caller fills the bytes and then
    // commits how many of them count as written.
    uint8_t* claim(uint32_t n, bool grow);
    void commit(uint32_t n);

private:
    bool reallocate(uint32_t newCapacity);
    // Doubles the capacity until it holds `needed` bytes; false for a borrowed buffer.
    bool growTo(uint64_t needed);

    uint32_t marker = kMarker;
    uint8_t* buffer = nullptr;
    uint32_t readPos = 0;
    uint32_t writeLength = 0;
    uint32_t capacity = 0;
    uint32_t highWater = 0;
    bool borrowed = false;
    uint32_t protocolVersion = kUnsetProtocolVersion;
    uint32_t givenLength = 0;
    bool failed = false;
};

}  // namespace framework::serializer
