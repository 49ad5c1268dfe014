#pragma once

#include "ui/librarian/GetStartedGuides.h"
#include "ui/librarian/LibrarianHostIf.h"
#include "ui/pages/CommandIds.h"
#include "ui/librarian/ResultListOwnerIf.h"
#include "ui/librarian/SearchResultsList.h"
#include "ui/librarian/browse/LibraryBrowseState.h"
#include "ui/pages/NavigationBar.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace librarian {

// The left-hand pane: caption with back and settings buttons, the result
// list, the tab bar (User, Library, Templates, Favorites, Pedal), the guides
// shown over empty lists and the board loading progress. Every navigation
// goes to the browse state; what comes back is shown in the list or handed
// to the detail view. Message thread only.
class Librarian : public juce::Component, public ResultListOwnerIf {
public:
    enum Command : int {
        userButtonPressed = ui::commands::userButtonPressed,
        libraryButtonPressed = ui::commands::libraryButtonPressed,
        favoritesButtonPressed = ui::commands::favoritesButtonPressed,
        boardsButtonPressed = ui::commands::boardsButtonPressed,
        templatesButtonPressed = ui::commands::templatesButtonPressed,
        hideTheEditor = ui::commands::hideTheEditor,
        enterBoardMode = ui::commands::enterBoardMode,
        leaveBoardMode = ui::commands::leaveBoardMode,
        settingsButtonPressed = ui::commands::settingsButtonPressed,
        myProfileButtonPressed = ui::commands::myProfileButtonPressed,
        deleteUserSonoCraft = ui::commands::deleteUserSonoCraft,
        showUserSonocraftRenameDialog = ui::commands::showUserSonocraftRenameDialog,
        showUserSonocraftDeleteDialog = ui::commands::showUserSonocraftDeleteDialog,
        showUserSonocraftCopyDialog = ui::commands::showUserSonocraftCopyDialog,
        boardRenameDialog = ui::commands::boardRenameDialog,
    };
    enum Tab : int { userTab = 0, libraryTab = 1, templatesTab = 2, favoritesTab = 3, boardsTab = 4 };

    Librarian(LibraryBrowseState& browseState, LibrarianHostIf& host);
    ~Librarian() override;

    void showUserTab() { showTab(userTab); }
    void showLibraryTab() { showTab(libraryTab); }
    void showTemplatesTab() { showTab(templatesTab); }
    void showFavoritesTab() { showTab(favoritesTab); }
    void showBoardsTab();
    void navigateBack() override;
    void refreshList(bool keepPosition);
    void refreshDetail(bool send);
    // Shows the detail of the storage's selected preset, whether or not the detail is shown yet.
    void showSelectedPresetDetail(bool send) { showContentJson(browseState.getSelectedPresetDetailJson(send)); }
    // The list marks the storage's selected preset, or no row while none is selected.
    void markSelectedPreset() { resultList.markPreset(browseState.getSelectedSonocraftId()); }
    void refreshVisibleContent();
    void updateGetStartedGuides();
    void resetNavigation();
    void resetNavigationOnUserTab();
    juce::String showContentJson(const juce::String& json);
    // Scroll position and frame of a parsed list description.
    void applyUiState(const juce::var& description);
    void showBoardLoadProgress(int received, int expected);
    void refreshBoardsList();
    void boardModeAcknowledged();
    void disableListClicksForBoardMode();
    void contentReady();
    void onProductDisconnected();
    void animateRowDeletion() { resultList.animateRowDeletion(); }
    void closeAllRowSettings() { resultList.closeAllRowSettings(); }
    // Who is signed in to the cloud account, shown under the profile button;
    // an empty name for nobody. `offline`: a kept session not checked yet.
    void setAccountState(const juce::String& loginName, bool offline);

    SearchResultsList& getResultList() { return resultList; }
    const ui::NavigationBar& getNavigationBar() const { return navigationBar; }
    int getCurrentTab() const { return currentTab; }
    bool isWaitingForBoards() const { return waitingForBoards; }
    juce::Label& getProgressLabel() { return progressLabel; }
    juce::Label& getTopLabel() { return topLabel; }
    juce::Label& getAccountLabel() { return accountLabel; }
    juce::Button& getProfileButton() { return profilePageButton; }
    juce::Button& getBackButton() { return backButton; }
    // Shown while another program's lock keeps the list from being read
    // whole; its Retry reads the list again.
    bool isLibraryInUseShown() const { return inUseNote.isVisible(); }
    juce::Button& getInUseRetryButton() { return inUseNote.retry; }
    // The guide shown over an empty list: "user", "favorites", "boards",
    // "boards firmware", or "" for none.
    juce::String getVisibleGuide() const;
    BoardsGetStartedGuide& getBoardsGuide() { return boardsGuide; }
    BoardsFWUpdateGetStartedGuide& getBoardsFirmwareGuide() { return boardsFirmwareGuide; }

    // ResultListOwnerIf.
    void rowClicked(int row) override;
    void moreRowsNeeded() override;
    void boardDropped(int sourceRow, int targetRow, const juce::String& contentType, const juce::String& draggedBoardId,
                      const juce::String& targetBoardId) override;
    void showRenameDialog() override { host.invokeCommand(showUserSonocraftRenameDialog); }
    void showCopyDialog() override { host.invokeCommand(showUserSonocraftCopyDialog); }
    void showDeleteDialog() override { host.invokeCommand(showUserSonocraftDeleteDialog); }
    void deleteUserSonocraftAsync(const juce::String& sonocraftId) override;
    juce::String getSonocraftName(const juce::String& id) override { return host.getSonocraftName(id); }
    int getSonocraftModelId(const juce::String& id) override { return host.getSonocraftModelId(id); }
    void showBoardRenameDialog() override { host.invokeCommand(boardRenameDialog); }

    // The preset the application's delete command removes.
    const juce::String& getSonocraftIdToDelete() const { return sonocraftIdToDelete; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    // The chevron of the back button.
    class BackButton : public juce::Button {
    public:
        // A picture only: the title names it for accessibility, the tooltip for the eye.
        BackButton() : juce::Button({}) { setTitle("Back"); }
        void paintButton(juce::Graphics& g, bool, bool) override;
    };

    // Over the foot of the list while another program holds the library:
    // says so, and reads the list again once the library is free or on Retry.
    class InUseNote : public juce::Component, private juce::Timer {
    public:
        explicit InUseNote(Librarian& owner);
        void paint(juce::Graphics& g) override;
        void resized() override;
        void setShown(bool shown);

        juce::TextButton retry{"Retry"};

    private:
        void timerCallback() override;

        // How often the library is looked at while the note shows.
        static constexpr int kFreeCheckMs = 500;
        Librarian& owner;
        juce::Label text;
    };

    void showTab(Tab tab);
    std::array<juce::Component*, 4> guides() {
        return {&userGuide, &favoriteGuide, &boardsGuide, &boardsFirmwareGuide};
    }
    // The list described, the keyboard's place where it was when the level was left.
    void showListJson(const juce::String& json);
    // A parsed list or detail description shown; its content type.
    juce::String showContent(const juce::var& description);
    // False when another program's lock kept the list from being read
    // whole and the rows shown stay (`rereading`: the list shown is read again).
    bool showList(const juce::var& description, bool rereading = false);
    // Whether a read just made was cut short by another program's lock; the note says so while it is.
    bool readsWereRefused();
    void applyUi(const juce::var& uiState);
    double scrollFraction() const { return resultList.getScrollFraction(); }

    LibraryBrowseState& browseState;
    LibrarianHostIf& host;
    SearchResultsList resultList{*this};
    juce::Label gettingReadyLabel;
    ui::NavigationBar navigationBar{5, 2};
    BackButton backButton;
    juce::Label topLabel{"topLabel"};
    juce::ImageButton settingsPageButton;
    juce::ImageButton profilePageButton;
    juce::Label accountLabel{"accountLabel"};
    UserGetStartedGuide userGuide;
    FavoriteGetStartedGuide favoriteGuide;
    BoardsGetStartedGuide boardsGuide;
    BoardsFWUpdateGetStartedGuide boardsFirmwareGuide;
    juce::Label progressLabel;
    InUseNote inUseNote{*this};
    int settingsImageWidth = 36;
    int settingsImageHeight = 36;
    // The settings button's left edge from the column's right edge.
    static constexpr int kSettingsButtonRightInset = 48;
    static constexpr int kInUseNoteHeight = 44;
    bool waitingForBoards = false;
    bool boardsTabShown = false;
    // A next page is on its way to the list (see moreRowsNeeded).
    bool nextPageRequested = false;
    int currentTab = templatesTab;
    juce::String sonocraftIdToDelete;
};

}  // namespace librarian
