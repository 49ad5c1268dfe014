#include "ApplicationCoreFixture.h"
#include "catalogue/effects/ModelRegistry.h"
#include "framework/commands/CRUDCommands.h"

#include <gtest/gtest.h>

namespace {

// The pedalboard's product settings page: one switch per setting its product
// model lists, filled from what the pedal answers on connecting.
class PedalboardSettingsTest : public PedalboardCoreFixture {
protected:
    struct Entry {
        juce::String group;
        juce::String key;
    };

    // The settings the page offers, as the product model lists them.
    static std::vector<Entry> pageSettings() {
        std::vector<Entry> entries;
        if (const auto* product = catalogue::effects::findProductModel(kPedalboard))
            for (const auto& group : product->settingsGroups)
                for (const auto& setting : group.settings)
                    entries.push_back({group.name, setting.key});
        return entries;
    }

    int valueOf(const Entry& entry) const {
        int value = -1;
        return appModel->getSettingValueIndex(entry.group, entry.key, value) ? value : -1;
    }
};

TEST_F(PedalboardSettingsTest, EverySettingOfThePageIsATwoWaySwitchThePedalReports) {
    connect();
    const auto entries = pageSettings();
    ASSERT_EQ(entries.size(), 3u);
    ASSERT_TRUE(runUntil([&] { return valueOf(entries.back()) >= 0; }));
    for (const auto& entry : entries) {
        juce::String on, off;
        EXPECT_TRUE(appModel->getOnOffSettingCaptions(entry.group, entry.key, on, off)) << entry.key;
        EXPECT_TRUE(on.isNotEmpty() && off.isNotEmpty()) << entry.key;
        EXPECT_NE(on, off) << entry.key;
        EXPECT_EQ(valueOf(entry), 0) << entry.key;  // a new pedalboard has every switch off
    }
}

// A flipped switch goes to the pedal, which keeps it: the next connection
// reads it back even though the application's own copy was put back.
TEST_F(PedalboardSettingsTest, AChangedSettingIsKeptByThePedal) {
    connect();
    const Entry killDry{"ProductSettings", "killDry"};
    ASSERT_TRUE(runUntil([&] { return valueOf(killDry) == 0; }));
    ASSERT_TRUE(appModel->setSettingValue(killDry.group, killDry.key, 1));
    constexpr auto kUpdate = framework::commands::SettingsUpdateRequest::kCommandId;
    const int updatesBefore = pedalboard.countReceived(kUpdate);
    core->getController().sendSettingToConnectedProduct(killDry.group, killDry.key);
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(kUpdate) == updatesBefore + 1; }));

    ASSERT_TRUE(appModel->setSettingValue(killDry.group, killDry.key, 0));
    pedalboard.unplug();
    ASSERT_TRUE(runUntil([this] { return !appModel->isConnected(); }));
    pedalboard.plugIn();
    ASSERT_TRUE(runUntil([&] { return appModel->isConnected() && valueOf(killDry) == 1; }));
    EXPECT_EQ(valueOf({"ProductSettings", "bypassMode"}), 0);
}

}  // namespace
