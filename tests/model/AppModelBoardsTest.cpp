/*
 * Exercises the boards that the model keeps for a connected pedalboard: filling them from pedal
 * data, changing single slots, selecting and renaming, and counting boards as they arrive. The ids
 * used are f1 and f2, which the library knows, and others it does not, since the paths into a slot
 * treat these differently. Nearly everything depends on the connection: the fixture connects a
 * pedalboard before each test, and several tests disconnect to show that changes are then ignored
 * or state is dropped.
 */
#include "ModelTestProducts.h"
#include "model/AppModelFixture.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

class AppModelBoardsTest : public AppModelFixture {
protected:
    void SetUp() override {
        model = start();
        model->setConnectedProduct(true, kPedalboard);
    }

    std::unique_ptr<model::AppModel> model;
};

}  // namespace

TEST_F(AppModelBoardsTest, BoardDataMarksUnknownSlotsAndKeepsKnownOnes) {
    // The arguments after the slot ids are the board number (4) and the index it is stored under
    // (0), which are independent of each other.
    model->setBoardSlotsFromData("B1", "First", {"2", "0", "", "unknown", "f1"}, 4, 0);
    const auto* board = model->getBoard(0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->id, "B1");
    EXPECT_EQ(board->number, 4);
    // The pedal's empty preset is an empty slot; no id or an unknown one is "-1".
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(board->slots[s]->sonocraftId, "") << s;
    for (int s = 2; s < 4; ++s)
        EXPECT_EQ(board->slots[s]->sonocraftId, "-1") << s;
    EXPECT_EQ(board->slots[4]->sonocraftId, "f1");
    // The pedal sends only ids; preset and artist names are looked up in the library when the slot
    // is filled.
    EXPECT_EQ(board->slots[4]->sonocraftName, "Factory One");
    EXPECT_EQ(board->slots[4]->artistName, "Artist One");
}

TEST_F(AppModelBoardsTest, BoardDataOutOfRangeChangesNothing) {
    const juce::StringArray five{"f1", "f1", "f1", "f1", "f1"};
    // Each call spoils one argument of an otherwise valid one: numbers 128 and -1, index 127 when
    // the last is 126, and four slots where five are required. A rejected call must leave the
    // board as it was, with no part of it filled in.
    model->setBoardSlotsFromData("B", "N", five, 128, 0);
    model->setBoardSlotsFromData("B", "N", five, -1, 0);
    model->setBoardSlotsFromData("B", "N", five, 1, 127);
    model->setBoardSlotsFromData("B", "N", {"f1", "f1", "f1", "f1"}, 1, 0);
    model->setBoardSlotsFromData("", "N", five, 1, 0);
    model->setBoardSlotsFromData("B", "", five, 1, 0);
    EXPECT_EQ(model->getBoardName(0), "");

    model->setConnectedProduct(false, 0);
    // This call is valid in itself and is ignored only because no product is connected.
    model->setBoardSlotsFromData("B", "N", five, 1, 0);
    EXPECT_EQ(model->getBoardName(0), "");
}

TEST_F(AppModelBoardsTest, EveryPathFromThePedalGivesAnEmptySlotForItsEmptyPreset) {
    const juce::StringArray full{"f1", "f1", "f1", "f1", "f1"};
    // Works on a copy, so the list of five f1 stays intact for the next path. Only slot 1 varies,
    // and slot 0 serves as the neighbour that must not change.
    const auto withSecond = [&full](const juce::String& id) {
        juce::StringArray ids = full;
        ids.set(1, id);
        return ids;
    };
    using Path = std::function<void(model::AppModel&, const juce::String&)>;
    // The last two paths change a single slot, so they first fill the board with f1; otherwise
    // slot 1 could be empty from an earlier round. updateBoardSlot returns false for the empty
    // preset although it does clear the slot, so false does not mean that nothing changed.
    const std::vector<std::pair<const char*, Path>> paths{
        {"board data", [&](model::AppModel& m,
                           const juce::String& id) { m.setBoardSlotsFromData("B1", "First", withSecond(id), 1, 0); }},
        {"board read",
         [&](model::AppModel& m, const juce::String& id) { m.setAssignedSonocrafts("Read", withSecond(id), 0); }},
        {"slot assigned",
         [&](model::AppModel& m, const juce::String& id) {
             m.setBoardSlotsFromData("B1", "First", full, 1, 0);
             m.assignSonocraftToBoardSlot("B1", id, 1);
         }},
        {"slot updated",
         [&](model::AppModel& m, const juce::String& id) {
             m.setAssignedSonocrafts("Read", full, 0);
             EXPECT_FALSE(m.updateBoardSlot(id, 0, 1));
         }},
    };
    for (const auto& [name, path] : paths) {
        for (const juce::String emptyPreset : {"2", "0"}) {
            path(*model, emptyPreset);
            const auto* board = model->getBoard(0);
            ASSERT_NE(board, nullptr) << name;
            EXPECT_EQ(board->slots[1]->sonocraftId, "") << name << " " << emptyPreset;
            EXPECT_EQ(board->slots[1]->sonocraftName, "") << name << " " << emptyPreset;
            // An emptied slot also loses its colour, for which -1 stands for none; resetting the
            // id alone would leave the old preset's look behind.
            EXPECT_EQ(board->slots[1]->effectColour1, -1) << name << " " << emptyPreset;
            EXPECT_EQ(board->slots[0]->sonocraftId, "f1") << name << " " << emptyPreset;
        }
    }
}

TEST_F(AppModelBoardsTest, APlacedPresetFillsTheSlotAndAnUnknownOneChangesNothing) {
    model->setAssignedSonocrafts("Read", {"f1", "f1", "f1", "f1", "f1"}, 0);
    // The result is true when a known preset was placed. The refused calls that follow leave f2 in
    // the slot instead of clearing it.
    EXPECT_TRUE(model->updateBoardSlot("f2", 0, 1));
    EXPECT_EQ(model->getBoard(0)->slots[1]->sonocraftName, "Factory Two");
    EXPECT_FALSE(model->updateBoardSlot("unknown", 0, 1));
    EXPECT_FALSE(model->updateBoardSlot("", 0, 1));
    EXPECT_EQ(model->getBoardSlotSonocraftId(0, 1), "f2");

    model->setConnectedProduct(false, 0);
    // f1 was accepted before, so this refusal comes from the missing connection.
    EXPECT_FALSE(model->updateBoardSlot("f1", 0, 1));
}

TEST_F(AppModelBoardsTest, AssignedReadNamesTheBoardByIndex) {
    model->setAssignedSonocrafts("Read", {"f1", "f2", "x", "", "f1"}, 3);
    const auto* board = model->getBoard(3);
    ASSERT_NE(board, nullptr);
    // This read brings no id or number, so the id is made from the index and the number stays -1.
    EXPECT_EQ(board->id, "Board 3");
    EXPECT_EQ(board->name, "Read");
    EXPECT_EQ(board->number, -1);
    // An unknown id is kept as it came here, whereas setBoardSlotsFromData turns it into "-1".
    // Code that reads slots has to expect both forms.
    EXPECT_EQ(board->slots[2]->sonocraftId, "x");
    EXPECT_EQ(board->slots[1]->sonocraftName, "Factory Two");
    EXPECT_EQ(model->getBoardSlotSonocraftId(3, 0), "f1");

    // The same model seen through the interface must give the same answers; 127 boards of five
    // slots each is the layout of the connected pedalboard.
    device::AppModelIf& handlerView = *model;
    EXPECT_EQ(handlerView.getBoardName(3), "Read");
    EXPECT_EQ(handlerView.getBoardCount(), 127);
    EXPECT_EQ(handlerView.getSlotsPerBoard(), 5);
    EXPECT_TRUE(handlerView.currentProductHasBoards());
}

TEST_F(AppModelBoardsTest, AssignRefreshSelectAndRename) {
    model->setBoardSlotsFromData("B1", "First", {"f1", "-1", "-1", "-1", "-1"}, 1, 0);
    model->assignSonocraftToBoardSlot("B1", "f2", 1);
    EXPECT_EQ(model->getBoardSlotSonocraftId(0, 1), "f2");
    // Assigning an unknown preset leaves the slot at its previous "-1".
    model->assignSonocraftToBoardSlot("B1", "unknown", 2);
    EXPECT_EQ(model->getBoardSlotSonocraftId(0, 2), "-1");

    ASSERT_TRUE(model->getStorage().renameSonocraft("f1", "Renamed"));
    // Slots carry the preset name beside the id, and the rename went straight to the storage, so
    // the refresh is what brings the slot names up to date.
    model->refreshBoardSlotNames();
    EXPECT_EQ(model->getBoard(0)->slots[0]->sonocraftName, "Renamed");

    EXPECT_TRUE(model->selectBoard("B1"));
    EXPECT_EQ(model->getCurrentBoardName(), "First");
    EXPECT_EQ(model->getCurrentBoardIndex(), 0);
    model->renameBoard("B1", "Main");
    // The selection follows the board through a rename, and the new name counts as taken from then
    // on.
    EXPECT_EQ(model->getCurrentBoardName(), "Main");
    EXPECT_FALSE(model->isBoardNameUnique("Main"));
    EXPECT_TRUE(model->isBoardNameUnique("Other"));
    EXPECT_TRUE(model->clearBoardSelections());
    EXPECT_EQ(model->getCurrentBoardId(), "");
}

TEST_F(AppModelBoardsTest, ReceptionCountsEachBoardOnceAndResetsOnDisconnect) {
    model->setExpectedBoardCount(2);
    // Returns 2 although only one board has arrived, so the result is the expected count and not
    // the number received. The repeated id 5 must not count again, or reception would look
    // complete before board 6 came.
    EXPECT_EQ(model->addReceivedBoardId(5), 2);
    EXPECT_EQ(model->addReceivedBoardId(5), 2);
    EXPECT_FALSE(model->areAllBoardsReceived());
    model->addReceivedBoardId(6);
    EXPECT_TRUE(model->areAllBoardsReceived());
    EXPECT_EQ(model->getReceivedBoardIds(), juce::Array<int>({5, 6}));

    model->setConnectedProduct(false, 0);
    // The expected count falls back to -1 on disconnect, so the empty list of received ids is not
    // mistaken for a complete set.
    EXPECT_FALSE(model->areAllBoardsReceived());
    EXPECT_EQ(model->getExpectedBoardCount(), -1);
    EXPECT_TRUE(model->getReceivedBoardIds().isEmpty());
    // Without a connected product no name is reported as unique, even though there is nothing for
    // it to clash with.
    EXPECT_FALSE(model->isBoardNameUnique("anything"));
}

TEST_F(AppModelBoardsTest, SecondConnectDoesNotRebuildBoards) {
    model->setBoardSlotsFromData("B1", "First", {"-1", "-1", "-1", "-1", "-1"}, 1, 0);
    // Connecting again while already connected keeps the boards. Only a disconnect followed by a
    // connect starts over with unnamed ones.
    model->setConnectedProduct(true, kPedalboard);
    EXPECT_EQ(model->getBoardName(0), "First");
    model->setConnectedProduct(false, 0);
    model->setConnectedProduct(true, kPedalboard);
    EXPECT_EQ(model->getBoardName(0), "");
}

TEST(BoardNames, LengthCountsCharacters) {
    EXPECT_TRUE(model::AppModel::isBoardNameShortEnough(juce::String::repeatedString("a", 255)));
    // The limit of 255 is inclusive, so 256 is the first length refused.
    EXPECT_FALSE(model::AppModel::isBoardNameShortEnough(juce::String::repeatedString("a", 256)));
    const juce::String accented = juce::String::fromUTF8("\xc3\xa9");
    // The accented letter takes two bytes in UTF-8, so 255 of them are 510 bytes. Passing shows
    // that characters are counted and not bytes.
    EXPECT_TRUE(model::AppModel::isBoardNameShortEnough(juce::String::repeatedString(accented, 255)));
}
