/*
 * Checks a settings store that keeps its values in one file of a temporary folder: what unset keys
 * read, how texts convert to numbers, when changes reach the disk, and what is kept when the file
 * is damaged or cannot be written. Several tests change a store, let it go and open another on the
 * same folder, so that what the second one reads has gone through the file. Time moves only when a
 * test advances the clock handed to the stores, so the save delay costs no waiting.
 */
#include "settings/AppSettings.h"

#include "appdatabase/ContentDatabaseKey.h"
#include "pedal/ManualMessageThread.h"
#include "storage/FolderFaultSkip.h"
#include "storage/SettingsFileText.h"
#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

using settings::AppSettings;

namespace {

// The folder and the clock belong to the fixture and outlive the stores a test opens. A store
// opened after another has gone therefore stands for the next start of the application on the same
// data.
class AppSettingsTest : public ::testing::Test {
protected:
    std::unique_ptr<AppSettings> open() { return std::make_unique<AppSettings>(profile.getDataFolder(), clock); }

    // Enough settings that a cut-short file still holds some of them, saved;
    // and whether none of them is read.
    static constexpr int kManySettings = 40;
    static juce::String manyKey(int i) { return "key" + juce::String(i); }
    // The rate is saved as 17, not as its default 360, so a later read tells whether the file was
    // taken in. The store is gone when this returns: no pending change of it can overwrite what a
    // test then does to the file.
    void saveManySettings() {
        const auto settings = open();
        for (int i = 0; i < kManySettings; ++i)
            settings->setString(manyKey(i), "a value that does not pack small " + juce::String(i));
        settings->setInt(AppSettings::kUpdateRate, 17);
        ASSERT_TRUE(settings->saveIfNeeded());
    }
    // The numbered keys have no default and read as empty text, while the rate falls back to 360.
    // A file taken in up to the point where it breaks would leave some of the numbered values
    // behind, and the index printed names the first of them.
    static void expectNoneOfTheManySettings(const AppSettings& settings) {
        EXPECT_EQ(settings.getInt(AppSettings::kUpdateRate), 360);
        for (int i = 0; i < kManySettings; ++i)
            EXPECT_EQ(settings.getString(manyKey(i)), "") << i;
    }

    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread clock;
};

}  // namespace

TEST_F(AppSettingsTest, EmptyFolderReadsDefaults) {
    const auto settings = open();
    EXPECT_EQ(settings->getInt(AppSettings::kUpdateRate), 360);
    EXPECT_EQ(settings->getInt(AppSettings::kHttpTimeout), 5);
    EXPECT_TRUE(settings->getBool(AppSettings::kDisableSlotPopup));
    EXPECT_TRUE(settings->getBool(AppSettings::kShowWhatsNew));
    EXPECT_FALSE(settings->getBool(AppSettings::kClosedWhileMaximized));
    EXPECT_EQ(settings->getString(AppSettings::kClientId), "");
    EXPECT_EQ(settings->getInt(AppSettings::kMajor), 4);
    EXPECT_EQ(settings->getInt(AppSettings::kMinor), 1);
    EXPECT_EQ(settings->getInt(AppSettings::kRevision), 10);
    EXPECT_EQ(settings->getInt(AppSettings::kBuild), 0);
    EXPECT_EQ(settings->getString(AppSettings::kWebService), "SonoCraftService.svc");
    EXPECT_EQ(settings->getString(AppSettings::kContentDatabaseKey), appdatabase::ContentDatabaseKey::deriveDefault());
    EXPECT_FALSE(settings->getBool(AppSettings::kAnalyticsEnabled));
    EXPECT_EQ(settings->getString(AppSettings::kDeveloperXmlPath),
              juce::File::getSpecialLocation(juce::File::userDesktopDirectory).getFullPathName());

    // This default is itself a JSON object written as text, so its filters are looked up after
    // parsing and do not depend on how the text is spelled.
    const juce::var filters = juce::JSON::parse(settings->getString(AppSettings::kSettingsPageSettings));
    EXPECT_EQ(filters.getProperty(AppSettings::kInstrumentFilter, {}).toString(), "All");
    EXPECT_EQ(filters.getProperty(AppSettings::kBrowseFilter, {}).toString(), "ByProduct");
    // Reading defaults leaves no file behind, however many are asked for.
    EXPECT_FALSE(settings->getFile().exists());
}

TEST_F(AppSettingsTest, ValuesConvertAsTexts) {
    const auto settings = open();
    // The store holds texts, and both readings follow from the number in them: "12" gives 12 and
    // true, "-3" gives -3 and is true as well, being other than 0. A text with no number in it,
    // "x" or the empty one, gives 0 and false.
    const struct {
        const char* text;
        bool asBool;
        int asInt;
    } cases[] = {{"1", true, 1}, {"0", false, 0}, {"", false, 0}, {"12", true, 12}, {"-3", true, -3}, {"x", false, 0}};
    for (const auto& c : cases) {
        settings->setString("someValue", c.text);
        EXPECT_EQ(settings->getBool("someValue"), c.asBool) << c.text;
        EXPECT_EQ(settings->getInt("someValue"), c.asInt) << c.text;
    }
    EXPECT_EQ(settings->getString("noSuchKey"), "");
    EXPECT_EQ(settings->getInt("noSuchKey"), 0);
}

TEST_F(AppSettingsTest, StoredEmptyTextHidesDefaultAcrossRuns) {
    // The store made here lasts only to the end of the statement and writes its change as it goes,
    // so the next one reads the empty text from the file. An empty text that was stored counts as
    // set: the rate then reads 0, the number of an empty text, and not 360.
    open()->setString(AppSettings::kUpdateRate, "");
    const auto settings = open();
    EXPECT_EQ(settings->getInt(AppSettings::kUpdateRate), 0);
    EXPECT_EQ(settings->getString(AppSettings::kUpdateRate), "");
}

TEST_F(AppSettingsTest, KeysMatchExactly) {
    const auto settings = open();
    // This is not the spelling kUpdateRate holds, so the 7 goes under a key of its own and the
    // known setting still reads its default.
    settings->setString("UpdateRate", "7");
    EXPECT_EQ(settings->getInt(AppSettings::kUpdateRate), 360);
    EXPECT_EQ(settings->getInt("UpdateRate"), 7);
}

TEST_F(AppSettingsTest, ChangesAreSavedAfterTheDelay) {
    const auto settings = open();
    settings->setString(AppSettings::kClientId, "abc");
    EXPECT_TRUE(settings->hasUnsavedChanges());
    clock.advance(AppSettings::kSaveDelayMs - 1);
    EXPECT_FALSE(settings->getFile().exists());

    // A later change restarts the countdown.
    settings->setString(AppSettings::kClientId, "abcd");
    // Almost two delays have now passed since the first change, but one millisecond less than a
    // whole delay since the second, so there is still no file. The single millisecond that follows
    // completes the delay and brings the save.
    clock.advance(AppSettings::kSaveDelayMs - 1);
    EXPECT_FALSE(settings->getFile().exists());
    clock.advance(1);
    EXPECT_TRUE(settings->getFile().existsAsFile());
    EXPECT_FALSE(settings->hasUnsavedChanges());

    // Setting the same text again changes nothing.
    settings->setString(AppSettings::kClientId, "abcd");
    EXPECT_FALSE(settings->hasUnsavedChanges());
}

TEST_F(AppSettingsTest, FileIsCompressedBinaryNamedAfterTheApplication) {
    {
        const auto settings = open();
        settings->setString(AppSettings::kClientId, "client-1");
        EXPECT_TRUE(settings->saveIfNeeded());
        EXPECT_EQ(settings->getFile(), profile.getDataFolder().getChildFile("SonoCraft.Properties"));
    }
    juce::MemoryBlock bytes;
    ASSERT_TRUE(profile.getDataFolder().getChildFile("SonoCraft.Properties").loadFileAsData(bytes));
    const std::string raw(static_cast<const char*>(bytes.getData()), bytes.getSize());
    // The value cannot be found in the bytes as they lie on disk but is found in what the helper
    // reads out of them. The second check is needed: without it, a value that was never saved
    // would pass the first.
    EXPECT_EQ(raw.find("client-1"), std::string::npos);
    EXPECT_NE(
        storage::readSettingsFileBytes(profile.getDataFolder().getChildFile("SonoCraft.Properties")).find("client-1"),
        std::string::npos);
    EXPECT_EQ(open()->getString(AppSettings::kClientId), "client-1");
}

TEST_F(AppSettingsTest, PendingChangesAreWrittenWhenClosed) {
    // No save is asked for and the clock never moves, so only the end of the store can have
    // written this change.
    open()->setString(AppSettings::kClientId, "closing");
    EXPECT_EQ(open()->getString(AppSettings::kClientId), "closing");
}

TEST_F(AppSettingsTest, PasswordLeftByOlderVersionIsErased) {
    {
        const auto older = open();
        older->setString(AppSettings::kClientId, "c");
        older->setString(AppSettings::kAccountPassword, "secret");
        ASSERT_TRUE(older->saveIfNeeded());
        // The password has to be in the file first, or finding it gone further down would prove
        // nothing.
        ASSERT_NE(storage::readSettingsFileBytes(older->getFile()).find("secret"), std::string::npos);
    }
    const auto settings = open();
    EXPECT_EQ(settings->getString(AppSettings::kAccountPassword), "");
    // The store is still open, no save was asked for and the clock stands still: the file has been
    // written anew as part of opening and reading it. That the client id is still there shows the
    // password was taken out by itself and the rest kept.
    const std::string content = storage::readSettingsFileBytes(settings->getFile());
    EXPECT_NE(content.find(AppSettings::kClientId), std::string::npos);
    EXPECT_EQ(content.find("secret"), std::string::npos);
}

// A settings file that does not read whole (cut short, overwritten with
// other bytes) is kept aside as it is, and every setting reads its default:
// never half of the file with a garbage key. The user is told once.
TEST_F(AppSettingsTest, ADamagedFileIsKeptAsideAndTheDefaultsAreUsedWhole) {
    const juce::File file = profile.getDataFolder().getChildFile("SonoCraft.Properties");
    const juce::File aside = profile.getDataFolder().getChildFile("SonoCraft.Properties.damaged");
    // One way to spoil the bytes of a file that was saved whole. The test writes the result back
    // over that file before it opens the store again.
    struct Damage {
        const char* name;
        std::function<void(juce::MemoryBlock&)> apply;
    };
    const Damage damages[] = {
        {"cut to 150 bytes", [](juce::MemoryBlock& bytes) { bytes.setSize(150); }},
        {"one byte short", [](juce::MemoryBlock& bytes) { bytes.setSize(bytes.getSize() - 1); }},
        {"random bytes",
         [](juce::MemoryBlock& bytes) {
             // The fixed seed gives the same bytes in each run, so a failure can be repeated.
             juce::Random random(70);
             for (size_t i = 0; i < bytes.getSize(); ++i)
                 bytes[i] = static_cast<char>(random.nextInt(256));
         }},
        {"a header and nothing else", [](juce::MemoryBlock& bytes) { bytes.setSize(4); }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Nothing is damaged at this point, neither in the first round nor after an earlier one,
        // so a report seen further down comes from this round's damage.
        EXPECT_TRUE(open()->getDamageReport().isEmpty());
        saveManySettings();
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        // The first case sets the size to 150, which cuts only a longer file: one of 120 bytes
        // would be made to grow instead.
        ASSERT_GT(bytes.getSize(), 150u);
        damage.apply(bytes);
        ASSERT_TRUE(file.replaceWithData(bytes.getData(), bytes.getSize()));

        {
            const auto settings = open();
            // Nothing of the damaged file is taken in.
            expectNoneOfTheManySettings(*settings);
            EXPECT_TRUE(settings->getDamageReport().contains(aside.getFullPathName())) << settings->getDamageReport();
            juce::MemoryBlock kept;
            ASSERT_TRUE(aside.loadFileAsData(kept));
            EXPECT_EQ(kept, bytes);
        }
        // Told once: the next start finds nothing damaged.
        EXPECT_TRUE(open()->getDamageReport().isEmpty());
        // The next round expects its own bytes under this same name, so the file put aside makes
        // way for them.
        EXPECT_TRUE(aside.deleteFile());
    }
}

// A damaged file in a folder that cannot be written stays as it is, never
// overwritten; the defaults are used whole all the same, none of what could
// still be read of it, and the user is told.
TEST_F(AppSettingsTest, ADamagedFileThatCannotBePutAsideIsLeftAsItIs) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const juce::File file = profile.getDataFolder().getChildFile("SonoCraft.Properties");
    saveManySettings();
    juce::MemoryBlock bytes;
    ASSERT_TRUE(file.loadFileAsData(bytes));
    bytes.setSize(bytes.getSize() / 2);
    ASSERT_TRUE(file.replaceWithData(bytes.getData(), bytes.getSize()));
    // The folder becomes read-only once the damaged file is in place and stays so to the end of
    // the test, past the closing of the store below.
    storage::FolderFault readOnly(profile.getDataFolder(), storage::FolderFault::Kind::readOnly);
    ASSERT_TRUE(readOnly.isActive()) << readOnly.getError();
    {
        const auto settings = open();
        expectNoneOfTheManySettings(*settings);
        // This change is still pending when the store closes, which is when it would normally be
        // written. The bytes compared afterwards show that the damaged file is not replaced even
        // then.
        settings->setInt(AppSettings::kUpdateRate, 18);
        EXPECT_TRUE(settings->getDamageReport().contains(file.getFullPathName())) << settings->getDamageReport();
    }
    juce::MemoryBlock kept;
    ASSERT_TRUE(file.loadFileAsData(kept));
    EXPECT_EQ(kept, bytes);
}

// A save the disk refuses (full, or without a file entry left) leaves the
// file last written whole in its place, keeps the changes pending and says
// why, naming the file and the room that is short, once: a save refused again
// has nothing more to say. Once there is room the next save writes them, and
// nothing of the failed one is left.
TEST_F(AppSettingsTest, ASaveAFullDiskRefusesKeepsTheLastFileAndSaysWhy) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    const juce::File file = profile.getDataFolder().getChildFile("SonoCraft.Properties");
    const struct {
        const char* name;
        std::function<bool(storage::FolderFault&)> fill;
        // Words the message must hold, and below them words it must not. The system can give the
        // same error for both kinds of full disk, and its text speaks of space; where bytes are
        // free and only file entries have run out, the message has to say so in other words.
        juce::String told;
        juce::String notTold;
    } disks[] = {
        {"no byte free", [](storage::FolderFault& disk) { return disk.fillUp(); }, std::strerror(ENOSPC), {}},
        {"no file free", [](storage::FolderFault& disk) { return disk.useUpFiles(); },
         "free but no room for another file", std::strerror(ENOSPC)},
    };
    for (const auto& full : disks) {
        SCOPED_TRACE(full.name);
        // The small disk of the round before ended with that round's scope. Starting from an empty
        // folder keeps the count of files at the end of the round meaningful.
        ASSERT_TRUE(profile.getDataFolder().deleteRecursively() && profile.getDataFolder().createDirectory());
        storage::FolderFault disk(profile.getDataFolder(), storage::FolderFault::Kind::smallDisk, 8 * 1024 * 1024, 16);
        ASSERT_TRUE(disk.isActive()) << disk.getError();
        // Saved while there is still room, so that a whole file with the rate 17 is there to be
        // kept when the disk is full.
        saveManySettings();
        juce::MemoryBlock saved;
        ASSERT_TRUE(file.loadFileAsData(saved));
        ASSERT_TRUE(full.fill(disk));

        {
            const auto settings = open();
            EXPECT_TRUE(settings->takeUntoldSaveFailure().isEmpty());
            settings->setInt(AppSettings::kUpdateRate, 18);
            EXPECT_FALSE(settings->saveIfNeeded());
            EXPECT_TRUE(settings->hasUnsavedChanges());
            const auto failure = settings->takeUntoldSaveFailure();
            EXPECT_TRUE(failure.contains(file.getFullPathName())) << failure;
            EXPECT_TRUE(failure.contains(full.told)) << failure;
            if (full.notTold.isNotEmpty()) {
                EXPECT_FALSE(failure.contains(full.notTold)) << failure;
            }
            // The first message has been taken above. This second refusal, for another value, must
            // leave none to take, although the change is as unsaved as before.
            settings->setInt(AppSettings::kUpdateRate, 19);
            EXPECT_FALSE(settings->saveIfNeeded());
            EXPECT_TRUE(settings->takeUntoldSaveFailure().isEmpty());
        }
        // The store closed with 19 pending and the disk still full. The file must nevertheless be,
        // byte for byte, the one saved with 17, and a new store must read that value.
        juce::MemoryBlock kept;
        ASSERT_TRUE(file.loadFileAsData(kept));
        EXPECT_EQ(kept, saved);
        EXPECT_EQ(open()->getInt(AppSettings::kUpdateRate), 17);

        ASSERT_TRUE(disk.makeRoom());
        const auto settings = open();
        settings->setInt(AppSettings::kUpdateRate, 18);
        EXPECT_TRUE(settings->saveIfNeeded());
        EXPECT_EQ(open()->getInt(AppSettings::kUpdateRate), 18);
        // The settings file alone makes the count 1; a half-written file left under another name
        // would make it 2.
        EXPECT_EQ(profile.getDataFolder().getNumberOfChildFiles(juce::File::findFiles), 1);
    }
}

TEST_F(AppSettingsTest, ActivatedBetaKeys) {
    const auto settings = open();
    // Keys are parted by the three characters ~|~. Two separators in a row hold an empty key
    // between them, and the last key needs none after it.
    settings->setString(AppSettings::kActivatedBetaKeys, "A~|~~|~B");
    EXPECT_EQ(settings->getActivatedBetaKeys(), juce::StringArray({"A", "", "B"}));

    settings->setString(AppSettings::kActivatedBetaKeys, "A~|~");
    // The stored text already ends in a separator, so the new key follows it directly and brings a
    // closing one of its own.
    settings->addActivatedBetaKey("C");
    EXPECT_EQ(settings->getString(AppSettings::kActivatedBetaKeys), "A~|~C~|~");

    // Only the entry equal to AB goes; XAB ends in the same letters and stays.
    settings->setString(AppSettings::kActivatedBetaKeys, "XAB~|~AB~|~");
    settings->removeActivatedBetaKey("AB");
    EXPECT_EQ(settings->getActivatedBetaKeys(), juce::StringArray({"XAB"}));
}
