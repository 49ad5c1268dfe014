#pragma once

#include "appdatabase/BE_Sonocraft.h"
#include "model/ProductState.h"

namespace model {

// The board operations on one product state: its boards, board count, slots
// per board and current board. Indexes out of range, a product without
// boards or a failed precondition give the neutral result and change
// nothing. The records carry no lock: callers hold the model lock.
class ProductBoards {
public:
    explicit ProductBoards(ProductState& state) : state(state) {}

    // The product that lists its first fourteen boards as seven A/B pairs:
    // board n and board n + 7 are the two halves of one row.
    static constexpr int kPairedBoardsProductId = 258;
    static constexpr int kPairedRowCount = 7;
    // A board as the user reads it: "5B" for the second half of the fifth
    // pair, its number from 1 otherwise; empty for no board (a negative index).
    static juce::String boardLabel(int productId, int boardIndex);

    // Fills an assignment from a stored SonoCraft and its effect type.
    static void fillAssignment(BoardSlotAssignment& slot, const appdatabase::BE_Sonocraft& sonocraft);
    // Pedals report a slot that holds no preset with their empty preset, "2"
    // (or "0"); such a slot is an empty slot, its SonoCraft id "".
    static bool isEmptyPresetId(const juce::String& id) { return id == "2" || id == "0"; }
    // The id a pedal expects for a slot: its empty preset for an empty slot.
    static juce::String toPedalSlotId(const juce::String& slotId) { return slotId.isEmpty() ? "2" : slotId; }

    bool isBoardProduct() const { return state.isBoardProduct; }
    int getBoardCount() const { return state.boardCount; }
    int getSlotsPerBoard() const { return state.slotsPerBoard; }
    // A board product whose slots-per-board is set and whose list holds exactly boardCount boards.
    bool isComplete() const;

    juce::String getCurrentBoardId() const;
    // First of the first boardCount boards carrying the current id; -1.
    int getCurrentBoardIndex() const;
    // First of the first boardCount boards carrying the id; -1.
    int indexOfBoard(const juce::String& id) const;
    juce::String getCurrentBoardName() const;
    bool selectBoardByIndex(int index);
    bool selectBoardById(const juce::String& id);
    // The board the pedal reports playing becomes current, also before the
    // pedal has reported that board: it is found once it arrives.
    void followPedalBoard(const juce::String& id);
    juce::String getBoardId(int index) const;
    juce::String getBoardName(int index) const;
    // Null unless the boards are complete.
    BoardEntry* getBoard(int index) const;
    // "" also when the slot has no assignment yet.
    juce::String getBoardSlotSonocraftId(int board, int slot) const;
    bool isBoardNameUnique(const juce::String& name) const;

    // Every board with that id is renamed; false when none has it.
    bool renameBoard(const juce::String& id, const juce::String& name);
    // Only when id is the id of board a.
    bool swapBoards(const juce::String& id, int a, int b);
    // Only when id is the id of board from; a negative to means the last place.
    bool moveBoard(const juce::String& id, int from, int to);
    void clearBoardId(int index);
    void setBoardCount(int count);

    // Replaces board index by a received board; a slot without a stored
    // SonoCraft keeps only its id.
    void setBoard(const juce::String& id, const juce::String& name, const juce::StringArray& slotIds,
                  const juce::Array<appdatabase::BE_Sonocraft::Ptr>& slotSonocrafts, int number, int index);
    // Slot s of every board with that id gets the SonoCraft, or is emptied
    // for none (appended after the last assignment when the board has fewer).
    void assignSonocraftToBoardSlot(const juce::String& boardId, const appdatabase::BE_Sonocraft* sonocraft, int slot);
    // Every slot holding that SonoCraft shows its new name.
    void renameSlotSonocraft(const juce::String& sonocraftId, const juce::String& name);
    // Refills the existing assignment, or empties it for no SonoCraft;
    // nothing when it does not exist.
    void updateBoardSlot(const appdatabase::BE_Sonocraft* sonocraft, int board, int slot);

private:
    bool isBoardIndex(int index) const { return index >= 0 && index < state.boards.size(); }

    ProductState& state;
};

}  // namespace model
