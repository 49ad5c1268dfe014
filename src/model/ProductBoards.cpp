/*
 * Keeps the board list of one product state: finding, selecting, reordering, renaming and filling
 * boards. On a product with a known number of slots per board, setBoardCount lays out empty
 * boards, setBoard then replaces them one by one as they are received, and the slot methods change
 * single assignments. The expected boardCount and the real length of the list are separate values,
 * so lookups check both or take the smaller one. The current board is held as an id, not an index,
 * and therefore survives a reordering.
 */
#include "model/ProductBoards.h"

#include "catalogue/effects/EffectTypeTable.h"

namespace model {

void ProductBoards::fillAssignment(BoardSlotAssignment& slot, const appdatabase::BE_Sonocraft& sonocraft) {
    slot.sonocraftId = sonocraft.id;
    slot.sonocraftName = sonocraft.name;
    slot.artistName = sonocraft.artist != nullptr ? sonocraft.artist->name : juce::String();
    // The texts and colours come from the effect type, found by the stored effect name. An unknown
    // effect clears them, so an assignment that is refilled keeps nothing of its former SonoCraft.
    if (const auto* effect = catalogue::effects::findEffectType(sonocraft.sonocraftEffectName.toStdString())) {
        slot.effectDisplayName1 = juce::String(effect->shortName);
        slot.effectDisplayName2 = juce::String(effect->typeName);
        slot.effectColour1 = static_cast<int32_t>(effect->colour);
        slot.effectColour2 = static_cast<int32_t>(effect->secondColour);
    } else {
        slot.effectDisplayName1 = {};
        slot.effectDisplayName2 = {};
        slot.effectColour1 = -1;
        slot.effectColour2 = -1;
    }
}

juce::String ProductBoards::boardLabel(int productId, int boardIndex) {
    if (boardIndex < 0)
        return {};
    // For the paired product, index 4 gives 4 % 7 + 1 = 5 and "5A", and index 11 gives 11 % 7 + 1
    // = 5 and "5B". Index 14 is past both halves and falls through to the plain number "15".
    if (productId == kPairedBoardsProductId && boardIndex >= 0 && boardIndex < 2 * kPairedRowCount)
        return juce::String(boardIndex % kPairedRowCount + 1) + (boardIndex < kPairedRowCount ? "A" : "B");
    return juce::String(boardIndex + 1);
}

bool ProductBoards::isComplete() const {
    return state.isBoardProduct && state.slotsPerBoard > 0 && state.boards.size() == state.boardCount;
}

juce::String ProductBoards::getCurrentBoardId() const {
    return state.isBoardProduct ? state.currentBoardId : juce::String();
}

int ProductBoards::getCurrentBoardIndex() const {
    return indexOfBoard(state.currentBoardId);
}

int ProductBoards::indexOfBoard(const juce::String& id) const {
    if (!state.isBoardProduct)
        return -1;
    // The smaller of the two counts bounds the search, since the list can be shorter or longer
    // than boardCount.
    for (int i = 0; i < juce::jmin(state.boardCount, state.boards.size()); ++i)
        if (state.boards[i]->id == id)
            return i;
    return -1;
}

juce::String ProductBoards::getCurrentBoardName() const {
    const int index = getCurrentBoardIndex();
    // An index that is not negative comes from indexOfBoard and so lies inside the list.
    return index >= 0 ? state.boards[index]->name : juce::String();
}

bool ProductBoards::selectBoardByIndex(int index) {
    if (!state.isBoardProduct || !isBoardIndex(index))
        return false;
    state.currentBoardId = state.boards[index]->id;
    return true;
}

// Unlike selectBoardById, this does not look for the id in the list. Until a board with that id is
// stored, getCurrentBoardIndex gives -1 and the current name is empty.
void ProductBoards::followPedalBoard(const juce::String& id) {
    if (state.isBoardProduct)
        state.currentBoardId = id;
}

bool ProductBoards::selectBoardById(const juce::String& id) {
    for (const auto* board : state.boards) {
        if (board->id == id) {
            state.currentBoardId = id;
            return true;
        }
    }
    return false;
}

juce::String ProductBoards::getBoardId(int index) const {
    return isBoardIndex(index) ? state.boards[index]->id : juce::String();
}

juce::String ProductBoards::getBoardName(int index) const {
    return state.isBoardProduct && isBoardIndex(index) ? state.boards[index]->name : juce::String();
}

BoardEntry* ProductBoards::getBoard(int index) const {
    return isComplete() && isBoardIndex(index) ? state.boards[index] : nullptr;
}

juce::String ProductBoards::getBoardSlotSonocraftId(int board, int slot) const {
    if (board < 0 || board >= state.boardCount || !isBoardIndex(board) || slot < 0 || slot >= state.slotsPerBoard)
        return {};
    // OwnedArray gives null for an index past its end, which covers a board that holds fewer
    // assignments than slotsPerBoard.
    const auto* assignment = state.boards[board]->slots[slot];
    return assignment != nullptr ? assignment->sonocraftId : juce::String();
}

// Names are compared exactly, so two names that differ only in case count as different. A product
// without boards answers false, not true.
bool ProductBoards::isBoardNameUnique(const juce::String& name) const {
    if (!state.isBoardProduct)
        return false;
    for (int i = 0; i < juce::jmin(state.boardCount, state.boards.size()); ++i)
        if (state.boards[i]->name == name)
            return false;
    return true;
}

bool ProductBoards::renameBoard(const juce::String& id, const juce::String& name) {
    bool renamed = false;
    for (auto* board : state.boards) {
        if (board->id == id) {
            board->name = name;
            renamed = true;
        }
    }
    return renamed;
}

bool ProductBoards::swapBoards(const juce::String& id, int a, int b) {
    // The id guards against a stale index: if the list has changed since the caller read it, board
    // a no longer carries the id and nothing is swapped.
    if (id.isEmpty() || !isBoardIndex(a) || !isBoardIndex(b) || state.boards[a]->id != id)
        return false;
    state.boards.swap(a, b);
    return true;
}

bool ProductBoards::moveBoard(const juce::String& id, int from, int to) {
    // The count is taken from the list before the checks, so a refused move updates it too.
    state.boardCount = state.boards.size();
    if (id.isEmpty() || !isBoardIndex(from) || state.boards[from]->id != id || to >= state.boards.size())
        return false;
    // With four boards, a target of -1 becomes 3, the last index.
    state.boards.move(from, to < 0 ? state.boards.size() - 1 : to);
    return true;
}

// The entry stays in the list, so the boards behind it keep their indexes. swapBoards and
// moveBoard refuse an empty id, so a cleared board cannot be moved by its id until setBoard
// replaces it.
void ProductBoards::clearBoardId(int index) {
    if (index >= 0 && index < state.boardCount && isBoardIndex(index))
        state.boards[index]->id = {};
}

void ProductBoards::setBoardCount(int count) {
    if (count < 0 || state.slotsPerBoard <= 0)
        return;
    // Count and list change together, which is what isComplete compares and setBoard requires. The
    // old entries are deleted here, so pointers from getBoard must not be kept across this call.
    state.boardCount = count;
    state.boards.clear();
    for (int i = 0; i < count; ++i)
        state.boards.add(new BoardEntry());
}

void ProductBoards::setBoard(const juce::String& id, const juce::String& name, const juce::StringArray& slotIds,
                             const juce::Array<appdatabase::BE_Sonocraft::Ptr>& slotSonocrafts, int number, int index) {
    // Both slot lists must match slotsPerBoard exactly, because the loop below reads index k from
    // each of them.
    if (!isComplete() || !isBoardIndex(index) || id.isEmpty() || slotSonocrafts.size() != state.slotsPerBoard ||
        slotIds.size() != state.slotsPerBoard)
        return;
    auto board = std::make_unique<BoardEntry>();
    board->id = id;
    board->name = name;
    board->number = number;
    for (int k = 0; k < state.slotsPerBoard; ++k) {
        auto* slot = board->slots.add(new BoardSlotAssignment());
        if (const auto& sonocraft = slotSonocrafts.getReference(k))
            fillAssignment(*slot, *sonocraft);
        else
            slot->sonocraftId = slotIds[k];
    }
    // The new board is put in place only once it is filled. The true deletes the old entry, so
    // earlier pointers to it become invalid.
    state.boards.set(index, board.release(), true);
}

void ProductBoards::assignSonocraftToBoardSlot(const juce::String& boardId, const appdatabase::BE_Sonocraft* sonocraft,
                                               int slot) {
    if (!isComplete() || boardId.isEmpty() || slot < 0 || slot >= state.slotsPerBoard)
        return;
    // The loop goes on after a match because several boards can carry the same id. Each gets an
    // assignment of its own, since the slot arrays own and delete their elements.
    for (auto* board : state.boards) {
        if (board->id != boardId)
            continue;
        auto assignment = std::make_unique<BoardSlotAssignment>();
        if (sonocraft != nullptr)
            fillAssignment(*assignment, *sonocraft);
        if (slot < board->slots.size())
            board->slots.set(slot, assignment.release(), true);
        else
            board->slots.add(assignment.release());
    }
}

void ProductBoards::updateBoardSlot(const appdatabase::BE_Sonocraft* sonocraft, int board, int slot) {
    if (board < 0 || board >= state.boardCount || !isBoardIndex(board) || slot < 0 || slot >= state.slotsPerBoard)
        return;
    // The assignment is overwritten in place, not replaced as in assignSonocraftToBoardSlot, so
    // pointers to it stay valid.
    if (auto* assignment = state.boards[board]->slots[slot]) {
        if (sonocraft != nullptr)
            fillAssignment(*assignment, *sonocraft);
        else
            *assignment = BoardSlotAssignment();
    }
}

void ProductBoards::renameSlotSonocraft(const juce::String& sonocraftId, const juce::String& name) {
    // Empty slots carry an empty id, and without this check they would all take the name.
    if (sonocraftId.isEmpty())
        return;
    for (auto* board : state.boards)
        for (auto* slot : board->slots)
            if (slot->sonocraftId == sonocraftId)
                slot->sonocraftName = name;
}

}  // namespace model
