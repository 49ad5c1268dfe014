/*
 * Holds one control-change mapping together with its list of value ranges. A visitor receives the
 * mapping's members in declaration order, and each range lists its own members through a separate
 * function, so a visitor can descend from the mapping into its ranges. Values are stored as given,
 * with no checks on them.
 */
#pragma once

#include "framework/serializer/DumpTypeName.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace framework::datamodel {

// One MIDI control-change mapping. The numbers are the device's own and are
// passed through unchanged.
struct MidiCCMapping {
    static constexpr const char* kEntityKey = "midiCCMapping";

    // A record nested in the mapping and held by value in its ranges. No order between min and max
    // is enforced, so code that uses them cannot assume one.
    struct Range {
        std::string description;
        uint32_t min = 0;
        uint32_t max = 0;
        float a = 0.0f;
        float b = 0.0f;

        template <typename Visitor, typename Self>
        static void fields(Visitor& v, Self& self) {
            v.field("description", self.description);
            v.field("min", self.min);
            v.field("max", self.max);
            v.field("a", self.a);
            v.field("b", self.b);
        }
    };

    int32_t ccNumber = 0;
    std::string action;
    int32_t group = 0;
    int32_t board = 0;
    int32_t slot = 0;
    int32_t modifier = 0;
    int32_t effect = 0;
    int32_t parameter = 0;
    int32_t currentValue = 0;
    std::vector<Range> ranges;
    std::string outputDescription;

    // Needed because the constructor below suppresses the implicit one; it leaves the numbers at 0
    // and the list empty.
    MidiCCMapping() = default;
    // Eight of the arguments are int32_t, seven of them in a row from group to currentValue, so
    // two swapped values still compile. The strings and the list are moved into place.
    MidiCCMapping(int32_t ccNumber_, std::string action_, int32_t group_, int32_t board_, int32_t slot_,
                  int32_t modifier_, int32_t effect_, int32_t parameter_, int32_t currentValue_,
                  std::vector<Range> ranges_, std::string outputDescription_)
        : ccNumber(ccNumber_),
          action(std::move(action_)),
          group(group_),
          board(board_),
          slot(slot_),
          modifier(modifier_),
          effect(effect_),
          parameter(parameter_),
          currentValue(currentValue_),
          ranges(std::move(ranges_)),
          outputDescription(std::move(outputDescription_)) {}

    template <typename Visitor, typename Self>
    static void fields(Visitor& v, Self& self) {
        v.field("ccNumber", self.ccNumber);
        v.field("action", self.action);
        v.field("group", self.group);
        v.field("board", self.board);
        v.field("slot", self.slot);
        v.field("modifier", self.modifier);
        v.field("effect", self.effect);
        v.field("parameter", self.parameter);
        v.field("currentValue", self.currentValue);
        v.field("ranges", self.ranges);
        v.field("outputDescription", self.outputDescription);
    }
};

}  // namespace framework::datamodel

template <>
struct framework::serializer::DumpTypeName<framework::datamodel::MidiCCMapping> {
    static constexpr const char* kWord = "struct framework::datamodel::MidiCCMapping";
};

// The nested type needs its own specialization, since the one for MidiCCMapping does not cover it.
// The word is a literal, so renaming the struct does not change it.
template <>
struct framework::serializer::DumpTypeName<framework::datamodel::MidiCCMapping::Range> {
    static constexpr const char* kWord = "struct framework::datamodel::MidiCCMapping::Range";
};
