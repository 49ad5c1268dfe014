/*
 * Checks how SQL statements are prepared, bound, run and judged. The first test needs no database:
 * it feeds result codes and change counts straight into the pass rule. The others share a fixture
 * whose board database supplies the connection, and each prepares its own statements on it, binds
 * values and then runs or reads them. Where a test changes data, it confirms the result through a
 * second query or a second run.
 */
#include "framework/database/StatementHolder.h"
#include "simulation/BoardDatabaseFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace framework::database {
namespace {

using simulation::BoardDatabaseFile;
using Success = StatementHolder::SuccessTest;

struct SuccessCase {
    Success test;
    int stepResult;
    std::int32_t changes;
    bool expected;
};

TEST(StatementHolderSuccessTest, TableOfOutcomes) {
    // A step result other than SQLITE_DONE fails whatever the count, as with SQLITE_BUSY and 1
    // change. After SQLITE_DONE the count decides: 2 changes fail kDoneExactlyOne and
    // kDoneAtMostOne, while kDone ignores the count and passes with 0 and 5.
    const SuccessCase cases[] = {
        {Success::kDone, SQLITE_DONE, 0, true},
        {Success::kDone, SQLITE_DONE, 5, true},
        {Success::kDone, SQLITE_ROW, 0, false},
        {Success::kDone, SQLITE_CONSTRAINT, 0, false},
        {Success::kDoneExactlyOne, SQLITE_DONE, 1, true},
        {Success::kDoneExactlyOne, SQLITE_DONE, 0, false},
        {Success::kDoneExactlyOne, SQLITE_DONE, 2, false},
        {Success::kDoneExactlyOne, SQLITE_BUSY, 1, false},
        {Success::kDoneAtMostOne, SQLITE_DONE, 0, true},
        {Success::kDoneAtMostOne, SQLITE_DONE, 1, true},
        {Success::kDoneAtMostOne, SQLITE_DONE, 2, false},
        {Success::kDoneAtLeastOne, SQLITE_DONE, 0, false},
        {Success::kDoneAtLeastOne, SQLITE_DONE, 3, true},
        {Success::kDoneAtLeastOne, SQLITE_ERROR, 3, false},
    };
    for (const SuccessCase& c : cases)
        EXPECT_EQ(StatementHolder::passes(c.test, c.stepResult, c.changes), c.expected)
            << static_cast<int>(c.test) << " " << c.stepResult << " " << c.changes;
}

class StatementHolderTest : public ::testing::Test {
protected:
    BoardDatabaseFile board;
};

TEST_F(StatementHolderTest, CommandThatMatchesNoRowFailsTheExactlyOneTest) {
    StatementHolder holder(board.connection(), {"UPDATE board SET boardName = ?1 WHERE pk_boardId = ?2;"});
    ASSERT_TRUE(holder.isPrepared());
    holder.statement().bindText(1, "Renamed");
    holder.statement().bindInt(2, 99);
    EXPECT_FALSE(holder.runCommand(Success::kDoneExactlyOne));
    // An UPDATE that matches no row still runs to completion, so the same bindings that failed
    // above pass here.
    EXPECT_TRUE(holder.runCommand(Success::kDone));
    // Only parameter 2 is bound again. Parameter 1 keeps "Renamed" across the runs, which the
    // query below confirms.
    holder.statement().bindInt(2, 2);
    EXPECT_TRUE(holder.runCommand(Success::kDoneExactlyOne));
    EXPECT_EQ(board.queryText("SELECT boardName FROM board WHERE pk_boardId = 2;"), "Renamed");
}

TEST_F(StatementHolderTest, StatementsKeepTheirOrderAndAnUnpreparableOneIsReported) {
    StatementHolder good(board.connection(), {"SELECT 1;", "SELECT 2;"});
    EXPECT_TRUE(good.isPrepared());
    // Statement indexes and column indexes start at 0, so statement(1) is "SELECT 2;". Bind
    // indexes start at 1, as in ?1.
    EXPECT_TRUE(good.statement(1).readOneRow([&good] { EXPECT_EQ(good.statement(1).columnInt(0), 2); }));

    StatementHolder bad(board.connection(), {"SELECT 1;", "SELECT * FROM nosuchtable;"});
    EXPECT_FALSE(bad.isPrepared());
    // Stepping the statement that could not be prepared gives an error code, so a caller that
    // skips isPrepared() still sees a failure.
    EXPECT_EQ(bad.statement(1).step(), SQLITE_MISUSE);
}

TEST_F(StatementHolderTest, NegativeIntegersTextsAndBlobsRoundTrip) {
    ASSERT_TRUE(board.exec("CREATE TEMP TABLE probe (i INTEGER, t TEXT, b BLOB);"));
    // Both statements name the probe table, so they can be prepared only after the CREATE above
    // has succeeded.
    StatementHolder insert(board.connection(), {"INSERT INTO probe (i, t, b) VALUES (?1, ?2, ?3);"});
    StatementHolder select(board.connection(), {"SELECT i, t, b, typeof(b) FROM probe;"});

    insert.statement().bindInt(1, -1);
    // The explicit length 3 keeps the zero byte and the "b" after it; built from the literal
    // alone, the string would end at "a".
    insert.statement().bindText(2, std::string("a\0b", 3));
    // An empty blob has to be stored as a zero-length blob and not as NULL. The typeof(b) column
    // tells them apart, since NULL would give "null".
    insert.statement().bindBlob(3, {});
    ASSERT_TRUE(insert.runCommand(Success::kDoneExactlyOne));

    PreparedStatement& s = select.statement();
    EXPECT_TRUE(s.readOneRow([&s] {
        EXPECT_EQ(s.columnInt(0), -1);
        EXPECT_EQ(s.columnText(1), std::string("a\0b", 3));
        EXPECT_TRUE(s.columnBlob(2).empty());
        EXPECT_EQ(s.columnText(3), "blob");
    }));
}

TEST_F(StatementHolderTest, FailedStepIsResetAndCanRunAgain) {
    StatementHolder insert(board.connection(), {"INSERT INTO artist (pk_artistId, artistName) VALUES (?1, ?2);"});
    insert.statement().bindText(1, "factory");
    insert.statement().bindText(2, "Again");
    EXPECT_EQ(insert.statement().runOnce(), SQLITE_CONSTRAINT);
    // SQLite refuses to bind on a statement that is still in mid-run, so this works only because
    // runOnce() reset it after the constraint error. Parameter 2 still holds "Again".
    insert.statement().bindText(1, "fresh");
    EXPECT_EQ(insert.statement().runOnce(), SQLITE_DONE);
}

TEST_F(StatementHolderTest, ForEachRowVisitsEveryRowAndReportsCompletion) {
    StatementHolder holder(board.connection(), {"SELECT pk_boardId FROM board ORDER BY pk_boardId;"});
    std::vector<std::int32_t> ids;
    PreparedStatement& s = holder.statement();
    EXPECT_EQ(s.forEachRow([&] { ids.push_back(s.columnInt(0)); }), SQLITE_DONE);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
    // Cleared so that the final size counts the second pass alone; otherwise a full second pass
    // would give 6.
    ids.clear();
    EXPECT_EQ(s.forEachRow([&] { ids.push_back(s.columnInt(0)); }), SQLITE_DONE);
    EXPECT_EQ(ids.size(), 3u);
}

}  // namespace
}  // namespace framework::database
