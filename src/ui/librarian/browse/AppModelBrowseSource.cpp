#include "ui/librarian/browse/AppModelBrowseSource.h"

namespace librarian {

bool AppModelBrowseSource::currentProductSupportsEditing() const {
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    return state != nullptr && state->editorAvailable;
}

int AppModelBrowseSource::getBoardCount() const {
    const juce::ScopedLock locked(appModel.getLock());
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    return state != nullptr ? juce::jmax(0, static_cast<int>(state->boardCount)) : 0;
}

int AppModelBrowseSource::getSlotsPerBoard() const {
    const juce::ScopedLock locked(appModel.getLock());
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    return state != nullptr ? juce::jmax(0, static_cast<int>(state->slotsPerBoard)) : 0;
}

std::optional<BoardSnapshot> AppModelBrowseSource::getBoard(int index) const {
    const juce::ScopedLock locked(appModel.getLock());
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    if (state == nullptr || !juce::isPositiveAndBelow(index, state->boards.size()))
        return std::nullopt;
    const model::BoardEntry& entry = *state->boards[index];
    BoardSnapshot board{entry.id, entry.name, {}};
    for (const auto* slot : entry.slots)
        board.slots.push_back(*slot);
    return board;
}

juce::String AppModelBrowseSource::getBoardId(int index) const {
    const juce::ScopedLock locked(appModel.getLock());
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    if (state == nullptr || !juce::isPositiveAndBelow(index, state->boards.size()))
        return {};
    return state->boards[index]->id;
}

int AppModelBrowseSource::getCurrentBoardIndex() const {
    const juce::ScopedLock locked(appModel.getLock());
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    if (state == nullptr || state->currentBoardId.isEmpty())
        return -1;
    for (int i = 0; i < state->boards.size(); ++i)
        if (state->boards[i]->id == state->currentBoardId)
            return i;
    return -1;
}

// Every board the product announced has arrived with its id.
bool AppModelBrowseSource::areAllBoardsReceived() const {
    const juce::ScopedLock locked(appModel.getLock());
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    if (state == nullptr || state->boardCount <= 0 || state->boards.size() < state->boardCount)
        return false;
    for (const auto* board : state->boards)
        if (board->id.isEmpty())
            return false;
    return true;
}

bool AppModelBrowseSource::boardSignalChainDirectionIsLeftToRight() const {
    const juce::ScopedLock locked(appModel.getLock());
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    return state == nullptr || state->signalChainLeftToRight;
}

int AppModelBrowseSource::getCurrentProductSlotCount() const {
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    return state != nullptr ? state->slots.size() : 0;
}

bool AppModelBrowseSource::hasSlotSelection() const {
    return appModel.getProductStates().getCurrentSlotIndex() != -1;
}

SlotSnapshot AppModelBrowseSource::snapshotOf(model::SlotPresetModel& slot) {
    const juce::ScopedLock locked(slot.lock);
    return {slot.isLoaded, slot.loadedSonocraftId, false};
}

std::optional<SlotSnapshot> AppModelBrowseSource::getCurrentSlot() const {
    model::SlotPresetModel* slot = appModel.getProductStates().getCurrentSlotPresetModel();
    if (slot == nullptr)
        return std::nullopt;
    return snapshotOf(*slot);
}

std::optional<SlotSnapshot> AppModelBrowseSource::getSlot(int index) const {
    const model::ProductState* state = appModel.getProductStates().getCurrentProductState();
    model::SlotPresetModel* slot = state != nullptr ? state->getSlot(index) : nullptr;
    if (slot == nullptr)
        return std::nullopt;
    return snapshotOf(*slot);
}

}  // namespace librarian
