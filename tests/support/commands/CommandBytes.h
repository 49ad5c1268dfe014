#pragma once

#include "framework/serializer/SerializerGeneric.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace support::commands {

using Bytes = std::vector<uint8_t>;

// The bytes a serializer holds as data (what a sender would send).
inline Bytes writtenBytes(const framework::serializer::SerializerGeneric& s) {
    const auto* begin = s.getBuffer();
    return begin == nullptr ? Bytes{} : Bytes(begin, begin + s.getReadableLength());
}

// A serializer over received bytes, as the receive path makes it (a copy).
inline std::shared_ptr<framework::serializer::SerializerGeneric> receivedBuffer(Bytes bytes) {
    return std::make_shared<framework::serializer::SerializerGeneric>(bytes.data(), static_cast<uint32_t>(bytes.size()),
                                                                      framework::serializer::SerializerBuffer::kCopy);
}

}  // namespace support::commands
