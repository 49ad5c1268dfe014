/*
 * Reads and changes the boards of the current product by wrapping its state in a short-lived
 * ProductBoards for each call and forwarding to it. The calls that use the wrapper take the lock
 * first, so finding the state and working on it happen under one lock. Without a current state,
 * queries answer -1, null, false or an empty string, and changes are dropped. Calls that put
 * presets into slots also need a connection. Preset ids for a whole board are first turned into
 * slot ids and records, both kept in slot order. Counting received boards uses separate members
 * and no wrapper.
 */
#include "model/AppModel.h"

namespace model {

// Takes no lock itself, so callers lock before calling it and keep the lock while they use the
// result. Null means there is no current product state.
std::unique_ptr<ProductBoards> AppModel::currentBoards() const {
    auto* state = productStates->getCurrentProductState();
    return state != nullptr ? std::make_unique<ProductBoards>(*state) : nullptr;
}

// Gives one entry per id in the same order, with null for an empty id, so that records[i] belongs
// to ids[i].
juce::Array<appdatabase::BE_Sonocraft::Ptr> AppModel::lookUpSonocrafts(const juce::StringArray& ids) {
    juce::Array<appdatabase::BE_Sonocraft::Ptr> records;
    for (const auto& id : ids)
        records.add(id.isEmpty() ? nullptr : storage->getSonocraftById(id));
    return records;
}

// Replaces each id that marks an empty slot with an empty string instead of dropping it, so
// positions still match the slots.
juce::StringArray AppModel::slotIdsFromPedal(const juce::StringArray& presetIds) {
    juce::StringArray ids;
    for (const auto& id : presetIds)
        ids.add(ProductBoards::isEmptyPresetId(id) ? juce::String() : id);
    return ids;
}

void AppModel::setBoardSlotsFromData(const juce::String& id, const juce::String& name,
                                     const juce::StringArray& presetIds, int number, int boardIndex) {
    // The lock is taken again inside getSlotsPerBoard() below, which works because a JUCE critical
    // section can be re-entered by the thread that holds it.
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    // The cast checks both ends of the range 0 to 127 at once: -1 becomes a very large unsigned
    // value and is refused. The id count must equal the slots per board, as slots are matched by
    // position.
    if (!connected || boards == nullptr || id.isEmpty() || name.isEmpty() || boardIndex < 0 ||
        boardIndex >= boards->getBoardCount() || static_cast<unsigned>(number) > 127u ||
        presetIds.size() != getSlotsPerBoard())
        return;
    juce::StringArray ids = slotIdsFromPedal(presetIds);
    const auto records = lookUpSonocrafts(ids);
    // Separates two kinds of slot without a record. A slot whose id marks it as empty keeps its
    // empty string, while one that came in blank, or whose preset is not in storage, is set to
    // "-1". This runs after the lookup, so "-1" is not itself looked up.
    for (int i = 0; i < ids.size(); ++i)
        if (presetIds[i].isEmpty() || (ids[i].isNotEmpty() && records[i] == nullptr))
            ids.set(i, "-1");
    boards->setBoard(id, name, ids, records, number, boardIndex);
}

void AppModel::setAssignedSonocrafts(const juce::String& boardName, const juce::StringArray& presetIds,
                                     int boardIndex) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    if (!connected || boards == nullptr || boardIndex < 0 || boardIndex >= boards->getBoardCount() ||
        presetIds.size() != getSlotsPerBoard())
        return;
    const juce::StringArray ids = slotIdsFromPedal(presetIds);
    // No board id or number is passed in here, so the id is built from the index, such as "Board
    // 3" for index 3, and the number is -1. Presets not found in storage keep their id beside a
    // null record.
    boards->setBoard("Board " + juce::String(boardIndex), boardName, ids, lookUpSonocrafts(ids), -1, boardIndex);
}

void AppModel::assignSonocraftToBoardSlot(const juce::String& boardId, const juce::String& presetId, int slot) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    if (!connected || boards == nullptr || boardId.isEmpty() || presetId.isEmpty() || slot < 0)
        return;
    // An id that marks an empty slot is passed on as a null preset. An id that storage does not
    // know changes nothing, so the slot keeps what it had.
    if (ProductBoards::isEmptyPresetId(presetId))
        boards->assignSonocraftToBoardSlot(boardId, nullptr, slot);
    else if (const auto sonocraft = storage->getSonocraftById(presetId))
        boards->assignSonocraftToBoardSlot(boardId, sonocraft.get(), slot);
}

void AppModel::refreshBoardSlotDetails() {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    // Boards that are not complete are left alone, and the loops below then use each board and its
    // slots without further null checks.
    if (!connected || boards == nullptr || !boards->isComplete())
        return;
    for (int b = 0; b < boards->getBoardCount(); ++b)
        for (auto* slot : boards->getBoard(b)->slots)
            if (slot->sonocraftId.isNotEmpty())
                if (const auto sonocraft = storage->getSonocraftById(slot->sonocraftId))
                    ProductBoards::fillAssignment(*slot, *sonocraft);
}

// Works without a connection, unlike the methods that assign presets.
void AppModel::renameBoardSlotSonocraft(const juce::String& sonocraftId, const juce::String& name) {
    const juce::ScopedLock scoped(lock);
    if (const auto boards = currentBoards())
        boards->renameSlotSonocraft(sonocraftId, name);
}

// True only when a stored preset was put into the slot. Emptying a slot also returns false, so
// false alone does not mean that nothing changed.
bool AppModel::updateBoardSlot(const juce::String& presetId, int board, int slot) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    if (!connected || boards == nullptr)
        return false;
    if (ProductBoards::isEmptyPresetId(presetId)) {
        boards->updateBoardSlot(nullptr, board, slot);
        return false;
    }
    // A blank id is turned away before storage is asked.
    const auto sonocraft = presetId.isEmpty() ? nullptr : storage->getSonocraftById(presetId);
    if (sonocraft == nullptr)
        return false;
    boards->updateBoardSlot(sonocraft.get(), board, slot);
    return true;
}

void AppModel::clearBoardId(int index) {
    const juce::ScopedLock scoped(lock);
    if (const auto boards = currentBoards(); connected && boards != nullptr)
        boards->clearBoardId(index);
}

// Counts distinct board numbers, so a board sent twice does not complete the set early. With 3
// boards expected, the numbers 0, 1, 1, 2 set the flag on the fourth call.
int AppModel::addReceivedBoardId(int boardNumber) {
    receivedBoardIds.addIfNotAlreadyThere(boardNumber);
    if (receivedBoardIds.size() == expectedBoardCount)
        allBoardsReceived = true;
    return expectedBoardCount;
}

void AppModel::resetBoardReception() {
    allBoardsReceived = false;
    // With -1 no list size can match, so the flag stays false until a real count has been set.
    expectedBoardCount = -1;
    receivedBoardIds.clearQuick();
    receivedBoardIds.minimiseStorageOverheads();
    switchState.clearToggleSwitch();
}

bool AppModel::currentProductHasBoards() const {
    return productStates->isBoardProduct();
}

// -1 means that there is no current product state, which callers can tell apart from a count of 0.
int AppModel::getBoardCount() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getBoardCount() : -1;
}

int AppModel::getSlotsPerBoard() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getSlotsPerBoard() : -1;
}

juce::String AppModel::getCurrentBoardId() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getCurrentBoardId() : juce::String();
}

juce::String AppModel::getCurrentBoardName() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getCurrentBoardName() : juce::String();
}

int AppModel::getCurrentBoardIndex() const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getCurrentBoardIndex() : -1;
}

int AppModel::getBoardIndex(const juce::String& id) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->indexOfBoard(id) : -1;
}

juce::String AppModel::getBoardName(int boardIndex) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getBoardName(boardIndex) : juce::String();
}

BoardEntry* AppModel::getBoard(int boardIndex) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getBoard(boardIndex) : nullptr;
}

juce::String AppModel::getBoardSlotSonocraftId(int board, int slot) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr ? boards->getBoardSlotSonocraftId(board, slot) : juce::String();
}

bool AppModel::selectBoard(const juce::String& id) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->selectBoardById(id);
}

void AppModel::followPedalBoard(const juce::String& id) {
    const juce::ScopedLock scoped(lock);
    if (const auto boards = currentBoards())
        boards->followPedalBoard(id);
}

bool AppModel::selectBoardByIndex(int index) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->selectBoardByIndex(index);
}

bool AppModel::clearBoardSelections() {
    const juce::ScopedLock scoped(lock);
    bool all = true;
    for (int i = 0; i < productStates->getStateCount(); ++i) {
        // Goes through every product state, not just the current one. The selection call stands
        // before "&& all" so that it still runs for the remaining products after one has failed.
        ProductBoards boards(*productStates->getState(i));
        if (boards.isBoardProduct())
            all = boards.selectBoardById({}) && all;
    }
    return all;
}

bool AppModel::renameBoard(const juce::String& id, const juce::String& name) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->renameBoard(id, name);
}

bool AppModel::moveBoard(const juce::String& id, int from, int to) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->moveBoard(id, from, to);
}

bool AppModel::swapBoards(const juce::String& id, int a, int b) {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    return boards != nullptr && boards->swapBoards(id, a, b);
}

bool AppModel::isBoardNameUnique(const juce::String& name) const {
    const juce::ScopedLock scoped(lock);
    const auto boards = currentBoards();
    // Also false without a connection or a product state, so false does not prove that the name is
    // taken.
    return connected && boards != nullptr && boards->isBoardNameUnique(name);
}

}  // namespace model
