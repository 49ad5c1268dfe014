/*
 * The constructor and the destructor bracket a handler's work: the first copies the unsaved edits
 * and notes the slot model holding them, the second compares that slot with the copy and opens the
 * offer when they no longer agree. The offer's callbacks may run after this object is gone, so
 * they carry copies and share one flag for a successful save.
 */
#include "app/PedalTakeover.h"

#include "app/ApplicationCore.h"

#include <memory>

namespace app {

PedalTakeover::PedalTakeover(ApplicationCore& coreToUse, std::function<void()> afterAnswerToUse)
    : core(coreToUse), afterAnswer(std::move(afterAnswerToUse)) {
    kept = core.getController().keepUnsavedEdits();
    editedSlot = core.getModel().getProductStates().getCurrentSlotPresetModel();
    // For other pedals both stay -1, which keeps the notice after the answer from being given.
    if (core.getSelectorSlotRecord().selectsSlots()) {
        selectorProductId = core.getModel().getConnectedProductId();
        selectorSlotIndex = core.getModel().getCurrentSlotIndex();
    }
}

PedalTakeover::~PedalTakeover() {
    if (!kept.has_value())
        return;
    // The pointer alone proves too little: the same slot model may have taken another preset, or
    // the same preset without its edits.
    const bool stillHeld = core.getModel().getProductStates().getCurrentSlotPresetModel() == editedSlot &&
                           editedSlot->loadedSonocraftId == kept->sonocraftId && editedSlot->hasUnsavedEdits;
    if (stillHeld)
        return;
    // The edits live on in the offer only.
    editedSlot->hasUnsavedEdits = false;
    auto& controller = core.getController();
    auto saved = std::make_shared<bool>(false);
    core.getMainContent().offerToSaveLeftEdits(
        kept->name, !kept->isUser,
        [&controller, edits = *kept, saved](const juce::String& newName) {
            const auto outcome = controller.saveKeptEdits(edits, newName);
            *saved = outcome.saved;
            return outcome;
        },
        [&core = core, saved, name = kept->name, productId = selectorProductId, slot = selectorSlotIndex,
         afterAnswer = std::move(afterAnswer)] {
            if (afterAnswer)
                afterAnswer();
            // Once the window has gone on to the slot the pedal plays.
            if (!*saved && slot >= 0)
                core.getDroppedEdits().tellKeptBySelectorSlot(productId, slot, name);
        });
}

}  // namespace app
