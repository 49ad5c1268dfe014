/*
 * Carries an edit over an unplug to the next connection. keepOnUnplug makes the record,
 * beforeConnection refreshes it from the current slot and sets up the takeover, and
 * afterConnection uses the record up, in that order. A call to editLeft in between marks the
 * record, after which beforeConnection leaves it alone and afterConnection goes through
 * sendShownPreset instead. While the record is empty, the later calls do nothing.
 */
#include "app/UnpluggedEdit.h"

#include "app/ApplicationCore.h"
#include "app/LibraryEventHandlers.h"

namespace app {

UnpluggedEdit::UnpluggedEdit(ApplicationCore& coreToUse) : core(coreToUse) {}

bool UnpluggedEdit::keepOnUnplug() {
    // Any earlier record goes first, so a refusal below leaves nothing kept.
    kept.reset();
    auto& model = core.getModel();
    const auto* slot = model.getProductStates().getCurrentSlotPresetModel();
    if (!model.isConnected() || slot == nullptr || !slot->isLoaded || !slot->hasUnsavedEdits ||
        !core.getMainContent().isEditorShown())
        return false;
    // Product id and slot index are read while the model still counts as connected. The three
    // flags stay false for now, and beforeConnection fills them in from the slot.
    kept = Kept{
        model.getConnectedProductId(), model.getCurrentSlotIndex(), slot->loadedSonocraftId, false, false, false, {}};
    return true;
}

void UnpluggedEdit::beforeConnection() {
    if (!kept.has_value() || kept->leftFor.isNotEmpty())
        return;
    const auto* slot = core.getModel().getProductStates().getCurrentSlotPresetModel();
    // Nothing to bring back: the user left the edit while the pedal was away.
    if (slot == nullptr || !slot->isLoaded || !core.getMainContent().isEditorShown()) {
        kept.reset();
        return;
    }
    kept->sonocraftId = slot->loadedSonocraftId;
    kept->idIs32Chars = slot->idIs32Chars;
    kept->isUser = slot->isUserSonocraft;
    kept->unsaved = slot->hasUnsavedEdits;
    takeover.emplace(core);
}

void UnpluggedEdit::afterConnection(int productId) {
    if (!kept.has_value())
        return;
    // Copied and cleared before any call out, so isKept() is already false while the window and
    // the sender run.
    const Kept edit = *kept;
    kept.reset();
    if (edit.leftFor.isNotEmpty()) {
        sendShownPreset(edit, productId);
        core.getMainContent().onKeptEditReconnected(false);
        return;
    }
    auto& model = core.getModel();
    const auto record = model.getStorage().getSonocraftById(edit.sonocraftId);
    // A command-protocol pedal reports its own live presets into the slots;
    // only a legacy pedal plays what the slot holds once it is sent.
    const bool takesIt = productId == edit.productId && !model.connectedProductUsesCommandProtocol() &&
                         record != nullptr &&
                         juce::isPositiveAndBelow(edit.slotIndex, model.getCurrentProductSlotCount());
    if (takesIt) {
        // The index comes first, because the slot fetched next is the current one.
        model.setCurrentSlotIndex(edit.slotIndex);
        if (auto* slot = model.getProductStates().getCurrentSlotPresetModel()) {
            slot->setLoadedSonocraft(edit.sonocraftId, true, edit.idIs32Chars, edit.isUser);
            // Written after the load, so the flag carried over has the last word.
            slot->hasUnsavedEdits = edit.unsaved;
        }
        core.getSonocraftSender().sendSlotPreset(*record);
    }
    // The window is told before the takeover goes, whichever way it went.
    core.getMainContent().onKeptEditReconnected(takesIt);
    // Edits the pedal could not take are offered for saving now.
    takeover.reset();
}

void UnpluggedEdit::editLeft(const juce::String& slotPresetId) {
    if (!kept.has_value() || core.getModel().isConnected())
        return;
    // A non-empty leftFor is itself the mark of a left edit, so an empty argument falls back on
    // the id in the record.
    kept->leftFor = slotPresetId.isNotEmpty() ? slotPresetId : kept->sonocraftId;
    core.getMainContent().onKeptEditLeft();
}

void UnpluggedEdit::sendShownPreset(const Kept& edit, int productId) {
    auto& model = core.getModel();
    auto& storage = model.getStorage();
    const auto shown = storage.getCurrentSonocraft();
    // The shown preset goes to the pedal only when its model is the connected product; otherwise
    // the slot's own preset does.
    const bool playsShown = shown != nullptr && shown->modelId == productId;
    const auto record = playsShown ? shown : storage.getSonocraftById(edit.leftFor);
    if (productId != edit.productId || model.connectedProductUsesCommandProtocol() || record == nullptr ||
        !juce::isPositiveAndBelow(edit.slotIndex, model.getCurrentProductSlotCount()))
        return;
    model.setCurrentSlotIndex(edit.slotIndex);
    {
        // The braces end the lock after the reload, before the slot and the sender are used.
        const juce::ScopedLock handler(core.getHandlerLock());
        LibraryEventHandlers::reloadEditedSonocraft(core, record->id);
    }
    if (auto* slot = model.getProductStates().getCurrentSlotPresetModel()) {
        // The third argument comes from the id's length: 32 characters give true, 36 give false.
        slot->setLoadedSonocraft(record->id, true, record->id.length() == 32, false);
        slot->hasUnsavedEdits = false;
    }
    // The window goes on showing what it showed.
    if (shown != nullptr)
        storage.setCurrentSonocraft(shown->id);
    core.getSonocraftSender().sendSlotPreset(*record);
}

}  // namespace app
