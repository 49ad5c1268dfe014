#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace framework::datamodel {

// The parameters of a stored preset as flat preset data: six words -1, the
// preset-parameter values of every effect section, then per modifiable
// parameter its effect id, parameter id and curve points.
struct SonocraftData {
    static constexpr const char* kEntityKey = "scData";

    static constexpr size_t kLeadWords = 6;
    static constexpr int32_t kLeadWordValue = -1;

    std::vector<int32_t> data;

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("data", self.data);
    }
};

// The flat words of bytes stored outside the command protocol: length / 4
// words, most significant byte first; trailing bytes are ignored.
std::vector<int32_t> decodeBigEndianInt32s(const uint8_t* bytes, size_t length);
// The reverse: 4 bytes per word, most significant first ({1, -1} gives
// 00 00 00 01 FF FF FF FF).
std::vector<uint8_t> encodeBigEndianInt32s(const std::vector<int32_t>& words);

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::SonocraftData> {
    static constexpr const char* kWord = "struct framework::datamodel::SonocraftData";
};
