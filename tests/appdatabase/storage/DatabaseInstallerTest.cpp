/*
 * Checks how the content database reaches the disk from the data a program carries.
 * installDatabaseFile() takes it from the resources, either whole or joined from lettered
 * segments, builds it in a .partial file next to the target and moves it into place once it reads
 * back with the key. writeDatabaseSegments() is the other direction and cuts a file into those
 * segments in the source's own folder. After success or failure no .partial file may remain. Each
 * test works in its own temporary folder, with FakeResources supplying the embedded data.
 */
#include "../JucePrinters.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/storage/DatabaseInstaller.h"
#include "storage/StorageFakes.h"
#include "storage/TestContentDatabase.h"

#include "storage/FolderFaultSkip.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <sys/mount.h>

using appdatabase::DatabaseInstaller;
using storage::TestContentDatabase;

namespace {

constexpr juce::int64 kSegment = DatabaseInstaller::kSegmentSize;

// A file that cannot be read gives an empty block, so the tests assert that the install succeeded
// before they compare contents.
juce::MemoryBlock fileBytes(const juce::File& file) {
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

class DatabaseInstallerTest : public ::testing::Test {
protected:
    // createTempFile() only picks an unused path; nothing is on the disk until this call makes it
    // a folder.
    void SetUp() override { folder.createDirectory(); }
    void TearDown() override { folder.deleteRecursively(); }

    // A real database file of the wanted size: the test rows plus a filler blob.
    juce::File makeDatabaseOfSize(juce::int64 size) {
        const juce::File file = folder.getChildFile("source.sqlite3");
        EXPECT_TRUE(TestContentDatabase::write(file, {}));
        // The blob is 65536 bytes smaller than the space left, which leaves room for the pages
        // SQLite adds around it. The database must end up no larger than the wanted size, since
        // the padding below can only lengthen it; the caller asserts the final size.
        const juce::String fill = "CREATE TABLE filler (b BLOB); INSERT INTO filler VALUES (zeroblob(" +
                                  juce::String(size - file.getSize() - 65536) + "));";
        EXPECT_TRUE(TestContentDatabase::exec(file, {}, fill.toRawUTF8()));
        // Pad to the exact size: SQLite ignores bytes past its last page only if they are whole pages,
        // so the tail is appended and the size checked instead of the page count.
        juce::FileOutputStream out(file);
        // A FileOutputStream on an existing file starts at its end, so the position begins at the
        // current size and the loop appends zeros up to the wanted one.
        while (out.getPosition() < size)
            out.writeByte(0);
        out.flush();
        return file;
    }

    // Must stay declared before target, whose initialiser uses it: members are initialised in the
    // order of declaration.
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
    // The last letter belongs to index 25. An index outside 0 to 25 gives an empty name, not one
    // with a character past z.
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
    // Two whole segments and a rest of 1544960 bytes make three pieces, with the last one shorter
    // than the others.
    const juce::File source = makeDatabaseOfSize(2 * kSegment + 1544960);
    ASSERT_EQ(source.getSize(), 2 * kSegment + 1544960);

    // Older pieces of the same names are replaced, and a stale later piece removed.
    folder.getChildFile("dbsegmentaa").replaceWithText("old");
    // With three new pieces, an old fourth one would otherwise be left standing behind them as if
    // it belonged to the set.
    folder.getChildFile("dbsegmentad").replaceWithText("stale");
    // A folder that bears the name of a piece must give way as well; the size check on this name
    // shows that a file took its place.
    folder.getChildFile("dbsegmentab").createDirectory();

    ASSERT_TRUE(DatabaseInstaller::writeDatabaseSegments(source));
    EXPECT_EQ(folder.getChildFile("dbsegmentaa").getSize(), kSegment);
    EXPECT_EQ(folder.getChildFile("dbsegmentab").getSize(), kSegment);
    EXPECT_EQ(folder.getChildFile("dbsegmentac").getSize(), 1544960);
    EXPECT_FALSE(folder.getChildFile("dbsegmentad").exists());

    resources.addSegmentFilesFrom(folder);
    // The resources hold segments only and no databaseV1_sqlite3, so this install has to join
    // them.
    ASSERT_TRUE(DatabaseInstaller::installDatabaseFile(target, resources, {}));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two blocks of several segments
    // each.
    EXPECT_TRUE(fileBytes(target) == fileBytes(source));
}

TEST_F(DatabaseInstallerTest, SegmentCountFollowsTheSourceSize) {
    const juce::File source = folder.getChildFile("plain.bin");

    source.create();
    // An empty source is valid: it succeeds and writes no piece at all.
    EXPECT_TRUE(DatabaseInstaller::writeDatabaseSegments(source));
    EXPECT_FALSE(folder.getChildFile("dbsegmentaa").exists());

    // An exact multiple of the segment size must give exactly two pieces, with no empty third one
    // after them.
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
    // A full-sized first segment: the database at the start and zeros behind it. With it the
    // missing middle piece is the only thing wrong in that case, whereas the case after it uses
    // the bare database, which is too short for a segment that has another one following.
    juce::MemoryBlock first(static_cast<size_t>(kSegment), true);
    first.copyFrom(database.getData(), 0, database.getSize());

    const juce::String incomplete = "the library this program carries is incomplete";
    const struct {
        const char* what;
        std::vector<std::pair<const char*, juce::MemoryBlock>> pieces;
        juce::String reason;
    } cases[] = {
        {"nothing embedded", {}, incomplete},
        {"middle piece missing", {{"dbsegmentaa", first}, {"dbsegmentac", juce::MemoryBlock(10, true)}}, incomplete},
        {"first piece short", {{"dbsegmentaa", database}, {"dbsegmentab", juce::MemoryBlock(10, true)}}, incomplete},
        {"not a database",
         {{"databaseV1_sqlite3", juce::MemoryBlock("hello", 5)}},
         "the library written does not read back"},
        {"empty single piece and no segments", {{"databaseV1_sqlite3", juce::MemoryBlock()}}, incomplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets new resources, so pieces from the case before cannot fill a gap. An empty
        // databaseV1_sqlite3 counts as absent: the search goes on to the segments and ends with
        // the same message as having nothing.
        storage::FakeResources partial;
        for (const auto& piece : c.pieces)
            partial.add(piece.first, piece.second);
        EXPECT_EQ(DatabaseInstaller::installDatabaseFile(target, partial, key).getErrorMessage(), c.reason);
        EXPECT_FALSE(target.exists());
        EXPECT_FALSE(folder.getChildFile("databaseV1.sqlite3.partial").exists());
    }
}

TEST_F(DatabaseInstallerTest, DirectoryInTheWayIsLeftAlone) {
    resources.add("databaseV1_sqlite3", TestContentDatabase::bytes(key));
    target.createDirectory();
    // The folder is empty and could easily be deleted, but the installer must refuse and leave it
    // there.
    EXPECT_EQ(DatabaseInstaller::installDatabaseFile(target, resources, key).getErrorMessage(),
              "a folder stands where the library goes");
    EXPECT_TRUE(target.isDirectory());
}

// Where the disk refuses, the failure gives the system's reason: a disk
// with less room than the library (it takes part of a write, then none), a
// folder that cannot be written, a target the library cannot be moved onto
// (a file mounted there).
TEST_F(DatabaseInstallerTest, AFolderThatRefusesTheLibraryIsToldInTheSystemsWords) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const auto library = TestContentDatabase::bytes(key);
    constexpr juce::int64 kRoomLeft = 16 * 1024;
    // The library has to exceed 32768 bytes, twice the 16384 left free, so that the disk fills up
    // in the middle of writing.
    ASSERT_GT(static_cast<juce::int64>(library.getSize()), 2 * kRoomLeft);
    resources.add("databaseV1_sqlite3", library);
    const juce::File mountedFile = folder.getChildFile("mounted");
    const struct {
        const char* what;
        std::function<void(std::optional<storage::FolderFault>&)> fault;
        juce::String reason;
    } cases[] = {
        {"less room than the library",
         [this](auto& fault) {
             fault.emplace(folder, storage::FolderFault::Kind::smallDisk);
             ASSERT_TRUE(fault->isActive()) << fault->getError();
             ASSERT_TRUE(fault->fillUp(kRoomLeft));
         },
         std::strerror(ENOSPC)},
        {"read-only folder",
         [this](auto& fault) {
             fault.emplace(folder, storage::FolderFault::Kind::readOnly);
             ASSERT_TRUE(fault->isActive()) << fault->getError();
         },
         std::strerror(EROFS)},
        {"a file mounted where the library goes",
         [&](auto&) {
             // Both files must exist first, because a file can only be bind-mounted over an
             // existing file. Renaming onto a mount point fails with EBUSY, so here the copy is
             // written in full and only the last step fails.
             ASSERT_TRUE(mountedFile.replaceWithText("in the way"));
             ASSERT_TRUE(target.replaceWithText("in the way"));
             ASSERT_EQ(::mount(mountedFile.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8(), nullptr,
                               MS_BIND, nullptr),
                       0)
                 << std::strerror(errno);
         },
         "the library could not be moved into place (" + juce::String(std::strerror(EBUSY)) + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block ends the fault before the clean-up below, which needs a writable
            // folder. The optional stays empty for the mount case, which sets up its own obstacle.
            std::optional<storage::FolderFault> fault;
            // A failed ASSERT inside the lambda returns from the lambda only. This wrapper ends
            // the test as well, so no install is tried without the fault in place.
            ASSERT_NO_FATAL_FAILURE(c.fault(fault));
            EXPECT_EQ(DatabaseInstaller::installDatabaseFile(target, resources, key).getErrorMessage(), c.reason);
            EXPECT_FALSE(folder.getChildFile("databaseV1.sqlite3.partial").exists());
        }
        ::umount2(target.getFullPathName().toRawUTF8(), MNT_DETACH);
        // Possible only after the unmount, since a mount point cannot be deleted. In the cases
        // without a mount, the unmount call simply fails and its result is ignored.
        target.deleteFile();
    }
}

TEST_F(DatabaseInstallerTest, StalePartialFileFromAnInterruptedRunIsReplaced) {
    folder.getChildFile("databaseV1.sqlite3.partial").replaceWithText("left over");
    resources.add("databaseV1_sqlite3", TestContentDatabase::bytes(key));
    ASSERT_TRUE(DatabaseInstaller::installDatabaseFile(target, resources, key));
    // Reading a row with the key shows that the installed file is a working database, not the
    // left-over text or a mixture of both.
    EXPECT_EQ(TestContentDatabase::query(target, key, "SELECT name FROM sonocraft WHERE id='f1'"), "Factory One");
    EXPECT_FALSE(folder.getChildFile("databaseV1.sqlite3.partial").exists());
}
