/*
 * Runs the DBal operations that change several tables at once: creating, copying, moving and
 * deleting boards. Each test calls the operation through dbal and then looks at the tables through
 * separate SQL on the same database. Refused calls are tested by comparing the tables before and
 * after, because an operation must take effect completely or not at all. Several checks rest on
 * schema rules, mainly that board numbers are unique and that the current board cannot be deleted.
 */
#include "DBalFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

namespace framework::database {
namespace {

using simulation::BoardDatabaseFile;

// The expected numbering is written as id:number pairs, so "4:2" means that the board with id 4
// has number 2.
class DBalBoardScriptsTest : public DBalFixture {
protected:
    // Boards 1 to 5, numbered as their ids.
    void addBoards4And5() {
        // A failed ASSERT here returns from this helper alone. The calling test is marked as
        // failed but goes on running.
        ASSERT_TRUE(dbal.createBoard("Board 4"));
        ASSERT_TRUE(dbal.createBoard("Board 5"));
        ASSERT_EQ(boardNumbers(), "1:1 2:2 3:3 4:4 5:5");
    }
};

TEST(DBalPreparationTest, EveryStatementPreparesOnTheSchema) {
    // Preparing needs tables and views but no rows, so a database without content is enough to be
    // ready.
    BoardDatabaseFile empty(BoardDatabaseFile::Contents::kSchemaOnly);
    DBal onSchema(empty.path());
    EXPECT_TRUE(onSchema.isReady());

    sqlite3* bare = empty.openConnection();
    // One dropped view is enough: a statement that names it can no longer be prepared, and isReady
    // must report that. The drop comes after onSchema was built, so it cannot affect the check
    // above.
    sqlite3_exec(bare, "DROP VIEW scFxInfoForBoards;", nullptr, nullptr, nullptr);
    DBal withoutView(bare, false);
    EXPECT_FALSE(withoutView.isReady());
    sqlite3_close(bare);
}

TEST_F(DBalBoardScriptsTest, CreateBoardGivesEverySlotItsStateAndSensorRowsAndMakesItCurrent) {
    // The single and double quotes would break the statement if the name were pasted into the SQL
    // unescaped.
    ASSERT_TRUE(dbal.createBoard("O'Brien's \"live\" board"));
    // The new board has the highest id, because the seed holds just boards 1 to 3.
    const std::int64_t id = board.queryInt("SELECT MAX(pk_boardId) FROM board;");
    const std::string isNew = "fk_boardId = " + std::to_string(id);

    EXPECT_EQ(board.queryText("SELECT boardName FROM board WHERE pk_boardId = " + std::to_string(id)),
              "O'Brien's \"live\" board");
    EXPECT_EQ(board.queryInt("SELECT boardNumber FROM board WHERE pk_boardId = " + std::to_string(id)), 4);
    EXPECT_EQ(board.queryInt("SELECT lastSlotEdited FROM board WHERE pk_boardId = " + std::to_string(id)), 0);
    EXPECT_EQ(currentBoard(), id);

    // Expected counts are derived from the slot table. Four sensor rows per slot, three of them of
    // type 1 with value 512, make 24 and 18 rows for six slots.
    const std::int64_t slots = count("slot");
    EXPECT_EQ(count("scFxState", isNew), slots);
    EXPECT_EQ(count("scFxState", isNew + " AND fk_scId = '2' AND fk_switchBehaviour = 2 AND chainPosition = slot"),
              slots);
    EXPECT_EQ(count("sensorState", "fk_boardId = " + std::to_string(id)), 4 * slots);
    EXPECT_EQ(
        count("sensorState", "fk_boardId = " + std::to_string(id) + " AND fk_sensorType = 1 AND sensorValue = 512"),
        3 * slots);
    EXPECT_EQ(count("auxFxState", isNew), 2);
    EXPECT_EQ(count("globalSensorMap", isNew + " AND fk_slotId = 7 AND fk_globalSensorId = 3"), 1);
    // The count above checks the content of the mapping, and this one checks that no second
    // mapping was written.
    EXPECT_EQ(count("globalSensorMap", isNew), 1);
}

TEST_F(DBalBoardScriptsTest, CreateBoardTakesAGivenNumberAndRefusesATakenOne) {
    // A given number may leave a gap. The next board without one gets 8, one above the highest,
    // and not the free 4.
    ASSERT_TRUE(dbal.createBoard("Seventh", 7));
    EXPECT_EQ(board.queryInt("SELECT boardNumber FROM board WHERE boardName = 'Seventh';"), 7);
    ASSERT_TRUE(dbal.createBoard("Next"));
    EXPECT_EQ(board.queryInt("SELECT boardNumber FROM board WHERE boardName = 'Next';"), 8);

    // The snapshots include systemState, so a refused creation may neither leave rows behind nor
    // change the current board.
    const std::string before = snapshot("board") + snapshot("scFxState") + snapshot("systemState");
    EXPECT_FALSE(dbal.createBoard("Taken", 3));
    // 9999 is refused although no board has it, because moveBoard uses that number as a temporary
    // place.
    EXPECT_FALSE(dbal.createBoard("Parking", 9999));
    EXPECT_EQ(snapshot("board") + snapshot("scFxState") + snapshot("systemState"), before);
}

TEST_F(DBalBoardScriptsTest, CopyCurrentBoardCopiesSlotsSensorsAndMappings) {
    ASSERT_TRUE(dbal.selectBoard(1));
    // Gives board 1 values that a newly created board would not have, so the comparison cannot
    // succeed on defaults alone.
    ASSERT_TRUE(
        board.exec("UPDATE board SET lastSlotEdited = 3, tapTempo = 90 WHERE pk_boardId = 1;"
                   "UPDATE scFxState SET tempo = 99, tapTempo = 7 WHERE fk_boardId = 1 AND slot = 2;"
                   "UPDATE sensorState SET sensorValue = 100 WHERE fk_boardId = 1 AND fk_slot = 1;"));
    ASSERT_TRUE(dbal.copyCurrentBoard("Copy"));

    const std::int64_t id = currentBoard();
    ASSERT_EQ(id, board.queryInt("SELECT pk_boardId FROM board WHERE boardName = 'Copy';"));
    EXPECT_EQ(board.queryInt("SELECT boardNumber FROM board WHERE pk_boardId = " + std::to_string(id)), 4);
    EXPECT_EQ(board.queryInt("SELECT lastSlotEdited FROM board WHERE pk_boardId = " + std::to_string(id)), 3);
    // The board's own tapTempo is not copied: the source has 90 and the copy 120. The tapTempo of
    // the slots is copied with the other slot columns.
    EXPECT_EQ(board.queryInt("SELECT tapTempo FROM board WHERE pk_boardId = " + std::to_string(id)), 120);

    // Joins the chosen columns of a board's rows into one string. The rows are sorted by their
    // text, so the order in which they were inserted does not matter. The board id is left out of
    // the columns because it has to differ between source and copy.
    const auto rowsOf = [&](std::int64_t boardId, const std::string& table, const std::string& columns) {
        return board.queryText("SELECT group_concat(r, '|') FROM (SELECT " + columns + " AS r FROM " + table +
                               " WHERE fk_boardId = " + std::to_string(boardId) + " ORDER BY 1);");
    };
    const std::string state =
        "slot || fk_scId || chainPosition || squeezeDisabled || fk_switchBehaviour || tempo "
        "|| tapTempo || tempoSync";
    EXPECT_EQ(rowsOf(id, "scFxState", state), rowsOf(1, "scFxState", state));
    const std::string sensors = "fk_slot || ',' || fk_sensorType || ',' || fk_sensorId || ',' || sensorValue";
    EXPECT_EQ(rowsOf(id, "sensorState", sensors), rowsOf(1, "sensorState", sensors));
    EXPECT_EQ(rowsOf(id, "globalSensorMap", "fk_slotId || fk_globalSensorId || fk_sensorId"),
              rowsOf(1, "globalSensorMap", "fk_slotId || fk_globalSensorId || fk_sensorId"));
    EXPECT_EQ(count("auxFxState", "fk_boardId = " + std::to_string(id)), 2);
}

TEST_F(DBalBoardScriptsTest, MoveBoardRenumbersTheBoardsInBetween) {
    struct Case {
        int id;
        int from;
        int to;
        const char* numbers;  // id:number after the move
    };
    // Moving board 4 from 4 to 2 pushes the boards at 2 and 3 up by one, and moving 2 to 4 pulls
    // those at 3 and 4 down. In the last case number 7 is free and beyond the highest, so board 3
    // takes it, the others keep their numbers and 3 stays unused.
    const Case cases[] = {
        {4, 4, 2, "1:1 2:3 3:4 4:2 5:5"}, {2, 2, 4, "1:1 2:4 3:2 4:3 5:5"}, {1, 1, 5, "1:5 2:1 3:2 4:3 5:4"},
        {5, 5, 1, "1:2 2:3 3:4 4:5 5:1"}, {3, 3, 7, "1:1 2:2 3:7 4:4 5:5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Each case gets its own database, because the ids and from numbers in the table assume
        // the starting order 1 to 5.
        BoardDatabaseFile fresh;
        DBal access(fresh.path());
        ASSERT_TRUE(access.createBoard("Board 4"));
        ASSERT_TRUE(access.createBoard("Board 5"));
        EXPECT_TRUE(access.moveBoard(c.id, c.from, c.to));
        EXPECT_EQ(fresh.queryText("SELECT group_concat(pk_boardId || ':' || boardNumber, ' ') FROM "
                                  "(SELECT * FROM board ORDER BY pk_boardId);"),
                  c.numbers);
    }
}

TEST_F(DBalBoardScriptsTest, MoveBoardRefusesAWrongFromAndLeavesTheNumberingAsItWas) {
    addBoards4And5();
    EXPECT_FALSE(dbal.moveBoard(4, 3, 1));   // board 4 is at 4, not 3
    EXPECT_FALSE(dbal.moveBoard(42, 4, 1));  // no such board
    // The target is refused at both ends: 9999 is the temporary number, and 0 lies below the first
    // board.
    EXPECT_FALSE(dbal.moveBoard(4, 4, 9999));
    EXPECT_FALSE(dbal.moveBoard(4, 4, 0));
    EXPECT_EQ(boardNumbers(), "1:1 2:2 3:3 4:4 5:5");

    // from == to succeeds without looking at the database.
    EXPECT_TRUE(dbal.moveBoard(42, 3, 3));
}

TEST_F(DBalBoardScriptsTest, AMoveThatFailsPartWayLeavesNoBoardParked) {
    addBoards4And5();
    // The trigger lets the board go to 9999 and the others shift, then refuses the last step from
    // 9999 to 2. ABORT undoes just the failing statement, so the earlier updates go back only if
    // moveBoard rolls them back itself.
    ASSERT_TRUE(
        board.exec("CREATE TRIGGER refuseTwo BEFORE UPDATE OF boardNumber ON board "
                   "WHEN NEW.boardNumber = 2 AND OLD.boardNumber = 9999 BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    EXPECT_FALSE(dbal.moveBoard(4, 4, 2));
    EXPECT_EQ(boardNumbers(), "1:1 2:2 3:3 4:4 5:5");
    EXPECT_EQ(count("board", "boardNumber = 9999"), 0);

    ASSERT_TRUE(board.exec("DROP TRIGGER refuseTwo;"));
    // The same move works once the trigger is gone, so the failed attempt left nothing behind,
    // such as an open transaction, that would block it.
    EXPECT_TRUE(dbal.moveBoard(4, 4, 2));
    EXPECT_EQ(boardNumbers(), "1:1 2:3 3:4 4:2 5:5");
}

TEST_F(DBalBoardScriptsTest, DeleteBoardMakesTheGivenBoardCurrentAndTakesTheBoardsRows) {
    // Board 2 is made current on purpose. The schema refuses to delete the current board, so
    // deleteBoard has to switch to board 3 before it deletes.
    ASSERT_TRUE(dbal.selectBoard(2));
    EXPECT_TRUE(dbal.deleteBoard(2, 3));
    EXPECT_EQ(currentBoard(), 3);
    EXPECT_EQ(count("board", "pk_boardId = 2"), 0);
    EXPECT_EQ(count("scFxState", "fk_boardId = 2"), 0);
    EXPECT_EQ(count("sensorState", "fk_boardId = 2"), 0);
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 2"), 0);
    // The global type-5 value lives under board 1 and is not touched.
    EXPECT_EQ(count("sensorState", "fk_sensorType = 5"), 1);
}

TEST_F(DBalBoardScriptsTest, DeleteBoardRefusesMissingBoardsAndTheLastBoard) {
    const std::string before = snapshot("board") + snapshot("systemState");
    EXPECT_FALSE(dbal.deleteBoard(42, 2));  // no such board to delete
    EXPECT_FALSE(dbal.deleteBoard(2, 42));  // no such board to make current
    // A board cannot be its own successor, because systemState would then refer to a deleted
    // board.
    EXPECT_FALSE(dbal.deleteBoard(2, 2));
    EXPECT_EQ(snapshot("board") + snapshot("systemState"), before);

    // Reduces the database to board 1, where both delete calls must fail, as no other board could
    // become current.
    ASSERT_TRUE(dbal.deleteBoard(2, 1));
    ASSERT_TRUE(dbal.deleteBoard(3, 1));
    EXPECT_FALSE(dbal.deleteBoard(1, 1));
    EXPECT_FALSE(dbal.deleteCurrentBoard());
    EXPECT_EQ(count("board"), 1);
    EXPECT_EQ(currentBoard(), 1);
}

TEST_F(DBalBoardScriptsTest, DeleteCurrentBoardMakesTheBoardAboveCurrent) {
    ASSERT_TRUE(dbal.selectBoard(2));
    EXPECT_TRUE(dbal.deleteCurrentBoard());
    EXPECT_EQ(currentBoard(), 1);
    EXPECT_EQ(count("board", "pk_boardId = 2"), 0);

    // From the first board the order wraps to the last one.
    EXPECT_TRUE(dbal.deleteCurrentBoard());
    EXPECT_EQ(currentBoard(), 3);
    EXPECT_EQ(count("board"), 1);
}

TEST_F(DBalBoardScriptsTest, BoardQueriesSeeTheScriptsWork) {
    ASSERT_TRUE(dbal.createBoard("Fourth"));
    std::vector<BoardRow> current;
    ASSERT_TRUE(dbal.getCurrentBoard(current));
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].name, "Fourth");
    EXPECT_EQ(current[0].number, 4);
    EXPECT_EQ(dbal.getBoardCount(), 4);

    std::vector<BoardRow> atTwo;
    ASSERT_TRUE(dbal.getBoardsWithNumber(atTwo, 2));
    ASSERT_EQ(atTwo.size(), 1u);
    EXPECT_EQ(atTwo[0].id, 2);
    // Finding no board still counts as success. The vector held one row from the query before, so
    // being empty now shows that results are replaced and not appended.
    ASSERT_TRUE(dbal.getBoardsWithNumber(atTwo, 9));
    EXPECT_TRUE(atTwo.empty());
}

}  // namespace
}  // namespace framework::database
