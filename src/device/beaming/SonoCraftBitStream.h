#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace device {

// The bit sequence of a beamed byte stream, one element (0 or 1) per bit:
// a lead-in of zeros, an alternating synchronisation pattern whose length
// follows the sample rate, a gap, every byte as a 10-bit frame (start bit 1,
// bits 7 down to 0, stop bit 0) and a tail of zeros.
class SonoCraftBitStream {
public:
    static constexpr size_t kLeadInBits = 1200;
    static constexpr size_t kGapBits = 10;
    static constexpr size_t kTailBits = 30;
    static constexpr size_t kBitsPerByte = 10;
    static constexpr int kBaud = 2400;

    // Sizes the bit buffer for `byteCount` bytes at `sampleRate` Hz.
    SonoCraftBitStream(int sampleRate, size_t byteCount);

    static size_t getSyncBitCount(int sampleRate);
    static size_t getBitCount(int sampleRate, size_t byteCount);

    // Fills the buffer from `bytes`; true when exactly the sized number of
    // bits was written. Writes never go past the buffer.
    bool render(const uint8_t* bytes, size_t length);

    const uint8_t* getData() const { return bits.data(); }
    size_t getLength() const { return bits.size(); }

private:
    int sampleRate;
    std::vector<uint8_t> bits;
};

}  // namespace device
