/*
 * Runs a Database against a board file and checks what each script call leaves behind: success,
 * rollback, foreign key state and an open or closed transaction. The fixture opens the connection
 * under test, while WriteLockHolder and plain sqlite3 handles act as competing connections whose
 * locks make SQLite answer busy. PauseRecorder replaces the waiting part of the retry policy, so a
 * test can count the tries and free a lock at a chosen moment without real delays. Row counts are
 * compared with the three boards the file starts with. The last tests cover reading the raw file
 * bytes and the single value callback.
 */
#include "framework/database/Database.h"
#include "simulation/BoardDatabaseFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <vector>

namespace framework::database {
namespace {

using simulation::BoardDatabaseFile;

// Holds a write lock on the board file from a second connection until released.
class WriteLockHolder {
public:
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write
    // and leave other connections free to start their own.
    explicit WriteLockHolder(const BoardDatabaseFile& board) : connection(board.openConnection()) {
        sqlite3_exec(connection, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    }
    ~WriteLockHolder() {
        // After an explicit release no transaction is open, so this second COMMIT only returns an
        // error that nobody reads. Without a release it ends the transaction before the connection
        // is closed.
        release();
        sqlite3_close(connection);
    }
    void release() { sqlite3_exec(connection, "COMMIT;", nullptr, nullptr, nullptr); }

private:
    sqlite3* connection;
};

// Counts the pauses of the busy retry and can act on a given pause.
struct PauseRecorder {
    int pauses = 0;
    // The count is already 1 at the first pause, so -1 matches no pause and the action stays idle
    // by default.
    int actOnPause = -1;
    std::function<void()> action;

    // The returned policy keeps a pointer to this recorder, so the recorder has to outlive each
    // retry made with that policy.
    BusyRetryPolicy policy(int attempts) {
        BusyRetryPolicy result;
        result.maxAttempts = attempts;
        result.pause = [this] {
            ++pauses;
            if (pauses == actOnPause && action)
                action();
        };
        return result;
    }
};

class DatabaseTest : public ::testing::Test {
protected:
    BoardDatabaseFile board;
    // Must stay below board: members are initialised in declaration order, and the path comes from
    // the board object.
    Database database{board.path()};

    std::int64_t boardCount() { return board.queryInt("SELECT COUNT(*) FROM board;"); }
};

TEST_F(DatabaseTest, OpensTheFileWithForeignKeysOn) {
    ASSERT_TRUE(database.isReady());
    // Board 2 exists and board 42 does not. With enforcement off SQLite would accept both updates,
    // so the refusal of the second one is the proof that it is on.
    EXPECT_TRUE(database.runScript("UPDATE systemState SET fk_boardId = 2;"));
    EXPECT_FALSE(database.runScript("UPDATE systemState SET fk_boardId = 42;"));
}

TEST_F(DatabaseTest, UnopenableFileIsNotReadyAndRunsNothing) {
    Database missing("/nonexistent-folder/board.sqlite3");
    EXPECT_FALSE(missing.isReady());
    EXPECT_FALSE(missing.runScript("SELECT 1;"));
    EXPECT_NE(missing.beginTransaction(), SQLITE_OK);
}

TEST_F(DatabaseTest, NotOwnedConnectionStaysOpenAfterTheHolderGoes) {
    sqlite3* connection = board.openConnection();
    {
        // The false argument leaves ownership with the test, which is why the connection is
        // queried and then closed here by hand.
        Database holder(connection, false);
        EXPECT_TRUE(holder.isReady());
    }
    EXPECT_EQ(sqlite3_exec(connection, "SELECT COUNT(*) FROM board;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
}

TEST_F(DatabaseTest, EmptyScriptSucceedsWithoutTouchingTheDatabase) {
    // SQLite counts the rows inserted, updated or deleted since the connection was opened, so an
    // equal number before and after means no row was changed.
    const int before = sqlite3_total_changes(database.getConnection());
    EXPECT_TRUE(database.runScript(""));
    EXPECT_TRUE(database.runScriptWithoutForeignKeys(""));
    EXPECT_EQ(sqlite3_total_changes(database.getConnection()), before);
}

// The first insert works and the second statement fails, so a count of 3 shows that board 50 was
// taken back. The next script then raises it to 4, which shows the failure left the connection
// usable.
TEST_F(DatabaseTest, FailedScriptIsRolledBackAndReported) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(
        database.runScript("INSERT INTO board (boardName, boardNumber) VALUES ('x', 50); "
                           "INSERT INTO nosuchtable VALUES (1);"));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "SQL exec failed: no such table: nosuchtable\n");
    EXPECT_EQ(boardCount(), 3);
    EXPECT_TRUE(database.runScript("INSERT INTO board (boardName, boardNumber) VALUES ('y', 51);"));
    EXPECT_EQ(boardCount(), 4);
}

TEST_F(DatabaseTest, ScriptInsideACallersTransactionUndoesOnlyItself) {
    // SQLite does not nest BEGIN, so the script has to undo its own work without ending the
    // transaction opened here. The later COMMIT would fail if the script had rolled back
    // everything, and 'kept' would be lost with it.
    ASSERT_EQ(
        sqlite3_exec(database.getConnection(), "BEGIN; INSERT INTO board (boardName, boardNumber) VALUES ('kept', 60);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(database.runScript(
        "INSERT INTO board (boardName, boardNumber) VALUES ('gone', 61); SELECT * FROM nosuchtable;"));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(sqlite3_exec(database.getConnection(), "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(board.queryInt("SELECT COUNT(*) FROM board WHERE boardName = 'kept';"), 1);
    EXPECT_EQ(board.queryInt("SELECT COUNT(*) FROM board WHERE boardName = 'gone';"), 0);
}

TEST_F(DatabaseTest, ScriptWithoutForeignKeysMayBreakThemAndSwitchesThemBackOn) {
    // Board 42 is still missing, yet the update passes and the value stays in the file: SQLite
    // does not check existing rows when enforcement returns. Only the next change that breaks a
    // key is refused, as the last line shows.
    EXPECT_TRUE(database.runScriptWithoutForeignKeys("UPDATE systemState SET fk_boardId = 42;"));
    EXPECT_EQ(board.queryInt("SELECT fk_boardId FROM systemState;"), 42);
    EXPECT_FALSE(database.runScript("UPDATE scFxState SET fk_scId = 'missing' WHERE fk_boardId = 1 AND slot = 0;"));
}

TEST_F(DatabaseTest, FailedScriptWithoutForeignKeysStillSwitchesThemBackOn) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(database.runScriptWithoutForeignKeys("UPDATE nosuchtable SET x = 1;"));
    testing::internal::GetCapturedStdout();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.getConnection(), "PRAGMA foreign_keys;", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
    sqlite3_finalize(statement);
}

int denyPragmas(void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_PRAGMA ? SQLITE_DENY : SQLITE_OK;
}

TEST_F(DatabaseTest, ScriptIsNotRunWhenForeignKeysCannotBeSwitchedOff) {
    sqlite3_set_authorizer(database.getConnection(), denyPragmas, nullptr);
    EXPECT_FALSE(database.runScriptWithoutForeignKeys("INSERT INTO board (boardName, boardNumber) VALUES ('x', 70);"));
    sqlite3_set_authorizer(database.getConnection(), nullptr, nullptr);
    EXPECT_EQ(boardCount(), 3);
}

TEST_F(DatabaseTest, TransactionBlockedByAnotherConnectionGivesUpAfterBoundedTries) {
    WriteLockHolder blocker(board);
    PauseRecorder recorder;
    database.setBusyRetryPolicy(recorder.policy(5));

    // Five tries give four pauses, because a pause comes between two tries and none follows the
    // last one.
    EXPECT_EQ(database.beginTransaction(), SQLITE_BUSY);
    EXPECT_EQ(recorder.pauses, 4);
    EXPECT_FALSE(database.runScriptInTransaction("INSERT INTO board (boardName, boardNumber) VALUES ('x', 80);"));
    blocker.release();
    EXPECT_EQ(boardCount(), 3);
}

TEST_F(DatabaseTest, BeginThatMeetsBusyThreeTimesSucceedsOnTheFourthTry) {
    WriteLockHolder blocker(board);
    PauseRecorder recorder;
    // Tries one to three meet the lock and each is followed by a pause. The third pause commits
    // the blocker, so try four gets the lock, well within the limit of ten.
    recorder.actOnPause = 3;
    recorder.action = [&blocker] { blocker.release(); };
    database.setBusyRetryPolicy(recorder.policy(10));

    EXPECT_EQ(database.beginTransaction(), SQLITE_OK);
    EXPECT_EQ(recorder.pauses, 3);
    EXPECT_EQ(database.endTransaction(), SQLITE_OK);
}

TEST_F(DatabaseTest, StandardPolicyIsBoundedAndPauses) {
    const BusyRetryPolicy policy = BusyRetryPolicy::standard();
    EXPECT_EQ(policy.maxAttempts, BusyRetryPolicy::kDefaultAttempts);
    EXPECT_TRUE(static_cast<bool>(policy.pause));
}

TEST_F(DatabaseTest, CommitBlockedByAReaderRollsTheTransactionBack) {
    // A reader mid-statement keeps its shared lock, so the commit cannot finish.
    sqlite3* reader = board.openConnection();
    sqlite3_stmt* reading = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT pk_boardId FROM board;", -1, &reading, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);

    PauseRecorder recorder;
    database.setBusyRetryPolicy(recorder.policy(3));
    EXPECT_FALSE(database.runScriptInTransaction("INSERT INTO board (boardName, boardNumber) VALUES ('x', 90);"));
    // Beginning and inserting work beside a reader; the commit is what gets retried. Three tries
    // make two pauses.
    EXPECT_EQ(recorder.pauses, 2);
    // Non-zero means no transaction is open. Leaving one open after the failed commit would keep
    // the write lock and make the next begin fail.
    EXPECT_NE(sqlite3_get_autocommit(database.getConnection()), 0);

    // The statement goes first, since sqlite3_close refuses a connection that still has
    // unfinalized statements.
    sqlite3_finalize(reading);
    sqlite3_close(reader);
    EXPECT_EQ(boardCount(), 3);
}

// The insert is valid and the update breaks a foreign key, so both have to vanish together.
// Repeating the insert with the same number then brings the count from 3 to 4.
TEST_F(DatabaseTest, FailedScriptInATransactionIsRolledBackWhole) {
    EXPECT_FALSE(
        database.runScriptInTransaction("INSERT INTO board (boardName, boardNumber) VALUES ('x', 81); "
                                        "UPDATE systemState SET fk_boardId = 42;"));
    EXPECT_EQ(boardCount(), 3);
    EXPECT_NE(sqlite3_get_autocommit(database.getConnection()), 0);
    EXPECT_TRUE(database.runScriptInTransaction("INSERT INTO board (boardName, boardNumber) VALUES ('x', 81);"));
    EXPECT_EQ(boardCount(), 4);
}

TEST_F(DatabaseTest, ReadDatabaseBytesReadsTheFileUpToTheCapacity) {
    const auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(board.path()));
    // The 100 spare bytes hold a marker value, so a write past the end of the file's content would
    // show up at index fileSize.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(fileSize) + 100, 0xAA);

    EXPECT_EQ(database.readDatabaseBytes(buffer.data(), buffer.size()), fileSize);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 15), "SQLite format 3");
    EXPECT_EQ(buffer[static_cast<std::size_t>(fileSize)], 0xAA);

    // A capacity below the file size cuts the read short and is not an error: 16 gives 16 bytes
    // and 0 gives none.
    EXPECT_EQ(database.readDatabaseBytes(buffer.data(), 16), 16);
    EXPECT_EQ(database.readDatabaseBytes(buffer.data(), 0), 0);
}

TEST_F(DatabaseTest, ReadDatabaseBytesOfAnInMemoryDatabaseIsZero) {
    sqlite3* memory = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &memory), SQLITE_OK);
    // Passing true hands the connection over, so the test doesn't close it. With no file behind it
    // there are no bytes to read.
    Database inMemory(memory, true);
    std::vector<std::uint8_t> buffer(64);
    EXPECT_EQ(inMemory.readDatabaseBytes(buffer.data(), buffer.size()), 0);
}

TEST_F(DatabaseTest, CopySingleValueCallbackTakesOnlyOneColumnRows) {
    std::string text = "old";
    ASSERT_EQ(sqlite3_exec(database.getConnection(), "SELECT boardName FROM board WHERE pk_boardId = 2;",
                           Database::copySingleValueCallback, &text, nullptr),
              SQLITE_OK);
    EXPECT_EQ(text, "Board 2");
    // Two columns clear the text left by the first query instead of keeping "Board 2". The
    // callback still has to return zero, or sqlite3_exec would stop with SQLITE_ABORT.
    ASSERT_EQ(sqlite3_exec(database.getConnection(), "SELECT boardName, boardNumber FROM board WHERE pk_boardId = 2;",
                           Database::copySingleValueCallback, &text, nullptr),
              SQLITE_OK);
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace framework::database
