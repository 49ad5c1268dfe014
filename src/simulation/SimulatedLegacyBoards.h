#pragma once

#include "framework/database/DBal.h"
#include "simulation/BoardDatabaseFile.h"

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace simulation {

// The boards of a legacy pedalboard, kept in a board database of their own
// (a temporary one, or the kept file it is given, so a restart finds them as
// they were left). It tells its boards as the asynchronous board records the
// pedal sends, and takes a rename or a move by the board's id.
class SimulatedLegacyBoards {
public:
    SimulatedLegacyBoards(int boardCount, int slotsPerBoard, const std::string& databasePath = {});

    bool isReady() const { return ready; }

    // One record per board, in board order: {"Command": "Board", "SeqNum",
    // "SeqTot", "Board": {"Id", "Name", "Index", "PCnum", "Slots": [{"Scid"}]}}.
    std::vector<juce::String> boardRecords();

    // The first board's id and the preset in its first slot ("0" for none):
    // where a pedalboard stands when it is switched on.
    struct Place {
        juce::String boardId;
        juce::String presetId;
    };
    Place firstSlot();

    // False, changing nothing, for an unknown id or an empty name.
    bool rename(const juce::String& boardId, const juce::String& name);
    // Positions from 0; a `to` past the last board means the last position.
    // False, changing nothing, when the board is not at `from`.
    bool move(const juce::String& boardId, int from, int to);

private:
    std::vector<framework::database::BoardRow> boardsInOrder();

    BoardDatabaseFile file;
    framework::database::DBal boards;
    bool ready = false;
};

}  // namespace simulation
