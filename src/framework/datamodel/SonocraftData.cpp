#include "framework/datamodel/SonocraftData.h"

namespace framework::datamodel
{

std::vector<int32_t> decodeBigEndianInt32s(const uint8_t* bytes, size_t length)
{
    std::vector<int32_t> words;
    if (bytes == nullptr)
        return words;
    words.reserve(length / 4);
    for (size_t offset = 0; offset + 4 <= length; offset += 4)
    {
        const uint32_t word = (uint32_t(bytes[offset]) << 24) | (uint32_t(bytes[offset + 1]) << 16)
                              | (uint32_t(bytes[offset + 2]) << 8) | uint32_t(bytes[offset + 3]);
        words.push_back(static_cast<int32_t>(word));
    }
    return words;
}

} // namespace framework::datamodel
