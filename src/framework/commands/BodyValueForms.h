#pragma once

#include "framework/datamodel/RecordForms.h"
#include "framework/serializer/SerializerDump.h"
#include "framework/serializer/SerializerGeneric.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace framework::commands {

// The forms of the values a command body carries: plain integers and texts,
// their Optionals (vectors of zero or one element), and the datamodel records
// and vectors of records, which follow the record forms.

template <typename T>
void writeBodyValue(serializer::SerializerGeneric& s, const T& value) {
    if constexpr (std::is_same_v<T, uint32_t>)
        s.writeUInt32(value);
    else if constexpr (std::is_same_v<T, std::string>)
        s.writeString(value);
    else if constexpr (std::is_base_of_v<std::vector<uint32_t>, T>)
        s.writeUInt32Vector(value);
    else if constexpr (std::is_base_of_v<std::vector<std::string>, T>)
        s.writeStringVector(value);
    else
        datamodel::write(s, value);
}

template <typename T>
void readBodyValue(serializer::SerializerGeneric& s, T& value) {
    if constexpr (std::is_same_v<T, uint32_t>)
        s.readUInt32(value);
    else if constexpr (std::is_same_v<T, std::string>)
        s.readString(value);
    else if constexpr (std::is_base_of_v<std::vector<uint32_t>, T>)
        s.readUInt32Vector(value);
    else if constexpr (std::is_base_of_v<std::vector<std::string>, T>)
        s.readStringVector(value);
    else
        datamodel::read(s, value);
}

// The value as a top-level, unkeyed item of a description.
template <typename T>
std::string dumpBodyValue(const T& value, uint32_t maxDepth, uint32_t maxItems) {
    serializer::SerializerDump dump(maxDepth, maxItems);
    if constexpr (std::is_same_v<T, uint32_t>)
        dump.writeUInt32(value);
    else if constexpr (std::is_same_v<T, std::string>)
        dump.writeString(value);
    else if constexpr (std::is_base_of_v<std::vector<uint32_t>, T>)
        dump.writeUInt32Vector(value);
    else if constexpr (std::is_base_of_v<std::vector<std::string>, T>)
        dump.writeStringVector(value);
    else
        datamodel::write(dump, value);
    return dump.str();
}

}  // namespace framework::commands
