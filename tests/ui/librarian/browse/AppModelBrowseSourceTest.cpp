/*
 * Runs AppModelBrowseSource over a real AppModel and checks what it passes on about boards and
 * slots, including the answers for indexes out of range. Each test changes the model and reads the
 * result through the source, so the two must stay linked after SetUp. The board test goes one step
 * further and builds a LibraryBrowseState on the source to see the same board arrive as a list
 * row.
 */
#include "model/AppModelFixture.h"

#include "ui/librarian/browse/AppModelBrowseSource.h"
#include "ui/librarian/browse/BrowseKeys.h"
#include "ui/librarian/browse/LibraryBrowseState.h"

namespace keys = librarian::keys;

namespace {

constexpr int kPedalboard = 52;  // 127 boards of 5 slots

class AppModelBrowseSourceTest : public AppModelFixture {
protected:
    void SetUp() override {
        // The source is built on the model, so the model comes first here; as the later member,
        // the source is also destroyed first.
        appModel = start();
        source = std::make_unique<librarian::AppModelBrowseSource>(*appModel);
    }

    std::unique_ptr<model::AppModel> appModel;
    std::unique_ptr<librarian::AppModelBrowseSource> source;
};

}  // namespace

TEST_F(AppModelBrowseSourceTest, BoardsOfTheConnectedProductReachTheBoardRows) {
    EXPECT_EQ(source->getBoardCount(), 0);
    EXPECT_FALSE(source->getBoard(0).has_value());
    appModel->setConnectedProduct(true, kPedalboard);
    appModel->setAssignedSonocrafts("First", {"f1", "f2", "", "", ""}, 0);
    EXPECT_EQ(source->getBoardCount(), 127);
    EXPECT_EQ(source->getSlotsPerBoard(), 5);
    EXPECT_FALSE(source->getBoard(-1).has_value());
    EXPECT_FALSE(source->getBoard(127).has_value());

    const auto board = source->getBoard(0);
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->name, "First");
    ASSERT_EQ(board->slots.size(), 5u);
    EXPECT_EQ(board->slots[1].sonocraftName, "Factory Two");
    EXPECT_EQ(source->getBoardId(0), board->id);

    // Two boards are expected and one is reported: that is enough for the source to say boards
    // have arrived, while the model still waits for the second.
    EXPECT_FALSE(source->haveBoardsArrived());
    appModel->setExpectedBoardCount(2);
    appModel->addReceivedBoardId(1);
    EXPECT_TRUE(source->haveBoardsArrived());
    EXPECT_FALSE(appModel->areAllBoardsReceived());

    librarian::LibraryBrowseState::Services services;
    services.storage = &appModel->getStorage();
    services.model = source.get();
    librarian::LibraryBrowseState state(services);
    // Just board 0 was given content, yet all 127 boards get a row, so a row's index stays its
    // board number.
    const juce::var list = state.createBoardList();
    const juce::var rows = list[keys::items];
    ASSERT_EQ(rows.size(), 127);
    EXPECT_EQ(rows[0][keys::boardName].toString(), "First");
    EXPECT_EQ(rows[0][keys::boardItems].size(), 5);
    EXPECT_EQ(rows[1][keys::boardId].toString(), "");  // not received
}

TEST_F(AppModelBrowseSourceTest, SlotsOfTheCurrentProduct) {
    appModel->setConnectedProduct(true, kPedalboard);
    EXPECT_GT(source->getCurrentProductSlotCount(), 1);
    appModel->setCurrentSlotIndex(-1);
    EXPECT_FALSE(source->getCurrentSlot().has_value());
    EXPECT_FALSE(source->hasSlotSelection());
    source->clearCurrentSlotBeingEdited();  // no current slot: nothing happens
    appModel->setCurrentSlotIndex(1);
    ASSERT_TRUE(source->getCurrentSlot().has_value());
    EXPECT_FALSE(source->getCurrentSlot()->loaded);
    // Valid slots run from 0 to count - 1, so the count itself is the first index that must give
    // nothing.
    EXPECT_FALSE(source->getSlot(source->getCurrentProductSlotCount()).has_value());
}
