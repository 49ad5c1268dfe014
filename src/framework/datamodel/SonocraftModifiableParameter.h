#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <vector>

namespace framework::datamodel {

// One parameter steered by a modifier, with its mapping curve.
struct SonocraftModifiableParameter {
    static constexpr const char* kEntityKey = "scModifiableParameter";

    uint32_t id = 0;
    bool active = false;
    int32_t effectId = -1;
    int32_t parameterId = -1;
    std::vector<int32_t> curvepoints;
    std::vector<int32_t> parameterValue;

    SonocraftModifiableParameter() = default;

    // A fresh, unassigned entry: five zero curve points, one parameter value -1.
    explicit SonocraftModifiableParameter(uint32_t id_);

    // Active exactly when both the effect and the parameter are assigned.
    SonocraftModifiableParameter(uint32_t id_, int32_t effectId_, int32_t parameterId_,
                                 std::vector<int32_t> curvepoints_);

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("id", self.id);
        v.field("active", self.active);
        v.field("effectId", self.effectId);
        v.field("parameterId", self.parameterId);
        v.field("curvepoints", self.curvepoints);
        v.field("parameterValue", self.parameterValue);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::SonocraftModifiableParameter> {
    static constexpr const char* kWord = "struct framework::datamodel::SonocraftModifiableParameter";
};
