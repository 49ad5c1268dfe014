/*
 * Tests a board database on disk in its two lifetimes: kept at a given path, or temporary and gone
 * with its object. The kept cases write through one object, let it go out of scope, and open the
 * same path again to see that the edits survived and no second filling took place. The last test
 * does this through a whole simulated pedalboard, with direct SQL edits between its two runs.
 */
#include "simulation/BoardDatabaseFile.h"

#include "simulation/SimulatedPedalboardDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace simulation {
namespace {

// A folder of its own for the kept files, removed afterwards.
class BoardDatabaseFileTest : public ::testing::Test {
protected:
    BoardDatabaseFileTest() { std::filesystem::create_directories(folder); }
    ~BoardDatabaseFileTest() override { std::filesystem::remove_all(folder); }

    std::string keptPath() const { return (folder / "pedalboard.sqlite3").string(); }

    // The test's name is part of the path, so tests of this fixture running in one process do not
    // share a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("board-database-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(BoardDatabaseFileTest, AKeptFileHoldsWhatWasStoredAndIsFilledOnlyOnce) {
    {
        BoardDatabaseFile fresh(BoardDatabaseFile::Contents::kSeeded, keptPath());
        ASSERT_TRUE(fresh.isReady());
        EXPECT_TRUE(fresh.isNew());
        // The changed name is the marker: the second opening must read it back instead of a
        // freshly seeded one.
        ASSERT_TRUE(fresh.exec("UPDATE board SET boardName = 'Kept' WHERE boardNumber = 1;"));
    }
    ASSERT_TRUE(std::filesystem::exists(keptPath()));
    BoardDatabaseFile again(BoardDatabaseFile::Contents::kSeeded, keptPath());
    ASSERT_TRUE(again.isReady());
    EXPECT_FALSE(again.isNew());
    EXPECT_EQ(again.queryText("SELECT boardName FROM board WHERE boardNumber = 1;"), "Kept");
}

TEST_F(BoardDatabaseFileTest, ATemporaryFileGoesWithItsObject) {
    std::string path;
    {
        BoardDatabaseFile temporary;
        ASSERT_TRUE(temporary.isReady());
        EXPECT_TRUE(temporary.isNew());
        // Copied out because the path is needed after the object is gone.
        path = temporary.path();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The simulated pedalboard over a kept file starts as it was left: its boards
// keep their presets, and the presets it was stocked with are not stocked again.
TEST_F(BoardDatabaseFileTest, APedalboardOverAKeptFileStartsAsItWasLeft) {
    LoopbackMidiPorts ports;
    {
        SimulatedPedalboardDevice first(ports, "Palisade V1", 258, keptPath());
        ASSERT_TRUE(first.isReady());
        ASSERT_TRUE(first.shapeBoards(14, 1));
    }
    {
        BoardDatabaseFile file(BoardDatabaseFile::Contents::kSeeded, keptPath());
        // Slots refer to a board by its id, not its number, so the id is looked up from board
        // number 9 first.
        ASSERT_TRUE(
            file.exec("UPDATE scFxState SET fk_scId = '10' WHERE slot = 0 AND fk_boardId ="
                      " (SELECT pk_boardId FROM board WHERE boardNumber = 9);"));
        // Cuts the preset's data to a single byte, so the length of 1 read at the end shows that
        // nothing stocked it again.
        ASSERT_TRUE(file.exec("UPDATE sonocraft SET scData = x'00' WHERE pk_scId = '10';"));
    }
    SimulatedPedalboardDevice second(ports, "Palisade V1", 258, keptPath());
    ASSERT_TRUE(second.isReady());
    // Shaping with the same arguments as the first run must leave the edited slot alone and the
    // count at 14.
    ASSERT_TRUE(second.shapeBoards(14, 1));
    BoardDatabaseFile file(BoardDatabaseFile::Contents::kSeeded, keptPath());
    EXPECT_EQ(file.queryText("SELECT x.fk_scId FROM scFxState AS x JOIN board AS b ON b.pk_boardId = x.fk_boardId"
                             " WHERE b.boardNumber = 9 AND x.slot = 0;"),
              "10");
    EXPECT_EQ(file.queryInt("SELECT COUNT(*) FROM board;"), 14);
    EXPECT_EQ(file.queryInt("SELECT LENGTH(scData) FROM sonocraft WHERE pk_scId = '10';"), 1);
}

}  // namespace
}  // namespace simulation
