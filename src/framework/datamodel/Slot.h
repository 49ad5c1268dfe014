/*
 * Holds one board slot with its preset in two optional forms, and lists its fields in the order
 * they travel. The visitor's protocol version decides whether the last one takes part.
 */
#pragma once

#include "framework/datamodel/LiveSonocraft.h"
#include "framework/datamodel/Optional.h"
#include "framework/datamodel/Sonocraft.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <string>

namespace framework::datamodel {

// One slot of a board and the preset assigned to it.
struct Slot {
    static constexpr const char* kEntityKey = "slot";

    static constexpr int32_t kNoFswBehaviour = -1;

    uint32_t number = 0;
    std::string scId;
    Optional<LiveSonocraft> liveSonocraft;
    Optional<Sonocraft> sonocraft;
    int32_t fswBehaviour = kNoFswBehaviour;  // from version 7; the device's behaviour number

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("number", self.number);
        v.field("scId", self.scId);
        v.field("liveSonocraft", self.liveSonocraft);
        v.field("sonocraft", self.sonocraft);
        // At version 6 or below a RecordWriter emits nothing here and a RecordReader stores
        // kNoFswBehaviour, so a slot object that is read into again does not keep its earlier
        // behaviour number.
        v.fieldIf(v.protocolVersion() > 6, "fswBehaviour", self.fswBehaviour, kNoFswBehaviour);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::Slot> {
    static constexpr const char* kWord = "struct framework::datamodel::Slot";
};
