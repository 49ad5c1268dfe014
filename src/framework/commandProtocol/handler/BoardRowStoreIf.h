#pragma once

#include "framework/commandProtocol/handler/BoardRow.h"

#include <vector>

namespace framework::commandProtocol {

// The board rows of a pedalboard's board database, in board order and, within
// a board, in slot order.
class BoardRowStoreIf {
public:
    virtual ~BoardRowStoreIf() = default;

    // Appends one row per board, or one per slot of every board when
    // withSlots is set (a board without slots still gives one row, without
    // a slot). False when the rows cannot be read.
    virtual bool readBoardRows(std::vector<BoardRow>& rows, bool withSlots) = 0;
};

}  // namespace framework::commandProtocol
