/*
 * Checks the maintenance steps run on a database file, and the ids and names given to new presets.
 * The DatabaseMaintenance calls take a file and its key, so these tests use files of their own
 * under the profile root. The PresetIds tests need no fixture and repeat the random calls 200
 * times.
 */
#include "StorageTestFixture.h"

#include "appdatabase/storage/DatabaseMaintenance.h"
#include "appdatabase/storage/PresetIds.h"

using appdatabase::DatabaseMaintenance;
using appdatabase::PresetIds;
using storage::TestContentDatabase;

class DatabaseMaintenanceTest : public StorageTestFixture {
protected:
    void SetUp() override { start(); }
};

TEST_F(DatabaseMaintenanceTest, ReleasePreparationRefusesWhatIsNotADatabase) {
    const juce::File notADatabase = profile.getRoot().getChildFile("text.sqlite3");
    notADatabase.replaceWithText("plain text, not a database");
    EXPECT_FALSE(DatabaseMaintenance::prepareDatabaseForRelease(notADatabase, key));
    // The refused file must keep its text.
    EXPECT_EQ(notADatabase.loadFileAsString(), "plain text, not a database");

    const juce::File missing = profile.getRoot().getChildFile("missing.sqlite3");
    EXPECT_FALSE(DatabaseMaintenance::prepareDatabaseForRelease(missing, key));
    EXPECT_FALSE(DatabaseMaintenance::insertLocalArtist(missing, key));
    // SQLite creates a missing file when it opens one by default, so both calls have to avoid
    // that.
    EXPECT_FALSE(missing.exists());
}

TEST_F(DatabaseMaintenanceTest, LocalArtistIsInsertedOnce) {
    const juce::File other = profile.getRoot().getChildFile("other.sqlite3");
    ASSERT_TRUE(TestContentDatabase::write(other, key));
    // Clears the way so that the first call below really inserts and only the second finds the
    // artist present.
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
        // Without hyphens, the version digit of a UUID is at index 12 (8 + 4) and the variant
        // digit at 16, where its top bits 10 allow 8, 9, a or b.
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
    // The prefix has 13 characters, which leaves 4, the length of a short id.
    EXPECT_EQ(name.length(), 17);

    EXPECT_EQ(PresetIds::limitNameLength(juce::String::repeatedString("a", 300)).length(), 256);
    EXPECT_EQ(PresetIds::limitNameLength("short"), "short");
}
