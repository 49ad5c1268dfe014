/*
 * Exercises moving two settings files out of an older folder beside the data folder, where they
 * also get new names. Each test lays out the older folder through makeOlder, builds a
 * DirectoryCorrector on the data folder, asks isComplete, and then reads the disk. The file
 * contents serve as markers, telling a moved file from one that was already there. All paths
 * derive from one temporary profile, so a test starts without an older folder.
 */
#include "settings/DirectoryCorrector.h"

#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>

using settings::DirectoryCorrector;

namespace {

class DirectoryCorrectorTest : public ::testing::Test {
protected:
    juce::File dataFolder() const { return profile.getDataFolder(); }
    juce::File older() const { return profile.getRoot().getChildFile("SonoCraftEditor"); }
    juce::File olderPresets() const { return older().getChildFile("SonoCrafts.settings"); }
    juce::File olderSettings() const { return older().getChildFile("SonoCraftEditor.settings"); }
    juce::File presets() const { return dataFolder().getChildFile("SonoCraft.UserSonoCrafts"); }
    juce::File settings() const { return dataFolder().getChildFile("SonoCraft.Properties"); }

    // A failed ASSERT in here leaves only this helper, and the calling test runs on.
    void makeOlder(bool withPresets, bool withSettings) {
        ASSERT_TRUE(older().createDirectory().wasOk());
        if (withPresets) {
            ASSERT_TRUE(olderPresets().replaceWithText("presets"));
        }
        if (withSettings) {
            ASSERT_TRUE(olderSettings().replaceWithText("settings"));
        }
    }

    storage::TemporaryProfile profile;
};

}  // namespace

TEST_F(DirectoryCorrectorTest, NoOlderFolderMovesNothing) {
    EXPECT_TRUE(DirectoryCorrector(dataFolder()).isComplete());
    EXPECT_FALSE(settings().exists());
}

TEST_F(DirectoryCorrectorTest, BothFilesMoveAndOlderFolderGoes) {
    makeOlder(true, true);
    EXPECT_TRUE(DirectoryCorrector(dataFolder()).isComplete());
    EXPECT_EQ(presets().loadFileAsString(), "presets");
    EXPECT_EQ(settings().loadFileAsString(), "settings");
    EXPECT_FALSE(older().exists());
}

TEST_F(DirectoryCorrectorTest, EachFileMovesOnItsOwn) {
    makeOlder(false, true);
    EXPECT_TRUE(DirectoryCorrector(dataFolder()).isComplete());
    EXPECT_EQ(settings().loadFileAsString(), "settings");
    EXPECT_FALSE(presets().exists());
    EXPECT_FALSE(older().exists());
}

TEST_F(DirectoryCorrectorTest, ExistingTargetIsKeptAndSourceStaysForLater) {
    makeOlder(true, true);
    ASSERT_TRUE(settings().replaceWithText("current"));

    // One blocked file makes the answer false but does not hold back the other: the presets still
    // move, while the blocked settings stay at their source unchanged.
    EXPECT_FALSE(DirectoryCorrector(dataFolder()).isComplete());
    EXPECT_EQ(settings().loadFileAsString(), "current");
    EXPECT_EQ(presets().loadFileAsString(), "presets");
    EXPECT_EQ(olderSettings().loadFileAsString(), "settings");

    // Once the name is free, a later start finishes the move.
    ASSERT_TRUE(settings().deleteFile());
    EXPECT_TRUE(DirectoryCorrector(dataFolder()).isComplete());
    EXPECT_EQ(settings().loadFileAsString(), "settings");
    EXPECT_FALSE(older().exists());
}

TEST_F(DirectoryCorrectorTest, OtherFilesOfOlderFolderAreKept) {
    makeOlder(true, true);
    // A third file keeps the older folder from being removed, yet the result is still true, so
    // completeness does not depend on that folder being gone.
    ASSERT_TRUE(older().getChildFile("notes.txt").replaceWithText("mine"));
    EXPECT_TRUE(DirectoryCorrector(dataFolder()).isComplete());
    EXPECT_EQ(older().getChildFile("notes.txt").loadFileAsString(), "mine");
}
