/*
 * Pairs a parameter id with its value, the element type of both lists in SonocraftEffectSection.
 */
#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <cstdint>

namespace framework::datamodel {

// One parameter value of an effect section.
struct SonocraftParameter {
    static constexpr const char* kEntityKey = "scParameter";

    int32_t id = 0;
    // Starts at 0 here, while an entry the section inserts for a missing id starts at -1.
    int32_t value = 0;

    SonocraftParameter() = default;
    SonocraftParameter(int32_t id_, int32_t value_) : id(id_), value(value_) {}

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        // The id travels before the value.
        v.field("id", self.id);
        v.field("value", self.value);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::SonocraftParameter> {
    static constexpr const char* kWord = "struct framework::datamodel::SonocraftParameter";
};
