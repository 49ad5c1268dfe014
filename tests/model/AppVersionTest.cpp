/*
 * Checks the texts built from the version numbers and the comparison with a stored version. A
 * default AppVersion describes this build, 4.6.18 with build number 3; the tests change single
 * fields to get others.
 */
#include "model/AppVersion.h"

#include <gtest/gtest.h>

using model::AppVersion;

TEST(AppVersion, TextsOfThisBuild) {
    const AppVersion version;
    EXPECT_TRUE(version.isPublicBuild());
    EXPECT_EQ(version.getApplicationVersionString(), "4.6.18");
    EXPECT_EQ(version.makeBuildIdentifier(), "0003 - 1854fc48");
    EXPECT_TRUE(version.makeReleaseNotes().startsWith("Welcome to version 4.6.18 of the SonoCraft App."));
}

TEST(AppVersion, TextsOfOtherBuilds) {
    AppVersion version;
    version.revision = 5;
    version.build = 0;
    version.flavour = "beta";
    EXPECT_FALSE(version.isPublicBuild());
    // The revision is padded to two digits, so 5 becomes 05, and a flavour is appended after a
    // dash.
    EXPECT_EQ(version.getApplicationVersionString(), "4.6.05-beta");
    // Build number 0 gives the padded number alone, without the second part.
    EXPECT_EQ(version.makeBuildIdentifier(), "0000");
    // The notes name the version they come with, wherever it appears.
    EXPECT_EQ(version.makeReleaseNotes().indexOf("4.6.18"), -1);
    EXPECT_TRUE(version.makeReleaseNotes().contains("New in version 4.6.05-beta"));
}

TEST(AppVersion, StoredVersionComparesAsTuple) {
    const AppVersion version;  // 4.6.18.3
    const struct {
        int major, minor, revision, build;
        bool older;
    } cases[] = {
        {4, 1, 10, 0, true}, {4, 6, 18, 2, true},  {4, 6, 18, 3, false},  {5, 0, 0, 0, false},
        {4, 7, 0, 0, false}, {4, 6, 19, 0, false}, {3, 99, 99, 99, true}, {0, 0, 0, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(version.isNewerThan(c.major, c.minor, c.revision, c.build), c.older)
            << c.major << "." << c.minor << "." << c.revision << "." << c.build;
}
