/*
 * Expands framed bytes into the bits to be beamed. The constructor sizes the buffer from the rate
 * and byte count, and render fills it in one pass through a bounds-checked writer whose count
 * shows whether the sizes agreed.
 */
#include "device/beaming/SonoCraftBitStream.h"

namespace device {

namespace {
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& target) : bits(target) {}

    void write(uint8_t bit) {
        if (written < bits.size())
            bits[written] = bit;
        // Counts dropped bits too, so an overlong input still shows up as a mismatch in render.
        ++written;
    }

    void writeRepeated(uint8_t bit, size_t count) {
        for (size_t i = 0; i < count; ++i)
            write(bit);
    }

    size_t getWritten() const { return written; }

private:
    std::vector<uint8_t>& bits;
    size_t written = 0;
};
}  // namespace

SonoCraftBitStream::SonoCraftBitStream(int rate, size_t byteCount)
    : sampleRate(rate), bits(getBitCount(rate, byteCount), 0) {}

size_t SonoCraftBitStream::getSyncBitCount(int rate) {
    // Integer division: 44100 / 2400 gives 18, hence 73 bits. The length is odd, so the pattern
    // starts and ends on 1.
    const int q = rate > 0 ? rate / kBaud : 0;
    return static_cast<size_t>(q) * 4 + 1;
}

size_t SonoCraftBitStream::getBitCount(int rate, size_t byteCount) {
    return kLeadInBits + getSyncBitCount(rate) + kGapBits + kBitsPerByte * byteCount + kTailBits;
}

bool SonoCraftBitStream::render(const uint8_t* bytes, size_t length) {
    BitWriter writer(bits);
    writer.writeRepeated(0, kLeadInBits);

    const size_t syncBits = getSyncBitCount(sampleRate);
    for (size_t i = 0; i < syncBits; ++i)
        writer.write(i % 2 == 0 ? 1 : 0);

    writer.writeRepeated(0, kGapBits);

    for (size_t i = 0; i < length; ++i) {
        // The byte 0xA5 goes out as 1 10100101 0.
        writer.write(1);
        for (int bit = 7; bit >= 0; --bit)
            writer.write(static_cast<uint8_t>((bytes[i] >> bit) & 1));
        writer.write(0);
    }

    writer.writeRepeated(0, kTailBits);
    return writer.getWritten() == bits.size();
}

}  // namespace device
