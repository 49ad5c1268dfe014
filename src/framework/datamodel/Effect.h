/*
 * Holds the description of one effect and lists its members for a visitor, with the last one
 * depending on the protocol version the visitor reports.
 */
#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <string>

namespace framework::datamodel {

// One effect known to the device.
struct Effect {
    static constexpr const char* kEntityKey = "effect";

    uint32_t id = 0;
    std::string scFxName;
    std::string shortName;
    std::string typeName;
    std::string defaultSc;  // id of the effect's default preset
    std::string scet;       // from version 7; carried and printed, never interpreted

    // Needed because the six-argument constructor suppresses the implicit default one.
    Effect() = default;
    Effect(uint32_t id_, std::string scFxName_, std::string shortName_, std::string typeName_, std::string defaultSc_,
           std::string scet_);

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("id", self.id);
        v.field("scFxName", self.scFxName);
        v.field("shortName", self.shortName);
        v.field("typeName", self.typeName);
        v.field("defaultSc", self.defaultSc);
        // The condition holds from version 7 on and fails at 6. It comes last, so the fields
        // before it keep their order in both cases.
        v.fieldIf(v.protocolVersion() > 6, "scet", self.scet, std::string());
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::Effect> {
    static constexpr const char* kWord = "struct framework::datamodel::Effect";
};
