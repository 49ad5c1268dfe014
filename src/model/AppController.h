#pragma once

#include "device/services/EventSinkIf.h"
#include "model/AppModel.h"
#include "model/SonocraftSaving.h"
#include "model/SonocraftStoreIf.h"

namespace model {

// The user's actions on SonoCrafts and boards, shared by pages and dialogs:
// each changes the model or the content database and then announces the
// change on the event bus, posted (handled later on the message thread) or
// delivered directly (handled before the action returns). Refused actions
// (also renaming a board or SonoCraft nobody has) announce nothing, except a
// deletion, which always reports its outcome.
// Runs on the message thread.
class AppController {
public:
    AppController(AppModel& model, device::EventSinkIf& events);

    void renameBoard(const juce::String& boardId, const juce::String& newName);
    void swapBoards(const juce::String& boardId, int first, int second);
    void moveBoard(const juce::String& boardId, int from, int to);
    void sendSettingToConnectedProduct(const juce::String& key, const juce::String& value);
    // Stores the edited SonoCraft as a new user SonoCraft and announces the
    // save; an empty id is replaced by the one it was stored under.
    SaveOutcome saveUserSonocraft(const juce::String& name, juce::String& id);
    // The library's writes answer what it did with them: the window keeps
    // the state from before and tells why when one was refused.
    appdatabase::StoreOutcome removeFavorite(const juce::String& sonocraftId);
    appdatabase::StoreOutcome addFavorite(const juce::String& sonocraftId);
    // An empty newId is replaced by the id the copy was stored under.
    appdatabase::StoreOutcome copySonocraft(const juce::String& sourceId, const juce::String& newName,
                                            juce::String& newId);
    appdatabase::StoreOutcome deleteUserSonocraft(const juce::String& sonocraftId);
    appdatabase::StoreOutcome renameSonocraft(const juce::String& sonocraftId, const juce::String& newName);
    // Writes the editor's changes into the selected user SonoCraft and
    // announces the save; refused when it is not the one loaded in the slot
    // or the store refused.
    SaveOutcome saveEditorChangesToCurrentSonocraft();
    // The current slot's edits not saved yet, taken before the pedal replaces them.
    std::optional<KeptEdits> keepUnsavedEdits() const;
    // Stores kept edits over their own user SonoCraft (no new name) or as a
    // new one under newName; nothing is announced, the slots stay as they are.
    SaveOutcome saveKeptEdits(const KeptEdits& kept, const juce::String& newName);
    void storeSonocraftToDeviceFromDetailView();
    void storeSonocraftToDeviceFromEditor();

private:
    // The usage dimensions are taken before the store is handled.
    void storeSonocraftToDevice(const char* usageEventName);

    AppModel& model;
    device::EventSinkIf& events;
    StorageSonocraftStore store;
    SonocraftSaving saving;
};

}  // namespace model
