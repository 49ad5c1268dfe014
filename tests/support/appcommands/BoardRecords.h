#pragma once

#include "framework/commandProtocol/handler/BoardRow.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace support::appcommands {

// The board records a pedalboard sends on its own (command 0x48) after a
// connection and whenever a board changes, built from its board rows (one
// row per slot, boards in number order): one JSON text per board, numbered
// in a transfer of all boards. A board's program-change number is its
// position, as the simulated pedalboard selects boards in list order.
std::vector<juce::String> makeBoardRecords(const std::vector<framework::commandProtocol::BoardRow>& rows);

// The payload of one record as the pedal sends it: the UTF-8 text and a NUL.
std::vector<uint8_t> boardRecordPayload(const juce::String& record);

}  // namespace support::appcommands
