/*
 * Ties a live preset to a slot number and shows both to a visitor, so the same field list can
 * serve any operation on the record.
 */
#pragma once

#include "framework/datamodel/LiveSonocraft.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <utility>

namespace framework::datamodel::views {

// A live preset with the slot of the current board it belongs to.
struct AssignedLiveSonocraft {
    static constexpr const char* kEntityKey = "AssignedLiveSonocraft";

    int32_t slotNumber = 0;
    LiveSonocraft liveSonocraft;

    AssignedLiveSonocraft() = default;
    AssignedLiveSonocraft(int32_t slotNumber_, LiveSonocraft liveSonocraft_)
        : slotNumber(slotNumber_), liveSonocraft(std::move(liveSonocraft_)) {}

    // Self is deduced, so a const record gives the visitor const references and a mutable one
    // gives writable references. The visitor meets the fields in call order, slot number first.
    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("slotNumber", self.slotNumber);
        v.field("liveSonocraft", self.liveSonocraft);
    }
};

}  // namespace framework::datamodel::views

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::views::AssignedLiveSonocraft> {
    static constexpr const char* kWord = "struct framework::datamodel::views::AssignedLiveSonocraft";
};
