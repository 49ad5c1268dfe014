/*
 * Tests the board operations of ProductBoards, which works on a ProductState owned by the caller.
 * The tests use that sharing both ways: they prepare boards directly in the state and read them
 * through ProductBoards, or change them through ProductBoards and look at the state. Operations
 * that name a board by id and position succeed only if the two agree, and refused calls leave the
 * boards as they were.
 */
#include "ModelTestProducts.h"
#include "model/ProductBoards.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/products/ProductModelTable.h"

#include <gtest/gtest.h>

using model::ProductBoards;
using model::ProductState;

namespace {

class ProductBoardsTest : public ::testing::Test {
protected:
    // Gives the boards the ids id0, id1 and so on by position, so that a changed order can be read
    // off the ids.
    ProductBoardsTest() : state(*catalogue::products::findProductModel(kPedalboard)), boards(state) {
        for (int i = 0; i < state.boards.size(); ++i)
            state.boards[i]->id = "id" + juce::String(i);
    }

    juce::StringArray boardIds() const {
        juce::StringArray ids;
        for (const auto* board : state.boards)
            ids.add(board->id);
        return ids;
    }

    static appdatabase::BE_Sonocraft::Ptr makeSonocraft(const juce::String& id, const juce::String& effect) {
        appdatabase::BE_Sonocraft::Ptr sonocraft = new appdatabase::BE_Sonocraft();
        sonocraft->id = id;
        sonocraft->name = "Name " + id;
        sonocraft->sonocraftEffectName = effect;
        return sonocraft;
    }

    // Must stay declared before boards, which is constructed from it; members are initialised in
    // the order of declaration.
    ProductState state;
    ProductBoards boards;
};

}  // namespace

TEST_F(ProductBoardsTest, FreshBoardProductHasEmptyBoards) {
    ProductState fresh(*catalogue::products::findProductModel(kPedalboard));
    ProductBoards freshBoards(fresh);
    EXPECT_TRUE(freshBoards.isComplete());
    EXPECT_EQ(freshBoards.getBoardCount(), 127);
    EXPECT_EQ(freshBoards.getSlotsPerBoard(), 5);
    ASSERT_NE(freshBoards.getBoard(0), nullptr);
    EXPECT_EQ(freshBoards.getBoard(0)->number, -1);
    EXPECT_TRUE(freshBoards.getBoard(0)->slots.isEmpty());
    // While no board is selected, the first board with the empty id is current.
    EXPECT_EQ(freshBoards.getCurrentBoardIndex(), 0);
    // The fixture's boards all have ids, so the empty current id matches none of them.
    EXPECT_EQ(boards.getCurrentBoardIndex(), -1);
    EXPECT_EQ(freshBoards.getBoardSlotSonocraftId(0, 0), "");
}

TEST_F(ProductBoardsTest, MoveBoard) {
    // Taking id0 out moves the other boards down by one, which brings id1 to position 0.
    EXPECT_TRUE(boards.moveBoard("id0", 0, 126));
    EXPECT_EQ(boardIds()[126], "id0");
    EXPECT_EQ(boardIds()[0], "id1");
    EXPECT_FALSE(boards.moveBoard("id1", 0, 127));
    // A target of -1 stands for the last position, while 127 is one past it and is refused.
    EXPECT_TRUE(boards.moveBoard("id1", 0, -1));
    EXPECT_EQ(boardIds()[126], "id1");
    EXPECT_FALSE(boards.moveBoard("", 0, 3));
    // After the two moves position 0 holds id2, so the id does not match the position given.
    EXPECT_FALSE(boards.moveBoard("id5", 0, 3));
    EXPECT_FALSE(boards.moveBoard("id5", -1, 3));
    // The boards now start id2, id3, id4, id5, so id5 is at 3. Moving a board onto its own place
    // counts as success and changes nothing.
    EXPECT_TRUE(boards.moveBoard("id5", 3, 3));
    EXPECT_EQ(boardIds()[3], "id5");
}

TEST_F(ProductBoardsTest, SwapBoardsNeedsIdOfFirstBoard) {
    EXPECT_FALSE(boards.swapBoards("id2", 1, 2));
    EXPECT_FALSE(boards.swapBoards("", 1, 2));
    EXPECT_FALSE(boards.swapBoards("id1", 1, 127));
    EXPECT_TRUE(boards.swapBoards("id1", 1, 2));
    EXPECT_EQ(boardIds()[1], "id2");
    EXPECT_EQ(boardIds()[2], "id1");
}

TEST_F(ProductBoardsTest, RenameSelectAndUniqueNames) {
    // Two boards now share an id, and renaming by id reaches both of them.
    state.boards[5]->id = "id1";
    EXPECT_TRUE(boards.renameBoard("id1", "Live"));
    EXPECT_FALSE(boards.renameBoard("none", "Other"));
    EXPECT_EQ(state.boards[1]->name, "Live");
    EXPECT_EQ(state.boards[5]->name, "Live");
    EXPECT_FALSE(boards.isBoardNameUnique("Live"));
    // Names are compared with regard to case.
    EXPECT_TRUE(boards.isBoardNameUnique("live"));

    EXPECT_FALSE(boards.selectBoardByIndex(-1));
    EXPECT_FALSE(boards.selectBoardByIndex(127));
    EXPECT_TRUE(boards.selectBoardByIndex(1));
    EXPECT_EQ(boards.getCurrentBoardName(), "Live");
    EXPECT_TRUE(boards.selectBoardById("id3"));
    EXPECT_EQ(boards.getCurrentBoardIndex(), 3);
    EXPECT_FALSE(boards.selectBoardById("none"));
    // A current id that no board carries gives an empty name.
    state.currentBoardId = "gone";
    EXPECT_EQ(boards.getCurrentBoardName(), "");

    boards.clearBoardId(3);
    EXPECT_EQ(boards.getBoardId(3), "");
}

TEST_F(ProductBoardsTest, SetBoardAndAssignSlots) {
    const juce::StringArray ids{"s0", "s1", "s2", "s3", "s4"};
    // Ids and records go in pairs by slot. A null record still leaves the slot its id, but with an
    // empty name; a record whose effect is not in the catalogue gives the colour -1.
    juce::Array<appdatabase::BE_Sonocraft::Ptr> records{makeSonocraft("s0", "No such effect"), nullptr, nullptr,
                                                        nullptr, nullptr};
    boards.setBoard("b9", "Nine", ids, records, 9, 9);
    const auto* board = boards.getBoard(9);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->number, 9);
    ASSERT_EQ(board->slots.size(), 5);
    EXPECT_EQ(board->slots[0]->sonocraftName, "Name s0");
    EXPECT_EQ(board->slots[0]->effectColour1, -1);
    EXPECT_EQ(board->slots[1]->sonocraftId, "s1");
    EXPECT_EQ(board->slots[1]->sonocraftName, "");
    EXPECT_EQ(boards.getBoardSlotSonocraftId(9, 4), "s4");

    // Refused: wrong counts, empty id, index out of range.
    boards.setBoard("b9", "Other", {"x"}, records, 9, 9);
    boards.setBoard("", "Other", ids, records, 9, 9);
    boards.setBoard("b9", "Other", ids, records, 9, 127);
    EXPECT_EQ(boards.getBoard(9)->name, "Nine");

    state.boards[2]->slots.add(new model::BoardSlotAssignment());
    state.boards[2]->slots.add(new model::BoardSlotAssignment());
    const auto* effect = catalogue::effects::findEffectType("Marlin V4 Delay");
    ASSERT_NE(effect, nullptr);
    const auto sonocraft = makeSonocraft("new", "Marlin V4 Delay");
    // The board has two slots, so position 3 lies past its end. The assignment is appended as the
    // third slot, at index 2, and no gap is filled up.
    boards.assignSonocraftToBoardSlot("id2", sonocraft.get(), 3);
    ASSERT_EQ(state.boards[2]->slots.size(), 3);
    EXPECT_EQ(state.boards[2]->slots[2]->sonocraftId, "new");
    EXPECT_EQ(state.boards[2]->slots[2]->effectDisplayName1, juce::String(effect->shortName));
    EXPECT_EQ(state.boards[2]->slots[2]->effectColour1, static_cast<int32_t>(effect->colour));
    boards.assignSonocraftToBoardSlot("id2", sonocraft.get(), 0);
    EXPECT_EQ(state.boards[2]->slots[0]->sonocraftId, "new");
    // Slot positions run from 0 to 4 on this product, so 5 adds nothing.
    boards.assignSonocraftToBoardSlot("id2", sonocraft.get(), 5);
    EXPECT_EQ(state.boards[2]->slots.size(), 3);

    boards.updateBoardSlot(makeSonocraft("upd", "").get(), 2, 1);
    EXPECT_EQ(state.boards[2]->slots[1]->sonocraftId, "upd");
    // Unlike assigning, updating never appends: board 3 has no slots and stays that way.
    boards.updateBoardSlot(makeSonocraft("upd", "").get(), 3, 0);
    EXPECT_TRUE(state.boards[3]->slots.isEmpty());
}

// On a product without boards the questions get -1, null or false. That includes the name check,
// which says false although no board uses the name, and setBoardCount, which is ignored.
TEST_F(ProductBoardsTest, ProductWithoutBoardsAnswersNeutrally) {
    ProductState pedal(*catalogue::products::findProductModel(115));
    ProductBoards none(pedal);
    EXPECT_FALSE(none.isBoardProduct());
    EXPECT_EQ(none.getBoardCount(), -1);
    EXPECT_EQ(none.getBoard(0), nullptr);
    EXPECT_FALSE(none.isBoardNameUnique("x"));
    EXPECT_EQ(none.getCurrentBoardIndex(), -1);
    EXPECT_FALSE(none.selectBoardByIndex(0));
    none.setBoardCount(3);
    EXPECT_EQ(none.getBoardCount(), -1);
}

TEST(ProductBoardsLabelTest, PairedBoardsReadAsRowAndHalfOthersAsTheirNumber) {
    // On product 258 the first 14 boards read as two halves of seven: index 11 is 11 - 7 = 4 in
    // the second half, hence "5B". From index 14 on the label is the plain number, index + 1, as
    // for product 52 throughout. A negative index gives an empty label.
    const struct {
        int productId;
        int index;
        const char* label;
    } cases[] = {
        {258, 0, "1A"},  {258, 6, "7A"}, {258, 7, "1B"},   {258, 11, "5B"}, {258, 13, "7B"},
        {258, 14, "15"}, {52, 3, "4"},   {52, 126, "127"}, {52, -1, ""},    {258, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProductBoards::boardLabel(c.productId, c.index), c.label) << c.productId << " " << c.index;
}
