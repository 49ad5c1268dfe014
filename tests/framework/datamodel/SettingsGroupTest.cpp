/*
 * Checks how a settings group finds, converts and replaces settings by key. The lookups scan a
 * list that may hold duplicate keys, and a missing key yields an empty text or -1 instead of an
 * error. Setting a value swaps in a whole new setting at the old position or appends one, so
 * details such as type and allowed values don't survive it.
 */
#include "framework/datamodel/SettingsGroup.h"

#include <gtest/gtest.h>

#include <limits>

namespace framework::datamodel {
namespace {

TEST(SettingsGroupTest, IntValuesReadTheLeadingDecimalNumber) {
    struct Case {
        const char* value;
        int32_t expected;
    };
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // no digit, so "3.9" gives 3. Text without a leading number gives 0, while an empty value
    // gives -1. Numbers out of range stop at the nearest int32 limit.
    const Case cases[] = {
        {"42", 42},
        {" -3", -3},
        {"12abc", 12},
        {"abc", 0},
        {"", -1},
        {"3.9", 3},
        {"\t+7", 7},
        {"-", 0},
        {"- 5", 0},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"99999999999999999999", std::numeric_limits<int32_t>::max()},
        {"-99999999999999999999", std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        const SettingsGroup group("SystemState", {Setting("currentBoard", c.value)});
        EXPECT_EQ(group.getSettingIntValue("currentBoard"), c.expected) << '"' << c.value << '"';
    }
    // The setting itself turns an empty value into 0. The -1 above comes from the group's lookup.
    EXPECT_EQ(Setting("x", "").getValueAsInt(), 0);
    EXPECT_EQ(Setting("x", " 15 ").getValueAsInt(), 15);
}

TEST(SettingsGroupTest, LookupsMatchWholeKeysAndStopAtTheFirst) {
    const SettingsGroup empty("ProductInfo");
    // A missing key and an empty value look the same through both getters. Only hasSetting tells
    // them apart.
    EXPECT_EQ(empty.getSettingValue("serialNumber"), "");
    EXPECT_EQ(empty.getSettingIntValue("serialNumber"), -1);
    EXPECT_FALSE(empty.hasSetting("serialNumber"));

    // "tempo" and "Tempo" are separate keys, and the repeated "killDry" shows that the first entry
    // wins.
    const SettingsGroup group(
        "ProductSettings", {Setting("tempo"), Setting("Tempo", "7"), Setting("killDry", "1"), Setting("killDry", "0")});
    EXPECT_TRUE(group.hasSetting("tempo"));
    EXPECT_EQ(group.getSettingValue("tempo"), "");
    EXPECT_EQ(group.getSettingIntValue("tempo"), -1);
    EXPECT_EQ(group.getSettingIntValue("Tempo"), 7);
    EXPECT_FALSE(group.hasSetting("TEMPO"));
    EXPECT_FALSE(group.hasSetting("killDry "));
    EXPECT_EQ(group.getSettingValue("killDry"), "1");
}

TEST(SettingsGroupTest, SetSettingReplacesTheWholeSettingWithTheKeyOrAppends) {
    Setting detailed("tempo", "1", "enum", "", "0", "2", "Tap tempo", "Where the tap tempo is kept");
    detailed.addAllowedValue({"1", "Per board", 1});
    SettingsGroup group("General", {Setting("brightness", "80"), detailed});

    // The new setting takes over index 1 but carries only key and value, so the type "enum" and
    // the allowed value are gone.
    group.setSettingValue("tempo", "2");
    ASSERT_EQ(group.settings.size(), 2u);
    EXPECT_EQ(group.settings[1].key, "tempo");
    EXPECT_EQ(group.settings[1].value, "2");
    EXPECT_EQ(group.settings[1].type, "");
    EXPECT_TRUE(group.settings[1].allowedValues.empty());

    // The integer overload stores decimal text, and an unknown key goes to the end.
    group.setSettingValue("bootCount", -12);
    ASSERT_EQ(group.settings.size(), 3u);
    EXPECT_EQ(group.settings[2].value, "-12");

    // Passing a complete setting brings its descriptions and allowed values back, still at index 1
    // and without a duplicate.
    group.setSetting(detailed);
    ASSERT_EQ(group.settings.size(), 3u);
    EXPECT_EQ(group.settings[1].descriptionLong, "Where the tap tempo is kept");
    EXPECT_EQ(group.settings[1].allowedValues.size(), 1u);
    EXPECT_EQ(group.getSettingValue("brightness"), "80");

    group.setSettingValue("Tempo", "7");  // keys match whole and by case
    EXPECT_EQ(group.settings.size(), 4u);
}

TEST(SettingsGroupTest, ConstructorsGiveTheirDefaults) {
    const SettingsGroup group("g");
    EXPECT_FALSE(group.readonly);
    EXPECT_TRUE(group.settings.empty());
    const Setting full("k", "v", "t", "u", "0", "9", "s", "l");
    EXPECT_EQ(full.descriptionLong, "l");
    EXPECT_TRUE(full.allowedValues.empty());
    const SettingsAllowedValue allowed;
    EXPECT_EQ(allowed.order, 0u);
    const Setting keyOnly("k");
    EXPECT_EQ(keyOnly.value, "");
}

}  // namespace
}  // namespace framework::datamodel
