#include "../JucePrinters.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "storage/StorageFakes.h"
#include "storage/TestContentDatabase.h"

#include <gtest/gtest.h>

using appdatabase::DatabaseInstaller;
using storage::TestContentDatabase;

namespace {

constexpr juce::int64 kSegment = DatabaseInstaller::kSegmentSize;

juce::MemoryBlock fileBytes(const juce::File& file) {
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

class DatabaseInstallerTest : public ::testing::Test {
protected:
    void SetUp() override { folder.createDirectory(); }
    void TearDown() override { folder.deleteRecursively(); }

    // A real database file of the wanted size: the test rows plus a filler blob.
    juce::File makeDatabaseOfSize(juce::int64 size) {
        const juce::File file = folder.getChildFile("source.sqlite3");
        EXPECT_TRUE(TestContentDatabase::write(file, {}));
        const juce::String fill = "CREATE TABLE filler (b BLOB); INSERT INTO filler VALUES (zeroblob(" +
                                  juce::String(size - file.getSize() - 65536) + "));";
        EXPECT_TRUE(TestContentDatabase::exec(file, {}, fill.toRawUTF8()));
        // Pad to the exact size: SQLite ignores bytes past its last page only if they are whole pages,
        // so the tail is appended and the size checked instead of the page count.
        juce::FileOutputStream out(file);
        while (out.getPosition() < size)
            out.writeByte(0);
        out.flush();
        return file;
    }

    juce::File folder = juce::File::createTempFile("installer");
    juce::File target = folder.getChildFile("databaseV1.sqlite3");
    juce::String key = appdatabase::ContentDatabaseKey::deriveDefault();
    storage::FakeResources resources;
};

}  // namespace

TEST_F(DatabaseInstallerTest, SegmentNamesRunThroughTheLetters) {
    EXPECT_EQ(DatabaseInstaller::getSegmentName(0), "dbsegmentaa");
    EXPECT_EQ(DatabaseInstaller::getSegmentName(1), "dbsegmentab");
    EXPECT_EQ(DatabaseInstaller::getSegmentName(2), "dbsegmentac");
    EXPECT_EQ(DatabaseInstaller::getSegmentName(25), "dbsegmentaz");
    EXPECT_EQ(DatabaseInstaller::getSegmentName(26), "");
    EXPECT_EQ(DatabaseInstaller::getSegmentName(-1), "");
}

TEST_F(DatabaseInstallerTest, InstallsTheSingleResource) {
    const juce::MemoryBlock database = TestContentDatabase::bytes(key);
    resources.add("databaseV1_sqlite3", database);
    ASSERT_TRUE(DatabaseInstaller::installDatabaseFile(target, resources, key));
    EXPECT_EQ(fileBytes(target), database);
    EXPECT_FALSE(folder.getChildFile("databaseV1.sqlite3.partial").exists());
}

TEST_F(DatabaseInstallerTest, SegmentsWrittenFromAFileInstallByteForByte) {
    const juce::File source = makeDatabaseOfSize(2 * kSegment + 1544960);
    ASSERT_EQ(source.getSize(), 2 * kSegment + 1544960);

    // Older pieces of the same names are replaced, and a stale later piece removed.
    folder.getChildFile("dbsegmentaa").replaceWithText("old");
    folder.getChildFile("dbsegmentad").replaceWithText("stale");
    folder.getChildFile("dbsegmentab").createDirectory();

    ASSERT_TRUE(DatabaseInstaller::writeDatabaseSegments(source));
    EXPECT_EQ(folder.getChildFile("dbsegmentaa").getSize(), kSegment);
    EXPECT_EQ(folder.getChildFile("dbsegmentab").getSize(), kSegment);
    EXPECT_EQ(folder.getChildFile("dbsegmentac").getSize(), 1544960);
    EXPECT_FALSE(folder.getChildFile("dbsegmentad").exists());

    resources.addSegmentFilesFrom(folder);
    ASSERT_TRUE(DatabaseInstaller::installDatabaseFile(target, resources, {}));
    EXPECT_TRUE(fileBytes(target) == fileBytes(source));
}

TEST_F(DatabaseInstallerTest, SegmentCountFollowsTheSourceSize) {
    const juce::File source = folder.getChildFile("plain.bin");

    source.create();
    EXPECT_TRUE(DatabaseInstaller::writeDatabaseSegments(source));
    EXPECT_FALSE(folder.getChildFile("dbsegmentaa").exists());

    juce::MemoryBlock twoPieces(static_cast<size_t>(2 * kSegment), true);
    source.replaceWithData(twoPieces.getData(), twoPieces.getSize());
    EXPECT_TRUE(DatabaseInstaller::writeDatabaseSegments(source));
    EXPECT_EQ(folder.getChildFile("dbsegmentab").getSize(), kSegment);
    EXPECT_FALSE(folder.getChildFile("dbsegmentac").exists());

    EXPECT_FALSE(DatabaseInstaller::writeDatabaseSegments(folder.getChildFile("missing")));
    EXPECT_FALSE(DatabaseInstaller::writeDatabaseSegments(folder));
}

TEST_F(DatabaseInstallerTest, IncompleteOrUnusableDataInstallsNothing) {
    const juce::MemoryBlock database = TestContentDatabase::bytes(key);
    juce::MemoryBlock first(static_cast<size_t>(kSegment), true);
    first.copyFrom(database.getData(), 0, database.getSize());

    const struct {
        const char* what;
        std::vector<std::pair<const char*, juce::MemoryBlock>> pieces;
    } cases[] = {
        {"nothing embedded", {}},
        {"middle piece missing", {{"dbsegmentaa", first}, {"dbsegmentac", juce::MemoryBlock(10, true)}}},
        {"first piece short", {{"dbsegmentaa", database}, {"dbsegmentab", juce::MemoryBlock(10, true)}}},
        {"not a database", {{"databaseV1_sqlite3", juce::MemoryBlock("hello", 5)}}},
        {"empty single piece and no segments", {{"databaseV1_sqlite3", juce::MemoryBlock()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storage::FakeResources partial;
        for (const auto& piece : c.pieces)
            partial.add(piece.first, piece.second);
        EXPECT_FALSE(DatabaseInstaller::installDatabaseFile(target, partial, key));
        EXPECT_FALSE(target.exists());
        EXPECT_FALSE(folder.getChildFile("databaseV1.sqlite3.partial").exists());
    }
}

TEST_F(DatabaseInstallerTest, DirectoryInTheWayIsLeftAlone) {
    resources.add("databaseV1_sqlite3", TestContentDatabase::bytes(key));
    target.createDirectory();
    EXPECT_FALSE(DatabaseInstaller::installDatabaseFile(target, resources, key));
    EXPECT_TRUE(target.isDirectory());
}

TEST_F(DatabaseInstallerTest, StalePartialFileFromAnInterruptedRunIsReplaced) {
    folder.getChildFile("databaseV1.sqlite3.partial").replaceWithText("left over");
    resources.add("databaseV1_sqlite3", TestContentDatabase::bytes(key));
    ASSERT_TRUE(DatabaseInstaller::installDatabaseFile(target, resources, key));
    EXPECT_EQ(TestContentDatabase::query(target, key, "SELECT name FROM sonocraft WHERE id='f1'"), "Factory One");
    EXPECT_FALSE(folder.getChildFile("databaseV1.sqlite3.partial").exists());
}
