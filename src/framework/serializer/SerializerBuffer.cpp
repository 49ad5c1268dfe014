/*
 * Keeps one byte array with separate read and write cursors and a failure flag that nothing here
 * clears. Writers go through put, or through claim followed by commit; readers go through take, or
 * through peek and skip. Growth runs through growTo into reallocate, which replaces the array, so
 * a pointer obtained from getBuffer, claim or take goes stale once a write grows it.
 */
#include "framework/serializer/SerializerBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace framework::serializer {

SerializerBuffer::SerializerBuffer(uint32_t initialCapacity) {
    // Growth doubles the capacity, so it starts at one byte at least.
    if (!reallocate(std::max<uint32_t>(initialCapacity, 1)))
        failed = true;
}

SerializerBuffer::SerializerBuffer(uint8_t* bytes, uint32_t length, uint32_t ownership) : givenLength(length) {
    if (bytes == nullptr && length > 0) {
        givenLength = 0;
        failed = true;
        return;
    }

    if (ownership == kCopy) {
        // A zero-length copy still gets a one-byte buffer so that getBuffer is never null.
        if (!reallocate(std::max<uint32_t>(length, 1))) {
            givenLength = 0;
            failed = true;
            return;
        }
        if (length > 0)
            std::memcpy(buffer, bytes, length);
        // reallocate has just set the capacity to at least 1, but a zero-length copy must report
        // 0. growTo copes with that by starting its doubling at 1.
        capacity = length;
        return;
    }

    buffer = bytes;
    capacity = length;
    borrowed = ownership != kAdopt;
}

SerializerBuffer::~SerializerBuffer() {
    if (!borrowed) {
        delete[] buffer;
        // Poisons the pointer so a use after destruction stands out in a debugger.
        buffer = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(kFreedBufferMarker));
    }
    marker = 0;
}

uint32_t SerializerBuffer::getReadableLength() const {
    // Overwriting the start of received bytes does not shorten them: with 10 given and 4 written,
    // 10 stay readable.
    return std::min(capacity, std::max(givenLength, highWater));
}

void SerializerBuffer::markFailed() {
    failed = true;
}

bool SerializerBuffer::reallocate(uint32_t newCapacity) {
    auto* grown = new (std::nothrow) uint8_t[newCapacity]();
    if (grown == nullptr)
        return false;
    // Keeps every old byte, not only the written ones: a buffer made over received bytes and
    // then appended to can still be read.
    if (buffer != nullptr && capacity > 0)
        std::memcpy(grown, buffer, std::min(capacity, newCapacity));
    // Freed only after the copy; a failed allocation returns earlier and leaves the old bytes and
    // capacity in place. growTo turns borrowed buffers away first, so this deletes owned memory.
    delete[] buffer;
    buffer = grown;
    capacity = newCapacity;
    return true;
}

bool SerializerBuffer::growTo(uint64_t needed) {
    if (needed <= capacity)
        return true;
    if (borrowed || buffer == nullptr || needed > 0xFFFFFFFFu)
        return false;

    // Counted in 64 bits so that doubling cannot wrap. Capacity 16 with 50 needed goes to 32, then
    // 64; capacity 0x80000000 with one more byte needed reaches 0x100000000 and is cut to
    // 0xFFFFFFFF, which is still enough.
    uint64_t grown = std::max<uint32_t>(capacity, 1);
    while (grown < needed)
        grown *= 2;
    return reallocate(static_cast<uint32_t>(std::min<uint64_t>(grown, 0xFFFFFFFFu)));
}

bool SerializerBuffer::reserve(uint32_t n) {
    // The subtraction relies on writeLength never exceeding capacity, so a caller must not commit
    // more than it claimed.
    return capacity - writeLength >= n || growTo(uint64_t(writeLength) + n);
}

bool SerializerBuffer::growBy(uint32_t n) {
    return growTo(uint64_t(capacity) + n);
}

bool SerializerBuffer::fits(uint32_t n) const {
    return readPos <= writeLength && capacity >= n;
}

uint32_t SerializerBuffer::remaining() const {
    const uint32_t readable = getReadableLength();
    return readPos < readable ? readable - readPos : 0;
}

uint8_t* SerializerBuffer::claim(uint32_t n, bool grow) {
    if (failed)
        return nullptr;
    if (grow ? !reserve(n) : capacity - writeLength < n) {
        failed = true;
        return nullptr;
    }
    return buffer + writeLength;
}

void SerializerBuffer::commit(uint32_t n) {
    writeLength += n;
    highWater = std::max(highWater, writeLength);
}

bool SerializerBuffer::put(const void* bytes, uint32_t n) {
    uint8_t* destination = claim(n, true);
    if (destination == nullptr)
        return false;
    if (n > 0)
        std::memcpy(destination, bytes, n);
    commit(n);
    return true;
}

void SerializerBuffer::failRead() {
    failed = true;
    // The maximum keeps the cursor from moving backwards if it already stands past the readable
    // end.
    readPos = std::max(readPos, getReadableLength());
}

const uint8_t* SerializerBuffer::take(uint32_t n) {
    if (failed || n > remaining()) {
        failRead();
        return nullptr;
    }
    const uint8_t* source = buffer + readPos;
    readPos += n;
    return source;
}

bool SerializerBuffer::peek(uint8_t& out) const {
    if (failed || remaining() == 0)
        return false;
    out = buffer[readPos];
    return true;
}

}  // namespace framework::serializer
