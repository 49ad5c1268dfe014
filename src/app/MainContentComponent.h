#pragma once

#include "app/MainContentIf.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace app {

// The main content of the window: the librarian pane on the left and, on the
// right, the detail view, the empty view and the editor, one at a time. The
// pages themselves are still empty; the component already takes every
// operation of the event handlers and keeps the state they change.
class MainContentComponent : public juce::Component, public MainContentIf {
public:
    static constexpr int kLibrarianWidth = 380;
    static constexpr const char* kGettingReadyText = "Getting ready";

    struct Layout {
        juce::Rectangle<int> librarian;
        juce::Rectangle<int> rightPane;
    };
    // The librarian keeps its width while the window leaves the right pane at
    // least as wide; a narrower window splits the width evenly.
    static Layout computeLayout(juce::Rectangle<int> bounds);

    MainContentComponent();

    void paint(juce::Graphics& g) override;
    void resized() override;

    bool isGettingReadyShown() const { return gettingReady.isVisible(); }
    bool isEditorShown() const { return editor.isVisible(); }
    bool isDetailViewShown() const { return detailView.isVisible(); }

    // MainContentIf
    void showEditor() override;
    void hideEditor() override;
    void createEditorContent() override { resized(); }
    void showDetailView() override;
    void showDetailOrEmpty(bool showDetail) override;
    void showEmptyView() override;
    void showDetailIfLibrarianVisible() override;
    void showContentOfKind(int kind) override;
    void onAssignedSonocraftChanged(int, int, const juce::String&) override {}
    void onSonocraftRenamed(const juce::String&, const juce::String&) override {}
    void onUserSonocraftSaved(const juce::String&) override {}
    bool isEditorContentOpen() const override { return false; }
    bool isExpressionPedalMappingWindowOpen() const override { return false; }
    void refreshControlValues() override {}
    void refreshParameterControl(int, int) override {}
    void refreshProductSettingsToggles() override {}
    void refreshPedalImages() override {}
    void refreshDipSwitches() override {}
    void applyProductSettingsJson(const juce::String&) override {}
    void showPotentiometerPositions() override {}
    void setExpressionPedalPosition() override {}
    void showExpressionPedalMappings() override {}
    void showGainCurves() override {}
    void setHardwareStatusText(const juce::String&) override {}
    void appendDeveloperLogText(const juce::String&) override {}
    void refreshList(bool) override {}
    void refreshBoardsList() override {}
    void resetUserTab() override {}
    void showBoardLoadProgress(int, int, bool) override {}
    void onEnterBoardModeAck() override {}
    void onContentReady() override;
    void setContentEnabled(bool enabled) override { setEnabled(enabled); }
    bool isContentEnabled() const override { return isEnabled(); }
    void onDeviceReady() override {}
    void updateSlotPopup(int) override {}
    void setPlayEditPopup(bool) override {}
    void onDeviceDisconnected() override;
    void onSerialNumberReceived() override {}
    void updateDeviceInfo() override {}
    void showSyncError() override {}
    void showProductNeedsUpdate() override {}
    void showWhatsNew(const juce::String&) override {}
    void onBetaProductActivated() override {}
    void onLoginResult(const juce::String&, bool) override {}
    void onLoggedOut(const juce::String&) override {}
    void onPasswordUpdateResult(const juce::String&, bool) override {}
    void onAccountUpdateResult(const juce::String&) override {}
    void showAppIsOffline() override {}
    void onContentProcessFinished(ContentDialog, bool, const juce::String&) override {}
    void onContentProcessProgress(ContentDialog, float, const juce::String&) override {}
    void showDownloadContentDialog() override {}

private:
    juce::Component librarian;
    juce::Label gettingReady;
    juce::Component detailView;
    juce::Component emptyView;
    juce::Component editor;
};

}  // namespace app
