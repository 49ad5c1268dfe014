#pragma once

#include <cstdint>
#include <string>

namespace framework::serializer {

// The type word a dump prints for a container's elements. Our own table, so dumps read the
// same with every compiler. A record or enumeration adds its entry beside its declaration:
//
//   template <> struct DumpTypeName<framework::datamodel::Board>
//   {
//       static constexpr const char* kWord = "struct framework::datamodel::Board";
//   };
template <typename T>
struct DumpTypeName;

template <>
struct DumpTypeName<uint32_t> {
    static constexpr const char* kWord = "uint32";
};

template <>
struct DumpTypeName<int32_t> {
    static constexpr const char* kWord = "int32";
};

template <>
struct DumpTypeName<std::string> {
    static constexpr const char* kWord = "string";
};

}  // namespace framework::serializer
