#pragma once

#include "app/MainContentIf.h"
#include "app/PaneLayout.h"
#include "app/PassingNotice.h"
#include "cloud/CloudAccountIf.h"
#include "ui/dialogs/ActionDialog.h"
#include "ui/dialogs/AppIsOfflineDialog.h"
#include "ui/dialogs/BoardRenameDialog.h"
#include "ui/dialogs/BusyShade.h"
#include "ui/dialogs/CalibrateExpPedalDialog.h"
#include "ui/dialogs/CleanDBContentDialog.h"
#include "ui/dialogs/ContentDialogFlow.h"
#include "ui/dialogs/DialogQueue.h"
#include "ui/dialogs/DownloadBetaContentDialog.h"
#include "ui/dialogs/OKMessageDialog.h"
#include "ui/dialogs/ProcessResultDialog.h"
#include "ui/dialogs/ProductNeedsUpdateDialog.h"
#include "ui/dialogs/ReplaceStoredPresetDialog.h"
#include "ui/dialogs/SimpleTextDialog.h"
#include "ui/dialogs/TemplateSaveDialog.h"
#include "ui/dialogs/UpdateDBContentDialog.h"
#include "ui/dialogs/UserSonocraftCopyDialog.h"
#include "ui/dialogs/UserSonocraftDeleteDialog.h"
#include "ui/dialogs/UserSonocraftRenameDialog.h"
#include "ui/dialogs/UnsavedChangesDialog.h"
#include "ui/dialogs/UserSonocraftSaveDialog.h"
#include "ui/dialogs/WhatsNewInThisVersionDialog.h"
#include "ui/dialogs/ZaziredAriveFixXmlSonocraftSaveDialog.h"
#include "ui/dialogs/ZaziredAriveNewXmlSonocraftSaveDialog.h"
#include "ui/dialogs/ZaziredAriveSCSaveSchemeSelectorDialog.h"
#include "ui/dialogs/ZaziredAriveXmlSonocraftSaveDialog.h"
#include "ui/dialogs/ZaziredAriveXmlSonocraftSaveResultDialog.h"
#include "ui/editor/Editor.h"
#include "ui/editor/ProductSettingsPages.h"
#include "ui/pages/SettingsPageScrollable.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "model/AppModel.h"
#include "ui/librarian/AppDetailHost.h"
#include "ui/librarian/DetailView.h"
#include "ui/librarian/EmptyContentView.h"
#include "model/AppController.h"
#include "ui/librarian/Librarian.h"
#include "ui/librarian/LibrarianHostIf.h"
#include "ui/librarian/browse/PaneLayoutSettings.h"
#include "ui/lookandfeel/HoverTooltips.h"
#include "ui/lookandfeel/KeyboardNavigation.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"
#include "ui/pages/LoginPage.h"
#include "ui/pages/MyProfilePage.h"
#include "ui/pages/NavigationBar.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>
#include <functional>

namespace app {

// The one content component of the main window and the one command target of
// the application: the library column on the left, a right pane showing the
// developer tools, the editor, the detail view or the empty view, the login,
// settings and profile pages over them. Pages that are still to come are
// their empty containers. Message thread only.
class MainContentComponent : public juce::Component,
                             public juce::ApplicationCommandTarget,
                             public juce::MultiTimer,
                             public MainContentIf,
                             public librarian::LibrarianHostIf {
public:
    static constexpr const char* kGettingReadyText = "Getting ready";
    static constexpr int kFreezeTimerId = 1;
    static constexpr int kFreezeIntervalMs = 1200;
    static constexpr int kNavigationBarHeight = 64;
    // What a pedal unplugged leaves, in the notice that passes.
    static constexpr const char* kUnpluggedText = "The pedal was unplugged.";
    static constexpr const char* kUnpluggedKeepingText = "The pedal was unplugged. Your changes stay in the editor.";
    // Why Store waits while a pedalboard's boards are read.
    static constexpr const char* kStoreWaitsForBoardsTip =
        "Waiting for <pedal> to report the board it plays: the store goes there";
    // The notice passes over the right pane's title row, where it hides no
    // value the user may change meanwhile, nor the save button.
    static constexpr int kNoticeTopGap = 14;

    struct Services {
        cloud::CloudAccountIf& account;
        cloud::AccountPreferencesIf& preferences;
        ui::DialogServicesIf& dialogServices;
        ui::SettingsPageModelIf& settingsModel;
        ui::DirectoryChooserIf& directoryChooser;
        ui::editor::EditorModel& editorModel;
        ui::editor::EditorLayoutModel& editorLayout;
        librarian::PaneLayoutSettings& paneLayout;
        ui::editor::TimerFactory timers;
        std::function<bool()> isProductConnected;
        std::function<bool()> usesCommandProtocol;
        // Id of the model's selected SonoCraft (empty when none).
        std::function<juce::String()> selectedSonocraftId;
        // Sends the board-mode request (true) or the leaving message (false).
        std::function<void(bool enter)> sendBoardMode;
        // Keeps changed settings on disk.
        std::function<void()> saveSettings;
        // The editor's modifier and other non-parameter tabs.
        ui::editor::EditorTabFactoryIf* editorTabs = nullptr;
        // Deletes a user SonoCraft; stores the one shown in the detail pane in the pedal.
        std::function<void(const juce::String& sonocraftId)> deleteUserSonocraft;
        std::function<void()> storeShownSonocraft;
        // The user's actions on presets and boards; without them those
        // commands do nothing.
        model::AppModel* model = nullptr;
        model::AppController* controller = nullptr;
        // The pedal's settings page texts, kept for product settings tabs made later.
        ui::editor::ProductSettingsPages* settingsPages = nullptr;
        // The developer tools page of the right pane, shown only in developer
        // mode; an empty page stands in without it.
        juce::Component* developerPage = nullptr;
        // The developer tabs' texts; without them the texts go nowhere.
        std::function<void(const juce::String&)> showHardwareStatusText = {};
        std::function<void(const juce::String&)> appendDeveloperLogText = {};
        // Keeps the developer mode for the next start.
        std::function<void(bool on)> storeDeveloperMode = {};
        // Quits as closing the window does: edits not saved are asked about first.
        std::function<void()> requestQuit = {};
        // Whether the run makes this program the user's handler of sonocraft
        // links: a run on the real profile does; a trial run, on a data folder
        // given by SONOCRAFT_DATA_DIR, leaves the desktop's settings alone.
        bool registersLinkHandler = false;
    };

    static constexpr const char* kDeveloperButtonText = "Developer tools";
    // The command-line option that starts the window in developer mode.
    static constexpr const char* kDeveloperOption = "--developer";
    // The shortcut that turns the developer mode on and off.
    static juce::KeyPress developerModeKey() {
        return juce::KeyPress('d', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 0);
    }
    static juce::KeyPress quitKey() { return juce::KeyPress('q', juce::ModifierKeys::commandModifier, 0); }

    explicit MainContentComponent(Services services);
    ~MainContentComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    // Tab goes through the window as it is read: the library column from its
    // top bar and tabs down its list, then the right pane row by row.
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override {
        return std::make_unique<ui::keyboard::ReadingOrderTraverser>();
    }

    // ApplicationCommandTarget
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform(const InvocationInfo& info) override;

    void timerCallback(int timerId) override;

    // Puts the librarian pane over the browse state into the library column
    // in place of the bare navigation bar, and the detail and empty pages of
    // the model into the right pane.
    void attachLibrary(librarian::LibraryBrowseState& browseState, model::AppModel& appModel);
    librarian::Librarian* getLibraryPane() { return libraryPane.get(); }
    librarian::DetailView* getDetailPage() { return detailPage.get(); }
    librarian::EmptyContentView* getEmptyPage() { return emptyPage.get(); }

    // LibrarianHostIf
    bool isConnected() override { return services.isProductConnected && services.isProductConnected(); }
    bool connectedProductUsesCommandProtocol() override {
        return services.usesCommandProtocol && services.usesCommandProtocol();
    }
    juce::String getProductNeedingFirmwareUpdate() override;
    void moveBoard(const juce::String& boardId, int sourceRow, int targetRow) override;
    void swapBoards(const juce::String& boardId, int sourceRow, int targetRow) override;
    void invokeCommand(int commandId) override;
    bool isDetailVisible() override { return detailView.isVisible(); }
    void showPresetDetail(const juce::var& preset) override;
    juce::String getSonocraftName(const juce::String& sonocraftId) override;
    int getSonocraftModelId(const juce::String& sonocraftId) override;
    bool connectedProductHasBoards() override;
    juce::StringArray getBoardProductNames() override;
    void registerUrlScheme() override;

    // Developer mode: the developer tools button and page, the editor's
    // developer tabs and the XML export of its save. Off: none of them shows.
    void setDeveloperMode(bool on);
    bool isDeveloperMode() const { return developerMode; }
    // The developer tools in the right pane, over the other pages; only in developer mode.
    void showDeveloperTools(bool show);
    bool isDeveloperToolsShown() const { return developerView.isVisible(); }
    juce::Button& getDeveloperButton() { return developerButton; }

    bool isGettingReadyShown() const { return gettingReady.isVisible(); }
    bool isEditorShown() const override { return editor.isVisible(); }
    bool isDetailViewShown() const { return detailView.isVisible(); }
    bool isEmptyViewShown() const { return emptyView.isVisible(); }
    PaneLayout::RightPage getShownPage() const;
    std::optional<PaneLayout> computeLayout(PaneLayout::RightPage page) const;
    int getLibrarianTab() const { return librarianTab; }
    bool isBoardModeActive() const override { return boardModeActive; }
    bool isWaitingForBoardModeAnswer() const { return waitingForBoardModeAnswer; }

    // The pages, for the window and for tests.
    ui::LoginPage& getLoginPage() { return loginPage; }
    const ui::HoverTooltips& getTooltips() const { return tooltips; }
    ui::MyProfilePage& getProfilePage() { return profilePage; }
    ui::editor::Editor& getEditor() { return editor; }
    juce::Component& getLibrarian() { return librarian; }
    ui::SettingsPageScrollable& getSettingsPage() { return settingsPage; }
    ui::DialogQueue& getDialogQueue() { return dialogQueue; }
    ui::PopupWindowWithDisabledBackground& getDialogOverlay() { return dialogOverlay; }
    // The dialog a show command puts up; null for other ids.
    juce::Component* getDialogOf(juce::CommandID showCommand);
    juce::Component& getHolder(PaneLayout::RightPage page);
    ui::NavigationBar& getNavigationBar() { return navigationBar; }
    const PassingNotice& getPedalNotice() const { return pedalNotice; }

    // MainContentIf
    void showEditor() override;
    void hideEditor() override;
    void createEditorContent() override;
    void showDetailView() override;
    void showDetailOrEmpty(bool showDetail) override;
    void showEmptyView() override;
    void showDetailIfLibrarianVisible() override;
    void showContentOfKind(int kind, bool sendDetail) override;
    void onAssignedSonocraftChanged(int boardNumber, int slotNumber, const juce::String& text) override;
    void onSonocraftRenamed(const juce::String& sonocraftId, const juce::String& newName) override;
    void onUserSonocraftSaved(const juce::String& sonocraftId) override;
    bool isEditorContentOpen() const override { return editor.getContent() != nullptr; }
    bool isExpressionPedalMappingWindowOpen() const override { return editor.hasExpressionPedalMappingsWindow(); }
    void refreshControlValues() override { editor.refreshFromModel(); }
    void refreshParameterControl(int, int) override { editor.refreshFromModel(); }
    void onEditsDelivered() override { services.editorModel.noteEditsDelivered(); }
    void refreshProductSettingsToggles() override { editor.refreshToggles(); }
    void refreshPedalImages() override { editor.refreshExpressionPedalState(); }
    void refreshDipSwitches() override { editor.refreshDipSwitches(); }
    void applyProductSettingsJson(const juce::String& text) override;
    void showPotentiometerPositions() override { editor.showPotentiometerPositions(); }
    void setExpressionPedalPosition() override {
        if (services.model != nullptr)
            editor.setExpressionPedalPosition(services.model->getSwitchState().getExpressionPedalAdcValue());
    }
    void showExpressionPedalMappings() override;
    void showGainCurves() override { editor.showGainCurves(); }
    void setHardwareStatusText(const juce::String& text) override {
        if (services.showHardwareStatusText)
            services.showHardwareStatusText(text);
    }
    void appendDeveloperLogText(const juce::String& text) override {
        if (services.appendDeveloperLogText)
            services.appendDeveloperLogText(text);
    }
    void refreshList(bool keepPosition) override {
        if (libraryPane != nullptr)
            libraryPane->refreshList(keepPosition);
    }
    void refreshBoardsList() override {
        if (libraryPane != nullptr)
            libraryPane->refreshBoardsList();
        showWhetherStoreWaitsForBoards();
    }
    void resetUserTab() override {
        if (libraryPane != nullptr)
            libraryPane->resetNavigationOnUserTab();
    }
    void showBoardLoadProgress(int received, int expected, bool) override {
        if (libraryPane != nullptr)
            libraryPane->showBoardLoadProgress(received, expected);
        showWhetherStoreWaitsForBoards();
    }
    void onEnterBoardModeAck() override;
    void awaitBoardModeAnswer() override;
    void onContentReady() override;
    // The pages are disabled while the pedal's answers are awaited, under a
    // shade that shows it; the dialogs stay above and take clicks.
    void setContentEnabled(bool enabled) override {
        contentEnabled = enabled;
        showWhetherPagesTakeClicks();
    }
    bool isContentEnabled() const override { return pages.isEnabled(); }
    void setBusyText(const juce::String& text) override {
        busyText = text;
        showWhetherPagesTakeClicks();
    }
    void setStoreWait(const juce::String& text) override {
        storeWaitText = text;
        showWhetherPagesTakeClicks();
    }
    // What a save or store asked for while a store waits meets: nothing of
    // it is done.
    static constexpr const char* kStoreWaitsTitle = "Not saved or stored";
    static constexpr const char* kStoreWaitsText =
        "The pedal has not answered the last store yet.\n"
        "Nothing was saved or stored: try again once it has.";
    const ui::BusyShade& getBusyShade() const { return busyShade; }
    void onDeviceReady() override;
    void updateSlotPopup(int presetNumber) override;
    void onSlotReported() override;
    void setPlayEditPopup(bool pedalInEditMode) override;
    void onDeviceDisconnected(bool keepEditor) override;
    void onKeptEditReconnected(bool playing) override;
    void onKeptEditLeft() override;
    void onSerialNumberReceived() override;
    void updateDeviceInfo() override { settingsPage.updateDeviceInfo(); }
    void showSyncError() override;
    void showProductNeedsUpdate() override;
    void showWhatsNew(const juce::String& text) override;
    void showStartReport(const juce::String& title, const juce::String& text, std::function<void()> closed) override;
    void askToRetryLibraryInUse(std::function<void()> retry) override;
    void onBetaProductActivated() override;
    void onLoginResult(const juce::String& text, bool success) override;
    void onSessionKeptOffline(const juce::String& text) override;
    void onLoggedOut(const juce::String& text) override;
    void onPasswordUpdateResult(const juce::String& text, bool success) override;
    void onAccountUpdateResult(const juce::String& text) override;
    void onAccountChangePending(const juce::String& text) override;
    void onSignUpPending(const juce::String& text) override;
    void onLogOutAnswered(const juce::String& text) override;
    void onChangeEndedWithSession(const juce::String& text) override;
    void showAppIsOffline() override;
    void onContentProcessFinished(ContentDialog dialog, bool success, const juce::String& text) override;
    void onContentProcessProgress(ContentDialog dialog, float progress, const juce::String& text) override;
    void showDownloadContentDialog() override;
    void confirmLeavingUnsavedEdits(std::function<void(bool goOn)> answer) override;
    void showNotice(const juce::String& title, const juce::String& text) override;
    void replaceNotice(const juce::String& oldTitle, const juce::String& oldText, const juce::String& title,
                       const juce::String& text) override;
    // No browser opened the address: the notice gives it in a field to copy from.
    void showAddressNotOpened(const juce::String& address);
    static constexpr const char* kAddressNotOpenedTitle = "No web browser";
    static constexpr const char* kAddressNotOpenedText = "No web browser opened the address. Copy it into one:";
    void confirmReplacingSlotPreset(const juce::String& question, std::function<void(bool replace)> answer) override;
    void onStoreFinished(bool stored) override;
    void returnToEditedSonocraft() override;
    void showChosenPreset() override;
    void offerToSaveLeftEdits(const juce::String& sonocraftName, bool needsNewName, KeptEditsSave save,
                              std::function<void()> answered) override;

private:
    // The library's tab numbers (not the bar's order).
    static constexpr int kUserTab = 0, kLibraryTab = 1, kTemplatesTab = 2, kFavoritesTab = 3, kBoardsTab = 4;

    // The SonoCraft the editor edits, whatever the library has selected since.
    bool isEdited(const juce::String& sonocraftId) const;
    // The pages take clicks unless they are disabled or a store waits; the
    // shade says what the window waits for, a store first.
    void showWhetherPagesTakeClicks();
    // A store waits: the save or store asked for is refused whole, and told.
    bool refusedWhileStoreWaits();
    void showLibrarian();
    // The cloud account's state under the profile button: signed in, offline or nobody.
    void showAccountState();
    void selectLibraryTab(int tab);
    void showPaneTab(int tab);
    void selectBoardsTab();
    void leaveBoardModeIfActive();
    bool connectedPedalHasBoardMode();
    // An unplug ended the pedal's board mode: the Boards tab still shown asks
    // for the boards again once the pedal is back.
    void askForBoardsAgainAfterReplug();
    // While the boards are read, a store waits until the board the pedal plays
    // has come: the window lists where it goes.
    void showWhetherStoreWaitsForBoards();
    void setPagesEnabled(bool enabled);
    bool performDialogCommand(juce::CommandID id);
    // The commands that act on presets and boards through the controller.
    bool performControllerCommand(juce::CommandID id);
    bool performListCommand(juce::CommandID id);
    // Writes the edits over the user SonoCraft they belong to; a refusal is
    // shown with its reason. True when stored.
    bool overwriteEditedSonocraft();
    // A save the library refused: on the save button and in a notice.
    void reportSaveRefused(const juce::String& reason);
    // A save answered to a question, which the editor does not show: once
    // the window has gone on, a notice says where the preset went.
    void tellWhereSaved(const juce::String& sonocraftId);
    void answerUnsavedEdits(ui::UnsavedChangesDialog::Choice choice);
    void answerLeftEdits(ui::UnsavedChangesDialog::Choice choice);
    // The save as a new SonoCraft a leave waits for: saved (its id) or
    // given up (empty).
    void finishNamedSave(const juce::String& savedId);
    // A leave the user saved for goes on once the store in the pedal that
    // followed the save has ended, at once when none waits.
    void goOnOnceStored(std::function<void()> goOn);
    // Forgets the settings pages of a product that is no longer the connected one.
    void keepSettingsPagesOfConnectedProduct();
    // A name dialog takes the name, model and preset of the list row whose menu is open.
    template <typename Dialog>
    void prepareFromOpenRow(Dialog& dialog);

    Services services;

    // Every page, below the shade and the dialogs; first, so it goes last.
    juce::Component pages;
    ui::LoginPage loginPage;
    juce::Component librarian;
    ui::NavigationBar navigationBar{5, 2};
    juce::Label gettingReady;
    ui::SettingsPageScrollable settingsPage;
    ui::MyProfilePage profilePage;
    juce::Component emptyView;
    juce::Component detailView;
    ui::editor::Editor editor;
    juce::Component emptyDeveloperPage;
    juce::Component& developerView;
    juce::Component rightPane;
    juce::Component emptyHolder, detailHolder, editorHolder, developerHolder;
    ui::ImageAndTextButtonWithBorder developerButton{"developerButton"};
    bool developerMode = false;

    ui::PopupWindowWithDisabledBackground dialogOverlay;
    // Over the pages: while it shows they take no click.
    ui::BusyShade busyShade;
    bool contentEnabled = true;
    juce::String busyText, storeWaitText;
    // What just happened to the pedal, over the right pane for a moment.
    PassingNotice pedalNotice{services.timers()};
    ui::SimpleTextDialog syncErrorDialog;
    ui::ActionDialog actionDialog;
    ui::OKMessageDialog okMessageDialog;
    ui::UserSonocraftSaveDialog userSaveDialog;
    ui::UserSonocraftRenameDialog userRenameDialog;
    ui::UserSonocraftDeleteDialog userDeleteDialog;
    ui::UserSonocraftCopyDialog userCopyDialog;
    ui::BoardRenameDialog renameBoardDialog;
    ui::TemplateSaveDialog templateSaveDialog;
    ui::CalibrateExpPedalDialog calibrateDialog;
    ui::ProductNeedsUpdateDialog productNeedsUpdateDialog;
    ui::DownloadBetaContentDialog downloadBetaDialog;
    ui::CleanDBContentDialog cleanDatabaseDialog;
    ui::UpdateDBContentDialog downloadContentDialog;
    ui::AppIsOfflineDialog offlineDialog;
    ui::ProcessResultDialog processResultDialog;
    ui::WhatsNewInThisVersionDialog whatsNewDialog;
    ui::ZaziredAriveSCSaveSchemeSelectorDialog saveSchemeDialog;
    ui::ZaziredAriveXmlSonocraftSaveDialog xmlSaveDialog;
    // Before the two export dialogs that report to it.
    ui::ZaziredAriveXmlSonocraftSaveResultDialog xmlSaveResultDialog;
    ui::ZaziredAriveFixXmlSonocraftSaveDialog fixXmlSaveDialog;
    ui::ZaziredAriveNewXmlSonocraftSaveDialog newXmlSaveDialog;
    ui::UnsavedChangesDialog unsavedChangesDialog;
    ui::UnsavedChangesDialog leftEditsDialog;
    ui::ReplaceStoredPresetDialog replaceStoredPresetDialog;
    ui::DialogQueue dialogQueue{dialogOverlay};
    ui::ContentDialogFlow contentFlow;

    std::unique_ptr<librarian::Librarian> libraryPane;
    std::unique_ptr<librarian::AppDetailHost> detailHost;
    std::unique_ptr<librarian::DetailView> detailPage;
    std::unique_ptr<librarian::EmptyContentView> emptyPage;
    appdatabase::SonocraftStorage* sonocraftStorage = nullptr;
    model::AppModel* libraryModel = nullptr;

    int settingsPagesProductId = -1;
    int librarianTab = 2;
    bool boardModeActive = false;
    // A kept session the backend could not check yet, and what it said.
    bool accountOffline = false;
    juce::String offlineNotice;
    bool waitingForBoardModeAnswer = false;
    // Notices not yet shown, oldest first. Each is shown in turn: a notice that
    // comes while another is up (a late answer after "not confirmed") waits
    // for it to close instead of being lost.
    struct Notice {
        juce::String title, text, address;
        // Good news shows the save dialogs' picture, not the warning sign.
        bool saved = false;
    };
    std::deque<Notice> pendingNotices;
    // What the start found wrong, oldest first, the first one in its box:
    // each box comes once the one before has closed, never over it.
    struct StartReport {
        juce::String title, text;
        std::function<void()> closed;
    };
    std::deque<StartReport> pendingStartReports;
    void showFirstStartReport();
    // The library-in-use box is up.
    bool libraryInUseShown = false;
    // Who waits for the answer about unsaved edits, for a save under a new
    // name, and for the store in the pedal that followed the save.
    std::function<void(bool goOn)> leaveAnswer;
    std::function<void(const juce::String& savedId)> afterNamedSave;
    std::function<void()> afterStore;
    // The question before a stored preset is replaced, and who waits for its answer.
    juce::String replaceQuestion;
    std::function<void(bool replace)> replaceAnswer;
    // Edits the pedal left, offered for saving, and the save a name is asked for.
    struct LeftEdits {
        juce::String name;
        bool needsNewName = false;
        KeptEditsSave save;
        std::function<void()> answered;
    };
    LeftEdits leftEdits;
    KeptEditsSave namedSave;

    // Shows what a component under the pointer tells, inside this component
    // and so above every page. Last, so it goes first.
    ui::HoverTooltips tooltips{*this, 700};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainContentComponent)
};

}  // namespace app
