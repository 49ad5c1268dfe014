#include "simulation/SimulatedPedalboard.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace simulation {
namespace {

using framework::commandProtocol::BoardRow;

// What the store reports of one board: its number and the preset of each slot.
struct ReportedBoard {
    uint32_t number = 0;
    std::map<uint32_t, std::string> presets;
};

std::map<uint32_t, ReportedBoard> byBoardId(const std::vector<BoardRow>& rows) {
    std::map<uint32_t, ReportedBoard> boards;
    for (const auto& row : rows) {
        auto& board = boards[row.boardId];
        board.number = row.number;
        if (row.hasSlot)
            board.presets[row.slotNumber] = row.sonocraftId;
    }
    return boards;
}

struct Move {
    const char* name;
    int32_t boardId;
    int32_t from;
    int32_t to;
    // The number each board id has after the move.
    std::map<uint32_t, uint32_t> numbers;
};

void PrintTo(const Move& move, std::ostream* out) {
    *out << move.name;
}

// A new pedalboard numbers its boards as their ids; once a board moved the
// two differ, and the slots must still follow the board that holds them.
class BoardDatabaseStoreAfterAMove : public ::testing::TestWithParam<Move> {};

TEST_P(BoardDatabaseStoreAfterAMove, EveryBoardKeepsItsOwnSlots) {
    SimulatedPedalboard pedal;
    ASSERT_TRUE(pedal.isReady());
    // Slot 0 of the first three boards holds a preset of its own.
    ASSERT_TRUE(
        pedal.file.exec("UPDATE scFxState SET fk_scId = '20' WHERE fk_boardId = 2 AND slot = 0;"
                        "UPDATE scFxState SET fk_scId = '40' WHERE fk_boardId = 3 AND slot = 0;"));
    const std::map<uint32_t, std::string> slotZeroById{{1, "30"}, {2, "20"}, {3, "40"}};

    const auto& move = GetParam();
    ASSERT_TRUE(pedal.boards.moveBoard(move.boardId, move.from, move.to));

    std::vector<BoardRow> rows;
    ASSERT_TRUE(pedal.store.readBoardRows(rows, true));
    const auto boards = byBoardId(rows);
    for (const auto& [id, number] : move.numbers) {
        SCOPED_TRACE("board id " + std::to_string(id));
        ASSERT_EQ(boards.count(id), 1u);
        EXPECT_EQ(boards.at(id).number, number);
        EXPECT_EQ(boards.at(id).presets.at(0), slotZeroById.at(id));
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, BoardDatabaseStoreAfterAMove,
                         ::testing::Values(Move{"ThirdToFirst", 3, 3, 1, {{3, 1}, {1, 2}, {2, 3}}},
                                           Move{"FirstToThird", 1, 1, 3, {{2, 1}, {3, 2}, {1, 3}}}),
                         [](const ::testing::TestParamInfo<Move>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace simulation
