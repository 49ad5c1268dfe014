#include "app/MainContentComponent.h"

#include "app/AppCommands.h"
#include "ui/editor/EditorContent.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"
#include "ui/librarian/UrlSchemeRegistration.h"

namespace app {

namespace {

constexpr juce::uint32 kBackground = 0xff0e222c;
constexpr int kDeveloperButtonWidth = 130, kDeveloperButtonHeight = 28, kDeveloperButtonMargin = 8;

struct LibraryTab {
    const char* imageStem;
    const char* caption;
    juce::CommandID command;
};

// The library's tabs, in the bar's order.
constexpr LibraryTab kLibraryTabs[] = {
    {"menuuser", "User", commands::userButtonPressed},
    {"menulibrary", "Library", commands::libraryButtonPressed},
    {"menutemplates", "Templates", commands::templatesButtonPressed},
    {"menufavorites", "Favorites", commands::favoritesButtonPressed},
    {"menupedal", "Boards", commands::boardsButtonPressed},
};

// The library's tab numbers (not the bar's order).
constexpr int kUserTab = 0, kLibraryTab = 1, kTemplatesTab = 2, kFavoritesTab = 3, kBoardsTab = 4;

}  // namespace

MainContentComponent::MainContentComponent(Services s)
    : services(std::move(s)),
      loginPage(services.account, services.preferences),
      settingsPage(services.settingsModel),
      profilePage(services.account, services.preferences),
      editor(services.editorModel, services.editorLayout, services.timers, services.editorTabs),
      developerView(services.developerPage != nullptr ? *services.developerPage : emptyDeveloperPage),
      actionDialog(services.dialogServices),
      userRenameDialog(services.dialogServices),
      userCopyDialog(services.dialogServices),
      renameBoardDialog(services.dialogServices),
      templateSaveDialog(services.dialogServices),
      calibrateDialog(services.dialogServices),
      productNeedsUpdateDialog(services.dialogServices),
      downloadBetaDialog(services.dialogServices),
      cleanDatabaseDialog(services.dialogServices),
      downloadContentDialog(services.dialogServices),
      whatsNewDialog(services.dialogServices),
      saveSchemeDialog(services.dialogServices),
      xmlSaveDialog(services.dialogServices),
      fixXmlSaveDialog(services.dialogServices, xmlSaveResultDialog),
      newXmlSaveDialog(services.dialogServices, services.directoryChooser, xmlSaveResultDialog),
      contentFlow(dialogQueue, {downloadContentDialog, cleanDatabaseDialog, downloadBetaDialog, processResultDialog,
                                offlineDialog}) {
    setComponentID("mainContent");
    librarian.setComponentID("librarian");
    settingsPage.setComponentID("settingsPage");
    emptyView.setComponentID("emptyView");
    detailView.setComponentID("detailView");
    editor.setComponentID("editor");
    developerView.setComponentID("developerView");

    int index = 0;
    for (const auto& tab : kLibraryTabs) {
        navigationBar.setButton(index, tab.caption, tab.command);
        const juce::String stem(tab.imageStem);
        navigationBar.setButtonImages(ui::getImageResource((stem + "active_png").toRawUTF8()),
                                      ui::getImageResource((stem + "inactive_png").toRawUTF8()), index);
        ++index;
    }
    navigationBar.setEnabled(false);
    librarian.addAndMakeVisible(navigationBar);

    gettingReady.setText(kGettingReadyText, juce::dontSendNotification);
    gettingReady.setJustificationType(juce::Justification::centred);
    gettingReady.setFont(ui::makeSansFont20());
    librarian.addAndMakeVisible(gettingReady);

    addAndMakeVisible(rightPane);
    for (auto* holder : {&emptyHolder, &detailHolder, &editorHolder, &developerHolder})
        rightPane.addChildComponent(holder);
    emptyHolder.addAndMakeVisible(emptyView);
    detailHolder.addChildComponent(detailView);
    editorHolder.addChildComponent(editor);
    developerHolder.addChildComponent(developerView);
    addAndMakeVisible(librarian);
    developerButton.setButtonText(kDeveloperButtonText);
    developerButton.setTextOnly(true);
    developerButton.setCommandToTrigger(&ui::getApplicationCommandManager(), commands::developerToolsButtonPressed,
                                        false);
    addChildComponent(developerButton);
    addChildComponent(settingsPage);
    addChildComponent(profilePage);
    addChildComponent(loginPage);

    syncErrorDialog.setTexts("Sync error",
                             "Something went wrong in the communication between the connected pedal and the "
                             "SonoCraft app\n\nPlease relaunch the SonoCraft app or reconnect your pedal");
    dialogOverlay.setContent(&actionDialog, ui::DialogQueue::kAlpha);
    addChildComponent(dialogOverlay);
    busyShade.setAlwaysOnTop(true);
    addChildComponent(busyShade);

    templateSaveDialog.onCancelled = [this] {
        namedSave = nullptr;
        finishNamedSave(false);
    };

    ui::getApplicationCommandManager().setFirstCommandTarget(this);
    ui::getApplicationCommandManager().registerAllCommandsForTarget(this);
    setSize(1023, 768);
}

MainContentComponent::~MainContentComponent() {
    stopTimer(kFreezeTimerId);
    auto& manager = ui::getApplicationCommandManager();
    if (manager.getFirstCommandTarget(0) == this)
        manager.setFirstCommandTarget(nullptr);
}

void MainContentComponent::paint(juce::Graphics& g) {
    g.fillAll(juce::Colour(kBackground));
    // The library column stands apart from the right pane while its list is
    // still to come.
    if (librarian.isVisible()) {
        g.setColour(ui::palette::dark);
        g.fillRect(librarian.getBounds());
        g.setColour(ui::palette::greyBlue);
        g.fillRect(librarian.getRight(), 0, PaneLayout::kGap, getHeight());
    }
}

PaneLayout::RightPage MainContentComponent::getShownPage() const {
    if (developerView.isVisible())
        return PaneLayout::RightPage::developer;
    if (editor.isVisible())
        return PaneLayout::RightPage::editor;
    if (detailView.isVisible())
        return PaneLayout::RightPage::detail;
    return PaneLayout::RightPage::empty;
}

juce::Component& MainContentComponent::getHolder(PaneLayout::RightPage page) {
    switch (page) {
        case PaneLayout::RightPage::developer:
            return developerHolder;
        case PaneLayout::RightPage::editor:
            return editorHolder;
        case PaneLayout::RightPage::detail:
            return detailHolder;
        case PaneLayout::RightPage::empty:
            break;
    }
    return emptyHolder;
}

std::optional<PaneLayout> MainContentComponent::computeLayout(PaneLayout::RightPage page) const {
    return PaneLayout::compute(getWidth(), getHeight(), PaneLayout::Widths::fromJson(services.paneLayout.toJson()),
                               page);
}

void MainContentComponent::resized() {
    busyShade.setBounds(getLocalBounds());
    const auto page = getShownPage();
    const auto layout = computeLayout(page);
    if (!layout.has_value())
        return;
    librarian.setBounds(layout->librarian);
    navigationBar.setBounds(0, 0, layout->librarian.getWidth(), kNavigationBarHeight);
    if (libraryPane != nullptr)
        libraryPane->setBounds(librarian.getLocalBounds());
    gettingReady.setBounds(librarian.getLocalBounds().withTrimmedTop(kNavigationBarHeight));
    rightPane.setBounds(layout->rightPane);
    // The editor's grid follows the new size before its page lays it out.
    if (page == PaneLayout::RightPage::editor)
        services.editorLayout.setSize(layout->page.getWidth(), layout->page.getHeight());
    // The developer tools keep the other holders as they are.
    for (auto kind : {PaneLayout::RightPage::developer, PaneLayout::RightPage::editor, PaneLayout::RightPage::detail,
                      PaneLayout::RightPage::empty}) {
        auto& holder = getHolder(kind);
        if (kind == page) {
            holder.setBounds(layout->page);
            holder.setVisible(true);
            if (auto* child = holder.getChildComponent(0)) {
                child->setBounds(holder.getLocalBounds());
                // The developer tools lay out their own children.
                auto* page = kind != PaneLayout::RightPage::developer ? child->getChildComponent(0) : nullptr;
                if (page != nullptr)
                    page->setBounds(child->getLocalBounds());
            }
        } else if (page != PaneLayout::RightPage::developer) {
            holder.setVisible(false);
        }
    }
    settingsPage.setBounds(layout->libraryCover);
    profilePage.setBounds(layout->libraryCover);
    loginPage.setBounds(layout->whole);
    dialogOverlay.setSize(layout->whole.getWidth(), layout->whole.getHeight());
    // In the title row of the right pane, at the window's top right corner.
    developerButton.setBounds(layout->whole.getRight() - kDeveloperButtonWidth - kDeveloperButtonMargin,
                              kDeveloperButtonMargin, kDeveloperButtonWidth, kDeveloperButtonHeight);
}

void MainContentComponent::setDeveloperMode(bool on) {
    developerMode = on;
    developerButton.setVisible(on);
    if (!on)
        showDeveloperTools(false);
    services.editorLayout.setDeveloperMode(on);
    if (isEditorContentOpen())
        createEditorContent();
}

void MainContentComponent::showDeveloperTools(bool show) {
    developerView.setVisible(show && developerMode);
    developerHolder.setVisible(show && developerMode);
    resized();
}

void MainContentComponent::getAllCommands(juce::Array<juce::CommandID>& commandIds) {
    for (const auto id : commands::kAllCommands)
        commandIds.add(id);
}

void MainContentComponent::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) {
    commands::fillCommandInfo(id, info);
    if (id == commands::toggleDeveloperMode)
        info.addDefaultKeypress(developerModeKey().getKeyCode(), developerModeKey().getModifiers());
}

bool MainContentComponent::perform(const InvocationInfo& info) {
    using namespace commands;
    switch (info.commandID) {
        case noLogin:
            setPagesEnabled(true);
            showLibrarian();
            break;
        case editSonocraft:
            showEditor();
            break;
        case userPressedStoreToPedalInDetailView:
            if (services.storeShownSonocraft)
                services.storeShownSonocraft();
            break;
        case deletionOfUserSonocraftRowShouldAnimate:
            if (libraryPane != nullptr)
                libraryPane->animateRowDeletion();
            break;
        case deleteUserSonoCraft:
            // The id the row kept when its deletion was confirmed, whatever row is open now.
            if (libraryPane != nullptr && services.deleteUserSonocraft &&
                libraryPane->getSonocraftIdToDelete().isNotEmpty())
                services.deleteUserSonocraft(libraryPane->getSonocraftIdToDelete());
            break;
        case hideTheEditor:
            hideEditor();
            break;
        case modifierValuesHasChanged:
            editor.commitModifierCurves();
            break;
        case modifierControlledParameterHasChanged:
            services.editorLayout.updateAllModifierLinks();
            editor.updateModifierLinks();
            break;
        case refreshUiForModifierControlledParameters:
            editor.refreshModifierRanges();
            break;
        case enterBoardMode:
            if (services.sendBoardMode)
                services.sendBoardMode(true);
            break;
        case leaveBoardMode:
            if (services.sendBoardMode)
                services.sendBoardMode(false);
            break;
        case userButtonPressed:
            selectLibraryTab(kUserTab);
            break;
        case libraryButtonPressed:
            selectLibraryTab(kLibraryTab);
            break;
        case favoritesButtonPressed:
            selectLibraryTab(kFavoritesTab);
            break;
        case boardsButtonPressed:
            selectBoardsTab();
            break;
        case templatesButtonPressed:
            selectLibraryTab(kTemplatesTab);
            break;
        case freezeEditor:
            editor.setEnabled(false);
            startTimer(kFreezeTimerId, kFreezeIntervalMs);
            break;
        case settingsButtonPressed:
            librarian.setEnabled(false);
            settingsPage.updateDeviceInfo();
            settingsPage.setVisible(true);
            resized();
            break;
        case settingsDone:
            setPagesEnabled(true);
            if (services.saveSettings)
                services.saveSettings();
            // Changed filters make every tab's kept levels stale: each starts at its root again.
            if (settingsPage.takeFiltersChanged() && libraryPane != nullptr)
                libraryPane->resetNavigation();
            settingsPage.setVisible(false);
            resized();
            break;
        case myProfileButtonPressed:
            setPagesEnabled(false);
            settingsPage.setVisible(false);
            if (services.account.isLoggedIn()) {
                profilePage.refreshFromAccount();
                profilePage.setEnabled(true);
                profilePage.show();
            } else {
                loginPage.show();
                if (accountOffline)
                    loginPage.setStatusText(offlineNotice);
            }
            break;
        case myProfileDone:
            profilePage.setVisible(false);
            setPagesEnabled(true);
            break;
        case toggleDeveloperMode:
            setDeveloperMode(!developerMode);
            showDeveloperTools(developerMode);
            if (services.storeDeveloperMode)
                services.storeDeveloperMode(developerMode);
            break;
        case developerToolsButtonPressed:
            showDeveloperTools(!isDeveloperToolsShown());
            break;
        case unnamedDialogCommand:
            return false;
        default:
            if (performDialogCommand(info.commandID) || performControllerCommand(info.commandID) ||
                performListCommand(info.commandID))
                return true;
            // The other offered commands act on pages still to come.
            return std::find(kAllCommands.begin(), kAllCommands.end(), info.commandID) != kAllCommands.end();
    }
    return true;
}

juce::Component* MainContentComponent::getDialogOf(juce::CommandID showCommand) {
    using namespace commands;
    switch (showCommand) {
        case showUserSonocraftStoreDialog:
            return &userSaveDialog;
        case showUserSonocraftRenameDialog:
            return &userRenameDialog;
        case showUserSonocraftDeleteDialog:
            return &userDeleteDialog;
        case showUserSonocraftCopyDialog:
            return &userCopyDialog;
        case showTemplateSaveDialog:
            return &templateSaveDialog;
        case showCalibrateExpressionPedalDialog:
            return &calibrateDialog;
        case boardRenameDialog:
            return &renameBoardDialog;
        case showSelectSonocraftSlotPopup:
        case showPlayEditModePopup:
            return &actionDialog;
        case showSyncErrorPopup:
            return &syncErrorDialog;
        case showProductNeedsUpdatePopup:
            return &productNeedsUpdateDialog;
        case showDownloadSonocraftsDialog:
            return &downloadContentDialog;
        case applicationHasBeenUpdated:
            return &whatsNewDialog;
        case showProcessResultDialog:
            return &processResultDialog;
        case showZaziredAriveSCSaveSchemeSelectorDialog:
            return &saveSchemeDialog;
        case showZaziredAriveXmlSonocraftSaveDialog:
            return &xmlSaveDialog;
        case showZaziredAriveFixXmlSonocraftSaveDialog:
            return &fixXmlSaveDialog;
        case showZaziredAriveNewXmlSonocraftSaveDialog:
            return &newXmlSaveDialog;
        case showZaziredAriveXmlSonocraftSaveResultDialog:
            return &xmlSaveResultDialog;
        case showDownloadBetaContentDialog:
            return &downloadBetaDialog;
        case showCleanDBContentDialog:
            return &cleanDatabaseDialog;
        case showNoticeDialog:
            return &okMessageDialog;
        case showUnsavedChangesDialog:
            return &unsavedChangesDialog;
        case showLeftEditsDialog:
            return &leftEditsDialog;
        default:
            return nullptr;
    }
}

bool MainContentComponent::performDialogCommand(juce::CommandID id) {
    using namespace commands;
    switch (id) {
        case dialogShouldGoInvisible:
            dialogQueue.dialogShouldGoInvisible();
            return true;
        case hideSelectSonocraftSlotPopup:
            dialogQueue.hidePrompt(actionDialog, showSelectSonocraftSlotPopup);
            return true;
        case hidePlayEditModePopup:
            dialogQueue.hidePrompt(actionDialog, showPlayEditModePopup);
            return true;
        case hideSyncErrorPopup:
            dialogQueue.hidePrompt(syncErrorDialog, showSyncErrorPopup);
            return true;
        case showSyncErrorPopup:
            dialogQueue.showReplacingAll(syncErrorDialog);
            return true;
        case showDownloadBetaContentDialog:
            dialogQueue.showAtOnce(downloadBetaDialog, [this] { downloadBetaDialog.refreshActivatedProducts(); });
            return true;
        case showCleanDBContentDialog:
            dialogQueue.showAtOnce(cleanDatabaseDialog);
            return true;
        case showZaziredAriveFixXmlSonocraftSaveDialog:
            dialogQueue.showUnlessVisible(fixXmlSaveDialog, [this] { fixXmlSaveDialog.prepare(); });
            return true;
        case showZaziredAriveSCSaveSchemeSelectorDialog:
        case showZaziredAriveXmlSonocraftSaveDialog:
        case showZaziredAriveNewXmlSonocraftSaveDialog:
        case showZaziredAriveXmlSonocraftSaveResultDialog:
            dialogQueue.showUnlessVisible(*getDialogOf(id));
            return true;
        default:
            break;
    }
    auto* dialog = getDialogOf(id);
    if (dialog == nullptr)
        return false;
    std::function<void()> prepare;
    if (id == showUserSonocraftStoreDialog)
        prepare = [this] { userSaveDialog.prepare(); };
    else if (id == showSelectSonocraftSlotPopup || id == showPlayEditModePopup)
        prepare = [this] { actionDialog.updateForConnectedProduct(); };
    else if (id == showProductNeedsUpdatePopup)
        prepare = [this] { productNeedsUpdateDialog.updateMessage(); };
    else if (id == showDownloadSonocraftsDialog)
        prepare = [this] { downloadContentDialog.startDownload(); };
    else if (id == showNoticeDialog)
        prepare = [this] { okMessageDialog.prepare(noticeTitle, noticeText); };
    else if (id == showUnsavedChangesDialog)
        prepare = [this] {
            unsavedChangesDialog.prepare(services.selectedSonocraftName ? services.selectedSonocraftName() : "",
                                         [this](auto choice) { answerUnsavedEdits(choice); });
        };
    else if (id == showLeftEditsDialog)
        prepare = [this] {
            leftEditsDialog.prepareForLeftEdits(leftEdits.name, [this](auto choice) { answerLeftEdits(choice); });
        };
    else if (libraryPane != nullptr && id == showUserSonocraftRenameDialog)
        prepare = [this] { prepareFromOpenRow(userRenameDialog); };
    else if (libraryPane != nullptr && id == showUserSonocraftCopyDialog)
        prepare = [this] { prepareFromOpenRow(userCopyDialog); };
    else if (libraryPane != nullptr && id == boardRenameDialog)
        prepare = [this] {
            const auto& list = libraryPane->getResultList();
            renameBoardDialog.prepare(list.getBoardNameForRename(), list.getBoardIdForRename());
        };
    dialogQueue.show(id, *dialog, prepare);
    return true;
}

template <typename Dialog>
void MainContentComponent::prepareFromOpenRow(Dialog& dialog) {
    const auto& list = libraryPane->getResultList();
    dialog.prepare(list.getSonocraftNameForDialog(), list.getModelIdForDialog(), list.getSelectedUserSonocraftId());
}

bool MainContentComponent::performControllerCommand(juce::CommandID id) {
    using namespace commands;
    auto* controller = services.controller;
    switch (id) {
        case storeUserSonoCraft: {
            bool saved = false;
            if (templateSaveDialog.name.isNotEmpty() && (namedSave || controller != nullptr)) {
                juce::String newId;
                // Edits the pedal left go under the name; otherwise the editor's.
                const auto outcome = namedSave ? namedSave(templateSaveDialog.name)
                                               : controller->saveUserSonocraft(templateSaveDialog.name, newId);
                saved = outcome.saved;
                if (!saved && namedSave)
                    showNotice(ui::editor::EditorContent::kFailedCaption, outcome.reason);
                else if (!saved)
                    reportSaveRefused(outcome.reason);
            }
            finishNamedSave(saved);
            return true;
        }
        case copyUserSonoCraft:
            if (controller != nullptr && userCopyDialog.sonocraftKey.isNotEmpty()) {
                juce::String newId;
                controller->copySonocraft(userCopyDialog.sonocraftKey, userCopyDialog.newName, newId);
            }
            refreshList(true);
            return true;
        case renameUserSonoCraft:
            if (controller != nullptr && userRenameDialog.sonocraftKey.isNotEmpty())
                controller->renameSonocraft(userRenameDialog.sonocraftKey, userRenameDialog.newName);
            return true;
        case saveEditorChangesToExistingSonoCraft:
            overwriteEditedSonocraft();
            return true;
        case theUserAddedANewUserProfileImage:
            // The model checks the file (type, size, pixels) before it keeps a copy.
            if (services.model != nullptr && detailPage != nullptr)
                services.model->setUserProfileImage(
                    detailPage->getSonocraftView().getProfileImageDropTarget().getDroppedFilePath());
            if (libraryPane != nullptr)
                libraryPane->refreshDetail(true);
            return true;
        case renameBoard:
            if (controller != nullptr && renameBoardDialog.boardKey.isNotEmpty())
                controller->renameBoard(renameBoardDialog.boardKey, renameBoardDialog.newBoardName);
            if (detailPage != nullptr && services.model != nullptr &&
                services.model->getCurrentBoardId() == renameBoardDialog.boardKey)
                detailPage->refreshNames();
            refreshList(true);
            return true;
        case userPressedStoreToPedal:
            // Edits the pedal left belong to none of its slots now.
            if (namedSave)
                namedSave = nullptr;
            else if (controller != nullptr)
                controller->storeSonocraftToDeviceFromEditor();
            return true;
        default:
            return false;
    }
}

void MainContentComponent::onAssignedSonocraftChanged(int boardNumber, int slotNumber, const juce::String&) {
    if (services.model != nullptr && boardNumber == services.model->getCurrentBoardIndex() + 1 &&
        slotNumber == services.model->getCurrentSlotIndex())
        showDetailView();
}

void MainContentComponent::onDeviceReady() {
    keepSettingsPagesOfConnectedProduct();
    const auto* state = services.model != nullptr ? services.model->getCurrentProductState() : nullptr;
    if (state != nullptr && state->presetNumberCount > 1)
        ui::invokeApplicationCommand(commands::showSelectSonocraftSlotPopup);
    if (libraryPane != nullptr)
        libraryPane->refreshVisibleContent();
    settingsPage.updateDeviceInfo();
}

// A pedal with several preset numbers asks which slot to edit unless it is on
// one of the slots' own numbers.
void MainContentComponent::updateSlotPopup(int presetNumber) {
    const auto* state = services.model != nullptr ? services.model->getCurrentProductState() : nullptr;
    if (state == nullptr || state->presetNumbers.size() < 2)
        return;
    ui::invokeApplicationCommand(state->presetNumbers.contains(presetNumber) ? commands::hideSelectSonocraftSlotPopup
                                                                             : commands::showSelectSonocraftSlotPopup);
}

void MainContentComponent::onSerialNumberReceived() {
    if (services.model != nullptr && services.model->isSerialNumberChanged())
        settingsPage.updateDeviceInfo();
}

void MainContentComponent::keepSettingsPagesOfConnectedProduct() {
    if (services.settingsPages == nullptr || services.model == nullptr || !services.model->isConnected())
        return;
    const int productId = services.model->getConnectedProductId();
    if (productId != settingsPagesProductId)
        services.settingsPages->clear();
    settingsPagesProductId = productId;
}

void MainContentComponent::applyProductSettingsJson(const juce::String& text) {
    keepSettingsPagesOfConnectedProduct();
    if (services.settingsPages != nullptr)
        services.settingsPages->record(text);
    editor.applyProductSettingsJson(text);
}

void MainContentComponent::showExpressionPedalMappings() {
    if (services.model != nullptr)
        editor.showExpressionPedalMappings(services.model->getSwitchState());
}

bool MainContentComponent::performListCommand(juce::CommandID id) {
    using namespace commands;
    switch (id) {
        case updateSpecialTabs:
            editor.refreshSpecialWindows();
            return true;
        case refreshSearchResult:
            refreshList(false);
            return true;
        case deselectListButtonsForAllRows:
            if (libraryPane != nullptr)
                libraryPane->closeAllRowSettings();
            return true;
        default:
            return false;
    }
}

void MainContentComponent::moveBoard(const juce::String& boardId, int sourceRow, int targetRow) {
    if (services.controller != nullptr)
        services.controller->moveBoard(boardId, sourceRow, targetRow);
}

void MainContentComponent::swapBoards(const juce::String& boardId, int sourceRow, int targetRow) {
    if (services.controller != nullptr)
        services.controller->swapBoards(boardId, sourceRow, targetRow);
}

void MainContentComponent::showSyncError() {
    ui::invokeApplicationCommand(commands::showSyncErrorPopup);
}

void MainContentComponent::showProductNeedsUpdate() {
    ui::invokeApplicationCommand(commands::showProductNeedsUpdatePopup);
}

void MainContentComponent::showWhatsNew(const juce::String& text) {
    whatsNewDialog.setNotesText(text);
    ui::invokeApplicationCommand(commands::applicationHasBeenUpdated);
}

void MainContentComponent::showStartReport(const juce::String& title, const juce::String& text) {
    // Once the window is up, so the box comes over it.
    juce::MessageManager::callAsync([safe = juce::Component::SafePointer<MainContentComponent>(this), title, text] {
        if (safe == nullptr)
            return;
        juce::AlertWindow::showAsync(juce::MessageBoxOptions()
                                         .withIconType(juce::MessageBoxIconType::WarningIcon)
                                         .withTitle(title)
                                         .withMessage(text)
                                         .withButton("OK")
                                         .withAssociatedComponent(safe.getComponent()),
                                     nullptr);
    });
}

void MainContentComponent::showDownloadContentDialog() {
    performDialogCommand(commands::showDownloadSonocraftsDialog);
}

void MainContentComponent::onBetaProductActivated() {
    downloadBetaDialog.onProductActivated();
}

void MainContentComponent::setPlayEditPopup(bool pedalInEditMode) {
    ui::invokeApplicationCommand(pedalInEditMode ? commands::hidePlayEditModePopup : commands::showPlayEditModePopup);
}

void MainContentComponent::showAppIsOffline() {
    contentFlow.wentOffline();
}

namespace {

ui::ContentDialogFlow::Process processOf(MainContentIf::ContentDialog dialog) {
    switch (dialog) {
        case MainContentIf::ContentDialog::cleanDatabase:
            return ui::ContentDialogFlow::Process::cleanAndDownload;
        case MainContentIf::ContentDialog::downloadBeta:
            return ui::ContentDialogFlow::Process::betaDownload;
        case MainContentIf::ContentDialog::download:
            break;
    }
    return ui::ContentDialogFlow::Process::publicDownload;
}

const char* processIdOf(MainContentIf::ContentDialog dialog) {
    switch (dialog) {
        case MainContentIf::ContentDialog::cleanDatabase:
            return ui::ContentDialogFlow::kCleanAndDownloadId;
        case MainContentIf::ContentDialog::downloadBeta:
            return ui::ContentDialogFlow::kBetaDownloadId;
        case MainContentIf::ContentDialog::download:
            break;
    }
    return ui::ContentDialogFlow::kPublicDownloadId;
}

}  // namespace

void MainContentComponent::onContentProcessFinished(ContentDialog dialog, bool success, const juce::String& text) {
    contentFlow.finished(processOf(dialog), success, text);
}

void MainContentComponent::onContentProcessProgress(ContentDialog dialog, float progress, const juce::String& text) {
    contentFlow.progress(processIdOf(dialog), progress, text);
}

void MainContentComponent::timerCallback(int timerId) {
    if (timerId != kFreezeTimerId)
        return;
    stopTimer(kFreezeTimerId);
    editor.setEnabled(true);
}

void MainContentComponent::showLibrarian() {
    loginPage.setVisible(false);
    librarian.setVisible(true);
    librarian.setEnabled(true);
}

void MainContentComponent::setPagesEnabled(bool enabled) {
    for (auto* page : {static_cast<juce::Component*>(&editor), &librarian, &emptyView, &detailView})
        page->setEnabled(enabled);
}

void MainContentComponent::leaveBoardModeIfActive() {
    if (!boardModeActive)
        return;
    ui::invokeApplicationCommand(commands::leaveBoardMode);
    boardModeActive = false;
}

void MainContentComponent::selectLibraryTab(int tab) {
    librarianTab = tab;
    navigationBar.selectButton(tab);
    leaveBoardModeIfActive();
    showPaneTab(tab);
}

void MainContentComponent::showPaneTab(int tab) {
    if (libraryPane == nullptr)
        return;
    switch (tab) {
        case kUserTab:
            libraryPane->showUserTab();
            break;
        case kLibraryTab:
            libraryPane->showLibraryTab();
            break;
        case kFavoritesTab:
            libraryPane->showFavoritesTab();
            break;
        case kBoardsTab:
            libraryPane->showBoardsTab();
            break;
        default:
            libraryPane->showTemplatesTab();
            break;
    }
}

void MainContentComponent::attachLibrary(librarian::LibraryBrowseState& browseState, model::AppModel& appModel) {
    sonocraftStorage = &appModel.getStorage();
    libraryModel = &appModel;
    detailHost = std::make_unique<librarian::AppDetailHost>(appModel, browseState);
    detailPage = std::make_unique<librarian::DetailView>(*detailHost);
    detailPage->getSonocraftView().setVideoPageAddress(
        appModel.getSettings().getString(app::AppSettings::kVideoPageAddress));
    emptyPage = std::make_unique<librarian::EmptyContentView>(*detailHost);
    detailView.addAndMakeVisible(*detailPage);
    emptyView.addAndMakeVisible(*emptyPage);
    libraryPane = std::make_unique<librarian::Librarian>(browseState, *this);
    libraryPane->setComponentID("libraryPane");
    navigationBar.setVisible(false);
    gettingReady.setVisible(false);
    librarian.addAndMakeVisible(*libraryPane);
    if (navigationBar.isEnabled())  // the content is ready already
        libraryPane->contentReady();
    showAccountState();
    resized();
}

void MainContentComponent::invokeCommand(int commandId) {
    // The content asks for board mode itself when a tab is chosen.
    if (commandId == commands::enterBoardMode || commandId == commands::leaveBoardMode)
        return;
    ui::invokeApplicationCommand(commandId);
}

void MainContentComponent::showPresetDetail(const juce::var& preset) {
    if (detailPage != nullptr)
        detailPage->showSonocraftDetail(preset);
    showDetailView();
}

juce::String MainContentComponent::getSonocraftName(const juce::String& sonocraftId) {
    if (sonocraftStorage != nullptr)
        if (const auto preset = sonocraftStorage->getSonocraftById(sonocraftId))
            return preset->name;
    return {};
}

int MainContentComponent::getSonocraftModelId(const juce::String& sonocraftId) {
    if (sonocraftStorage != nullptr)
        if (const auto preset = sonocraftStorage->getSonocraftById(sonocraftId))
            return preset->modelId;
    return -1;
}

bool MainContentComponent::connectedProductHasBoards() {
    return libraryModel != nullptr && libraryModel->isConnected() && libraryModel->currentProductHasBoards();
}

juce::StringArray MainContentComponent::getBoardProductNames() {
    return libraryModel != nullptr ? libraryModel->getBoardProductNamesNotInLibrary() : juce::StringArray();
}

void MainContentComponent::registerUrlScheme() {
    librarian::urlscheme::registerForCurrentUser();
}

void MainContentComponent::selectBoardsTab() {
    librarianTab = kBoardsTab;
    navigationBar.selectButton(kBoardsTab);
    boardModeActive = true;
    // Pedals that speak the command protocol have no board mode to enter.
    if (isConnected() && !(services.usesCommandProtocol && services.usesCommandProtocol())) {
        ui::invokeApplicationCommand(commands::enterBoardMode);
        waitingForBoardModeAnswer = true;
    }
    showPaneTab(kBoardsTab);
}

void MainContentComponent::awaitBoardModeAnswer() {
    waitingForBoardModeAnswer = true;
    if (libraryPane != nullptr)
        libraryPane->disableListClicksForBoardMode();
}

void MainContentComponent::onEnterBoardModeAck() {
    waitingForBoardModeAnswer = false;
    if (libraryPane != nullptr)
        libraryPane->boardModeAcknowledged();
}

void MainContentComponent::showEditor() {
    if (dialogOverlay.isVisible())
        return;
    if (isConnected()) {
        detailView.setVisible(false);
        emptyView.setVisible(false);
        createEditorContent();
        editor.setVisible(true);
        services.paneLayout.editorVisible = true;
        if (services.model != nullptr)
            services.model->logEditorBecameVisible(true);
    }
    resized();
}

void MainContentComponent::hideEditor() {
    editor.setVisible(false);
    if (isConnected()) {
        services.paneLayout.editorVisible = false;
        if (services.model != nullptr)
            services.model->logEditorBecameVisible(false);
    }
    resized();
}

// The page is built from the layout of the SonoCraft being edited now, so the
// layout is made anew first whichever way the editor is asked for.
void MainContentComponent::createEditorContent() {
    // Sized first: the page's views are placed from the layout as it is made.
    if (const auto layout = computeLayout(PaneLayout::RightPage::editor))
        services.editorLayout.setSize(layout->page.getWidth(), layout->page.getHeight());
    services.editorLayout.rebuild();
    editor.recreateContent();
    resized();
}

void MainContentComponent::showDetailView() {
    detailView.setVisible(true);
    editor.setVisible(false);
    resized();
}

void MainContentComponent::showDetailOrEmpty(bool showDetail) {
    detailView.setVisible(showDetail);
    emptyView.setVisible(!showDetail);
    editor.setVisible(false);
    if (!showDetail && emptyPage != nullptr)
        emptyPage->refreshMessage();
    resized();
    // The pedal's preset, without sending it back to the pedal.
    if (showDetail && libraryPane != nullptr)
        libraryPane->refreshDetail(false);
}

void MainContentComponent::showEmptyView() {
    detailView.setVisible(false);
    emptyView.setVisible(true);
    if (emptyPage != nullptr)
        emptyPage->refreshMessage();
}

void MainContentComponent::showDetailIfLibrarianVisible() {
    if (librarian.isVisible()) {
        detailView.setVisible(true);
        emptyView.setVisible(false);
    }
}

void MainContentComponent::showContentOfKind(int kind) {
    // The list marks the preset the pedal's slot holds now, not the row clicked last.
    if (libraryPane != nullptr)
        libraryPane->markSelectedPreset();
    if (kind == 0) {
        showEmptyView();
        hideEditor();
    } else if (kind == 1) {
        showEmptyView();
        createEditorContent();
        showEditor();
    } else if (kind == 2) {
        // The detail of the preset the pedal's slot holds now, not the one shown before.
        if (libraryPane != nullptr)
            libraryPane->showSelectedPresetDetail(true);
        showDetailIfLibrarianVisible();
        hideEditor();
    }
}

bool MainContentComponent::isSelected(const juce::String& sonocraftId) const {
    return services.selectedSonocraftId && sonocraftId == services.selectedSonocraftId();
}

void MainContentComponent::onSonocraftRenamed(const juce::String& sonocraftId, const juce::String& newName) {
    if (isSelected(sonocraftId)) {
        editor.setPresetNameText(newName);
        if (detailPage != nullptr)
            detailPage->refreshNames();
    }
    refreshList(true);
}

bool MainContentComponent::overwriteEditedSonocraft() {
    if (services.controller == nullptr)
        return false;
    // A success is announced by the controller: onUserSonocraftSaved shows it.
    const auto outcome = services.controller->saveEditorChangesToCurrentSonocraft();
    if (!outcome.saved)
        reportSaveRefused(outcome.reason);
    return outcome.saved;
}

void MainContentComponent::reportSaveRefused(const juce::String& reason) {
    editor.showSavingFailed();
    showNotice(ui::editor::EditorContent::kFailedCaption, reason);
}

void MainContentComponent::showNotice(const juce::String& title, const juce::String& text) {
    noticeTitle = title;
    noticeText = text;
    ui::invokeApplicationCommand(commands::showNoticeDialog);
}

void MainContentComponent::confirmLeavingUnsavedEdits(std::function<void(bool goOn)> answer) {
    if (!services.editorModel.hasUnsavedEdits()) {
        answer(true);
        return;
    }
    // One question at a time: a second leave while it is open stays.
    if (leaveAnswer || afterNamedSave) {
        answer(false);
        return;
    }
    leaveAnswer = std::move(answer);
    ui::invokeApplicationCommand(commands::showUnsavedChangesDialog);
}

void MainContentComponent::returnToEditedSonocraft() {
    showEditor();
    if (libraryPane != nullptr)
        libraryPane->markSelectedPreset();
}

void MainContentComponent::answerUnsavedEdits(ui::UnsavedChangesDialog::Choice choice) {
    auto answer = std::move(leaveAnswer);
    leaveAnswer = nullptr;
    if (!answer)
        return;
    using Choice = ui::UnsavedChangesDialog::Choice;
    if (choice != Choice::save) {
        answer(choice == Choice::discard);
    } else if (services.editorModel.getHost().isSelectedSonocraftUser()) {
        // As the save dialog's Overwrite: the stored preset, then the pedal's copy.
        const bool saved = overwriteEditedSonocraft();
        if (saved)
            ui::invokeApplicationCommand(commands::userPressedStoreToPedal);
        answer(saved);
    } else {
        // A library preset is kept under a name of the user's own.
        afterNamedSave = std::move(answer);
        ui::invokeApplicationCommand(commands::showTemplateSaveDialog);
    }
}

void MainContentComponent::offerToSaveLeftEdits(const juce::String& sonocraftName, bool needsNewName,
                                                KeptEditsSave save) {
    leftEdits = {sonocraftName, needsNewName, std::move(save)};
    ui::invokeApplicationCommand(commands::showLeftEditsDialog);
}

void MainContentComponent::answerLeftEdits(ui::UnsavedChangesDialog::Choice choice) {
    auto edits = std::move(leftEdits);
    leftEdits = {};
    if (choice != ui::UnsavedChangesDialog::Choice::save || !edits.save)
        return;
    if (edits.needsNewName) {
        namedSave = std::move(edits.save);
        afterNamedSave = [this](bool) { refreshList(true); };
        ui::invokeApplicationCommand(commands::showTemplateSaveDialog);
        return;
    }
    const auto outcome = edits.save({});
    if (outcome.saved)
        refreshList(true);
    else
        showNotice(ui::editor::EditorContent::kFailedCaption, outcome.reason);
}

void MainContentComponent::finishNamedSave(bool saved) {
    auto answer = std::move(afterNamedSave);
    afterNamedSave = nullptr;
    if (!answer)
        return;
    // After the dialog's remaining commands (the store in the pedal), not inside them.
    juce::MessageManager::callAsync([answer = std::move(answer), saved] { answer(saved); });
}

void MainContentComponent::onUserSonocraftSaved(const juce::String& sonocraftId) {
    if (!isConnected() || !isSelected(sonocraftId))
        return;
    if (services.selectedSonocraftName)
        editor.setPresetNameText(services.selectedSonocraftName());
    editor.showSavingSucceeded();
}

void MainContentComponent::onContentReady() {
    setEnabled(true);
    if (gettingReady.isVisible()) {
        librarian.removeChildComponent(&gettingReady);
        gettingReady.setVisible(false);
    }
    librarianTab = kTemplatesTab;
    navigationBar.setEnabled(true);
    if (libraryPane != nullptr)
        libraryPane->contentReady();
}

void MainContentComponent::onDeviceDisconnected() {
    editor.deleteContent();
    hideEditor();
    if (detailPage != nullptr)
        detailPage->disableStoreButton();
    // The list loses the connected product's rows and outlines.
    if (libraryPane != nullptr)
        libraryPane->onProductDisconnected();
    if (emptyPage != nullptr)
        emptyPage->refreshMessage();
    boardModeActive = false;
    settingsPage.updateDeviceInfo();
    ui::invokeApplicationCommand(commands::hideSyncErrorPopup);
    ui::invokeApplicationCommand(commands::hideSelectSonocraftSlotPopup);
    resized();
}

void MainContentComponent::onLoginResult(const juce::String& text, bool success) {
    const bool skipped = loginPage.takeSkippedRequest();
    if (success) {
        accountOffline = false;
        setPagesEnabled(true);
        showLibrarian();
    } else if (skipped) {
        // The user went on without waiting: the refusal waits on the page for the next visit.
        loginPage.setStatusText(text);
    } else {
        loginPage.show();
        loginPage.setStatusText(text);
    }
    showAccountState();
}

void MainContentComponent::onSessionKeptOffline(const juce::String& text) {
    accountOffline = true;
    offlineNotice = text;
    showAccountState();
}

void MainContentComponent::showAccountState() {
    if (libraryPane == nullptr)
        return;
    if (services.account.isLoggedIn()) {
        libraryPane->setAccountState(services.account.getLoginName(), false);
    } else if (accountOffline) {
        const auto kept = juce::JSON::parse(services.preferences.getAccountCredentialsJson());
        libraryPane->setAccountState(kept["accountIdentifier"].toString(), true);
    } else {
        libraryPane->setAccountState({}, false);
    }
}

void MainContentComponent::onLoggedOut(const juce::String& text) {
    accountOffline = false;
    showAccountState();
    profilePage.setVisible(false);
    loginPage.resetForLogIn();
    loginPage.show();
    loginPage.setStatusText(text);
}

void MainContentComponent::onPasswordUpdateResult(const juce::String& text, bool success) {
    profilePage.showPasswordUpdateResult(text, success);
    profilePage.setEnabled(true);
}

void MainContentComponent::onAccountUpdateResult(const juce::String& text) {
    profilePage.setStatusText(text);
    profilePage.setEnabled(true);
}

}  // namespace app
