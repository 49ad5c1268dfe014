#include "app/BrowseEvents.h"

#include "app/ApplicationCore.h"
#include "events/ApplicationMessages.h"

namespace app {

void BrowseEvents::postSendSonocraftToPedal() {
    if (waiting.has_value())
        waiting->send = true;
    else
        core.post(new SendSonoCraftToPedalMessage());
}

bool BrowseEvents::editsAreUnsaved() const {
    const auto* slot = model.getProductStates().getCurrentSlotPresetModel();
    return model.isConnected() && slot != nullptr && slot->isLoaded && slot->hasUnsavedEdits;
}

void BrowseEvents::selectedSonocraftChanged(const juce::String& sonocraftId) {
    if (!waiting.has_value() && editsAreUnsaved()) {
        waiting = WaitingChoice{{}, model.getProductStates().getCurrentSlotPresetModel()->loadedSonocraftId};
        // Once the browse step has built the level it is in.
        core.getMessageThread().post([this, alive = std::weak_ptr<bool>(alive)] {
            if (alive.lock() != nullptr)
                askAboutTheEdits();
        });
    }
    // The level built next shows the choice.
    model.getStorage().setCurrentSonocraft(sonocraftId);
    if (waiting.has_value()) {
        waiting->chosenId = sonocraftId;
        return;
    }
    core.getLibraryEventHandlers().onSelectedSonocraftChanged(sonocraftId);
}

void BrowseEvents::askAboutTheEdits() {
    if (!waiting.has_value())
        return;
    // The question, and a save, are about the edited preset.
    model.getStorage().setCurrentSonocraft(waiting->editedId);
    core.getMainContent().confirmLeavingUnsavedEdits([this, alive = std::weak_ptr<bool>(alive)](bool goOn) {
        if (alive.lock() != nullptr)
            answered(goOn);
    });
}

void BrowseEvents::answered(bool goOn) {
    if (!waiting.has_value())
        return;
    const WaitingChoice choice = *waiting;
    waiting.reset();
    if (!goOn) {
        model.getStorage().setCurrentSonocraft(choice.editedId);
        core.getMainContent().returnToEditedSonocraft();
        return;
    }
    model.getStorage().setCurrentSonocraft(choice.chosenId);
    core.getLibraryEventHandlers().onSelectedSonocraftChanged(choice.chosenId);
    if (choice.send)
        core.post(new SendSonoCraftToPedalMessage());
}

void BrowseEvents::selectedBoardChanged(const juce::String& boardId) {
    model.selectBoard(boardId);
}

void BrowseEvents::addFavorite(const juce::String& sonocraftId) {
    core.getController().addFavorite(sonocraftId);
}

void BrowseEvents::removeFavorite(const juce::String& sonocraftId) {
    core.getController().removeFavorite(sonocraftId);
}

}  // namespace app
