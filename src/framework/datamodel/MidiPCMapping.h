#pragma once

#include "framework/datamodel/WideByte.h"
#include "framework/serializer/DumpTypeName.h"

#include <cstdint>

namespace framework::datamodel {

// One MIDI program-change mapping between a program-change value and a
// group, board and slot.
struct MidiPCMapping {
    static constexpr const char* kEntityKey = "MidiPCMapping";

    static constexpr uint8_t kOutbound = 0;  // the address has this value to send
    static constexpr uint8_t kInbound = 1;   // the value received selects the address

    uint32_t group = 0;
    uint32_t board = 0;
    uint32_t slot = 0;
    uint8_t pcvalue = 0;
    uint8_t direction = kOutbound;

    MidiPCMapping() = default;
    MidiPCMapping(uint32_t group_, uint32_t board_, uint32_t slot_, uint8_t pcvalue_, uint8_t direction_)
        : group(group_), board(board_), slot(slot_), pcvalue(pcvalue_), direction(direction_) {}

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("group", self.group);
        v.field("board", self.board);
        v.field("slot", self.slot);
        v.field("pcvalue", self.pcvalue);
        v.field("direction", asWideByte(self.direction));
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::MidiPCMapping> {
    static constexpr const char* kWord = "struct framework::datamodel::MidiPCMapping";
};
