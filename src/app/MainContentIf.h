#pragma once

#include "appdatabase/LibraryWriteWait.h"
#include "model/SonocraftSaving.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace app {

// The operations of the main content component that the application's event
// handlers call; the handlers change the pages only through these. The real
// component implements them; tests use a recording fake.
class MainContentIf {
public:
    // The content dialogs that show a content process.
    enum class ContentDialog { download, downloadBeta, cleanDatabase };

    virtual ~MainContentIf() = default;

    // Right pane and editor.
    virtual void showEditor() = 0;
    virtual void hideEditor() = 0;
    virtual void createEditorContent() = 0;
    virtual void showDetailView() = 0;
    virtual void showDetailOrEmpty(bool showDetail) = 0;
    virtual void showEmptyView() = 0;
    virtual void showDetailIfLibrarianVisible() = 0;
    // What a pedal's slot selector chose: 0 nothing (the editor closes), 1 the
    // editor, 2 the detail of the selected preset, which `sendDetail` sends to
    // the pedal as a row opened does.
    virtual void showContentOfKind(int kind, bool sendDetail) = 0;
    virtual void onAssignedSonocraftChanged(int boardNumber, int slotNumber, const juce::String& text) = 0;
    virtual void onSonocraftRenamed(const juce::String& sonocraftId, const juce::String& newName) = 0;
    virtual void onUserSonocraftSaved(const juce::String& sonocraftId) = 0;
    // Whether the editor holds its content (the cases that reach the editor
    // do nothing while it does not).
    virtual bool isEditorContentOpen() const = 0;
    virtual bool isEditorShown() const = 0;
    virtual bool isExpressionPedalMappingWindowOpen() const = 0;

    // Editor content refreshers.
    virtual void refreshControlValues() = 0;
    virtual void refreshParameterControl(int effectId, int parameterId) = 0;
    // Every edit so far has been sent to a pedal that never answers one.
    virtual void onEditsDelivered() = 0;
    virtual void refreshProductSettingsToggles() = 0;
    virtual void refreshPedalImages() = 0;
    virtual void refreshDipSwitches() = 0;
    virtual void applyProductSettingsJson(const juce::String& text) = 0;
    virtual void showPotentiometerPositions() = 0;
    virtual void setExpressionPedalPosition() = 0;
    virtual void showExpressionPedalMappings() = 0;
    virtual void showGainCurves() = 0;
    virtual void setHardwareStatusText(const juce::String& text) = 0;
    virtual void appendDeveloperLogText(const juce::String& text) = 0;

    // Library pane.
    virtual void refreshList(bool keepScrollPosition) = 0;
    virtual void refreshBoardsList() = 0;
    virtual void resetUserTab() = 0;
    virtual void showBoardLoadProgress(int loaded, int total, bool flag) = 0;
    virtual void onEnterBoardModeAck() = 0;
    // Whether the librarian shows the boards in the pedal's board mode.
    virtual bool isBoardModeActive() const = 0;
    // The pedal has been asked to enter board mode again: the result list
    // takes no clicks until onEnterBoardModeAck.
    virtual void awaitBoardModeAnswer() = 0;
    virtual void onContentReady() = 0;
    virtual void setContentEnabled(bool enabled) = 0;
    virtual bool isContentEnabled() const = 0;
    // What the shade over the disabled pages says: what the window waits for,
    // and how long; empty for nothing.
    virtual void setBusyText(const juce::String& text) = 0;
    // A store waits for the pedal's word: until it ends (an empty text) the
    // pages take no click whatever enables them meanwhile, the shade says
    // this text, and a save or store asked for from a dialog is refused
    // before anything is written.
    virtual void setStoreWait(const juce::String& text) = 0;

    // Device, account and notices.
    virtual void onDeviceReady() = 0;
    virtual void updateSlotPopup(int presetNumber) = 0;
    // The pedal has told which slot it plays: the prompt to choose one goes.
    virtual void onSlotReported() = 0;
    virtual void setPlayEditPopup(bool pedalInEditMode) = 0;
    // The pedal is gone: the editor closes, or, with keepEditor, stays with
    // the edit it shows, marked unplugged; a short notice says which.
    virtual void onDeviceDisconnected(bool keepEditor) = 0;
    // The pedal of an editor kept over an unplug is back and plays the edit
    // again (true), or the pedal plugged in cannot take it and the editor
    // closes (false).
    virtual void onKeptEditReconnected(bool playing) = 0;
    // The user left the edit kept over an unplug: what told of it goes.
    virtual void onKeptEditLeft() = 0;
    virtual void onSerialNumberReceived() = 0;
    virtual void updateDeviceInfo() = 0;
    virtual void showSyncError() = 0;
    virtual void showProductNeedsUpdate() = 0;
    virtual void showWhatsNew(const juce::String& text) = 0;
    // What the start found wrong, in a message box over the window, once
    // the boxes asked for before have closed; `closed` is called once the
    // user has closed this one.
    virtual void showStartReport(const juce::String& title, const juce::String& text, std::function<void()> closed) = 0;
    // Another program holds the library: a message box over the window says
    // so, and its Retry calls `retry` (Quit ends the application).
    virtual void askToRetryLibraryInUse(std::function<void()> retry) = 0;
    virtual void onBetaProductActivated() = 0;
    virtual void onLoginResult(const juce::String& text, bool success) = 0;
    // A sign-up the account server has not answered yet: the login page says
    // so and keeps waiting for the answer.
    virtual void onSignUpPending(const juce::String& text) = 0;
    virtual void onLoggedOut(const juce::String& text) = 0;
    // A session kept from an earlier run that the backend could not check:
    // the user stays signed in, offline, with this notice.
    virtual void onSessionKeptOffline(const juce::String& text) = 0;
    virtual void onPasswordUpdateResult(const juce::String& text, bool success) = 0;
    virtual void onAccountUpdateResult(const juce::String& text) = 0;
    // A change of the profile the account server has not answered yet: the
    // page says so and keeps waiting for the answer.
    virtual void onAccountChangePending(const juce::String& text) = 0;
    // What the account server made of a log-out that has already ended the
    // session here.
    virtual void onLogOutAnswered(const juce::String& text) = 0;
    // What came of a change of the profile that a log-out cut short: the
    // login page keeps saying it, as the change may still be made.
    virtual void onChangeEndedWithSession(const juce::String& text) = 0;
    virtual void showAppIsOffline() = 0;
    virtual void onContentProcessFinished(ContentDialog dialog, bool success, const juce::String& text) = 0;
    virtual void onContentProcessProgress(ContentDialog dialog, float progress, const juce::String& text) = 0;
    virtual void showDownloadContentDialog() = 0;

    // The edited SonoCraft is about to be left: with edits not saved, the user
    // is asked first, about the SonoCraft they were made on. Answers once,
    // true to go on (the edits were saved, and the store in the pedal that
    // follows has ended, or the user dropped them), false to stay with them;
    // at once when nothing is unsaved. A save whose name is given up asks again.
    virtual void confirmLeavingUnsavedEdits(std::function<void(bool goOn)> answer) = 0;
    // Edits of a SonoCraft the pedal has left: the user may save them, over
    // its own user SonoCraft or, when `needsNewName`, under a name asked for;
    // `save` stores them under a new name or, given none, over their own.
    // `answered` runs once they are saved or dropped; a save given up or
    // refused asks again.
    using KeptEditsSave = std::function<model::SaveOutcome(const juce::String& newName)>;
    virtual void offerToSaveLeftEdits(const juce::String& sonocraftName, bool needsNewName, KeptEditsSave save,
                                      std::function<void()> answered) = 0;
    // The list's mark comes back to the SonoCraft the pedal plays, the editor
    // too where it had gone; a shown editor stays as it is.
    virtual void returnToEditedSonocraft() = 0;
    // The SonoCraft chosen while the user was asked about the edits, which
    // the user then saved or dropped: its detail, and the list's mark on it.
    virtual void showChosenPreset() = 0;
    // What could not be done, and why, in a notice the user closes.
    virtual void showNotice(const juce::String& title, const juce::String& text) = 0;
    // What a notice told no longer holds (a store not confirmed, since
    // answered): the new notice takes its place, at once where it is up, in
    // its turn where it still waits, and as any notice where it has closed.
    virtual void replaceNotice(const juce::String& oldTitle, const juce::String& oldText, const juce::String& title,
                               const juce::String& text) = 0;
    // A store would replace the preset stored in a slot: the user is asked
    // the question, keeping it is the default. Answers once, after the dialog
    // has gone: true to replace it.
    virtual void confirmReplacingSlotPreset(const juce::String& question, std::function<void(bool replace)> answer) = 0;
    // The store asked for is over: stored as the pedal confirmed it, or not.
    virtual void onStoreFinished(bool stored) = 0;

    // The titles of the notices of writes the library refused.
    static constexpr const char* kFavoriteNotChangedTitle = "Favorite not changed";
    static constexpr const char* kDescriptionNotChangedTitle = "Description not changed";
    static constexpr const char* kNotRenamedTitle = "SonoCraft not renamed";
    static constexpr const char* kNotCopiedTitle = "SonoCraft not copied";
    static constexpr const char* kNotDeletedTitle = "SonoCraft not deleted";
    // The title of the message box that another program holds the library.
    static constexpr const char* kLibraryInUseTitle = "Library in use";
    // Runs one write of the library the user asked for, all it reads and
    // changes within one wait for another program's lock; its answer: kept
    // (true), or refused and told in a notice with that title and the
    // library's reason.
    bool tellWhenRefused(const juce::String& title, const std::function<appdatabase::StoreOutcome()>& write) {
        const appdatabase::LibraryWriteWait wait;
        const auto outcome = write();
        if (!outcome.isStored())
            showNotice(title, outcome.describe());
        return outcome.isStored();
    }
};

}  // namespace app
