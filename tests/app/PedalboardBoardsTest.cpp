#include "ApplicationCoreFixture.h"
#include "catalogue/effects/ModelRegistry.h"
#include "framework/commands/CRUDCommands.h"
#include "ui/librarian/browse/AppModelBrowseSource.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

#include <gtest/gtest.h>

namespace {

namespace keys = librarian::keys;

// The pedalboard shaped as the product it stands in for answers the board
// table the core reads on connecting; the Boards tab lists what it holds.
class PedalboardBoardsTest : public PedalboardCoreFixture {
protected:
    void SetUp() override {
        const auto* product = catalogue::effects::findProductModel(kPedalboard);
        ASSERT_NE(product, nullptr);
        boardCount = product->boardCount;
        ASSERT_TRUE(pedalboard.shapeBoards(boardCount, product->slotsPerBoard));
        connect();
    }

    // The Boards tab as the library pane asks for it.
    juce::var boardsList() {
        librarian::AppModelBrowseSource source(*appModel);
        librarian::LibraryBrowseState::Services services;
        services.storage = &appModel->getStorage();
        services.model = &source;
        librarian::LibraryBrowseState browsing(std::move(services));
        return juce::JSON::parse(browsing.showBoardsTab(0.0));
    }

    bool allBoardsRead() {
        const juce::ScopedLock scope(appModel->getLock());
        for (int b = 0; b < boardCount; ++b)
            if (const auto* board = appModel->getBoard(b); board == nullptr || board->id.isEmpty())
                return false;
        return true;
    }

    juce::String boardId(int index) const {
        const juce::ScopedLock scope(appModel->getLock());
        const auto* board = appModel->getBoard(index);
        return board != nullptr ? board->id : juce::String();
    }

    int boardCount = 0;
};

TEST_F(PedalboardBoardsTest, TheBoardsTabListsThePedalsBoardsWithTheirSlots) {
    ASSERT_TRUE(runUntil([this] { return allBoardsRead(); }));
    const juce::var list = boardsList();
    EXPECT_EQ(list[keys::contentType].toString(), librarian::contentTypes::kBoardsList);
    const auto* rows = list[keys::items].getArray();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), boardCount / 2);  // A/B pairs
    for (int r = 0; r < rows->size(); ++r) {
        const juce::var& row = rows->getReference(r);
        EXPECT_TRUE(row[keys::boardId].toString().isNotEmpty()) << r;
        EXPECT_EQ(row[keys::primaryText].toString(), juce::String(r + 1));
        const auto* slots = row[keys::boardItems].getArray();
        ASSERT_NE(slots, nullptr) << r;
        EXPECT_EQ(slots->size(), 2) << r;
    }
    // Pairs the pedal keeps empty list empty slots, so they read "EMPTY BOARD".
    const auto* lastSlots = rows->getLast()[keys::boardItems].getArray();
    ASSERT_NE(lastSlots, nullptr);
    for (const auto& slot : *lastSlots)
        EXPECT_EQ(slot[keys::boardSonocraftId].toString(), "");
}

TEST_F(PedalboardBoardsTest, ThePedalsPresetsAreStoredAndNameTheirSlots) {
    ASSERT_TRUE(runUntil([this] { return allBoardsRead(); }));
    // Boards 1 and 2 hold preset "30" in their first slot (slot A of rows 1
    // and 2); the application reads it from the pedal and lists it by name.
    ASSERT_TRUE(runUntil([this] { return appModel->getStorage().getSonocraftById("30") != nullptr; }));
    const juce::var list = boardsList();
    for (int row = 0; row < 2; ++row) {
        const juce::var slotA = list[keys::items][row][keys::boardItems][0];
        EXPECT_EQ(slotA[keys::boardSonocraftId].toString(), "30") << row;
        EXPECT_EQ(slotA[keys::boardSonocraftName].toString(), "Edge of Breakup") << row;
    }
}

// A board chosen in the Boards tab goes to the pedal, which plays it from
// then on; the model, and with it the frame of the list, follow only the
// pedal's own report. A choice of a board the pedal lacks changes nothing.
TEST_F(PedalboardBoardsTest, AChosenBoardIsPlayedByThePedalAndFramedOnceItSaysSo) {
    ASSERT_TRUE(runUntil([this] { return allBoardsRead(); }));
    ASSERT_EQ(pedalboard.getCurrentBoardNumber(), 1);
    ASSERT_EQ(appModel->getCurrentBoardIndex(), 0);

    // Row 5's B half: the board after the seven of the A halves.
    const juce::String fiveB = boardId(11);
    ASSERT_TRUE(fiveB.isNotEmpty());
    core->getBoardEventHandlers().onBoardChosen(fiveB);
    EXPECT_EQ(appModel->getCurrentBoardIndex(), 0);  // not before the pedal reports it
    ASSERT_TRUE(runUntil([this] { return appModel->getCurrentBoardIndex() == 11; }));
    EXPECT_EQ(pedalboard.getCurrentBoardNumber(), 12);
    EXPECT_GE(content.count("refreshBoardsList"), 1);
    // Its only slot is empty: the page says that the pedal plays no preset.
    EXPECT_EQ(content.count("showDetailOrEmpty 0"), 1);
    const juce::var rows = boardsList()[keys::items];
    EXPECT_TRUE(static_cast<bool>(rows[4][keys::isActiveBoard]));
    EXPECT_EQ(rows[4][keys::boardABActiveSlot].toString(), "B");

    const int sent = pedalboard.countReceived(framework::commands::SettingsUpdateRequest::kCommandId);
    core->getBoardEventHandlers().onBoardChosen("no such board");
    core->getBoardEventHandlers().onBoardChosen({});
    // A later request shows that nothing went before it. Board 2 holds a
    // preset, which the page shows and the editor takes.
    content.clear();
    core->getBoardEventHandlers().onBoardChosen(boardId(1));
    ASSERT_TRUE(runUntil([this] { return appModel->getCurrentBoardIndex() == 1; }));
    EXPECT_EQ(pedalboard.countReceived(framework::commands::SettingsUpdateRequest::kCommandId), sent + 1);
    EXPECT_EQ(pedalboard.getCurrentBoardNumber(), 2);
    EXPECT_EQ(content.count("showDetailOrEmpty 1"), 1);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), "30");
}

}  // namespace
