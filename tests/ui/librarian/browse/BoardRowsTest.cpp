/*
 * Checks the rows LibraryBrowseState builds for pedal boards, both in the board list and in the
 * item for the current board. Each test connects a product, fills the fake model with boards and
 * compares the JSON-like result by key. Product 258 pairs its boards into A/B rows, while the
 * pedalboard gets one row per board once boards have begun to arrive. Since the model is read on
 * each create call, a test can change a field and build again.
 */
#include "BrowseFixture.h"

namespace keys = librarian::keys;

class BoardRowsTest : public BrowseFixture {
protected:
    static constexpr int kABProduct = 258;

    // Boards 0 to count - 1 with ids "b0", "b1", ...
    void addBoards(int count, int slots) {
        // Sets slotsPerBoard as well, so a test that wants boards shorter than the product's slot
        // count must change it after this call.
        model.slotsPerBoard = slots;
        for (int b = 0; b < count; ++b)
            model.addBoard(b, "b" + juce::String(b), slots);
    }
};

// Fourteen boards fold into seven rows: row r holds board r as A and board r + 7 as B. Current
// board 9 is therefore 9 - 7 = 2, row 2, half B, and board 13 is row 6, half B. No arrival flag is
// set, so this product lists its rows without one.
TEST_F(BoardRowsTest, ABProductGivesSevenPairedRowsWithTheActiveHalf) {
    connect(kABProduct);
    addBoards(14, 1);
    const struct {
        int current;
        const char* activeSlots;  // per row, "-" for none
    } cases[] = {
        {9, "--B----"},
        {2, "--A----"},
        {13, "------B"},
        {-1, "-------"},
    };
    for (const auto& c : cases) {
        model.currentBoard = c.current;
        const juce::var list = state->createBoardList();
        ASSERT_EQ(itemsOf(list).size(), 7) << c.current;
        juce::String slots;
        for (int row = 0; row < 7; ++row) {
            const juce::var item = itemsOf(list)[row];
            const juce::String active = item[keys::boardABActiveSlot].toString();
            // Builds a seven-character strip, one per row, so a single comparison shows both which
            // row is active and that no other row is.
            slots << (active.isEmpty() ? "-" : active);
            EXPECT_EQ(static_cast<bool>(item[keys::isActiveBoard]), active.isNotEmpty());
        }
        EXPECT_EQ(slots, c.activeSlots) << c.current;
    }
    const juce::var row = itemAt(state->createBoardList(), 2);
    // The row takes its id and its number from the A half; board 9 appears just as the second of
    // the halves.
    EXPECT_EQ(row[keys::boardId].toString(), "b2");
    EXPECT_EQ(row[keys::primaryText].toString(), "3");
    EXPECT_TRUE(static_cast<bool>(row[keys::boardHasTwoSlotsInABMode]));
    const juce::var halves = row[keys::boardItems];
    ASSERT_EQ(halves.size(), 2);
    EXPECT_EQ(halves[0][keys::boardSonocraftId].toString(), "b2-1");
    EXPECT_EQ(halves[1][keys::boardSonocraftId].toString(), "b9-1");
}

TEST_F(BoardRowsTest, ABPairWithAMissingHalfIsAnUnnamedRow) {
    connect(kABProduct);
    addBoards(14, 1);
    // The two ways a half can be missing: board 10 is absent altogether, while board 5 is there
    // with an empty id. Either one blanks the whole pair, leaving an empty board id as the row's
    // single key, and row 4 between them is untouched.
    model.boards[10] = std::nullopt;  // pair 3 and 10
    model.addBoard(5, "", 1);         // pair 5 and 12
    const juce::var list = state->createBoardList();
    ASSERT_EQ(itemsOf(list).size(), 7);
    EXPECT_EQ(keysOf(itemAt(list, 3)), juce::StringArray({"Board id"}));
    EXPECT_EQ(itemAt(list, 3)[keys::boardId].toString(), "");
    EXPECT_EQ(keysOf(itemAt(list, 5)), juce::StringArray({"Board id"}));
    EXPECT_EQ(itemAt(list, 4)[keys::boardId].toString(), "b4");
}

TEST_F(BoardRowsTest, RightToLeftChainListsSlotsLastFirst) {
    connect(kPalisadePedal);
    model.boardsArrived = true;
    addBoards(2, 4);
    model.leftToRight = false;
    const juce::var board = itemAt(state->createBoardList(), 0);
    const juce::var slots = board[keys::boardItems];
    ASSERT_EQ(slots.size(), 4);
    juce::StringArray ids;
    for (int s = 0; s < slots.size(); ++s)
        ids.add(slots[s][keys::boardSonocraftId].toString());
    // The ids end in the slot number counted from one, so the reversed order can be read straight
    // from them.
    EXPECT_EQ(ids, juce::StringArray({"b0-4", "b0-3", "b0-2", "b0-1"}));
    EXPECT_EQ(keysOf(slots[0]),
              juce::StringArray({"Board sonocraft id", "Board sonocraft name", "Board sonocraft effect display name 1",
                                 "Board sonocraft effect display name 2", "Board sonocraft effect colour1",
                                 "Board sonocraft effect colour2"}));

    addBoards(2, 1);  // a single slot is never reversed
    EXPECT_EQ(itemAt(state->createBoardList(), 0)[keys::boardItems][0][keys::boardSonocraftId].toString(), "b0-1");
}

TEST_F(BoardRowsTest, BoardListRowsCarryNumberNameAndFlags) {
    connect(kPalisadePedal);
    model.boardsArrived = true;
    addBoards(3, 2);
    model.currentBoard = 1;
    // Replaces board 2 with one that has no id. Its row stays in the list to hold the position,
    // but without number or flags, which column reads as empty texts.
    model.addBoard(2, "", 2);
    const juce::var list = state->createBoardList();
    EXPECT_EQ(contentTypeOf(list), "Boards list items");
    EXPECT_FALSE(static_cast<bool>(uiStateOf(list)[keys::visibleBackButton]));
    EXPECT_EQ(column(list, keys::primaryText), juce::StringArray({"1", "2", ""}));
    EXPECT_EQ(column(list, keys::isActiveBoard), juce::StringArray({"0", "1", ""}));
    EXPECT_EQ(column(list, keys::boardCanBeDragged), juce::StringArray({"1", "1", ""}));
    EXPECT_EQ(itemAt(list, 0)[keys::secondaryText].toString(), "Board b0");
    const juce::var slot = itemAt(list, 0)[keys::boardItems][0];
    // No preset was added to the library in this test; the slot still carries its keys, with -1
    // for the colour and no effect name.
    EXPECT_EQ(static_cast<int>(slot[keys::boardSonocraftEffectColour1]), -1);
    EXPECT_EQ(slot[keys::boardSonocraftEffectDisplayName1].toString(), "");
}

// An older pedalboard's boards are listed from the first that arrives, each
// in its place, those still to come as unnamed rows; before any has come the
// list is empty (the guides speak then).
TEST_F(BoardRowsTest, NoRowsUntilConnectedAndTheBoardsBeganToArrive) {
    addBoards(3, 2);
    EXPECT_EQ(itemsOf(state->createBoardList()).size(), 0);  // not connected
    connect(kPalisadePedal);
    EXPECT_EQ(itemsOf(state->createBoardList()).size(), 0);  // none has come yet
    // Board 2 has not come yet, so two boards are named and the third row stays blank.
    model.boards[2] = std::nullopt;
    model.boardsArrived = true;
    const juce::var arriving = state->createBoardList();
    EXPECT_EQ(column(arriving, keys::primaryText), juce::StringArray({"1", "2", ""}));
    model.boardsArrived = false;
    // With the command protocol the rows no longer wait for the arrival flag, and the absent board
    // 2 still counts as a row.
    model.usesCommandProtocol = true;
    EXPECT_EQ(itemsOf(state->createBoardList()).size(), 3);
}

TEST_F(BoardRowsTest, ShortSlotListsShowEmptySlots) {
    connect(kPalisadePedal);
    model.boardsArrived = true;
    addBoards(1, 2);
    // The product now has four slots while the stored board has two, so slots 2 and 3 must be
    // filled in as empty ones. Both the list and the current board item do this.
    model.slotsPerBoard = 4;
    model.currentBoard = 0;
    const juce::var slots = itemAt(state->createBoardList(), 0)[keys::boardItems];
    ASSERT_EQ(slots.size(), 4);
    EXPECT_EQ(slots[3][keys::boardSonocraftId].toString(), "");
    EXPECT_EQ(static_cast<int>(slots[3][keys::boardSonocraftEffectColour2]), -1);
    EXPECT_EQ(itemAt(state->createCurrentBoardItem(), 0)[keys::boardItems].size(), 4);
}

TEST_F(BoardRowsTest, CurrentBoardItemNumbersFromOneAndNamesTheArtists) {
    connect(kPalisadePedal);
    addBoards(2, 3);
    model.leftToRight = false;  // the detail keeps stored order
    model.currentBoard = 0;
    const juce::var item = state->createCurrentBoardItem();
    EXPECT_EQ(contentTypeOf(item), "Board item");
    ASSERT_EQ(itemsOf(item).size(), 1);
    const juce::var board = itemAt(item, 0);
    EXPECT_EQ(keysOf(board),
              juce::StringArray({"Board id", "Board name", "Primary text", "Secondary text", "Board items"}));
    EXPECT_EQ(board[keys::primaryText].toString(), "Board 1");
    EXPECT_EQ(board[keys::boardItems][0][keys::boardSonocraftId].toString(), "b0-1");
    EXPECT_EQ(board[keys::boardItems][0][keys::boardSonocraftArtistName].toString(), "Artist");

    // Two boards exist, so 7 lies past the end; both values must give an item without rows, not a
    // failed lookup.
    for (const int current : {-1, 7}) {  // none, or past the boards
        model.currentBoard = current;
        EXPECT_EQ(itemsOf(state->createCurrentBoardItem()).size(), 0) << current;
    }
}
