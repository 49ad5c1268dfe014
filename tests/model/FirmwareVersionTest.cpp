/*
 * Checks parsing, comparing and formatting of three-part version numbers. Parts that are missing
 * or not numeric become 0, and a fourth part is ignored.
 */
#include "model/FirmwareVersion.h"

#include <gtest/gtest.h>

using model::FirmwareVersion;

TEST(FirmwareVersion, ParsesMissingPartsAsZero) {
    const struct {
        const char* text;
        int major, minor, patch;
    } cases[] = {
        {"4.2.1", 4, 2, 1}, {"4.2", 4, 2, 0},      {"7", 7, 0, 0},       {"", 0, 0, 0},
        {"x.y.z", 0, 0, 0}, {" 4.10.0", 4, 10, 0}, {"1.2.3.4", 1, 2, 3},
    };
    for (const auto& c : cases) {
        const auto version = FirmwareVersion::parse(c.text);
        EXPECT_EQ(version.major, c.major) << c.text;
        EXPECT_EQ(version.minor, c.minor) << c.text;
        EXPECT_EQ(version.patch, c.patch) << c.text;
    }
}

TEST(FirmwareVersion, ComparesPositionByPosition) {
    // Parts are compared as numbers, so 10 is above 9, although as text "10" would sort before
    // "9".
    EXPECT_FALSE(FirmwareVersion::parse("4.10.0").isOlderThan({4, 9, 9}));
    EXPECT_TRUE(FirmwareVersion::parse("4.2").isOlderThan({4, 2, 1}));
    EXPECT_TRUE(FirmwareVersion::parse("4.2").isOlderThan({4, 2, 3}));
    EXPECT_FALSE(FirmwareVersion::parse("4.2.3").isOlderThan({4, 2, 3}));
    // A bound with fewer than three parts gives false, even though 1 is below 4.
    EXPECT_FALSE(FirmwareVersion::parse("1.0.0").isOlderThan({4, 2}));
    EXPECT_FALSE(FirmwareVersion::parse("1.0.0").isOlderThan({}));
}

TEST(FirmwareVersion, FormatsPackedWord) {
    EXPECT_EQ(FirmwareVersion::formatPackedWord(0x01020003u), "1.2.3");
    // The top byte is 4, the next is 2, and the low sixteen bits are one number: 0x1003 is 4099.
    EXPECT_EQ(FirmwareVersion::formatPackedWord(0x04021003u), "4.2.4099");
}
