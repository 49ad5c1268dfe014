/*
 * Converts between raw bytes and groups made of one header and up to seven data bytes. Packing
 * replaces its output, while unpacking appends to it, so a caller that reuses a buffer must clear
 * it before unpacking. In both directions the input must not lie in the output buffer, which is
 * cleared or resized first.
 */
#include "device/sysex/SevenBitPacking.h"

#include <algorithm>

namespace device {

namespace {
constexpr size_t kGroupSize = 7;
}

size_t pack7Bit(ByteArray& packed, const uint8_t* raw, size_t rawLength) {
    packed.clear();
    packed.reserve(rawLength + (rawLength + kGroupSize - 1) / kGroupSize);

    for (size_t start = 0; start < rawLength; start += kGroupSize) {
        const size_t groupLength = std::min(kGroupSize, rawLength - start);
        uint8_t group[kGroupSize + 1] = {};

        for (size_t j = 0; j < groupLength; ++j) {
            const uint8_t byte = raw[start + j];
            // The raw bytes 80 01 FF give header 0x40 | 0x10 = 0x50, followed by 00 01 7F.
            if ((byte & 0x80) != 0)
                group[0] = static_cast<uint8_t>(group[0] | (0x40 >> j));
            group[j + 1] = static_cast<uint8_t>(byte & 0x7F);
        }

        packed.insert(packed.end(), group, group + groupLength + 1);
    }

    return packed.size();
}

size_t pack7Bit(ByteArray& packed, const ByteArray& raw) {
    return pack7Bit(packed, raw.data(), raw.size());
}

size_t unpack7Bit(ByteArray& raw, const uint8_t* packed, size_t packedLength) {
    // Written in place into room for every packed byte (more than the headers
    // leave), then cut to what was written: a preset of a content import
    // unpacks a kilobyte this way.
    const size_t before = raw.size();
    raw.resize(before + packedLength);
    // Taken after the resize, which may move the storage.
    uint8_t* out = raw.data() + before;
    size_t position = 0;

    while (position < packedLength) {
        const uint8_t header = packed[position++];

        // A full group needs no bounds check per byte. Shifting the header left by j + 1 brings
        // the bit of byte j to 0x80: 0x40 for the first byte, 0x01 for the seventh.
        if (packedLength - position >= kGroupSize) {
            for (size_t j = 0; j < kGroupSize; ++j)
                *out++ = static_cast<uint8_t>(packed[position + j] | ((header << (j + 1)) & 0x80));
            position += kGroupSize;
            continue;
        }
        // The last, shorter group stops at the end of the input; a header with nothing behind it
        // adds no byte.
        for (size_t j = 0; j < kGroupSize && position < packedLength; ++j) {
            uint8_t byte = packed[position++];
            if ((header & (0x40 >> j)) != 0)
                byte = static_cast<uint8_t>(byte | 0x80);
            *out++ = byte;
        }
    }

    raw.resize(static_cast<size_t>(out - raw.data()));
    return raw.size() - before;
}

size_t unpack7Bit(ByteArray& raw, const ByteArray& packed) {
    return unpack7Bit(raw, packed.data(), packed.size());
}

}  // namespace device
