#include "browse/BrowseFixture.h"

#include "appdatabase/ContentDatabaseKey.h"
#include "storage/LibraryHolder.h"
#include "ui/ComponentRendering.h"
#include "ui/librarian/Librarian.h"

#include <functional>

using librarian::Librarian;

namespace {

struct RecordingHost : librarian::LibrarianHostIf {
    librarian_support::FakeBrowseModel* model = nullptr;
    bool detailVisible = false;
    std::vector<int> commands;
    juce::Array<juce::var> details;
    juce::StringArray moves;

    bool isConnected() override { return model->isConnected(); }
    bool connectedProductUsesCommandProtocol() override { return model->connectedProductUsesCommandProtocol(); }
    // The firmware guide follows the model's own check: the content component's tests drive it.
    juce::String getProductNeedingFirmwareUpdate() override { return {}; }
    bool connectedProductHasBoards() override { return model->isConnected() && model->getBoardCount() > 0; }
    void moveBoard(const juce::String& id, int from, int to) override {
        moves.add("move " + id + " " + juce::String(from) + " " + juce::String(to));
    }
    void swapBoards(const juce::String& id, int from, int to) override {
        moves.add("swap " + id + " " + juce::String(from) + " " + juce::String(to));
    }
    void invokeCommand(int id) override { commands.push_back(id); }
    bool isDetailVisible() override { return detailVisible; }
    void showPresetDetail(const juce::var& preset) override {
        detailVisible = true;
        details.add(preset);
    }
    juce::String getSonocraftName(const juce::String&) override { return {}; }
    int getSonocraftModelId(const juce::String&) override { return -1; }
    juce::StringArray getBoardProductNames() override { return {"Palisade V5", "Rampart"}; }
    int registrations = 0;
    void registerUrlScheme() override { ++registrations; }
    int count(int command) const { return static_cast<int>(std::count(commands.begin(), commands.end(), command)); }
};

// How far down the list is scrolled, in pixels.
double scrolledPixels(librarian::SearchResultsList& list) {
    return list.getScrollFraction() * (list.getNumRows() * list.getRowHeight() - list.getListHeight());
}

// Scrolls the list to its end, again each time its next page has come, until
// it shows `rows`; false once a page does not come. `pageCame` is told how far
// the list was scrolled before each page came.
bool readPagesUntil(librarian::SearchResultsList& list, int rows,
                    const std::function<void(double scrolledBefore)>& pageCame = {}) {
    while (list.getNumRows() < rows) {
        const int shown = list.getNumRows();
        list.setScrollFraction(1.0);
        const double before = scrolledPixels(list);
        if (!uitest::dispatchUntil([&list, shown] { return list.getNumRows() > shown; }))
            return false;
        if (pageCame)
            pageCame(before);
    }
    return list.getNumRows() == rows;
}

class LibrarianTest : public BrowseFixture {
protected:
    juce::ScopedJuceInitialiser_GUI gui;
    RecordingHost host;
    std::unique_ptr<Librarian> pane;

    // 250 artists of three presets each on one product: each row of the
    // library's artists is a group that opens the artist's list.
    bool addArtistsOfThreePresets() {
        library.addEffect(2447, "Delay");
        library.addProduct(kMarlin, "Marlin V4", {2447});
        if (!library.begin())
            return false;
        for (int a = 0; a < 250; ++a) {
            const auto artist = "artist" + juce::String(a);
            library.addArtist(artist, "Artist " + juce::String(1000 + a));
            for (int i = 0; i < 3; ++i)
                library.addPreset(artist + "-" + juce::String(i), "Preset " + juce::String(i), artist, kMarlin, 2447,
                                  kDelayType, kMarlinPedal);
        }
        return library.commit();
    }

    // The row lies wholly in the list's view.
    bool inView(int row) {
        auto& list = pane->getResultList();
        const auto* view = list.getListBox()->getViewport();
        const int top = row * list.getRowHeight();
        return top >= view->getViewPositionY() &&
               top + list.getRowHeight() <= view->getViewPositionY() + view->getViewHeight();
    }

    void SetUp() override {
        host.model = &model;
        pane = std::make_unique<Librarian>(*state, host);
        pane->setBounds(0, 0, 380, 700);
        pane->contentReady();
    }

    void addLibrary() {
        library.addArtist("a1", "Alice");
        library.addArtist("a2", "Bob");
        library.addEffect(2447, "Delay");
        library.addProduct(kMarlin, "Marlin V4", {2447});
        library.addPreset("m1", "Echoes", "a1", kMarlin, 2447, kDelayType, kMarlinPedal);
        library.addPreset("m2", "Ripples", "a1", kMarlin, 2447, kDelayType, kMarlinPedal);
        library.addPreset("m3", "Canyon", "a2", kMarlin, 2447, kDelayType, kMarlinPedal);
    }
};

TEST_F(LibrarianTest, ThePaneRegistersTheUrlSchemeOnce) {
    EXPECT_EQ(host.registrations, 1);
}

TEST_F(LibrarianTest, LeavingTheBoardsTabLeavesBoardModeOnce) {
    pane->showLibraryTab();
    pane->showFavoritesTab();
    EXPECT_EQ(host.count(Librarian::leaveBoardMode), 0);
    pane->showBoardsTab();
    pane->showUserTab();
    pane->showLibraryTab();
    EXPECT_EQ(host.count(Librarian::leaveBoardMode), 1);
}

TEST_F(LibrarianTest, BoardModeIsRequestedOnlyOfPedalsWithoutTheCommandProtocol) {
    connect(kPalisadePedal);
    model.usesCommandProtocol = true;
    pane->showBoardsTab();
    EXPECT_EQ(host.count(Librarian::enterBoardMode), 0);
    EXPECT_FALSE(pane->isWaitingForBoards());

    model.usesCommandProtocol = false;
    pane->showBoardsTab();
    EXPECT_EQ(host.count(Librarian::enterBoardMode), 1);
    EXPECT_TRUE(pane->isWaitingForBoards());
    pane->boardModeAcknowledged();
    EXPECT_FALSE(pane->isWaitingForBoards());
}

// While an older pedalboard's boards arrive, the boards that have come are
// listed and take clicks, and the count shows in the title; before any has
// come it shows over the empty list.
TEST_F(LibrarianTest, BoardLoadingProgress) {
    pane->showBoardLoadProgress(3, 7);
    EXPECT_FALSE(pane->getProgressLabel().isVisible()) << "only on the Boards tab";
    connect(kPalisadePedal);
    model.usesCommandProtocol = false;
    pane->showBoardsTab();
    pane->showBoardLoadProgress(0, 7);
    EXPECT_TRUE(pane->getProgressLabel().isVisible());
    EXPECT_EQ(pane->getProgressLabel().getText(), "0 out of 7 boards loaded.");

    for (int board = 0; board < 3; ++board)
        model.addBoard(board, "b" + juce::String(board), 2);
    model.boardsArrived = true;
    pane->showBoardLoadProgress(3, 7);
    EXPECT_FALSE(pane->getProgressLabel().isVisible());
    EXPECT_EQ(pane->getResultList().getNumRows(), model.getBoardCount());
    EXPECT_EQ(pane->getTopLabel().getText(), "Boards: 3 of 7 loaded");
    pane->showBoardLoadProgress(7, 7);
    EXPECT_FALSE(pane->getProgressLabel().isVisible());
    EXPECT_FALSE(pane->getTopLabel().getText().contains("loaded"));
}

TEST_F(LibrarianTest, EmptyTabsShowTheirGuide) {
    pane->showUserTab();
    EXPECT_EQ(pane->getVisibleGuide(), "user");
    pane->showFavoritesTab();
    EXPECT_EQ(pane->getVisibleGuide(), "favorites");
    pane->showLibraryTab();
    EXPECT_EQ(pane->getVisibleGuide(), "");
    pane->showBoardsTab();
    EXPECT_EQ(pane->getVisibleGuide(), "boards");
    EXPECT_TRUE(pane->getBoardsGuide().getText().contains(" connect Palisade V5 or Rampart to "));
    // A connected pedal without boards lists nothing: the guide stays.
    connect(kMarlinPedal);
    pane->showBoardsTab();
    EXPECT_EQ(pane->getVisibleGuide(), "boards");
    connect(kPalisadePedal);
    model.addBoard(0, "B1", 5);
    pane->showBoardsTab();
    EXPECT_EQ(pane->getVisibleGuide(), "") << "a pedalboard still sending its boards";
}

TEST_F(LibrarianTest, BrowsingToAPresetShowsItsDetailAndHidesTheEditor) {
    addLibrary();
    pane->showLibraryTab();
    const auto& list = pane->getResultList();
    ASSERT_GT(const_cast<librarian::SearchResultsList&>(list).getNumRows(), 0);
    // Walk down until a preset's detail comes back.
    for (int step = 0; step < 5 && host.details.isEmpty(); ++step)
        pane->rowClicked(0);
    ASSERT_EQ(host.details.size(), 1);
    EXPECT_EQ(host.count(Librarian::hideTheEditor), 1);
    EXPECT_TRUE(pane->getBackButton().isVisible());
    pane->navigateBack();
    EXPECT_GT(pane->getResultList().getNumRows(), 0);
}

// A preset chosen while the user is asked about the edits of the one in the
// editor: nothing of it shows yet, the editor stays and the list's mark stays
// on the edited preset; the application shows the choice once the user goes on.
TEST_F(LibrarianTest, APresetChosenWhileTheEditsAreAskedAboutIsNotShownYet) {
    addLibrary();
    pane->showLibraryTab();
    auto& list = pane->getResultList();
    for (int step = 0; step < 5 && host.details.isEmpty(); ++step)
        list.returnKeyPressed(0);
    ASSERT_EQ(host.details.size(), 1);
    const juce::String edited = state->getSelectedSonocraftId();
    ASSERT_EQ(list.getSelectedRow(), 0);

    events.awaitingAnswer = true;
    list.returnKeyPressed(1);
    EXPECT_EQ(host.details.size(), 1);
    EXPECT_EQ(host.count(Librarian::hideTheEditor), 1);
    EXPECT_EQ(list.getSelectedRow(), 0);
    EXPECT_EQ(list.getKeyboardRow(), 1);

    // Answered: what the application does on going on.
    events.awaitingAnswer = false;
    pane->showSelectedPresetDetail(false);
    pane->markSelectedPreset();
    ASSERT_EQ(host.details.size(), 2);
    EXPECT_NE(host.details[1][librarian::keys::sonocraftId].toString(), edited);
    EXPECT_EQ(list.getSelectedRow(), 1);
}

// Another program holds the library longer than a read waits: the list
// shown keeps its rows and says why, a tab with nothing read shows no guide
// of an empty library; Retry, or the library coming free, reads it again.
TEST_F(LibrarianTest, AListAnotherProgramHoldsKeepsItsRowsAndIsReadAgainOnceFree) {
    addLibrary();
    pane->showLibraryTab();
    const int rows = pane->getResultList().getNumRows();
    ASSERT_GT(rows, 0);
    const auto file =
        library.storage().getStorageFolder().getChildFile(appdatabase::SonocraftStorage::getDatabaseFileName());
    const auto held = [&] {
        return std::make_unique<storage::LibraryHolder>(file, appdatabase::ContentDatabaseKey::deriveDefault());
    };
    auto otherProgram = held();
    ASSERT_TRUE(otherProgram->isHeld());
    pane->refreshList(true);
    EXPECT_EQ(pane->getResultList().getNumRows(), rows);
    EXPECT_TRUE(pane->isLibraryInUseShown());
    pane->showFavoritesTab();
    EXPECT_TRUE(pane->isLibraryInUseShown());
    EXPECT_EQ(pane->getVisibleGuide(), "");
    pane->showLibraryTab();

    // Free: Retry reads the list.
    otherProgram.reset();
    pane->getInUseRetryButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    EXPECT_EQ(pane->getResultList().getNumRows(), rows);
    EXPECT_FALSE(pane->isLibraryInUseShown());

    // Held again and let go: read again without a click, the note gone.
    otherProgram = held();
    pane->refreshList(true);
    ASSERT_TRUE(pane->isLibraryInUseShown());
    otherProgram.reset();
    for (int i = 0; i < 1000 && pane->isLibraryInUseShown(); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_FALSE(pane->isLibraryInUseShown());
    EXPECT_EQ(pane->getResultList().getNumRows(), rows);
}

// A long list comes a page at a time: nothing more while the view is far
// from the end; scrolled to the end, the next page follows once the message
// loop runs, the rows in view staying in view, until the whole list is there.
TEST_F(LibrarianTest, ALongListGetsItsNextPageWhenScrolledToItsEnd) {
    library.addEffect(2447, "Delay");
    library.addProduct(kMarlin, "Marlin V4", {2447});
    ASSERT_TRUE(library.begin());
    for (int a = 0; a < 250; ++a)
        library.addArtist("artist" + juce::String(a), "Artist " + juce::String(1000 + a));
    for (int i = 0; i < 1500; ++i)
        library.addPreset("s" + juce::String(i), "Preset " + juce::String(i), "artist" + juce::String(i % 250), kMarlin,
                          2447, kDelayType, kMarlinPedal);
    ASSERT_TRUE(library.commit());

    pane->showLibraryTab();
    auto& list = pane->getResultList();
    const int first = list.getNumRows();
    ASSERT_GT(first, 0);
    ASSERT_LT(first, 250);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(list.getNumRows(), first);

    // Each page added below leaves the rows in view where they were.
    EXPECT_TRUE(readPagesUntil(
        list, 250, [&list](double scrolledBefore) { EXPECT_NEAR(scrolledPixels(list), scrolledBefore, 1.0); }));
    EXPECT_EQ(list.getNumRows(), 250);
}

// A row opens the next level's list at its top, whatever the list it was
// picked from was scrolled to; going back finds that list where it was left.
TEST_F(LibrarianTest, AnOpenedListStartsAtItsTopAndBackReturnsToThePlaceLeft) {
    library.addEffect(2447, "Delay");
    library.addProduct(kMarlin, "Marlin V4", {2447});
    ASSERT_TRUE(library.begin());
    // Twenty artists of one preset each, then one whose thirty presets make a group.
    for (int a = 0; a <= 20; ++a) {
        const auto artist = "artist" + juce::String(a);
        library.addArtist(artist, "Artist " + juce::String(100 + a));
        for (int i = 0; i < (a < 20 ? 1 : 30); ++i)
            library.addPreset(artist + "-" + juce::String(i), "Preset " + juce::String(100 + i), artist, kMarlin, 2447,
                              kDelayType, kMarlinPedal);
    }
    ASSERT_TRUE(library.commit());

    pane->showLibraryTab();
    auto& list = const_cast<librarian::SearchResultsList&>(pane->getResultList());
    ASSERT_EQ(list.getNumRows(), 21);
    list.setScrollFraction(1.0);
    pane->rowClicked(20);
    ASSERT_EQ(list.getNumRows(), 30);
    EXPECT_EQ(list.getScrollFraction(), 0.0);

    pane->navigateBack();
    EXPECT_NEAR(list.getScrollFraction(), 1.0, 0.01);
}

// Back leaves the keyboard's place on the row that was opened, in view where
// the list was left, whether Return or a click opened it: the next Down goes
// on from there. A long list comes back with the pages it had read, so that a
// row opened far down is there again.
TEST_F(LibrarianTest, BackLeavesTheKeyboardOnTheRowThatWasOpened) {
    ASSERT_TRUE(addArtistsOfThreePresets());
    using juce::KeyPress;
    auto& list = pane->getResultList();
    const auto press = [&list](int key) { list.keyPressed(KeyPress(key), nullptr); };
    const struct {
        const char* how;
        int row;
        bool allPages;
        bool byKeys;
    } cases[] = {
        {"Down to it, Return, Backspace", 13, false, true},
        {"a click, the back arrow", 9, false, false},
        {"a click far down a long list, the back arrow", 236, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        pane->showLibraryTab();
        pane->resetNavigation();
        ASSERT_LT(list.getNumRows(), 250) << "the first page only";
        if (c.allPages) {
            ASSERT_TRUE(readPagesUntil(list, 250));
        }
        if (c.byKeys) {
            press(KeyPress::homeKey);
            for (int i = 0; i < c.row; ++i)
                press(KeyPress::downKey);
            ASSERT_EQ(list.getKeyboardRow(), c.row);
        } else {
            list.getListBox()->scrollToEnsureRowIsOnscreen(c.row);
        }
        const double left = list.getScrollFraction();
        const int rowsLeft = list.getNumRows();
        if (c.byKeys)
            press(KeyPress::returnKey);
        else
            pane->rowClicked(c.row);
        ASSERT_EQ(list.getNumRows(), 3) << "the artist's presets";

        if (c.byKeys)
            press(KeyPress::backspaceKey);
        else
            pane->navigateBack();
        EXPECT_EQ(list.getNumRows(), rowsLeft);
        EXPECT_NEAR(list.getScrollFraction(), left, 0.001);
        EXPECT_EQ(list.getKeyboardRow(), c.row);
        EXPECT_TRUE(inView(c.row));
        press(KeyPress::downKey);
        EXPECT_EQ(list.getKeyboardRow(), c.row + 1);
        EXPECT_TRUE(inView(c.row + 1));
    }
}

// Another tab and back leaves the keyboard where it was, as Back does: the
// list comes back with the pages it had read, scrolled as it was left, the
// place on its row, and the next Down goes on from there, into view. A place
// the wheel scrolled out of view stays out of it until a key moves it.
TEST_F(LibrarianTest, AnotherTabAndBackLeaveTheKeyboardWhereItWas) {
    ASSERT_TRUE(addArtistsOfThreePresets());
    using juce::KeyPress;
    auto& list = pane->getResultList();
    const auto press = [&list](int key, int times) {
        for (int i = 0; i < times; ++i)
            list.keyPressed(KeyPress(key), nullptr);
    };
    const struct {
        const char* how;
        int row;
        bool allPages, scrolledAway;
        std::function<void()> elsewhere;
    } cases[] = {
        {"Down three times, the Templates tab", 2, false, false, [this] { pane->showTemplatesTab(); }},
        {"far down a long list, the Pedal tab", 236, true, false, [this] { pane->showBoardsTab(); }},
        {"the User tab and the Favorites tab", 7, false, false,
         [this] {
             pane->showUserTab();
             pane->showFavoritesTab();
         }},
        {"the list scrolled away from the place, the Templates tab", 2, false, true,
         [this] { pane->showTemplatesTab(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        pane->showLibraryTab();
        pane->resetNavigation();
        if (c.allPages) {
            ASSERT_TRUE(readPagesUntil(list, 250));
            press(KeyPress::endKey, 1);
            press(KeyPress::upKey, 249 - c.row);
        } else {
            press(KeyPress::downKey, c.row + 1);
        }
        ASSERT_EQ(list.getKeyboardRow(), c.row);
        if (c.scrolledAway)
            list.setScrollFraction(1.0);
        const double left = list.getScrollFraction();
        const int rowsLeft = list.getNumRows();

        c.elsewhere();
        pane->showLibraryTab();
        EXPECT_EQ(list.getNumRows(), rowsLeft);
        EXPECT_NEAR(list.getScrollFraction(), left, 0.001);
        EXPECT_EQ(list.getKeyboardRow(), c.row);
        EXPECT_EQ(inView(c.row), !c.scrolledAway);
        press(KeyPress::downKey, 1);
        EXPECT_EQ(list.getKeyboardRow(), c.row + 1);
        EXPECT_TRUE(inView(c.row + 1));
    }
    // A tab never visited has no place yet.
    pane->showFavoritesTab();
    pane->resetNavigation();
    EXPECT_EQ(list.getKeyboardRow(), -1);
}

TEST_F(LibrarianTest, BoardDropsMoveOrSwap) {
    pane->boardDropped(0, 2, "Product list items", "b0", "b2");
    pane->boardDropped(0, 2, "Boards list items", "", "b2");
    EXPECT_TRUE(host.moves.isEmpty());
    pane->boardDropped(0, 2, "Boards list items", "b0", "b2");
    pane->boardDropped(1, 3, "Boards list items", "b1", "");
    EXPECT_EQ(host.moves, juce::StringArray({"move b0 0 2", "swap b1 1 3"}));
}

TEST_F(LibrarianTest, Screenshots) {
    addLibrary();
    library.addProduct(kPalisade, "Palisade V5", {2447});
    library.addPreset("p1", "Wide", "a1", kPalisade, 2447, kDelayType, kPalisadePedal);
    pane->showLibraryTab();
    const auto shown = uitest::render(*pane, juce::Colours::black);
    EXPECT_TRUE(uitest::isNear(shown.getPixelAt(190, 500), juce::Colour(0xff0e222c))) << "below the last row";
    EXPECT_TRUE(uitest::writeArtifact(shown, "librarian_pane_library.png"));
    pane->rowClicked(0);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*pane, juce::Colours::black), "librarian_pane_level.png"));
    pane->showFavoritesTab();
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*pane, juce::Colours::black), "librarian_pane_favorites.png"));
}

}  // namespace
