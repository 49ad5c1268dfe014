/*
 * Checks a token store on a real file in a temporary profile: saving, replacing, erasing and
 * refusing, each judged by what load returns and whether the file exists.
 */
#include "settings/SessionTokenStore.h"

#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using settings::SessionTokenStore;

TEST(SessionTokenStore, KeepsTokenInOwnerOnlyFileAndErasesIt) {
    storage::TemporaryProfile profile;
    const SessionTokenStore store(profile.getDataFolder());
    EXPECT_EQ(store.load(), "");

    ASSERT_TRUE(store.save("r:token-1"));
    ASSERT_TRUE(store.save("r:token-2"));
    EXPECT_EQ(store.load(), "r:token-2");

    struct stat info {};
    ASSERT_EQ(::stat(store.getFile().getFullPathName().toRawUTF8(), &info), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_TRUE(store.erase());
    EXPECT_FALSE(store.getFile().exists());
    EXPECT_EQ(store.load(), "");
    // Erasing when no file is left still counts as success.
    EXPECT_TRUE(store.erase());
}

TEST(SessionTokenStore, EmptyTokenErasesAndOversizedTokenIsRefused) {
    storage::TemporaryProfile profile;
    const SessionTokenStore store(profile.getDataFolder());
    ASSERT_TRUE(store.save("t"));
    EXPECT_TRUE(store.save(""));
    EXPECT_FALSE(store.getFile().exists());

    EXPECT_FALSE(store.save(juce::String::repeatedString("x", 5000)));
    EXPECT_FALSE(store.getFile().exists());
}
