/*
 * Checks the rules that the database schema enforces by itself, using plain SQL on a board
 * database file. The fixture supplies a seeded file with three boards, of which board 1 is
 * current, and the last two tests use one that holds just the schema. The tests cover foreign
 * keys, cascading deletes, the single systemState row, the kind of constraint error reported and
 * the results of the views. Statements that must be refused are run through exec, which then
 * returns false.
 */
#include "framework/database/BoardSchema.h"
#include "framework/database/Database.h"
#include "simulation/BoardDatabaseFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace framework::database {
namespace {

using simulation::BoardDatabaseFile;

// GoogleTest creates a new fixture object for each test, so the board member is set up anew and
// the deletes and updates of one test do not reach the next.
class BoardSchemaTest : public ::testing::Test {
protected:
    BoardDatabaseFile board;

    // The condition is pasted into the SQL as it stands, so it must be a valid expression. The
    // default "1" is true for every row and counts the whole table.
    std::int64_t count(const std::string& table, const std::string& where = "1") {
        return board.queryInt("SELECT COUNT(*) FROM " + table + " WHERE " + where + ";");
    }
};

TEST_F(BoardSchemaTest, SeededDatabaseIsConsistentWithForeignKeysOn) {
    ASSERT_TRUE(board.isReady());
    // SQLite keeps this switch per connection, and the cascade and refusal tests below depend on
    // it being on.
    EXPECT_EQ(board.queryInt("PRAGMA foreign_keys;"), 1);
    EXPECT_EQ(board.queryText("PRAGMA foreign_key_check;"), "<none>");
    EXPECT_EQ(board.queryText("PRAGMA integrity_check;"), "ok");
    EXPECT_EQ(count("sqlite_master", "type = 'view'"), 11);
    EXPECT_EQ(count("systemState"), 1);
}

TEST_F(BoardSchemaTest, DatabaseHolderSwitchesForeignKeysOnForAConnection) {
    sqlite3* connection = board.openConnection();
    ASSERT_NE(connection, nullptr);
    // Switched off first, so the value 1 read below has to come from the Database constructor and
    // not from how the connection was opened.
    ASSERT_EQ(sqlite3_exec(connection, "PRAGMA foreign_keys = OFF;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Database database(connection, true);
        ASSERT_TRUE(database.isReady());
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "PRAGMA foreign_keys;", -1, &statement, nullptr);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
        // Finalized before the block ends, because SQLite will not close a connection that still
        // has open statements.
        sqlite3_finalize(statement);
    }
}

TEST_F(BoardSchemaTest, DeletingABoardLeavesNoRowsOfItInItsDependentTables) {
    // Makes sure boardUserScState has a row for board 2. The loop after it requires rows in all
    // five tables, since a delete from an empty table would prove nothing.
    ASSERT_TRUE(board.exec("INSERT INTO boardUserScState (fk_boardId, fk_scId, slot) VALUES (2, '10', 1);"));
    for (const char* table : {"scFxState", "sensorState", "auxFxState", "globalSensorMap", "boardUserScState"})
        ASSERT_GT(count(table, "fk_boardId = 2"), 0) << table;

    ASSERT_TRUE(board.exec("DELETE FROM board WHERE pk_boardId = 2;"));

    for (const char* table : {"scFxState", "sensorState", "auxFxState", "globalSensorMap", "boardUserScState"})
        EXPECT_EQ(count(table, "fk_boardId = 2"), 0) << table;
    // Another board's rows must survive, so the delete has to be limited to the board's own id.
    EXPECT_GT(count("scFxState", "fk_boardId = 1"), 0);
}

TEST_F(BoardSchemaTest, GlobalSensorValueUnderBoardOneOutlivesThatBoard) {
    // Board 1 is current in the seed and cannot be deleted in that state, so systemState moves to
    // board 2 first. Afterwards the type 5 row still names board 1, which no longer exists, so
    // that column cannot be a plain cascading key.
    ASSERT_TRUE(board.exec("UPDATE systemState SET fk_boardId = 2; DELETE FROM board WHERE pk_boardId = 1;"));
    EXPECT_EQ(count("sensorState", "fk_boardId = 1 AND fk_sensorType = 5"), 1);
    EXPECT_EQ(count("sensorState", "fk_boardId = 1 AND fk_sensorType <> 5"), 0);
}

TEST_F(BoardSchemaTest, TheCurrentBoardCannotBeDeletedWhileCurrent) {
    // systemState refers to board 1, so the delete is refused and all three boards remain.
    EXPECT_FALSE(board.exec("DELETE FROM board WHERE pk_boardId = 1;"));
    EXPECT_EQ(count("board"), 3);
}

TEST_F(BoardSchemaTest, SystemStateKeepsExactlyOneRow) {
    // Both directions are closed: a second row is refused, and so is removing the one that exists.
    EXPECT_FALSE(board.exec("INSERT INTO systemState (pk_systemStateId, fk_boardId) VALUES (2, 1);"));
    EXPECT_FALSE(board.exec("DELETE FROM systemState;"));
    EXPECT_EQ(count("systemState"), 1);
}

TEST_F(BoardSchemaTest, ExistingPresetOrArtistIdIsAConstraintError) {
    EXPECT_FALSE(board.exec("INSERT INTO artist (pk_artistId, artistName) VALUES ('factory', 'Again');"));
    // The error code belongs to the most recent call on the connection, so it is read before
    // anything else runs there. The extended code further down also tells which constraint failed.
    EXPECT_EQ(sqlite3_errcode(board.connection()), SQLITE_CONSTRAINT);
    EXPECT_FALSE(
        board.exec("INSERT INTO sonocraft (pk_scId, fk_scFxId, fk_artistId, scName) VALUES ('2', 1, 'factory', 'x');"));
    EXPECT_EQ(sqlite3_extended_errcode(board.connection()), SQLITE_CONSTRAINT_PRIMARYKEY);
}

TEST_F(BoardSchemaTest, PresetOfAMissingArtistIsAForeignKeyError) {
    // The id n1 is unused here, so what fails is the reference to the artist and not the primary
    // key.
    EXPECT_FALSE(
        board.exec("INSERT INTO sonocraft (pk_scId, fk_scFxId, fk_artistId, scName) VALUES ('n1', 1, 'nobody', 'x');"));
    EXPECT_EQ(sqlite3_extended_errcode(board.connection()), SQLITE_CONSTRAINT_FOREIGNKEY);
}

TEST_F(BoardSchemaTest, BoardNumbersAreUnique) {
    // Because of this rule boards cannot simply trade numbers: one of them has to leave its number
    // before another can take it.
    EXPECT_FALSE(board.exec("UPDATE board SET boardNumber = 1 WHERE pk_boardId = 2;"));
}

// Both sides are text, since queryText returns the value that way: a count of 18 is compared as
// "18".
struct ViewCase {
    const char* query;
    const char* expected;
};

TEST_F(BoardSchemaTest, ViewsDescribeTheSeededBoards) {
    // The seed has three boards with six slots each, which gives the 18 rows of chainsForSlots and
    // the 6 of currentBoardSlotInfo. For scFxInfoForBoards, 18 rows of one sensor type mean that
    // the joins neither drop nor double a slot. The next free number is 4, one above the highest.
    const ViewCase cases[] = {
        {"SELECT availableNumber FROM nextBoardNumber", "4"},
        {"SELECT newOrder FROM sortOrderUp", "3"},  // up from the first board wraps to the last
        {"SELECT newOrder FROM sortOrderDown", "2"},
        {"SELECT COUNT(*) FROM chainsForSlots", "18"},
        {"SELECT COUNT(*) FROM currentBoardSlotInfo", "6"},
        {"SELECT fk_scId FROM currentBoardSlotInfo WHERE slot = 1", "10"},
        {"SELECT pk_scId || '/' || slot || '/' || pk_scFxId FROM lastSlotEditedInfo", "30/0/5"},
        {"SELECT COUNT(*) FROM chainsForAuxFxSlots WHERE boardId = 1", "2"},
        {"SELECT slotChainPosition FROM chainsForAuxFxSlots WHERE boardId = 1 AND auxSlotId = 7", "5"},
        {"SELECT hex(scData) FROM sonocraftsForBoards WHERE boardId = 1 AND slot = 4",
         "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {"SELECT COUNT(*) FROM scFxInfoForBoards WHERE sensorType = 2", "18"},
        {"SELECT boardName || '/' || scName || '/' || artistName || '/' || singleton FROM scFxInfoForBoards "
         "WHERE sensorType = 2 AND boardId = 1 AND slot = 1",
         "Board 1/Tape Echo/Factory/FALSE"},
        {"SELECT showEditParameters FROM scFxUiSettings WHERE boardId = 3 AND slot = 0", "0"},
    };
    for (const ViewCase& c : cases)
        EXPECT_EQ(board.queryText(c.query), c.expected) << c.query;
}

TEST_F(BoardSchemaTest, NeighbourViewsWrapAndNameTheOnlyBoardItself) {
    // From board 3, up leads to 2 and down wraps to 1. It also makes board 3 current, so the other
    // two can be deleted.
    ASSERT_TRUE(board.exec("UPDATE systemState SET fk_boardId = 3;"));
    EXPECT_EQ(board.queryText("SELECT newOrder FROM sortOrderUp"), "2");
    EXPECT_EQ(board.queryText("SELECT newOrder FROM sortOrderDown"), "1");

    ASSERT_TRUE(board.exec("DELETE FROM board WHERE pk_boardId IN (1, 2);"));
    // With one board left, both views return that board instead of no row.
    EXPECT_EQ(board.queryText("SELECT newOrder FROM sortOrderUp"), "3");
    EXPECT_EQ(board.queryText("SELECT newOrder FROM sortOrderDown"), "3");
}

TEST_F(BoardSchemaTest, CreatedBoardRowsFollowTheSlotTable) {
    // The rows a board-creation script writes satisfy every key of the schema.
    ASSERT_TRUE(
        board.exec("INSERT INTO board (boardName, lastSlotEdited, boardNumber) VALUES ('New', 0, (SELECT "
                   "availableNumber FROM nextBoardNumber));"
                   "INSERT INTO scFxState (slot, fk_boardId, fk_scId, chainPosition, fk_switchBehaviour, tapTempo)"
                   "  SELECT slot, 4, 2, chainOrder, 2, 0 FROM slot;"
                   "INSERT INTO sensorState (fk_sensorType, fk_sensorId, sensorValue, fk_boardId, fk_slot)"
                   "  SELECT 1, 0, 512, 4, slot FROM slot;"
                   "INSERT INTO globalSensorMap (fk_boardId, fk_slotId, fk_globalSensorId, fk_globalSensorTypeId, "
                   "fk_sensorId, fk_sensorType)"
                   "  SELECT 4, slotId, 3, 1, 0, 1 FROM auxFx WHERE fk_scId=50;"
                   "UPDATE systemState SET fk_boardId = 4;"));
    EXPECT_EQ(count("scFxState", "fk_boardId = 4 AND fk_scId = '2' AND fk_switchBehaviour = 2"), 6);
    EXPECT_EQ(count("globalSensorMap", "fk_boardId = 4 AND fk_slotId = 7"), 1);
    // The view follows the new current board: lastSlotEdited is 0, and slot 0 was given preset 2.
    EXPECT_EQ(board.queryText("SELECT pk_scId FROM lastSlotEditedInfo"), "2");
}

TEST(BoardSchemaEmptyTest, SchemaAloneHasEveryTableEmpty) {
    BoardDatabaseFile board(BoardDatabaseFile::Contents::kSchemaOnly);
    ASSERT_TRUE(board.isReady());
    EXPECT_EQ(board.queryInt("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';"), 23);
    EXPECT_EQ(board.queryInt("SELECT COUNT(*) FROM board;"), 0);
    // Without boards there is no highest number to add one to, and the view must still return 1.
    EXPECT_EQ(board.queryInt("SELECT availableNumber FROM nextBoardNumber;"), 1);
}

TEST(BoardSchemaEmptyTest, CreatingTheSchemaTwiceFailsAndChangesNothing) {
    BoardDatabaseFile board(BoardDatabaseFile::Contents::kSchemaOnly);
    Database database(board.connection(), false);
    // The schema is already there from the constructor above, so the second creation must report
    // failure and leave the 23 tables in place.
    EXPECT_FALSE(BoardSchema::create(database));
    EXPECT_EQ(board.queryInt("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';"), 23);
}

}  // namespace
}  // namespace framework::database
