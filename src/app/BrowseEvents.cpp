#include "app/BrowseEvents.h"

#include "app/ApplicationCore.h"
#include "events/ApplicationMessages.h"

namespace app {

void BrowseEvents::postSendSonocraftToPedal() {
    if (waiting.has_value())
        waiting->send = true;
    else
        core.post(new events::SendSonoCraftToPedalMessage());
}

bool BrowseEvents::choiceMustWait() {
    if (waiting.has_value())
        return true;
    // An edit the editor keeps over an unplug waits for its answer as well.
    const auto* slot = model.getProductStates().getCurrentSlotPresetModel();
    if (slot == nullptr || !slot->isLoaded || !slot->hasUnsavedEdits)
        return false;
    waiting = WaitingChoice{slot->loadedSonocraftId, {}, {}, false};
    core.getMessageThread().post([this, alive = std::weak_ptr<bool>(alive)] {
        if (alive.lock() != nullptr)
            askAboutTheEdits();
    });
    return true;
}

void BrowseEvents::selectedSonocraftChanged(const juce::String& sonocraftId) {
    const bool wait = choiceMustWait();
    // The level built next shows the choice.
    model.getStorage().setCurrentSonocraft(sonocraftId);
    if (wait) {
        waiting->chosenId = sonocraftId;
        return;
    }
    core.getLibraryEventHandlers().onSelectedSonocraftChanged(sonocraftId);
}

void BrowseEvents::selectedBoardChanged(const juce::String& boardId) {
    // A board the pedal cannot be sent to leaves the edit where it is: nothing to ask.
    if (core.getBoardEventHandlers().choiceMayReplaceTheEdit(boardId) && choiceMustWait()) {
        waiting->chosenBoardId = boardId;
        return;
    }
    core.getBoardEventHandlers().onBoardChosen(boardId);
}

void BrowseEvents::askAboutTheEdits() {
    if (!waiting.has_value())
        return;
    // Until the answer the list goes on marking the edited preset.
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
    // Saved or dropped: no edit is left to ask about. A save marks the slot
    // saved itself, so edits still unsaved now are the ones the user dropped.
    auto* slot = model.getProductStates().getCurrentSlotPresetModel();
    const bool dropped = slot != nullptr && slot->hasUnsavedEdits;
    if (slot != nullptr)
        slot->hasUnsavedEdits = false;
    // An edit kept over an unplug is over now: the pedal gets what the window shows once it is back.
    const juce::String slotPreset = slot != nullptr && slot->isLoaded ? slot->loadedSonocraftId : juce::String();
    core.getUnpluggedEdit().editLeft(slotPreset);
    if (choice.chosenBoardId.isNotEmpty()) {
        // Dropped edits go at once, whatever the pedal then does with the
        // board: its report of the board it plays may be late, or never come.
        if (dropped && slotPreset.isNotEmpty() && slotPreset == choice.editedId)
            putStoredPresetBack(choice.editedId);
        core.getBoardEventHandlers().onBoardChosen(choice.chosenBoardId);
    }
    if (choice.chosenId.isNotEmpty()) {
        model.getStorage().setCurrentSonocraft(choice.chosenId);
        core.getLibraryEventHandlers().onSelectedSonocraftChanged(choice.chosenId);
        if (choice.send)
            core.post(new events::SendSonoCraftToPedalMessage());
        else if (dropped)
            putStoredPresetBack(choice.editedId);
        core.getMainContent().showChosenPreset();
    }
    // Once the window has gone on: an unplugged pedal keeps what it was sent last.
    if (dropped && !model.isConnected())
        if (const auto edited = model.getStorage().getSonocraftById(choice.editedId))
            core.getDroppedEdits().tellKeptByUnpluggedPedal(edited->name);
}

void BrowseEvents::putStoredPresetBack(const juce::String& editedId) {
    // The window goes on showing what it shows; an editor still shown shows the preset as stored.
    if (core.getSonocraftSender().putStoredPresetBack(editedId))
        core.getMainContent().refreshControlValues();
}

bool BrowseEvents::addFavorite(const juce::String& sonocraftId) {
    return core.getMainContent().tellWhenRefused(MainContentIf::kFavoriteNotChangedTitle,
                                                 [&] { return core.getController().addFavorite(sonocraftId); });
}

bool BrowseEvents::removeFavorite(const juce::String& sonocraftId) {
    return core.getMainContent().tellWhenRefused(MainContentIf::kFavoriteNotChangedTitle,
                                                 [&] { return core.getController().removeFavorite(sonocraftId); });
}

bool BrowseEvents::setSelectedDescription(const juce::String& text) {
    return core.getMainContent().tellWhenRefused(MainContentIf::kDescriptionNotChangedTitle,
                                                 [&] { return model.setSelectedSonocraftDescription(text); });
}

}  // namespace app
