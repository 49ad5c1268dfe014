/*
 * Stands in for the application's main content in tests, showing nothing. An operation called by
 * the code under test turns its arguments into text with `arg` and appends one line to `calls`
 * through `record`; the test then reads `calls`, or asks count and describeCalls. The const
 * queries record nothing and answer from public fields. Questions to the user are kept as
 * functions, which the test calls to play the user's part. Nothing here is locked, so recording
 * and reading must not overlap on different threads.
 */
#pragma once

#include "app/MainContentIf.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace support::shell {

// The main content operations, recorded in call order as their name and
// arguments ("refreshList 1"); the enabled state and the open editor are
// kept as a component would keep them.
class RecordingMainContent : public ::app::MainContentIf {
public:
    // Leaves `editorShown` as it is: a test that wants isEditorShown to answer true sets the field
    // itself.
    void showEditor() override { record("showEditor"); }
    void hideEditor() override { record("hideEditor"); }
    // Does not set `editorContentOpen` either; that field, too, is the test's to change.
    void createEditorContent() override { record("createEditorContent"); }
    void showDetailView() override { record("showDetailView"); }
    void showDetailOrEmpty(bool showDetail) override {
        // The line starts as a juce::String because two plain literals cannot be joined with +. A
        // true argument gives "showDetailOrEmpty 1".
        record(juce::String("showDetailOrEmpty") + " " + arg(showDetail));
    }
    void showEmptyView() override { record("showEmptyView"); }
    void showDetailIfLibrarianVisible() override { record("showDetailIfLibrarianVisible"); }
    // The kind only; whether the detail was sent shows in what the pedal received.
    void showContentOfKind(int kind, bool) override { record(juce::String("showContentOfKind") + " " + arg(kind)); }
    void onAssignedSonocraftChanged(int boardNumber, int slotNumber, const juce::String& text) override {
        // Arguments are joined by single spaces without quotes: board 2, slot 3 and the text "Warm
        // Lead" give "onAssignedSonocraftChanged 2 3 Warm Lead". An empty text leaves a space at
        // the end of the line, which a comparison of whole lines has to include.
        record(juce::String("onAssignedSonocraftChanged") + " " + arg(boardNumber) + " " + arg(slotNumber) + " " +
               arg(text));
    }
    void onSonocraftRenamed(const juce::String& sonocraftId, const juce::String& newName) override {
        record(juce::String("onSonocraftRenamed") + " " + arg(sonocraftId) + " " + arg(newName));
    }
    void onUserSonocraftSaved(const juce::String& sonocraftId) override {
        record(juce::String("onUserSonocraftSaved") + " " + arg(sonocraftId));
    }
    void refreshControlValues() override { record("refreshControlValues"); }
    void refreshParameterControl(int effectId, int parameterId) override {
        record(juce::String("refreshParameterControl") + " " + arg(effectId) + " " + arg(parameterId));
    }
    void onEditsDelivered() override { record("onEditsDelivered"); }
    void refreshProductSettingsToggles() override { record("refreshProductSettingsToggles"); }
    void refreshPedalImages() override { record("refreshPedalImages"); }
    void refreshDipSwitches() override { record("refreshDipSwitches"); }
    void applyProductSettingsJson(const juce::String& text) override {
        record(juce::String("applyProductSettingsJson") + " " + arg(text));
    }
    void showPotentiometerPositions() override { record("showPotentiometerPositions"); }
    void setExpressionPedalPosition() override { record("setExpressionPedalPosition"); }
    void showExpressionPedalMappings() override { record("showExpressionPedalMappings"); }
    void showGainCurves() override { record("showGainCurves"); }
    void setHardwareStatusText(const juce::String& text) override {
        record(juce::String("setHardwareStatusText") + " " + arg(text));
    }
    void appendDeveloperLogText(const juce::String& text) override {
        record(juce::String("appendDeveloperLogText") + " " + arg(text));
    }
    void refreshList(bool keepScrollPosition) override {
        record(juce::String("refreshList") + " " + arg(keepScrollPosition));
    }
    void refreshBoardsList() override { record("refreshBoardsList"); }
    void resetUserTab() override { record("resetUserTab"); }
    // Answers what the test put in the field; neither awaitBoardModeAnswer nor onEnterBoardModeAck
    // changes it.
    bool isBoardModeActive() const override { return boardModeActive; }
    void awaitBoardModeAnswer() override { record("awaitBoardModeAnswer"); }
    void showBoardLoadProgress(int loaded, int total, bool flag) override {
        // For 3 of 10 loaded and a false flag the line is "showBoardLoadProgress 3 10 0".
        record(juce::String("showBoardLoadProgress") + " " + arg(loaded) + " " + arg(total) + " " + arg(flag));
    }
    void onEnterBoardModeAck() override { record("onEnterBoardModeAck"); }
    void onContentReady() override { record("onContentReady"); }
    void onDeviceReady() override { record("onDeviceReady"); }
    void onSlotReported() override { record("onSlotReported"); }
    void updateSlotPopup(int presetNumber) override {
        record(juce::String("updateSlotPopup") + " " + arg(presetNumber));
    }
    void setPlayEditPopup(bool pedalInEditMode) override {
        record(juce::String("setPlayEditPopup") + " " + arg(pedalInEditMode));
    }
    void onDeviceDisconnected(bool keepEditor) override {
        record(juce::String("onDeviceDisconnected") + " " + arg(keepEditor));
    }
    void onKeptEditReconnected(bool playing) override {
        record(juce::String("onKeptEditReconnected") + " " + arg(playing));
    }
    void onKeptEditLeft() override { record("onKeptEditLeft"); }
    void onSerialNumberReceived() override { record("onSerialNumberReceived"); }
    void updateDeviceInfo() override { record("updateDeviceInfo"); }
    void showSyncError() override { record("showSyncError"); }
    void showProductNeedsUpdate() override { record("showProductNeedsUpdate"); }
    void showWhatsNew(const juce::String& text) override { record(juce::String("showWhatsNew") + " " + arg(text)); }
    // Shown and closed at once.
    void showStartReport(const juce::String& title, const juce::String& text, std::function<void()> closed) override {
        // Recorded before `closed` runs, so calls made from within it come later in `calls`. It
        // runs before this method returns, and an empty function is passed over because calling
        // one throws std::bad_function_call.
        record(juce::String("showStartReport") + " " + arg(title) + " " + arg(text));
        if (closed)
            closed();
    }
    // Kept for the test to answer.
    void askToRetryLibraryInUse(std::function<void()> retry) override {
        record("askToRetryLibraryInUse");
        // A second request replaces the function kept from the first, so only the latest can be
        // answered.
        retryLibrary = std::move(retry);
    }
    // Empty until askToRetryLibraryInUse has stored a function. Calling it does not empty it, so a
    // test can retry more than once.
    std::function<void()> retryLibrary;
    void onBetaProductActivated() override { record("onBetaProductActivated"); }
    void onLoginResult(const juce::String& text, bool success) override {
        // The text stands before the result, so an empty text leaves two spaces in front of the 1
        // or 0.
        record(juce::String("onLoginResult") + " " + arg(text) + " " + arg(success));
    }
    void onLoggedOut(const juce::String& text) override { record(juce::String("onLoggedOut") + " " + arg(text)); }
    void onSessionKeptOffline(const juce::String& text) override {
        record(juce::String("onSessionKeptOffline") + " " + arg(text));
    }
    void onPasswordUpdateResult(const juce::String& text, bool success) override {
        record(juce::String("onPasswordUpdateResult") + " " + arg(text) + " " + arg(success));
    }
    void onAccountUpdateResult(const juce::String& text) override {
        record(juce::String("onAccountUpdateResult") + " " + arg(text));
    }
    void onAccountChangePending(const juce::String& text) override {
        record(juce::String("onAccountChangePending") + " " + arg(text));
    }
    void onSignUpPending(const juce::String& text) override {
        record(juce::String("onSignUpPending") + " " + arg(text));
    }
    void onLogOutAnswered(const juce::String& text) override {
        record(juce::String("onLogOutAnswered") + " " + arg(text));
    }
    void onChangeEndedWithSession(const juce::String& text) override {
        record(juce::String("onChangeEndedWithSession") + " " + arg(text));
    }
    void showAppIsOffline() override { record("showAppIsOffline"); }
    void onContentProcessFinished(ContentDialog dialog, bool success, const juce::String& text) override {
        // The dialog is written as its enumerator's number, so reordering ContentDialog changes
        // the lines that tests expect.
        record(juce::String("onContentProcessFinished") + " " + arg(dialog) + " " + arg(success) + " " + arg(text));
    }
    void onContentProcessProgress(ContentDialog dialog, float progress, const juce::String& text) override {
        record(juce::String("onContentProcessProgress") + " " + arg(dialog) + " " + arg(progress) + " " + arg(text));
    }
    void showDownloadContentDialog() override { record("showDownloadContentDialog"); }
    // Kept for the test to answer as the user would.
    void confirmLeavingUnsavedEdits(std::function<void(bool goOn)> answer) override {
        record("confirmLeavingUnsavedEdits");
        // The code under test gets no answer until the test calls `leaveAnswer` with true to go on
        // or false to stay.
        leaveAnswer = std::move(answer);
    }
    void returnToEditedSonocraft() override { record("returnToEditedSonocraft"); }
    void showChosenPreset() override { record("showChosenPreset"); }
    // Kept for the test to save as the user would.
    void offerToSaveLeftEdits(const juce::String& sonocraftName, bool needsNewName, KeptEditsSave save,
                              std::function<void()>) override {
        // The unnamed last function is neither recorded nor called; only `save` is kept for the
        // test.
        record(juce::String("offerToSaveLeftEdits") + " " + arg(sonocraftName) + " " + arg(needsNewName));
        leftEditsSave = std::move(save);
    }
    void showNotice(const juce::String& title, const juce::String& text) override {
        record(juce::String("showNotice") + " " + arg(title) + " " + arg(text));
    }
    void replaceNotice(const juce::String& oldTitle, const juce::String& oldText, const juce::String& title,
                       const juce::String& text) override {
        // The line of the notice being replaced stays in `calls`, and count("showNotice") does not
        // include this one.
        record(juce::String("replaceNotice") + " " + arg(oldTitle) + " " + arg(oldText) + " " + arg(title) + " " +
               arg(text));
    }
    // Kept for the test to answer as the user would.
    void confirmReplacingSlotPreset(const juce::String& question, std::function<void(bool replace)> answer) override {
        record(juce::String("confirmReplacingSlotPreset") + " " + arg(question));
        // Holds the latest question's answer only; the question itself can be read from the line
        // recorded just before.
        replaceAnswer = std::move(answer);
    }
    void onStoreFinished(bool stored) override { record(juce::String("onStoreFinished") + " " + arg(stored)); }

    void setContentEnabled(bool enabled) override {
        // Kept apart from `storeWait`, so enabling the content does not end a wait for a store.
        contentEnabled = enabled;
        record("setContentEnabled " + arg(enabled));
    }
    // Both conditions must hold: after setContentEnabled(true) the answer is still false while a
    // store wait has a text, and turns true once that text is set to empty.
    bool isContentEnabled() const override { return contentEnabled && storeWait.isEmpty(); }
    void setBusyText(const juce::String& text) override { record(juce::String("setBusyText") + " " + arg(text)); }
    void setStoreWait(const juce::String& text) override {
        // The text doubles as the state: any text means a store is being waited for, an empty one
        // that none is.
        storeWait = text;
        record(juce::String("setStoreWait") + " " + arg(text));
    }
    bool isEditorContentOpen() const override { return editorContentOpen; }
    bool isEditorShown() const override { return editorShown; }
    bool isExpressionPedalMappingWindowOpen() const override { return mappingWindowOpen; }

    int count(const juce::String& operation) const;
    // Every call so far, one a line, for a failure's message.
    juce::String describeCalls() const;
    // Forgets the recorded lines only. The state fields and the kept functions stay, so a test can
    // clear the calls of its preparation and still answer a question asked during it.
    void clear() { calls.clear(); }

    // Public so that a test can compare whole lines and their order, which count does not tell.
    std::vector<juce::String> calls;
    bool contentEnabled = true;
    juce::String storeWait;
    // No method here writes this field or the three after it; the test sets them to choose what
    // the queries answer.
    bool editorContentOpen = false;
    bool editorShown = false;
    bool mappingWindowOpen = false;
    bool boardModeActive = false;
    // Like the other kept functions, empty until its question has been asked, so a test should
    // check it before calling it.
    std::function<void(bool goOn)> leaveAnswer;
    KeptEditsSave leftEditsSave;
    std::function<void(bool replace)> replaceAnswer;

private:
    // Takes the finished line; the operations that have arguments build theirs with the `arg`
    // overloads below.
    void record(const juce::String& call) { calls.push_back(call); }
    // A plain string literal would choose this overload, since a pointer converts to bool before
    // it converts to juce::String, and would be recorded as "1". Texts therefore have to arrive as
    // juce::String.
    static juce::String arg(bool value) { return value ? "1" : "0"; }
    static juce::String arg(int value) { return juce::String(value); }
    // The digits are those juce::String writes for a float, so a test that spells out a progress
    // value depends on that format.
    static juce::String arg(float value) { return juce::String(value); }
    static juce::String arg(const juce::String& value) { return value; }
    static juce::String arg(ContentDialog dialog) { return juce::String(static_cast<int>(dialog)); }
};

}  // namespace support::shell
