/*
 * Links a position, made of group, board and slot, to the id of a preset, and lists these four
 * fields for a visitor in a fixed order.
 */
#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <string>
#include <utility>

namespace framework::datamodel::views {

// Which stored preset a slot of a board holds.
struct AssignedSonocraft {
    static constexpr const char* kEntityKey = "AssignedSonocraft";

    uint32_t groupNumber = 0;
    uint32_t boardNumber = 0;
    uint32_t slotNumber = 0;
    std::string sonocraftId;

    AssignedSonocraft() = default;
    // Takes no group, so groupNumber stays 0 until the caller sets it.
    AssignedSonocraft(uint32_t boardNumber_, uint32_t slotNumber_, std::string sonocraftId_)
        : boardNumber(boardNumber_), slotNumber(slotNumber_), sonocraftId(std::move(sonocraftId_)) {}

    // A visitor that stores fields by position depends on this order, so reordering the calls
    // would change its result.
    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("groupNumber", self.groupNumber);
        v.field("boardNumber", self.boardNumber);
        v.field("slotNumber", self.slotNumber);
        v.field("sonocraftId", self.sonocraftId);
    }
};

}  // namespace framework::datamodel::views

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::views::AssignedSonocraft> {
    static constexpr const char* kWord = "struct framework::datamodel::views::AssignedSonocraft";
};
