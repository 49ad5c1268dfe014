/*
 * Holds one board and owns its slots by value, and passes its members to a visitor in a fixed
 * order, which is also the order a dump prints them in.
 */
#pragma once

#include "framework/datamodel/Slot.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework::datamodel {

// One board of a pedalboard with its slots.
struct Board {
    static constexpr const char* kEntityKey = "board";

    uint32_t id = 0;
    uint32_t number = 0;  // position in the device's list of boards
    std::string name;
    uint32_t currentSlot = 0;
    std::vector<Slot> slots;
    uint32_t boardTapTempo = 0;

    // Self is deduced as const or mutable, so one list serves visitors that print a record and
    // visitors that assign to it.
    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("id", self.id);
        v.field("number", self.number);
        v.field("name", self.name);
        v.field("currentSlot", self.currentSlot);
        v.field("slots", self.slots);
        v.field("boardTapTempo", self.boardTapTempo);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::Board> {
    static constexpr const char* kWord = "struct framework::datamodel::Board";
};
