/*
 * Answers the browse state's questions from the application model, handing out values instead of
 * pointers into it. Board and signal-direction reads hold the model's lock, and slot fields are
 * read under the slot's own lock. Where the model has no board, slot or product state, the caller
 * gets an empty optional, an empty string or a default.
 */
#include "ui/librarian/browse/AppModelBrowseSource.h"

namespace librarian {

bool AppModelBrowseSource::currentProductSupportsEditing() const {
    return appModel.currentProductEditorAvailable();
}

// The sentence is built only when the model names a lacked effect, and it uses the connected
// product's name; otherwise the text is empty.
juce::String AppModelBrowseSource::pedalLacksEffect(const juce::String& effectTypeName, int effectTypeId) const {
    const auto lacked = appModel.lackedEffectOnPedal(effectTypeName, effectTypeId);
    return lacked.has_value() ? model::PedalEffects::lackedEffectText(
                                    appModel.getProductName(appModel.getConnectedProductId()), *lacked)
                              : juce::String();
}

int AppModelBrowseSource::getBoardCount() const {
    // A negative count from the model becomes 0, so callers can use it directly as a loop bound.
    return juce::jmax(0, appModel.getBoardCount());
}

int AppModelBrowseSource::getSlotsPerBoard() const {
    return juce::jmax(0, appModel.getSlotsPerBoard());
}

std::optional<BoardSnapshot> AppModelBrowseSource::getBoard(int index) const {
    // The entry is copied under the lock: the board-data path may replace it.
    const juce::ScopedLock locked(appModel.getLock());
    const model::BoardEntry* entry = appModel.getBoard(index);
    if (entry == nullptr)
        return std::nullopt;
    BoardSnapshot board{entry->id, entry->name, {}};
    // The entry holds pointers to its slots; the assignments themselves are copied, so the
    // snapshot does not depend on those pointers after the lock is released.
    for (const auto* slot : entry->slots)
        board.slots.push_back(*slot);
    return board;
}

juce::String AppModelBrowseSource::getBoardId(int index) const {
    const juce::ScopedLock locked(appModel.getLock());
    const model::BoardEntry* entry = appModel.getBoard(index);
    // The returned string is constructed before the lock is released, so the entry is not read
    // afterwards.
    return entry != nullptr ? entry->id : juce::String();
}

bool AppModelBrowseSource::boardSignalChainDirectionIsLeftToRight() const {
    const juce::ScopedLock locked(appModel.getLock());
    const model::ProductState* state = appModel.getCurrentProductState();
    // Left to right is also the answer while there is no product state.
    return state == nullptr || state->signalChainLeftToRight;
}

bool AppModelBrowseSource::hasSlotSelection() const {
    return appModel.getProductStates().getCurrentSlotIndex() != -1;
}

// One lock spans all three reads, so the loaded flag, the id and the editor flag belong to the
// same moment. Both slot getters go through here, after ruling out a null slot.
SlotSnapshot AppModelBrowseSource::snapshotOf(model::SlotPresetModel& slot) {
    const juce::ScopedLock locked(slot.lock);
    return {slot.isLoaded, slot.loadedSonocraftId, slot.editorOpen};
}

std::optional<SlotSnapshot> AppModelBrowseSource::getCurrentSlot() const {
    model::SlotPresetModel* slot = appModel.getProductStates().getCurrentSlotPresetModel();
    if (slot == nullptr)
        return std::nullopt;
    return snapshotOf(*slot);
}

std::optional<SlotSnapshot> AppModelBrowseSource::getSlot(int index) const {
    const model::ProductState* state = appModel.getCurrentProductState();
    // A missing product state and an index without a slot end alike, in an empty optional.
    model::SlotPresetModel* slot = state != nullptr ? state->getSlot(index) : nullptr;
    if (slot == nullptr)
        return std::nullopt;
    return snapshotOf(*slot);
}

}  // namespace librarian
