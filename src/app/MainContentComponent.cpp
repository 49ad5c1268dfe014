/*
 * Builds the main window, lays it out and switches between its pages as the library, the pedal and
 * the user change state. The right pane shows one of the developer, editor, detail and empty
 * views; which one follows from the views' visibility flags, and resized turns that choice into
 * bounds and visible holders, so methods that change a flag usually call resized after it. The
 * library pane arrives later through attachLibrary and is null until then. Content can become
 * ready before or after that, and both orders end in contentReady being called on the pane. Pedal
 * events arrive as calls such as onDeviceReady and onDeviceDisconnected, which update pages and
 * invoke commands for popups.
 */
#include "app/MainContentComponent.h"

#include "app/AppCommands.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/pages/ApplicationCommandManager.h"
#include "ui/librarian/UrlSchemeRegistration.h"

namespace app {

namespace {

constexpr juce::uint32 kBackground = 0xff0e222c;
constexpr int kDeveloperButtonWidth = 130, kDeveloperButtonHeight = 28, kDeveloperButtonMargin = 8;

// One tab of the navigation bar. The stem names two images: "menuuser" gives "menuuseractive_png"
// and "menuuserinactive_png".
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

}  // namespace

// Everything is built from the services member, because the parameter has been moved from and must
// not be read again. The fix and new save dialogs are handed xmlSaveResultDialog, and the content
// flow gets the dialogs it steers.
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

    // The button's index is the tab's place in the table, so reordering the table reorders the
    // bar.
    int index = 0;
    for (const auto& tab : kLibraryTabs) {
        navigationBar.setButton(index, tab.caption, tab.command);
        const juce::String stem(tab.imageStem);
        navigationBar.setButtonImages(ui::getImageResource((stem + "active_png").toRawUTF8()),
                                      ui::getImageResource((stem + "inactive_png").toRawUTF8()), index);
        ++index;
    }
    // Stays disabled until onContentReady. attachLibrary also reads this flag to find out whether
    // the content is ready already.
    navigationBar.setEnabled(false);
    librarian.addAndMakeVisible(navigationBar);

    gettingReady.setText(kGettingReadyText, juce::dontSendNotification);
    gettingReady.setJustificationType(juce::Justification::centred);
    gettingReady.setFont(ui::makeSansFont20());
    librarian.addAndMakeVisible(gettingReady);

    addAndMakeVisible(pages);
    pages.addAndMakeVisible(rightPane);
    // The holders start hidden; resized shows the one that belongs to the current page.
    for (auto* holder : {&emptyHolder, &detailHolder, &editorHolder, &developerHolder})
        rightPane.addChildComponent(holder);
    emptyHolder.addAndMakeVisible(emptyView);
    detailHolder.addChildComponent(detailView);
    editorHolder.addChildComponent(editor);
    developerHolder.addChildComponent(developerView);
    // Added after the right pane and before the settings, profile and login pages, so those lie
    // over it when they show.
    pages.addAndMakeVisible(librarian);
    developerButton.setButtonText(kDeveloperButtonText);
    developerButton.setTextOnly(true);
    // The button triggers the command through the manager, so a click ends in perform like a key
    // press would.
    developerButton.setCommandToTrigger(&ui::getApplicationCommandManager(), commands::developerToolsButtonPressed,
                                        false);
    pages.addChildComponent(developerButton);
    pages.addChildComponent(settingsPage);
    pages.addChildComponent(profilePage);
    pages.addChildComponent(loginPage);

    syncErrorDialog.setTexts("Sync error",
                             "Something went wrong in the communication between the connected pedal and the "
                             "SonoCraft app\n\nPlease relaunch the SonoCraft app or reconnect your pedal");
    dialogOverlay.setContent(&actionDialog, ui::DialogQueue::kAlpha);
    // The shade over the pages, the dialogs over the shade: a dialog that
    // shows while the pedal's answers are awaited is read and answered.
    busyShade.setAlwaysOnTop(true);
    addChildComponent(busyShade);
    dialogOverlay.setAlwaysOnTop(true);
    addChildComponent(dialogOverlay);
    addChildComponent(pedalNotice);

    // Cancelling drops the pending save first and then finishes it with an empty id, the same end
    // as a save that failed.
    templateSaveDialog.onCancelled = [this] {
        namedSave = nullptr;
        finishNamedSave({});
    };

    ui::getApplicationCommandManager().setFirstCommandTarget(this);
    // Registering calls getAllCommands and getCommandInfo on this object straight away.
    ui::getApplicationCommandManager().registerAllCommandsForTarget(this);
    // Setting the size calls resized, so it comes after the children have been added.
    setSize(1023, 768);
}

// The timer is stopped and the command target withdrawn before the members go. The target is
// cleared just when it is still this window, so a newer one isn't removed by mistake.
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
        // Fills the gap between the library column and the right pane over the full height.
        g.fillRect(librarian.getRight(), 0, PaneLayout::kGap, getHeight());
    }
}

// Checks in order of precedence. The developer tools come first because opening them leaves the
// other views' flags alone: with editor and tools both visible the answer is developer, and
// closing the tools brings the editor back. With no flag set the empty page is the answer.
PaneLayout::RightPage MainContentComponent::getShownPage() const {
    if (developerView.isVisible())
        return PaneLayout::RightPage::developer;
    if (editor.isVisible())
        return PaneLayout::RightPage::editor;
    if (detailView.isVisible())
        return PaneLayout::RightPage::detail;
    return PaneLayout::RightPage::empty;
}

// Gives the container in the right pane for a page. The empty page leaves the switch and shares
// the final return, so a value outside the enum also gets a valid holder.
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

// Reads the column widths from the stored pane layout on each call, so a changed width takes
// effect at the next layout. The result is empty when no layout can be computed.
std::optional<PaneLayout> MainContentComponent::computeLayout(PaneLayout::RightPage page) const {
    return PaneLayout::compute(getWidth(), getHeight(), PaneLayout::Widths::fromJson(services.paneLayout.toJson()),
                               page);
}

// Decides which page's holder is visible as well as where things go, so it also has to run after a
// view's visibility changes, not just after a new window size.
void MainContentComponent::resized() {
    pages.setBounds(getLocalBounds());
    busyShade.setBounds(getLocalBounds());
    const auto page = getShownPage();
    const auto layout = computeLayout(page);
    // Without a layout the parts keep their earlier bounds; the pages and the shade have already
    // been given the full window.
    if (!layout.has_value())
        return;
    librarian.setBounds(layout->librarian);
    navigationBar.setBounds(0, 0, layout->librarian.getWidth(), kNavigationBarHeight);
    if (libraryPane != nullptr)
        libraryPane->setBounds(librarian.getLocalBounds());
    // The text sits below the navigation bar, centred in what is left of the column.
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
            // Holders nest two deep: the holder's first child is the view, and the view's first
            // child is the page put into it later. Before attachLibrary the detail and empty views
            // have no such child, hence the null check.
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
    // Sets the size alone; the overlay's position is left as it is.
    dialogOverlay.setSize(layout->whole.getWidth(), layout->whole.getHeight());
    pedalNotice.setBounds(pedalNotice.placeIn(layout->rightPane, kNoticeTopGap));
    // In the title row of the right pane, at the window's top right corner.
    developerButton.setBounds(layout->whole.getRight() - kDeveloperButtonWidth - kDeveloperButtonMargin,
                              kDeveloperButtonMargin, kDeveloperButtonWidth, kDeveloperButtonHeight);
}

// The flag is set first because showDeveloperTools reads it. Turning the mode off closes the tools
// too, and an open editor is rebuilt once its layout knows the new mode.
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
    // The tools show just when both values are true, so asking for them outside developer mode
    // hides them.
    developerView.setVisible(show && developerMode);
    developerHolder.setVisible(show && developerMode);
    resized();
}

// Runs when the connected pedal can be used. It takes back the unplugged notice and drops settings
// pages of another product before anything is refreshed.
void MainContentComponent::onDeviceReady() {
    pedalNotice.withdraw();
    keepSettingsPagesOfConnectedProduct();
    const auto* state = services.model != nullptr ? services.model->getCurrentProductState() : nullptr;
    // A product with one preset number has no slot to choose, so the popup is skipped.
    if (state != nullptr && state->presetNumberCount > 1)
        ui::invokeApplicationCommand(commands::showSelectSonocraftSlotPopup);
    if (libraryPane != nullptr)
        libraryPane->refreshVisibleContent();
    askForBoardsAgainAfterReplug();
    settingsPage.updateDeviceInfo();
}

// A pedal with several preset numbers asks which slot to edit unless it is on
// one of the slots' own numbers.
void MainContentComponent::updateSlotPopup(int presetNumber) {
    const auto* state = services.model != nullptr ? services.model->getCurrentProductState() : nullptr;
    if (state == nullptr || state->presetNumbers.size() < 2)
        return;
    // With the numbers 10 and 20, preset 20 hides the popup and preset 15 shows it.
    ui::invokeApplicationCommand(state->presetNumbers.contains(presetNumber) ? commands::hideSelectSonocraftSlotPopup
                                                                             : commands::showSelectSonocraftSlotPopup);
}

void MainContentComponent::onSlotReported() {
    ui::invokeApplicationCommand(commands::hideSelectSonocraftSlotPopup);
}

void MainContentComponent::onSerialNumberReceived() {
    if (services.model != nullptr && services.model->isSerialNumberChanged())
        settingsPage.updateDeviceInfo();
}

// Clears the recorded settings pages when the product differs from the one they were recorded for.
// Plugging the same product in again keeps them, and while nothing is connected they stay as they
// are.
void MainContentComponent::keepSettingsPagesOfConnectedProduct() {
    if (services.settingsPages == nullptr || services.model == nullptr || !services.model->isConnected())
        return;
    const int productId = services.model->getConnectedProductId();
    if (productId != settingsPagesProductId)
        services.settingsPages->clear();
    settingsPagesProductId = productId;
}

void MainContentComponent::applyProductSettingsJson(const juce::String& text) {
    // Has to come before the new text is recorded, or a change of product would wipe the text just
    // added.
    keepSettingsPagesOfConnectedProduct();
    if (services.settingsPages != nullptr)
        services.settingsPages->record(text);
    editor.applyProductSettingsJson(text);
}

void MainContentComponent::showExpressionPedalMappings() {
    if (services.model != nullptr)
        editor.showExpressionPedalMappings(services.model->getSwitchState());
}

void MainContentComponent::showSyncError() {
    ui::invokeApplicationCommand(commands::showSyncErrorPopup);
}

void MainContentComponent::showProductNeedsUpdate() {
    ui::invokeApplicationCommand(commands::showProductNeedsUpdatePopup);
}

void MainContentComponent::showWhatsNew(const juce::String& text) {
    // The text is set before the command, because the dialog is shown from what it holds.
    whatsNewDialog.setNotesText(text);
    ui::invokeApplicationCommand(commands::applicationHasBeenUpdated);
}

// Reports are shown one after another. The first starts the chain; one that arrives while another
// is up is just added, since closing the box shows the next.
void MainContentComponent::showStartReport(const juce::String& title, const juce::String& text,
                                           std::function<void()> closed) {
    pendingStartReports.push_back({title, text, std::move(closed)});
    if (pendingStartReports.size() == 1)
        showFirstStartReport();
}

void MainContentComponent::showFirstStartReport() {
    // Once the window is up, so the box comes over it.
    juce::MessageManager::callAsync([safe = juce::Component::SafePointer<MainContentComponent>(this)] {
        if (safe == nullptr || safe->pendingStartReports.empty())
            return;
        // A copy: the report itself stays at the front until its box is closed, so the list isn't
        // empty while a box is up and showStartReport doesn't open a second one.
        const auto report = safe->pendingStartReports.front();
        juce::AlertWindow::showAsync(juce::MessageBoxOptions()
                                         .withIconType(juce::MessageBoxIconType::WarningIcon)
                                         .withTitle(report.title)
                                         .withMessage(report.text)
                                         .withButton("OK")
                                         .withAssociatedComponent(safe.getComponent()),
                                     [safe](int) {
                                         if (safe == nullptr)
                                             return;
                                         // Copied out before the entry is removed, because
                                         // removing it destroys the function.
                                         const auto closed = safe->pendingStartReports.front().closed;
                                         safe->pendingStartReports.pop_front();
                                         if (closed)
                                             closed();
                                         if (!safe->pendingStartReports.empty())
                                             safe->showFirstStartReport();
                                     });
    });
}

// Once at a time: Retry calls `retry`, Quit ends the application.
void MainContentComponent::askToRetryLibraryInUse(std::function<void()> retry) {
    if (libraryInUseShown)
        return;
    // Set before the box is up, so a second request made before the message loop runs is turned
    // away as well.
    libraryInUseShown = true;
    // Once the window is up, so the box comes over it.
    juce::MessageManager::callAsync([safe = juce::Component::SafePointer<MainContentComponent>(this),
                                     retry = std::move(retry)] {
        if (safe == nullptr)
            return;
        const auto answered = [safe, retry](int button) {
            if (safe == nullptr)
                return;
            // Cleared before retry is called, so a retry that finds the library still in use can
            // ask again.
            safe->libraryInUseShown = false;
            // Only the answer 1, Retry, tries again; any other answer ends the application.
            if (button == 1)
                retry();
            else
                juce::JUCEApplicationBase::quit();
        };
        juce::AlertWindow::showAsync(
            juce::MessageBoxOptions()
                .withIconType(juce::MessageBoxIconType::WarningIcon)
                .withTitle(kLibraryInUseTitle)
                .withMessage(appdatabase::StoreOutcome::refused(appdatabase::StoreOutcome::Refusal::inUse).describe())
                .withButton("Retry")
                .withButton("Quit")
                .withAssociatedComponent(safe.getComponent()),
            answered);
    });
}

void MainContentComponent::showDownloadContentDialog() {
    // Calls the dialog helper directly rather than invoking the command.
    performDialogCommand(commands::showDownloadSonocraftsDialog);
}

void MainContentComponent::onBetaProductActivated() {
    downloadBetaDialog.onProductActivated();
}

// The popup is up while the pedal isn't in edit mode and goes away when it is.
void MainContentComponent::setPlayEditPopup(bool pedalInEditMode) {
    ui::invokeApplicationCommand(pedalInEditMode ? commands::hidePlayEditModePopup : commands::showPlayEditModePopup);
}

void MainContentComponent::showAppIsOffline() {
    contentFlow.wentOffline();
}

namespace {

// Translates the interface's dialog kind into the flow's process. The plain download leaves the
// switch and takes the last return, which also covers a value outside the enum.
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

// The same mapping as processOf, but to the id that progress reports use. The two have to stay in
// step, or progress and finish of one dialog would go to different processes.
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
    // Timers are told apart by id, so a timer added later isn't taken for the end of the freeze.
    if (timerId != kFreezeTimerId)
        return;
    // The timer would repeat otherwise; the freeze needs it once.
    stopTimer(kFreezeTimerId);
    editor.setEnabled(true);
}

void MainContentComponent::showLibrarian() {
    loginPage.setVisible(false);
    librarian.setVisible(true);
    librarian.setEnabled(true);
}

void MainContentComponent::setPagesEnabled(bool enabled) {
    // The cast gives the list a single element type, which the loop needs because the editor's
    // class differs from plain Component.
    for (auto* page : {static_cast<juce::Component*>(&editor), &librarian, &emptyView, &detailView})
        page->setEnabled(enabled);
}

void MainContentComponent::selectLibraryTab(int tab) {
    librarianTab = tab;
    navigationBar.selectButton(tab);
    // Board mode is left before the new tab shows. It does nothing unless the boards tab was
    // chosen earlier.
    leaveBoardModeIfActive();
    showPaneTab(tab);
}

void MainContentComponent::showPaneTab(int tab) {
    // Before the pane is attached a choice of tab has no list to show, though the callers have
    // already recorded it.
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
        // Templates, and also any tab number not listed above.
        default:
            libraryPane->showTemplatesTab();
            break;
    }
}

// Brings in the library once it is loaded. The browse state and the model are kept by pointer or
// reference, not owned, so both must outlive this window's use of them. The detail host comes
// first because the detail and empty pages are built on it.
void MainContentComponent::attachLibrary(librarian::LibraryBrowseState& browseState, model::AppModel& appModel) {
    sonocraftStorage = &appModel.getStorage();
    libraryModel = &appModel;
    detailHost = std::make_unique<librarian::AppDetailHost>(
        appModel, browseState,
        [&dialogs = services.dialogServices](const juce::URL& address) { dialogs.openInBrowser(address); });
    detailPage = std::make_unique<librarian::DetailView>(*detailHost);
    detailPage->getSonocraftView().setVideoPageAddress(
        appModel.getSettings().getString(settings::AppSettings::kVideoPageAddress));
    emptyPage = std::make_unique<librarian::EmptyContentView>(*detailHost);
    detailView.addAndMakeVisible(*detailPage);
    emptyView.addAndMakeVisible(*emptyPage);
    libraryPane = std::make_unique<librarian::Librarian>(browseState, *this);
    libraryPane->setComponentID("libraryPane");
    // The pane takes the place of the bar and the waiting text in the column. The hidden bar keeps
    // its enabled flag, which is read just below.
    navigationBar.setVisible(false);
    gettingReady.setVisible(false);
    librarian.addAndMakeVisible(*libraryPane);
    if (navigationBar.isEnabled())  // the content is ready already
        libraryPane->contentReady();
    showAccountState();
    resized();
}

// Without a detail page the preset can't be shown, but the view is still brought to the front.
void MainContentComponent::showPresetDetail(const juce::var& preset) {
    if (detailPage != nullptr)
        detailPage->showSonocraftDetail(preset);
    showDetailView();
}

// Gives an empty name when no storage is attached or the id isn't found.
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
    // Stands for no model: either no storage is attached or the preset isn't found.
    return -1;
}

void MainContentComponent::registerUrlScheme() {
    if (services.registersLinkHandler)
        librarian::urlscheme::registerForCurrentUser();
}

// The editor has to be hidden as well, since getShownPage looks at the editor before the detail
// view.
void MainContentComponent::showDetailView() {
    detailView.setVisible(true);
    editor.setVisible(false);
    resized();
}

void MainContentComponent::showDetailOrEmpty(bool showDetail) {
    detailView.setVisible(showDetail);
    emptyView.setVisible(!showDetail);
    editor.setVisible(false);
    // The message is refreshed on showing, so it fits the present connection rather than the one
    // when it was last seen.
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

// Leaves the view flags alone while the library column is hidden, for instance before
// showLibrarian has run.
void MainContentComponent::showDetailIfLibrarianVisible() {
    if (librarian.isVisible()) {
        detailView.setVisible(true);
        emptyView.setVisible(false);
    }
}

// Kind 0 shows the empty view, 1 the editor with new content and 2 the detail of the slot's
// preset. Other values just mark the selected row. sendDetail matters for kind 2 alone.
void MainContentComponent::showContentOfKind(int kind, bool sendDetail) {
    // The list marks the preset the pedal's slot holds now, not the row clicked last.
    if (libraryPane != nullptr)
        libraryPane->markSelectedPreset();
    if (kind == 0) {
        showEmptyView();
        hideEditor();
    } else if (kind == 1) {
        showEmptyView();
        // The content is created before the editor is shown, so the editor doesn't appear with the
        // previous preset.
        createEditorContent();
        showEditor();
    } else if (kind == 2) {
        // The detail of the preset the pedal's slot holds now, not the one shown before.
        if (libraryPane != nullptr)
            libraryPane->showSelectedPresetDetail(sendDetail);
        // Runs after the pane has chosen the preset, and before the editor is hidden, so the
        // detail view is already there when the editor goes.
        showDetailIfLibrarianVisible();
        hideEditor();
    }
}

void MainContentComponent::onContentReady() {
    setContentEnabled(true);
    if (gettingReady.isVisible()) {
        librarian.removeChildComponent(&gettingReady);
        gettingReady.setVisible(false);
    }
    // Notes the tab without selecting it; the pane decides what it shows in contentReady.
    librarianTab = kTemplatesTab;
    navigationBar.setEnabled(true);
    // If the pane isn't attached yet, attachLibrary makes this call later, as it finds the
    // navigation bar enabled.
    if (libraryPane != nullptr)
        libraryPane->contentReady();
}

// Puts the window into its state without a pedal. With keepEditor the open edit stays and is
// marked as unplugged; otherwise its content is deleted and the editor hidden.
void MainContentComponent::onDeviceDisconnected(bool keepEditor) {
    if (keepEditor) {
        editor.setPedalUnplugged(true);
    } else {
        editor.deleteContent();
        hideEditor();
    }
    if (detailPage != nullptr)
        detailPage->disableStoreButton();
    // The list loses the connected product's rows and outlines.
    if (libraryPane != nullptr)
        libraryPane->onProductDisconnected();
    if (emptyPage != nullptr)
        emptyPage->refreshMessage();
    // Cleared directly, without the leave command, since there is no pedal to receive it. It also
    // lets askForBoardsAgainAfterReplug choose the boards tab again when a pedal returns.
    boardModeActive = false;
    showWhetherStoreWaitsForBoards();
    settingsPage.updateDeviceInfo();
    // Both popups ask about a pedal that is no longer connected, so they are taken down.
    ui::invokeApplicationCommand(commands::hideSyncErrorPopup);
    ui::invokeApplicationCommand(commands::hideSelectSonocraftSlotPopup);
    pedalNotice.show(keepEditor ? kUnpluggedKeepingText : kUnpluggedText);
    // Places the notice, whose bounds are worked out in resized.
    resized();
}

// Ends the unplugged state of a kept edit. If the pedal isn't playing it, the content is deleted
// and the editor closed; otherwise editing goes on where it was.
void MainContentComponent::onKeptEditReconnected(bool playing) {
    editor.setPedalUnplugged(false);
    if (!playing) {
        editor.deleteContent();
        hideEditor();
    }
    pedalNotice.withdraw();
}

// Ends the unplugged state without touching the editor's content, unlike onKeptEditReconnected,
// which may delete it.
void MainContentComponent::onKeptEditLeft() {
    editor.setPedalUnplugged(false);
    pedalNotice.withdraw();
}

}  // namespace app
