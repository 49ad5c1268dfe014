#include "StorageTestFixture.h"

#include "appdatabase/storage/DatabaseRecovery.h"

#include <unistd.h>

using appdatabase::SonocraftList;
using storage::TestContentDatabase;

namespace {

juce::MemoryBlock threeWords() {
    return juce::MemoryBlock("abcdefghijkl", 12);
}

}  // namespace

// A damaged library is found at the start (or by the request that meets it),
// kept aside, replaced by a fresh one, and the user's own presets come over.
class DatabaseRecoveryTest : public StorageTestFixture {
protected:
    // Two user presets, then the storage is closed.
    void startWithUserPresets() {
        auto& storage = start();
        for (const char* name : {"Mine 1", "Mine 2"}) {
            juce::String id;
            ASSERT_TRUE(storage.createUserSonocraft(name, id, threeWords(), TestContentDatabase::kPedalA,
                                                    TestContentDatabase::kEffectA, "Marlin V4 Delay", {}));
        }
        stop();
    }

    // Random bytes over the first page of the named table.
    void damageTable(const char* table) {
        const juce::String sql = juce::String("SELECT rootpage FROM sqlite_master WHERE name='") + table + "'";
        const juce::int64 page = query(sql.toRawUTF8()).getLargeIntValue();
        const juce::int64 pageSize = query("PRAGMA page_size").getLargeIntValue();
        ASSERT_GT(page, 1);
        juce::FileOutputStream out(databaseFile());
        ASSERT_TRUE(out.openedOk());
        ASSERT_TRUE(out.setPosition((page - 1) * pageSize + 100));
        juce::Random random(7);
        for (int i = 0; i < 1000; ++i)
            out.writeByte(static_cast<char>(random.nextInt(256)));
    }

    juce::File asideFile() const { return folder().getChildFile("databaseV1.sqlite3.damaged"); }
    juce::String userPresetNames() {
        return query("SELECT group_concat(name) FROM (SELECT name FROM sonocraft WHERE isUser=1 ORDER BY name)");
    }
};

TEST_F(DatabaseRecoveryTest, DamagedPagesAreFoundAtTheStartAndThePresetsComeOver) {
    startWithUserPresets();
    damageTable("artist");
    juce::MemoryBlock damaged;
    ASSERT_TRUE(databaseFile().loadFileAsData(damaged));

    auto& storage = start();
    const juce::String report = storage.getDamageReport();
    EXPECT_TRUE(report.contains("damaged")) << report;
    EXPECT_TRUE(report.contains(asideFile().getFullPathName())) << report;
    EXPECT_TRUE(report.contains("2 of your own presets")) << report;

    juce::MemoryBlock kept;
    ASSERT_TRUE(asideFile().loadFileAsData(kept));
    EXPECT_EQ(kept, damaged);
    EXPECT_TRUE(storage.getDBal().isOpened());
    EXPECT_FALSE(storage.getDBal().isDamaged());
    EXPECT_EQ(userPresetNames(), "Mine 1,Mine 2");
    EXPECT_NE(storage.getSonocraftById("f1"), nullptr);  // the fresh library's own presets

    // The next start finds nothing to say.
    stop();
    EXPECT_TRUE(start().getDamageReport().isEmpty());
}

TEST_F(DatabaseRecoveryTest, FileOneByteShortIsFoundAtTheStart) {
    startWithUserPresets();
    const juce::int64 size = databaseFile().getSize();
    ASSERT_EQ(truncate(databaseFile().getFullPathName().toRawUTF8(), size - 1), 0);

    auto& storage = start();
    EXPECT_TRUE(storage.getDamageReport().contains("cut short")) << storage.getDamageReport();
    EXPECT_EQ(asideFile().getSize(), size - 1);
    EXPECT_TRUE(storage.getDBal().isOpened());
}

TEST_F(DatabaseRecoveryTest, DamageMetByARequestIsReportedAndRepairedNextStart) {
    startWithUserPresets();
    auto& storage = start();
    ASSERT_TRUE(storage.getDamageReport().isEmpty());
    damageTable("sonocraft");

    SonocraftList all;
    EXPECT_FALSE(storage.getAllSonocrafts(all));
    EXPECT_TRUE(storage.getDBal().isDamaged());
    EXPECT_TRUE(storage.getDamageReport().contains("next start")) << storage.getDamageReport();

    stop();
    EXPECT_TRUE(start().getDamageReport().contains("fresh library")) << storageObject->getDamageReport();
    EXPECT_TRUE(asideFile().existsAsFile());
}

TEST_F(DatabaseRecoveryTest, SoundFilesShowNoDamage) {
    start();
    stop();
    EXPECT_TRUE(appdatabase::DatabaseRecovery::findDamage(databaseFile(), key).isEmpty());
    EXPECT_TRUE(appdatabase::DatabaseRecovery::findDamage(databaseFile(), key, true).isEmpty());
    ASSERT_TRUE(databaseFile().replaceWithText("not a database at all, not even close"));
    EXPECT_EQ(appdatabase::DatabaseRecovery::findDamage(databaseFile(), key), "it does not open as a library");
}

// A text column of a foreign file may hold any bytes; they are repaired on reading.
TEST_F(DatabaseRecoveryTest, MalformedUtf8InATextColumnIsRepaired) {
    start();
    stop();
    ASSERT_TRUE(TestContentDatabase::exec(databaseFile(), key,
                                          "UPDATE sonocraft SET name = CAST(X'437574E282' AS TEXT) WHERE id='f1'"));
    EXPECT_EQ(start().getSonocraftById("f1")->name, juce::String::fromUTF8("Cut\xef\xbf\xbd\xef\xbf\xbd"));
}
