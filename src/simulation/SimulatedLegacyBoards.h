#pragma once

#include "framework/database/DBal.h"
#include "simulation/BoardDatabaseFile.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace simulation {

// The boards of a legacy pedalboard, kept in a board database of their own
// (a temporary one, or the kept file it is given, so a restart finds them as
// they were left). It tells its boards as the asynchronous board records the
// pedal sends, takes a rename or a move by the board's id, and stores a
// preset in the slot it plays.
class SimulatedLegacyBoards {
public:
    SimulatedLegacyBoards(int boardCount, int slotsPerBoard, const std::string& databasePath = {});

    bool isReady() const { return ready; }

    // One record per board, in board order: {"Command": "Board", "SeqNum",
    // "SeqTot", "Board": {"Id", "Name", "Index", "PCnum", "Slots": [{"Scid"}]}}.
    std::vector<juce::String> boardRecords();
    // The record of the board with that id, as above; empty for an unknown id.
    juce::String boardRecord(const juce::String& boardId);

    // The board the pedal plays, the slot it plays there and the preset in
    // that slot ("0" for none): where it stands when it is switched on. No
    // board when its system state names none.
    struct Place {
        juce::String boardId;
        int slot = 0;
        juce::String presetId = "0";
    };
    Place currentPlace();
    // The pedal's selector takes it to that slot (from 0) of the board it
    // plays; false, changing nothing, without a board or for a slot the
    // boards do not have.
    bool playSlot(int slot);

    // A preset the host stores, as its preset record tells it.
    struct Preset {
        juce::String id;
        juce::String name;
        juce::String artistId;
        juce::String artistName;
        int32_t effectId = 0;
        std::vector<uint8_t> data;
    };
    // Keeps the preset and puts it in the slot the pedal plays; false when it
    // could not be placed there. The effect type and the artist become known
    // to the pedal as they come.
    bool storeInCurrentSlot(const Preset& preset);

    // False, changing nothing, for an unknown id or an empty name.
    bool rename(const juce::String& boardId, const juce::String& name);
    // A kept preset's new name, in its data as well; false, changing nothing,
    // for a preset it does not keep or an empty name.
    bool renamePreset(const juce::String& presetId, const juce::String& name);
    // Positions from 0; a `to` past the last board means the last position.
    // False, changing nothing, when the board is not at `from`.
    bool move(const juce::String& boardId, int from, int to);

private:
    std::vector<framework::database::BoardRow> boardsInOrder();
    // The preset id of each slot, by board number and slot.
    std::map<int32_t, std::map<int32_t, std::string>> presetsOfBoards();
    static juce::String makeBoardRecord(const framework::database::BoardRow& board, int index, int count,
                                        const std::map<int32_t, std::string>& presets);

    BoardDatabaseFile file;
    framework::database::DBal boards;
    int slotsPerBoard = 0;
    bool ready = false;
};

}  // namespace simulation
