#include "settings/DataFolder.h"

#include "appdatabase/storage/ContentFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

using settings::DataFolder;

TEST(DataFolder, EnvironmentMovesTheDataRoot) {
    const juce::File root = juce::File::createTempFile("dataroot");
    ::setenv(DataFolder::kEnvironmentVariable, root.getFullPathName().toRawUTF8(), 1);
    EXPECT_TRUE(DataFolder::applyEnvironmentOverride());
    EXPECT_EQ(appdatabase::getContentFolder(), root.getChildFile("SonoCraft"));
    EXPECT_TRUE(root.getChildFile("SonoCraft").isDirectory());

    appdatabase::setApplicationDataRoot({});
    ::setenv(DataFolder::kEnvironmentVariable, "relative/path", 1);
    EXPECT_FALSE(DataFolder::applyEnvironmentOverride());
    ::unsetenv(DataFolder::kEnvironmentVariable);
    EXPECT_FALSE(DataFolder::applyEnvironmentOverride());
    EXPECT_EQ(appdatabase::getApplicationDataRoot(),
              juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory));
    root.deleteRecursively();
}
