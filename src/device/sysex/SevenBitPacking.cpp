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
    const size_t before = raw.size();
    size_t position = 0;

    while (position < packedLength) {
        const uint8_t header = packed[position++];

        for (size_t j = 0; j < kGroupSize && position < packedLength; ++j) {
            uint8_t byte = packed[position++];
            if ((header & (0x40 >> j)) != 0)
                byte = static_cast<uint8_t>(byte | 0x80);
            raw.push_back(byte);
        }
    }

    return raw.size() - before;
}

size_t unpack7Bit(ByteArray& raw, const ByteArray& packed) {
    return unpack7Bit(raw, packed.data(), packed.size());
}

}  // namespace device
