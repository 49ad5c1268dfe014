/*
 * Checks what building a storage does to a data folder: it installs the carried database when the
 * file is absent, opens it, and brings presets over from an older database file. That work is done
 * during construction, so a test puts its files and resources in place first, then starts, then
 * looks at the rows and at the file names left on disk. Stopping and starting again in the same
 * folder plays the next run of the application.
 */
#include "StorageTestFixture.h"

#include "appdatabase/storage/DatabaseInstaller.h"
#include "contentdb/SonocraftIds.h"

using appdatabase::SonocraftList;
using contentdb::idsOf;
using storage::TestContentDatabase;

namespace {

// Hands out the first piece and then fails: the later pieces are not there.
class InterruptedResources : public appdatabase::ResourceProviderIf {
public:
    explicit InterruptedResources(const storage::FakeResources& whole) : whole(whole) {}
    const void* findResource(const juce::String& name, size_t& size) const override {
        if (name != "dbsegmentaa") {
            size = 0;
            return nullptr;
        }
        return whole.findResource(name, size);
    }
    // Held by reference, so the wrapped resources must outlive this object.
    const storage::FakeResources& whole;
};

}  // namespace

class StorageStartupTest : public StorageTestFixture {};

TEST_F(StorageStartupTest, FileNames) {
    // The fixture and several tests spell these two names out themselves, so a changed name must
    // be changed there too.
    EXPECT_EQ(appdatabase::SonocraftStorage::getDatabaseFileName(), "databaseV1.sqlite3");
    EXPECT_EQ(appdatabase::SonocraftStorage::getOlderDatabaseFileName(), "database.sqlite3");
}

TEST_F(StorageStartupTest, FirstStartInstallsOpensAndListsThePresets) {
    auto& storage = start();
    EXPECT_TRUE(databaseFile().existsAsFile());
    EXPECT_TRUE(storage.getDBal().isOpened());
    EXPECT_TRUE(storage.getDBal().getUnpreparedRequests().isEmpty());
    EXPECT_EQ(appdatabase::getContentUpdater(), &cache);

    SonocraftList all;
    ASSERT_TRUE(storage.getAllSonocrafts(all));
    // "f2" comes before "f1", so a list sorted by id would fail here.
    EXPECT_EQ(idsOf(all), juce::StringArray("f2", "f1"));  // by artist, product, name

    // Destroys the object that the reference above points to; from here on only the global content
    // updater may be looked at, which the storage set at its start and clears as it goes.
    stop();
    EXPECT_EQ(appdatabase::getContentUpdater(), nullptr);
}

TEST_F(StorageStartupTest, SecondStartOpensWithoutInstallingAgain) {
    // The new name makes the row differ from the carried database, so a second install would show
    // as the old name.
    EXPECT_TRUE(start().renameSonocraft("f1", "Renamed").isStored());
    stop();
    resources.remove("databaseV1_sqlite3");  // would fail if it were needed

    auto& storage = start();
    EXPECT_EQ(storage.getSonocraftById("f1")->name, "Renamed");
}

TEST_F(StorageStartupTest, InstallInterruptedAfterFirstSegmentIsRetriedOnNextStart) {
    // The shipped form: pieces of 10,000,000 bytes.
    const juce::File source = folder().getChildFile("build").getChildFile("databaseV1.sqlite3");
    source.getParentDirectory().createDirectory();
    ASSERT_TRUE(TestContentDatabase::write(source, key));
    // Rows beyond the first piece, so the first piece alone is not a whole database.
    ASSERT_TRUE(TestContentDatabase::exec(
        source, key, "CREATE TABLE filler (b BLOB); INSERT INTO filler VALUES (zeroblob(12000000));"));
    // The filler of 12,000,000 bytes exceeds one piece of 10,000,000, which gives at least two
    // pieces. With a single piece the interrupted start would find a whole database and succeed.
    ASSERT_GT(source.getSize(), appdatabase::DatabaseInstaller::kSegmentSize);
    ASSERT_TRUE(appdatabase::DatabaseInstaller::writeDatabaseSegments(source));
    storage::FakeResources pieces;
    pieces.addSegmentFilesFrom(source.getParentDirectory());

    InterruptedResources interrupted(pieces);
    auto s = services();
    s.resources = &interrupted;
    {
        // The block ends this storage before the retry opens the same folder. Its constructor
        // returns even though the install failed; the failure shows as a database that is not open
        // and a list call that returns false.
        appdatabase::SonocraftStorage storage(folder(), s);
        EXPECT_FALSE(storage.getDBal().isOpened());
        SonocraftList all;
        EXPECT_FALSE(storage.getAllSonocrafts(all));
    }
    // No partial file may stay behind: an existing file is not installed over, whatever it holds,
    // so a leftover would stop the retry below.
    EXPECT_FALSE(databaseFile().exists());

    s.resources = &pieces;
    appdatabase::SonocraftStorage storage(folder(), s);
    EXPECT_TRUE(storage.getDBal().isOpened());
    EXPECT_NE(storage.getSonocraftById("f2"), nullptr);
}

TEST_F(StorageStartupTest, ExistingFileOfAnyContentIsNeverReinstalled) {
    // Makes a file of 0 bytes. It cannot be opened as the library, yet its mere presence holds off
    // the install, and its size is still 0 afterwards.
    databaseFile().create();
    auto& storage = start();
    EXPECT_FALSE(storage.getDBal().isOpened());
    EXPECT_EQ(databaseFile().getSize(), 0);
}

TEST_F(StorageStartupTest, OlderDatabaseMigratesAndGetsItsBakName) {
    // Each entry gives an id, a creator, a model number and a name.
    ASSERT_TRUE(TestContentDatabase::writeOlder(
        olderFile(), {{"u1", "local", 115, "Old Delay"}, {"u2", "someone", 104, "Old Chorus"}}));
    auto& storage = start();

    EXPECT_FALSE(olderFile().exists());
    EXPECT_TRUE(folder().getChildFile("database.sqlite3.bak").existsAsFile());

    const auto u1 = storage.getSonocraftById("u1");
    ASSERT_NE(u1, nullptr);
    EXPECT_TRUE(u1->isUser);
    EXPECT_EQ(u1->name, "Old Delay");
    EXPECT_EQ(u1->creatorId, "local");
    // The product follows from the model number: 115 comes out as product A here, and 104 as
    // product B for "u2" below.
    EXPECT_EQ(u1->productId, TestContentDatabase::kProductA);
    EXPECT_EQ(u1->effectId, TestContentDatabase::kEffectA);
    EXPECT_EQ(u1->modelId, 115);
    EXPECT_EQ(u1->sonocraftEffectName, "Delay");
    EXPECT_EQ(u1->description, "old description");
    EXPECT_EQ(u1->data, juce::MemoryBlock("\x0a\x0b\x0c\x0d", 4));
    EXPECT_EQ(storage.getSonocraftById("u2")->productId, TestContentDatabase::kProductB);
}

TEST_F(StorageStartupTest, DuplicateIdDoesNotStopTheRestAndKeepsTheOlderFile) {
    // "f1" is already a content preset of the installed database.
    ASSERT_TRUE(
        TestContentDatabase::writeOlder(olderFile(), {{"f1", "local", 115, "Clash"}, {"u2", "local", 104, "Kept"}}));
    auto& storage = start();
    // "u2" stands after the clashing entry, so finding it shows that the migration went on past
    // the clash. The installed "f1" keeps its own name and is not overwritten by "Clash".
    EXPECT_EQ(storage.getSonocraftById("u2")->name, "Kept");
    EXPECT_EQ(storage.getSonocraftById("f1")->name, "Factory One");
    // The clashing preset is only in the older file, so that file keeps its name.
    EXPECT_TRUE(olderFile().existsAsFile());
    EXPECT_FALSE(folder().getChildFile("database.sqlite3.bak").exists());
}

TEST_F(StorageStartupTest, UnmappedPresetKeepsOlderFileAndIsRetriedOnNextStart) {
    // 29 is never mapped, 77 has no installed preset to map from.
    ASSERT_TRUE(TestContentDatabase::writeOlder(
        olderFile(),
        {{"u1", "local", 115, "Copied"}, {"u29", "local", 29, "Unmapped"}, {"u77", "local", 77, "Unknown"}}));
    start();
    EXPECT_TRUE(olderFile().existsAsFile());
    // Of the three entries only "u1" is copied, so the count is 1 and the two others exist only in
    // the older file.
    EXPECT_EQ(query("SELECT COUNT(*) FROM sonocraft WHERE isUser=1"), "1");
    stop();

    // Next start: tried again; what was copied is not copied twice.
    start();
    EXPECT_EQ(query("SELECT COUNT(*) FROM sonocraft WHERE isUser=1"), "1");
    EXPECT_TRUE(olderFile().existsAsFile());
}

TEST_F(StorageStartupTest, OlderFileWithoutPresetTableIsLeftInPlace) {
    // Running the statement is what creates the older file, as a valid database that lacks the
    // preset table.
    ASSERT_TRUE(TestContentDatabase::query(olderFile(), {}, "CREATE TABLE other (x);").isEmpty());
    start();
    EXPECT_TRUE(olderFile().existsAsFile());
    // The two rows are the installed "f1" and "f2"; nothing was added.
    EXPECT_EQ(query("SELECT COUNT(*) FROM sonocraft"), "2");
}

TEST_F(StorageStartupTest, OlderPathWithQuoteMigrates) {
    storageObject.reset();
    // An apostrophe ends a string literal in SQL, so a path put into a statement unescaped would
    // break it.
    const juce::File quoted = profile.getRoot().getChildFile("it's here");
    quoted.createDirectory();
    ASSERT_TRUE(
        TestContentDatabase::writeOlder(quoted.getChildFile("database.sqlite3"), {{"u1", "local", 115, "Quoted"}}));
    // Built directly because start() is tied to folder(), while this test needs the quoted one.
    appdatabase::SonocraftStorage storage(quoted, services());
    EXPECT_EQ(storage.getSonocraftById("u1")->name, "Quoted");
    EXPECT_TRUE(quoted.getChildFile("database.sqlite3.bak").existsAsFile());
}
