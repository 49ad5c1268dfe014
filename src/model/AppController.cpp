/*
 * Carries out user actions by passing each to the model or to the saving helper and then telling
 * the rest of the program through the event sink. Renames, board changes, copies and editor saves
 * are announced only once they have succeeded, while favorite changes and deletions are announced
 * whatever the outcome. Callers learn of a refusal from the returned outcome where there is one;
 * the board actions return nothing. Saving kept edits is the one write that sends no message.
 */
#include "model/AppController.h"

#include "model/events/BoardMovedMessage.h"
#include "model/events/BoardRenamedMessage.h"
#include "model/events/BoardSwappedMessage.h"
#include "model/events/FavoriteListChangedMessages.h"
#include "model/events/SavingUserSonocraftSucceededMessage.h"
#include "model/events/SendSettingToConnectedProductMessage.h"
#include "model/events/SonocraftCopiedMessage.h"
#include "model/events/SonocraftRenamedMessage.h"
#include "model/events/StoreSonocraftToTargetMessage.h"
#include "model/events/UserSonocraftDeletedMessage.h"

namespace model {

// The saving helper is given the store, so the store has to stay declared before it: members are
// initialised in declaration order, not in the order written here.
AppController::AppController(AppModel& model_, device::EventSinkIf& events_)
    : model(model_), events(events_), store(model_.getStorage()), saving(model_.getProductStates(), store) {}

void AppController::renameBoard(const juce::String& boardId, const juce::String& newName) {
    if (model.renameBoard(boardId, newName))
        events.postEvent(new BoardRenamedMessage(boardId, newName));
}

void AppController::swapBoards(const juce::String& boardId, int first, int second) {
    // The message takes positions as single bytes, so they must lie in 0 to 255 to arrive
    // unchanged.
    if (model.swapBoards(boardId, first, second))
        events.postEvent(new BoardSwappedMessage(boardId, static_cast<uint8_t>(first), static_cast<uint8_t>(second)));
}

void AppController::moveBoard(const juce::String& boardId, int from, int to) {
    if (model.moveBoard(boardId, from, to))
        events.postEvent(new BoardMovedMessage(boardId, static_cast<uint8_t>(from), static_cast<uint8_t>(to)));
}

void AppController::sendSettingToConnectedProduct(const juce::String& key, const juce::String& value) {
    // A message delivered directly can be a temporary because it is handled before the call
    // returns; posted ones are allocated with new since they are handled after the action has
    // ended.
    events.handleEvent(SendSettingToConnectedProductMessage(key, value));
}

SaveOutcome AppController::saveUserSonocraft(const juce::String& name, juce::String& id) {
    auto outcome = saving.saveEditorChangesAsNewSonocraft(model.getDeviceVersionWord(), name);
    if (outcome.saved) {
        // On success id is overwritten whatever it held before; on failure it keeps the caller's
        // value.
        id = outcome.id;
        events.handleEvent(SavingUserSonocraftSucceededMessage(id));
    }
    return outcome;
}

SaveOutcome AppController::saveEditorChangesToCurrentSonocraft() {
    auto outcome = saving.saveEditorChangesToCurrentSonocraft(model.getDeviceVersionWord());
    if (outcome.saved)
        events.handleEvent(SavingUserSonocraftSucceededMessage(outcome.id));
    return outcome;
}

std::optional<KeptEdits> AppController::keepUnsavedEdits() const {
    // The device version word is read at this moment, while the edits are taken; saveKeptEdits
    // passes none later.
    return saving.keepUnsavedEdits(model.getDeviceVersionWord());
}

SaveOutcome AppController::saveKeptEdits(const KeptEdits& kept, const juce::String& newName) {
    return saving.saveKeptEdits(kept, newName);
}

appdatabase::StoreOutcome AppController::removeFavorite(const juce::String& sonocraftId) {
    const auto outcome = model.removeFavorite(sonocraftId);
    // Posted without looking at the outcome, as in addFavorite, so a listener must not take this
    // message as proof that the list changed.
    events.postEvent(new FavoriteListChangedMessages());
    return outcome;
}

appdatabase::StoreOutcome AppController::addFavorite(const juce::String& sonocraftId) {
    const auto outcome = model.addFavorite(sonocraftId);
    events.postEvent(new FavoriteListChangedMessages());
    return outcome;
}

appdatabase::StoreOutcome AppController::copySonocraft(const juce::String& sourceId, const juce::String& newName,
                                                       juce::String& newId) {
    const auto outcome = model.copyUserSonocraft(sourceId, newName, newId);
    if (outcome.isStored())
        events.postEvent(new SonocraftCopiedMessage(newId));
    return outcome;
}

appdatabase::StoreOutcome AppController::deleteUserSonocraft(const juce::String& sonocraftId) {
    const auto outcome = model.deleteUserSonocraft(sonocraftId);
    // The first argument tells listeners the result: 1 when the deletion was stored, 0 when it was
    // refused.
    events.postEvent(new UserSonocraftDeletedMessage(outcome.isStored() ? 1 : 0, sonocraftId));
    return outcome;
}

appdatabase::StoreOutcome AppController::renameSonocraft(const juce::String& sonocraftId, const juce::String& newName) {
    const auto outcome = model.renameSonocraft(sonocraftId, newName);
    if (outcome.isStored())
        events.postEvent(new SonocraftRenamedMessage(sonocraftId, newName));
    return outcome;
}

void AppController::storeSonocraftToDeviceFromDetailView() {
    storeSonocraftToDevice("store sonocraft to device from detail view");
}

void AppController::storeSonocraftToDeviceFromEditor() {
    storeSonocraftToDevice("store sonocraft to device from editor");
}

void AppController::storeSonocraftToDevice(const char* usageEventName) {
    juce::StringPairArray dimensions(true);
    model.getAnalyticsDimensions(dimensions);
    // The handlers have run by the time the next line logs the usage event. As the dimensions were
    // collected above, the log describes the state before the store even if a handler changes it.
    events.handleEvent(StoreSonocraftToTargetMessage());
    model.logUsageEvent(usageEventName, dimensions);
}

}  // namespace model
