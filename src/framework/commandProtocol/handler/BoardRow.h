#pragma once

#include <cstdint>
#include <string>

namespace framework::commandProtocol {

// One row of a pedalboard's board list: a board and, when slots were asked
// for, one of its slots with the preset assigned to it.
struct BoardRow {
    uint32_t boardId = 0;
    uint32_t number = 0;
    std::string name;
    bool hasSlot = false;
    uint32_t slotNumber = 0;
    std::string sonocraftId;
};

}  // namespace framework::commandProtocol
