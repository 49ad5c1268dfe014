/*
 * Checks how named setting groups are merged, looked up, changed and captioned. Two helpers build
 * the input and flatten a group to text, so one comparison covers keys, values and order. Each
 * test starts from an empty DeviceSettings and fills it through merge, the step the later lookups
 * depend on.
 */
#include "model/DeviceSettings.h"

#include <gtest/gtest.h>

using framework::datamodel::Setting;
using framework::datamodel::SettingsAllowedValue;
using framework::datamodel::SettingsGroup;
using model::DeviceSettings;

namespace {

Setting makeSetting(const std::string& key, const std::string& value,
                    std::vector<std::pair<std::string, std::string>> allowed = {}) {
    Setting setting(key, value);
    // Numbers the allowed values in list order from 0, so {"1", "On"}, {"0", "Off"} gives On order
    // 0 and Off order 1.
    uint32_t order = 0;
    for (const auto& [allowedValue, name] : allowed)
        setting.addAllowedValue(SettingsAllowedValue(allowedValue, name, order++));
    return setting;
}

std::vector<std::string> keysOf(const SettingsGroup& group) {
    std::vector<std::string> keys;
    for (const auto& setting : group.settings)
        keys.push_back(setting.key + "=" + setting.value);
    return keys;
}

}  // namespace

TEST(DeviceSettings, MergeAppendsNewKeysAndOverwritesKnownOnesInPlace) {
    DeviceSettings settings;
    SettingsGroup system("System", {makeSetting("a", "1"), makeSetting("b", "2")});
    system.readonly = true;
    settings.merge({system});

    // The new key comes first here, yet "c" must end up last: "a" keeps its old place and only its
    // value changes from 1 to 9.
    SettingsGroup update("System", {makeSetting("c", "3"), makeSetting("a", "9")});
    update.readonly = false;
    settings.merge({update, SettingsGroup("Other", {makeSetting("x", "0")})});

    ASSERT_EQ(settings.getGroups().size(), 2u);
    EXPECT_EQ(keysOf(settings.getGroups()[0]), (std::vector<std::string>{"a=9", "b=2", "c=3"}));
    // The second merge carried readonly = false, so the group keeps the flag it was first merged
    // with.
    EXPECT_TRUE(settings.getGroups()[0].readonly);
    EXPECT_EQ(settings.getGroups()[1].name, "Other");

    settings.clear();
    EXPECT_TRUE(settings.getGroups().empty());
}

TEST(DeviceSettings, LookupsAndValueChange) {
    DeviceSettings settings;
    settings.merge({SettingsGroup("G", {makeSetting("mode", "2"), makeSetting("empty", "")})});
    int value = 0;
    EXPECT_TRUE(settings.getSettingValueIndex("G", "mode", value));
    EXPECT_EQ(value, 2);
    // An empty value counts as found and reads as -1. Only the return value tells a missing group
    // or key from an empty setting.
    EXPECT_TRUE(settings.getSettingValueIndex("G", "empty", value));
    EXPECT_EQ(value, -1);
    EXPECT_FALSE(settings.getSettingValueIndex("G", "none", value));
    EXPECT_FALSE(settings.getSettingValueIndex("H", "mode", value));

    EXPECT_TRUE(settings.setSettingValue("G", "mode", 7));
    EXPECT_TRUE(settings.getSettingValueIndex("G", "mode", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(settings.setSettingValue("G", "none", 1));
}

TEST(DeviceSettings, OnOffCaptions) {
    DeviceSettings settings;
    // Captions need exactly two allowed values here, and the value picks the caption, not the
    // order: "1" is listed first in "onoff" but still supplies the on text.
    settings.merge({SettingsGroup("G", {makeSetting("three", "0", {{"0", "A"}, {"1", "B"}, {"2", "C"}}),
                                        makeSetting("onoff", "1", {{"1", "On"}, {"0", "Off"}}),
                                        makeSetting("odd", "0", {{"0", "Zero"}, {"3", "Three"}})})});
    juce::String on = "keep", off = "keep";
    EXPECT_FALSE(settings.getOnOffSettingCaptions("G", "three", on, off));
    EXPECT_TRUE(settings.getOnOffSettingCaptions("G", "onoff", on, off));
    EXPECT_EQ(on, "On");
    EXPECT_EQ(off, "Off");
    // Reset to a marker, because "odd" has no allowed value "1" and its on caption must stay
    // untouched.
    on = "keep";
    EXPECT_TRUE(settings.getOnOffSettingCaptions("G", "odd", on, off));
    EXPECT_EQ(on, "keep");
    EXPECT_EQ(off, "Zero");
    EXPECT_FALSE(settings.getOnOffSettingCaptions("G", "missing", on, off));
}
