#include "ui/librarian/Librarian.h"

#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/lookandfeel/DownscaledImage.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace librarian {
namespace {

const juce::Colour kBackground = ui::palette::darkest;

struct TabButton {
    const char* caption;
    int command;
    const char* activeImage;
    const char* inactiveImage;
};

const TabButton kTabButtons[] = {
    {"User", Librarian::userButtonPressed, "menuuseractive_png", "menuuserinactive_png"},
    {"Library", Librarian::libraryButtonPressed, "menulibraryactive_png", "menulibraryinactive_png"},
    {"Templates", Librarian::templatesButtonPressed, "menutemplatesactive_png", "menutemplatesinactive_png"},
    {"Favorites", Librarian::favoritesButtonPressed, "menufavoritesactive_png", "menufavoritesinactive_png"},
    {"Pedal", Librarian::boardsButtonPressed, "menupedalactive_png", "menupedalinactive_png"},
};

}  // namespace

Librarian::Librarian(LibraryBrowseState& state, LibrarianHostIf& applicationHost)
    : browseState(state), host(applicationHost) {
    addAndMakeVisible(resultList);
    gettingReadyLabel.setText("Getting ready ...", juce::dontSendNotification);
    gettingReadyLabel.setJustificationType(juce::Justification::centred);
    gettingReadyLabel.setColour(juce::Label::textColourId, ui::palette::nearWhite);
    addAndMakeVisible(gettingReadyLabel);

    for (int i = 0; i < 5; ++i) {
        const auto& button = kTabButtons[i];
        const auto active = ui::getImageResource(button.activeImage);
        const auto inactive = ui::getImageResource(button.inactiveImage);
        if (active.isValid() && inactive.isValid())
            navigationBar.setButtonImages(active, inactive, i);
        navigationBar.setButton(i, button.caption, button.command);
    }
    navigationBar.setEnabled(false);
    addAndMakeVisible(navigationBar);

    topLabel.setColour(juce::Label::textColourId, ui::palette::nearWhite);
    topLabel.setFont(ui::makeSansFont16());
    topLabel.setJustificationType(juce::Justification::centred);
    addAndMakeVisible(topLabel);

    backButton.onClick = [this] { navigateBack(); };
    backButton.setTooltip("Back to the previous list");
    addChildComponent(backButton);

    // The settings gear and, beside it, the way to the cloud account, in one look.
    const auto setUpIconButton = [this](juce::ImageButton& button, const char* imageName, int command) {
        const auto picture = ui::getImageResource(imageName);
        if (picture.isValid()) {
            const auto scaled = ui::createDownscaledImage(picture, settingsImageWidth, ui::getWholeDisplayScale(*this));
            settingsImageHeight =
                juce::roundToInt(static_cast<double>(picture.getHeight()) / picture.getWidth() * settingsImageWidth);
            button.setImages(false, true, true, scaled, 1.0f, ui::palette::nearWhite, scaled, 1.0f,
                             juce::Colours::white, scaled, 1.0f, ui::palette::greyBlue);
        }
        button.onClick = [this, command] { host.invokeCommand(command); };
        addAndMakeVisible(button);
    };
    setUpIconButton(settingsPageButton, "settings_png", settingsButtonPressed);
    setUpIconButton(profilePageButton, "profile_png", myProfileButtonPressed);
    settingsPageButton.setTitle("Settings");
    profilePageButton.setTitle("My Profile");
    settingsPageButton.setTooltip("Open the settings");
    profilePageButton.setTooltip("Log in or open your profile");

    accountLabel.setColour(juce::Label::textColourId, ui::palette::nearWhite);
    accountLabel.setFont(ui::makeSansFont14());
    accountLabel.setJustificationType(juce::Justification::centredRight);
    accountLabel.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(accountLabel);

    progressLabel.setJustificationType(juce::Justification::centred);
    progressLabel.setColour(juce::Label::textColourId, ui::palette::nearWhite);
    progressLabel.setFont(juce::Font(20.0f));
    addChildComponent(progressLabel);

    for (auto* guide : guides())
        addChildComponent(guide);
    addChildComponent(inUseNote);
    // Tab's order in the column: the buttons of its top bar, the tabs that
    // choose what the list shows, the way back, then the list and what
    // shows over it.
    int order = 0;
    for (juce::Component* part :
         {static_cast<juce::Component*>(&profilePageButton), static_cast<juce::Component*>(&settingsPageButton),
          static_cast<juce::Component*>(&navigationBar), static_cast<juce::Component*>(&backButton),
          static_cast<juce::Component*>(&resultList)})
        part->setExplicitFocusOrder(++order);
    for (auto* guide : guides())
        guide->setExplicitFocusOrder(order);
    boardsGuide.setProductNames(host.getBoardProductNames());
    host.registerUrlScheme();
}

Librarian::~Librarian() = default;

void Librarian::paint(juce::Graphics& g) {
    g.fillAll(kBackground);
}

void Librarian::resized() {
    const int w = getWidth();
    const int h = getHeight();
    navigationBar.setBounds(0, h - 65, w, 60);
    topLabel.setBounds(0, 0, w, 54);
    resultList.setBounds(0, 54, w, h - 70);
    gettingReadyLabel.setBounds(getLocalBounds().getProportion(juce::Rectangle<float>(0.1f, 0.5f, 0.8f, 0.05f)));
    backButton.setBounds(12, 12, 36, 36);
    progressLabel.setBounds(10, h / 3, w - 20, 40);
    // At the column's right edge, however wide the window makes it.
    const int settingsX = w - kSettingsButtonRightInset;
    settingsPageButton.setBounds(settingsX, 8, settingsImageWidth, settingsImageHeight);
    profilePageButton.setBounds(settingsX - settingsImageWidth - 8, 8, settingsImageWidth, settingsImageHeight);
    accountLabel.setBounds(60, 37, w - 60 - 10, 17);
    for (auto* guide : guides())
        guide->setBounds(0, 54, w, h - 124);
    inUseNote.setBounds(0, h - 65 - kInUseNoteHeight, w, kInUseNoteHeight);
}

void Librarian::setAccountState(const juce::String& loginName, bool offline) {
    juce::String text;
    if (loginName.isNotEmpty())
        text = offline ? loginName + " - offline" : "Signed in as " + loginName;
    else if (offline)
        text = "Offline";
    accountLabel.setText(text, juce::dontSendNotification);
    // Offline reads dimmer, in the palette's text greys like every other line.
    accountLabel.setColour(juce::Label::textColourId, offline ? ui::palette::grey : ui::palette::nearWhite);
}

void Librarian::BackButton::paintButton(juce::Graphics& g, bool, bool) {
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    const float e =
        static_cast<float>(static_cast<int>(0.2f * h) - static_cast<int>(-0.02f * w) + static_cast<int>(0.06f * h));
    juce::Path chevron;
    chevron.startNewSubPath(e, 0.3f * h - 3.5f);
    chevron.lineTo(e - 0.2f * h, 0.5f * h - 3.5f);
    chevron.lineTo(e, 0.7f * h - 3.5f);
    g.setColour(ui::palette::nearWhite);
    g.strokePath(chevron, juce::PathStrokeType(0.06f * h, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void Librarian::showListJson(const juce::String& json) {
    const juce::var description = juce::JSON::parse(json);
    showList(description);
    applyUiState(description);
    resultList.placeKeyboardOnRow(description[keys::uiState].getProperty(keys::keyboardRow, -1));
}

// Rows another program's lock kept back are not passed off as no rows: the
// list shown keeps its rows, and a new list (another tab) shows what could
// be read, under the note and without the guides of an empty list.
bool Librarian::showList(const juce::var& description, bool rereading) {
    const bool refused = readsWereRefused();
    if (refused && rereading) {
        resultList.putRowsBack();
        return false;
    }
    if (rereading)
        resultList.refreshContent(description);
    else
        resultList.setContent(description);
    if (!refused)
        resultList.askForMoreRowsNearTheEnd();
    return true;
}

bool Librarian::readsWereRefused() {
    const bool refused = browseState.takeReadsRefusedByLock();
    inUseNote.setShown(refused);
    return refused;
}

// A long list comes a page at a time: the next page is read once the rows
// shown are on screen, and again while the view still reaches the end.
void Librarian::moreRowsNeeded() {
    if (nextPageRequested || !browseState.hasMoreRows())
        return;
    nextPageRequested = true;
    juce::Component::SafePointer<Librarian> self(this);
    juce::MessageManager::callAsync([self] {
        if (self == nullptr)
            return;
        self->nextPageRequested = false;
        if (!self->browseState.hasMoreRows())
            return;
        const juce::var page = juce::JSON::parse(self->browseState.showMoreRows());
        // A page cut short is read again with the whole list once the library is free.
        if (self->readsWereRefused())
            return;
        self->resultList.extendContent(page);
        self->resultList.askForMoreRowsNearTheEnd();
    });
}

void Librarian::showTab(Tab tab) {
    currentTab = tab;
    navigationBar.selectButton(tab);
    if (boardsTabShown) {
        host.invokeCommand(leaveBoardMode);
        boardsTabShown = false;
    }
    const double x = scrollFraction();
    browseState.keepKeyboardPlace(resultList.getKeyboardRow());
    const LibraryTab libraryTabs[] = {LibraryTab::user, LibraryTab::library, LibraryTab::templates,
                                      LibraryTab::favorites};
    showListJson(browseState.selectTab(libraryTabs[tab], x, false));
    resultList.enableListClicks();
    updateGetStartedGuides();
    resized();
    resultList.takeKeyboardFocus();
}

void Librarian::showBoardsTab() {
    currentTab = boardsTab;
    navigationBar.selectButton(boardsTab);
    boardsTabShown = true;
    if (host.isConnected() && !host.connectedProductUsesCommandProtocol()) {
        host.invokeCommand(enterBoardMode);
        disableListClicksForBoardMode();
    }
    browseState.keepKeyboardPlace(resultList.getKeyboardRow());
    showListJson(browseState.showBoardsTab(scrollFraction()));
    updateGetStartedGuides();
    resized();
}

void Librarian::navigateBack() {
    // The back key does what the arrow does, and nothing where none shows.
    if (!backButton.isVisible())
        return;
    // The keyboard goes on from the row that was opened from the list gone back to.
    showListJson(browseState.navigateBack());
    if (currentTab == userTab)
        updateGetStartedGuides();
    resized();
    resultList.takeKeyboardFocus();
}

void Librarian::rowClicked(int row) {
    const bool secondHalf = resultList.takeSecondHalfChosen();
    const juce::String edited = browseState.getSelectedSonocraftId();
    const juce::var shown = juce::JSON::parse(browseState.rowClicked(row, scrollFraction(), secondHalf));
    if (shown[keys::contentType].toString() == contentTypes::kSonocraftItem && browseState.choiceAwaitsAnswer()) {
        // Until the user has answered about the edits, the edited preset
        // stays shown and marked; the application shows the choice after.
        resultList.markPreset(edited);
        return;
    }
    const juce::String type = showContent(shown);
    if (type == contentTypes::kSonocraftItem) {
        host.invokeCommand(hideTheEditor);
    } else if (type == contentTypes::kBoardItem) {
        // The chosen board is the pedal's board now: its row takes the active frame at once.
        refreshList(true);
    }
}

juce::String Librarian::showContentJson(const juce::String& json) {
    return json.isEmpty() ? juce::String() : showContent(juce::JSON::parse(json));
}

juce::String Librarian::showContent(const juce::var& value) {
    if (value.isVoid())
        return {};
    const juce::String type = value[keys::contentType].toString();
    const juce::StringArray listTypes{contentTypes::kSonocraftList,     contentTypes::kProductList,
                                      contentTypes::kEffectList,        contentTypes::kArtistList,
                                      contentTypes::kUserSonocraftList, contentTypes::kBoardsList};
    if (listTypes.contains(type)) {
        // The next level's list starts at its top, not where the last one was
        // scrolled to (a product list then turns to the connected product).
        resultList.setScrollFraction(0.0);
        showList(value);
    } else if (type == contentTypes::kSonocraftItem) {
        if (const auto* items = value[keys::items].getArray(); items != nullptr && !items->isEmpty())
            host.showPresetDetail(items->getFirst());
    }
    applyUi(value[keys::uiState]);
    return type;
}

void Librarian::applyUi(const juce::var& uiState) {
    if (uiState.isVoid())
        return;
    backButton.setVisible(static_cast<bool>(uiState[keys::visibleBackButton]));
    topLabel.setText(uiState[keys::textContentFrame].toString(), juce::dontSendNotification);
}

void Librarian::applyUiState(const juce::var& description) {
    const juce::var uiState = description[keys::uiState];
    if (uiState.isVoid())
        return;
    resultList.setScrollFraction(static_cast<double>(uiState[keys::listYPos]));
    applyUi(uiState);
}

void Librarian::refreshList(bool keepPosition) {
    const juce::var description = juce::JSON::parse(browseState.refreshCurrentContent());
    if (!showList(description, true))
        return;
    // A save, rename or store may have put another preset in the editor (a
    // save as new, a save while the pedal was away): the list marks that one
    // where it shows it, not the row clicked last.
    resultList.markSavedPreset(browseState.getSelectedSonocraftId());
    const double kept = resultList.getScrollFraction();
    applyUiState(description);
    resized();
    if (keepPosition)
        resultList.setScrollFraction(kept);
    updateGetStartedGuides();
}

void Librarian::refreshDetail(bool send) {
    if (host.isDetailVisible())
        showContentJson(browseState.getSelectedPresetDetailJson(send));
}

void Librarian::refreshVisibleContent() {
    if (resultList.isVisible())
        refreshList(true);
    // After a reconnection the pedal gets the shown preset again, when it fits.
    refreshDetail(true);
}

void Librarian::resetNavigation() {
    browseState.resetNavigation();
    showListJson(browseState.resetCurrentTab());
    resized();
}

void Librarian::resetNavigationOnUserTab() {
    if (currentTab != userTab)
        return;
    resetNavigation();
    updateGetStartedGuides();
}

void Librarian::updateGetStartedGuides() {
    // An empty list that a lock kept from being read is no empty library.
    const bool empty = resultList.getNumRows() == 0 && !inUseNote.isVisible();
    const bool onBoards = empty && currentTab == boardsTab;
    userGuide.setVisible(empty && currentTab == userTab);
    favoriteGuide.setVisible(empty && currentTab == favoritesTab);
    const auto outdated = onBoards && host.isConnected() ? host.getProductNeedingFirmwareUpdate() : juce::String();
    const bool firmware = outdated.isNotEmpty();
    if (firmware)
        boardsFirmwareGuide.setProductName(outdated);
    boardsFirmwareGuide.setVisible(firmware);
    // A connected pedal that keeps no boards has nothing to list: the guide
    // names the products that do.
    boardsGuide.setVisible(onBoards && !firmware && !(host.isConnected() && host.connectedProductHasBoards()));
    if (!empty || currentTab != boardsTab)
        progressLabel.setVisible(false);
}

juce::String Librarian::getVisibleGuide() const {
    if (userGuide.isVisible())
        return "user";
    if (favoriteGuide.isVisible())
        return "favorites";
    if (boardsGuide.isVisible())
        return "boards";
    if (boardsFirmwareGuide.isVisible())
        return "boards firmware";
    return {};
}

void Librarian::showBoardLoadProgress(int received, int expected) {
    if (currentTab != boardsTab)
        return;
    // The boards that have come are listed, and take clicks, while the rest arrive.
    refreshList(true);
    const bool arriving = received < expected;
    const bool listed = resultList.getNumRows() > 0;
    progressLabel.setText(juce::String(received) + " out of " + juce::String(expected) + " boards loaded.",
                          juce::dontSendNotification);
    progressLabel.setVisible(arriving && !listed);
    if (arriving && listed)
        topLabel.setText("Boards: " + juce::String(received) + " of " + juce::String(expected) + " loaded",
                         juce::dontSendNotification);
}

void Librarian::refreshBoardsList() {
    if (currentTab == boardsTab)
        refreshList(false);
}

void Librarian::boardModeAcknowledged() {
    waitingForBoards = false;
    resultList.enableListClicks();
}

void Librarian::disableListClicksForBoardMode() {
    waitingForBoards = true;
    resultList.disableListClicks();
}

void Librarian::contentReady() {
    if (!gettingReadyLabel.isVisible())
        return;
    removeChildComponent(&gettingReadyLabel);
    gettingReadyLabel.setVisible(false);
    showTemplatesTab();
    navigationBar.setEnabled(true);
}

void Librarian::onProductDisconnected() {
    refreshVisibleContent();
    boardsTabShown = false;
}

void Librarian::boardDropped(int sourceRow, int targetRow, const juce::String& contentType,
                             const juce::String& draggedBoardId, const juce::String& targetBoardId) {
    if (contentType != contentTypes::kBoardsList || draggedBoardId.isEmpty())
        return;
    if (targetBoardId.isNotEmpty())
        host.moveBoard(draggedBoardId, sourceRow, targetRow);
    else
        host.swapBoards(draggedBoardId, sourceRow, targetRow);
    refreshList(true);
}

void Librarian::deleteUserSonocraftAsync(const juce::String& sonocraftId) {
    juce::Component::SafePointer<Librarian> self(this);
    juce::MessageManager::callAsync([self, sonocraftId] {
        if (self == nullptr)
            return;
        self->sonocraftIdToDelete = sonocraftId;
        self->host.invokeCommand(deleteUserSonoCraft);
    });
}

Librarian::InUseNote::InUseNote(Librarian& pane) : owner(pane) {
    text.setText("Another program is using the library. The list is read again once it is free.",
                 juce::dontSendNotification);
    text.setFont(ui::makeSansFont14());
    text.setColour(juce::Label::textColourId, ui::palette::nearWhite);
    text.setJustificationType(juce::Justification::centredLeft);
    text.setMinimumHorizontalScale(1.0f);
    addAndMakeVisible(text);
    retry.setTooltip("Read the list again now");
    retry.onClick = [this] { owner.refreshList(true); };
    addAndMakeVisible(retry);
}

void Librarian::InUseNote::paint(juce::Graphics& g) {
    g.fillAll(ui::palette::darkGreyBlue);
    g.setColour(ui::palette::gold);
    g.fillRect(0, 0, getWidth(), 2);
}

void Librarian::InUseNote::resized() {
    auto area = getLocalBounds().reduced(10, 6);
    retry.setBounds(area.removeFromRight(70));
    area.removeFromRight(8);
    text.setBounds(area);
}

// While shown, the library is looked at without waiting; once another
// program has let go, the list is read again.
void Librarian::InUseNote::setShown(bool shown) {
    setVisible(shown);
    if (shown)
        startTimer(kFreeCheckMs);
    else
        stopTimer();
}

void Librarian::InUseNote::timerCallback() {
    if (!owner.browseState.isLibraryLocked())
        owner.refreshList(true);
}

}  // namespace librarian
