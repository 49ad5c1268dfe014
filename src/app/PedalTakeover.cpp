#include "app/PedalTakeover.h"

#include "app/ApplicationCore.h"

namespace app {

PedalTakeover::PedalTakeover(ApplicationCore& coreToUse, std::function<void()> afterAnswerToUse)
    : core(coreToUse), afterAnswer(std::move(afterAnswerToUse)) {
    kept = core.getController().keepUnsavedEdits();
    editedSlot = core.getModel().getProductStates().getCurrentSlotPresetModel();
}

PedalTakeover::~PedalTakeover() {
    if (!kept.has_value())
        return;
    const bool stillHeld = core.getModel().getProductStates().getCurrentSlotPresetModel() == editedSlot &&
                           editedSlot->loadedSonocraftId == kept->sonocraftId && editedSlot->hasUnsavedEdits;
    if (stillHeld)
        return;
    // The edits live on in the offer only.
    editedSlot->hasUnsavedEdits = false;
    auto& controller = core.getController();
    core.getMainContent().offerToSaveLeftEdits(
        kept->name, !kept->isUser,
        [&controller, edits = *kept](const juce::String& newName) { return controller.saveKeptEdits(edits, newName); },
        std::move(afterAnswer));
}

}  // namespace app
