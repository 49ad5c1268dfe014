#include "StorageTestFixture.h"

#include "appdatabase/storage/DatabaseMaintenance.h"
#include "appdatabase/storage/PresetIds.h"

using appdatabase::DatabaseMaintenance;
using appdatabase::PresetIds;
using storage::TestContentDatabase;

class DatabaseMaintenanceTest : public StorageTestFixture {
protected:
    void SetUp() override { start(); }

    juce::String addUserPreset(const char* name) {
        juce::String id;
        EXPECT_TRUE(storageObject->createUserSonocraft(name, id, juce::MemoryBlock("\1\2\3\4", 4),
                                                       TestContentDatabase::kPedalA, TestContentDatabase::kEffectA,
                                                       "Marlin V4 Delay", {}));
        return id;
    }

    juce::File exportFolder() const { return profile.getRoot().getChildFile("export"); }
};

TEST_F(DatabaseMaintenanceTest, DeleteAllContentKeepsLocalArtistAndDatabaseInfo) {
    addUserPreset("Mine");
    ASSERT_TRUE(storageObject->deleteAllContent());
    stop();

    for (const char* table : {"sonocraft", "product", "effect", "productType", "selectType", "joinProductEffect"})
        EXPECT_EQ(query(("SELECT COUNT(*) FROM " + juce::String(table)).toRawUTF8()), "0") << table;
    EXPECT_EQ(query("SELECT group_concat(creatorId) FROM artist"), "local");
    EXPECT_EQ(query("SELECT version FROM databaseInfo"), "1");
}

TEST_F(DatabaseMaintenanceTest, DeleteAllContentOnEmptyDatabaseSucceeds) {
    ASSERT_TRUE(storageObject->deleteAllContent());
    EXPECT_TRUE(storageObject->deleteAllContent());
}

TEST_F(DatabaseMaintenanceTest, FailedDeleteChangesNothing) {
    // A link table that refuses deletes makes the whole deletion fail.
    ASSERT_TRUE(storageObject->getDBal().exec(
        "CREATE TRIGGER keepLinks BEFORE DELETE ON selectType BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    EXPECT_FALSE(storageObject->deleteAllContent());
    stop();
    EXPECT_EQ(query("SELECT COUNT(*) FROM sonocraft"), "2");
    EXPECT_EQ(query("SELECT COUNT(*) FROM artist"), "2");
    EXPECT_EQ(query("SELECT COUNT(*) FROM joinProductEffect"), "2");
}

TEST_F(DatabaseMaintenanceTest, BackupCopiesTheFileBesideIt) {
    EXPECT_EQ(storageObject->getBackupFile("backup"), folder().getChildFile("databaseV1.sqlite3.backup"));
    folder().getChildFile("databaseV1.sqlite3.backup").replaceWithText("older backup");
    ASSERT_TRUE(storageObject->backupDatabase("backup"));
    EXPECT_EQ(TestContentDatabase::query(storageObject->getBackupFile("backup"), key,
                                         "SELECT name FROM sonocraft WHERE id='f1'"),
              "Factory One");
}

TEST_F(DatabaseMaintenanceTest, ExportCopiesEncryptedAndNeverOntoTheLiveFile) {
    EXPECT_FALSE(storageObject->exportDatabaseTo(exportFolder()));  // not a directory
    EXPECT_FALSE(storageObject->exportDatabaseTo(folder()));        // would be the live file itself

    exportFolder().createDirectory();
    ASSERT_TRUE(storageObject->exportDatabaseTo(exportFolder()));
    const juce::File copy = exportFolder().getChildFile("databaseV1.sqlite3");
    EXPECT_EQ(TestContentDatabase::query(copy, key, "SELECT COUNT(*) FROM sonocraft"), "2");
    EXPECT_TRUE(TestContentDatabase::query(copy, {}, "SELECT COUNT(*) FROM sonocraft").isEmpty());  // keyed
}

TEST_F(DatabaseMaintenanceTest, ReleaseExportPreparesACopyAndLeavesUserPresetsAlone) {
    const juce::String mine = addUserPreset("Mine");
    exportFolder().createDirectory();
    ASSERT_TRUE(storageObject->exportReleaseDatabaseTo(exportFolder()));

    EXPECT_NE(storageObject->getSonocraftById(mine), nullptr);
    const juce::File copy = exportFolder().getChildFile("databaseV1.sqlite3");
    EXPECT_EQ(TestContentDatabase::query(copy, key, "SELECT COUNT(*) FROM sonocraft WHERE isUser=1"), "0");
    EXPECT_EQ(TestContentDatabase::query(copy, key, "SELECT COUNT(*) FROM sonocraft"), "2");
    EXPECT_EQ(TestContentDatabase::query(copy, key, "SELECT graphicsUpdated FROM product WHERE cmsId=3762"),
              "2020-01-01T00:00:00.000Z");
    EXPECT_EQ(TestContentDatabase::query(copy, key, "SELECT locationImageMain FROM artist WHERE creatorId='local'"),
              "local-user.png");
    EXPECT_TRUE(exportFolder().getChildFile("dbsegmentaa").existsAsFile());
}

TEST_F(DatabaseMaintenanceTest, ReleasePreparationRefusesWhatIsNotADatabase) {
    const juce::File notADatabase = profile.getRoot().getChildFile("text.sqlite3");
    notADatabase.replaceWithText("plain text, not a database");
    EXPECT_FALSE(DatabaseMaintenance::prepareDatabaseForRelease(notADatabase, key));
    EXPECT_EQ(notADatabase.loadFileAsString(), "plain text, not a database");

    const juce::File missing = profile.getRoot().getChildFile("missing.sqlite3");
    EXPECT_FALSE(DatabaseMaintenance::prepareDatabaseForRelease(missing, key));
    EXPECT_FALSE(DatabaseMaintenance::insertLocalArtist(missing, key));
    EXPECT_FALSE(missing.exists());
}

TEST_F(DatabaseMaintenanceTest, LocalArtistIsInsertedOnce) {
    const juce::File other = profile.getRoot().getChildFile("other.sqlite3");
    ASSERT_TRUE(TestContentDatabase::write(other, key));
    ASSERT_TRUE(TestContentDatabase::exec(other, key, "DELETE FROM artist WHERE creatorId='local';"));

    // A copy that has the local artist already is fine as it is.
    EXPECT_TRUE(DatabaseMaintenance::insertLocalArtist(other, key));
    EXPECT_TRUE(DatabaseMaintenance::insertLocalArtist(other, key));
    EXPECT_EQ(TestContentDatabase::query(other, key, "SELECT name FROM artist WHERE creatorId='local'"), "Local User");
    EXPECT_EQ(TestContentDatabase::query(other, key, "SELECT COUNT(*) FROM artist WHERE creatorId='local'"), "1");
}

TEST(PresetIds, NewIdsAreVersion4UuidsOf32LowercaseHexDigits) {
    juce::StringArray seen;
    for (int i = 0; i < 200; ++i) {
        const juce::String id = PresetIds::makeNewPresetId();
        ASSERT_EQ(id.length(), 32) << id;
        EXPECT_TRUE(id.containsOnly("0123456789abcdef")) << id;
        EXPECT_EQ(id[12], '4') << id;
        EXPECT_TRUE(juce::String("89ab").containsChar(id[16])) << id;
        seen.addIfNotAlreadyThere(id);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST(PresetIds, ShortIdsAndDefaultNames) {
    for (int i = 0; i < 200; ++i) {
        const juce::String shortId = PresetIds::makeShortRandomId();
        EXPECT_EQ(shortId.length(), 4);
        EXPECT_TRUE(shortId.containsOnly("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) << shortId;
    }
    const juce::String name = PresetIds::makeDefaultPresetName();
    EXPECT_TRUE(name.startsWith("My SonoCraft "));
    EXPECT_EQ(name.length(), 17);

    EXPECT_EQ(PresetIds::limitNameLength(juce::String::repeatedString("a", 300)).length(), 256);
    EXPECT_EQ(PresetIds::limitNameLength("short"), "short");
}
