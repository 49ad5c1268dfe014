/*
 * Reacts to library events that arrive as messages through the core: a selection, a finished save
 * and a deletion. Selection and save both end in reloadEditedSonocraft, which loads the preset
 * while the parameter flush is suspended and then rebuilds the change tracking. A deletion is
 * passed on to a connected pedal that can take it, and the editor is emptied if it held that
 * preset. Where both locks are needed, the handler lock is taken before the app lock.
 */
#include "app/LibraryEventHandlers.h"

#include "app/ApplicationCore.h"
#include "device/sysex/HostCommandPayloads.h"
#include "device/sysex/SysexCommand.h"
#include "framework/commands/RequestFactories.h"
#include "model/events/SavingUserSonocraftSucceededMessage.h"
#include "model/events/SelectedSonocraftChangedMessage.h"
#include "model/events/UserSonocraftDeletedMessage.h"

namespace app {

LibraryEventHandlers::LibraryEventHandlers(ApplicationCore& core_, PedalSenderIf& sender_)
    : core(core_), sender(sender_) {}

void LibraryEventHandlers::registerHandlers() {
    // The callbacks capture this object, so it must live as long as the core can call them. A
    // message of another class under the same type number is ignored by the cast.
    core.setHandler(model::SavingUserSonocraftSucceededMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const model::SavingUserSonocraftSucceededMessage*>(&m))
            onSavingUserSonocraftSucceeded(event->sonocraftId);
    });
    core.setHandler(model::SelectedSonocraftChangedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const model::SelectedSonocraftChangedMessage*>(&m))
            onSelectedSonocraftChanged(event->sonocraftId);
    });
    core.setHandler(model::UserSonocraftDeletedMessage::kType, [this](const juce::Message& m) {
        if (const auto* event = dynamic_cast<const model::UserSonocraftDeletedMessage*>(&m))
            onUserSonocraftDeleted(event->wasSuccessful != 0, event->sonocraftId);
    });
}

bool LibraryEventHandlers::reloadEditedSonocraft(ApplicationCore& core, const juce::String& id,
                                                 const std::function<void()>& whileHeld) {
    auto& model = core.getModel();
    core.getParameterFlush().setSuspended(true);
    const bool loaded = model.loadSonocraftForEditing(id);
    if (loaded && whileHeld)
        whileHeld();
    // Runs after a failed load as well, so the tracking matches whatever the model now holds.
    // Without a product state or a connection it is skipped.
    if (auto* state = model.getCurrentProductState(); state != nullptr && model.isConnected()) {
        const juce::ScopedLock app(core.getAppLock());
        core.getChangeTracking().rebuildChangeTracking(*state);
    }
    // Resumes whatever the state was on entry, so a caller's own suspension ends here too.
    core.getParameterFlush().setSuspended(false);
    return loaded;
}

void LibraryEventHandlers::onSelectedSonocraftChanged(const juce::String& id) {
    if (id.isEmpty())
        return;
    const juce::ScopedLock handler(core.getHandlerLock());
    reloadEditedSonocraft(core, id);
}

void LibraryEventHandlers::onSavingUserSonocraftSucceeded(const juce::String& id) {
    // An empty id ends the reload early, but the page and the list below are still updated.
    onSelectedSonocraftChanged(id);
    core.getMainContent().onUserSonocraftSaved(id);
    core.getMainContent().refreshList(true);
}

void LibraryEventHandlers::onUserSonocraftDeleted(bool deleted, const juce::String& id) {
    auto& model = core.getModel();
    if (deleted) {
        const juce::ScopedLock handler(core.getHandlerLock());
        // The command protocol is preferred; otherwise only a product that exchanges SonoCraft
        // texts gets the legacy command. With any other product, or no pedal, the deletion stays
        // local.
        if (model.isConnected() && model.connectedProductUsesCommandProtocol()) {
            sender.sendRequest(framework::commands::makeSonocraftDeleteRequest(id.toStdString()));
        } else if (model.isConnected() &&
                   model.getProductStates().productSendsSonocraftTexts(model.getConnectedProductId())) {
            sender.sendLegacyCommand(device::sysexCommand::kUserSonocraftDeleted,
                                     device::makeUserSonocraftDeletedPayload(id));
        }
        // Deleting a preset other than the selected one leaves the editor as it is.
        if (model.getSelectedSonocraftId() == id) {
            // Held until storage, slot flag and editor are all cleared, so no flush runs between
            // these steps.
            core.getParameterFlush().setSuspended(true);
            model.getStorage().setCurrentSonocraft({});
            if (auto* slot = model.getProductStates().getCurrentSlotPresetModel())
                slot->isUserSonocraft = false;
            core.getMainContent().hideEditor();
            core.getMainContent().showEmptyView();
            core.getParameterFlush().setSuspended(false);
        }
    }
    // Also after a refusal: the row its deletion slid away comes back.
    core.getMainContent().refreshList(true);
}

}  // namespace app
