/*
 * Holds an artist as an id and a name, and lists both in one visitor function, so a visitor meets
 * them in the same fixed order each time.
 */
#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <string>

namespace framework::datamodel {

struct Artist {
    static constexpr const char* kEntityKey = "artist";

    std::string id;
    std::string name;

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("id", self.id);
        v.field("name", self.name);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::Artist> {
    static constexpr const char* kWord = "struct framework::datamodel::Artist";
};
