#include "ApplicationCoreFixture.h"

#include "app/DeviceEventHandlers.h"
#include "device/appcommands/onHardwareStatusReceived.h"
#include "device/events/DisabledSonocraftEffectsListMessage.h"
#include "device/events/SetSonocraftFromIdMessage.h"
#include "simulation/SimulatedLegacyPedal.h"

#include <gtest/gtest.h>

namespace {

// The core connected to the simulated single-effect legacy pedal.
class DeviceEventHandlersTest : public ApplicationCoreFixture {
protected:
    ~DeviceEventHandlersTest() override { core.reset(); }

    void connect() {
        pedal.plugIn();
        startCore();
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
        ASSERT_TRUE(runUntil([this] { return !core->isAwaitingInitialResponses(); }));
        content.clear();
    }

    void selectOnPedal(const juce::String& id, uint8_t slot) {
        std::vector<int16_t> readings{1, 2, 3, 4, 5};
        core->handleMessage(device::SetSonocraftFromIdMessage(id, readings, slot, {}));
    }

    simulation::SimulatedLegacyPedal pedal{ports, "Halcyon Mini", 10, 0x00040612};
};

TEST_F(DeviceEventHandlersTest, APedalSelectionTheAppCannotLoadShowsItsNoticeAndHoldsTheFlushBack) {
    connect();
    const struct {
        juce::String id;
        const char* notice;
    } cases[] = {{"0", app::DeviceEventHandlers::kNoSonocraftSelectedNotice},
                 {"not-in-the-library", app::DeviceEventHandlers::kUnknownSonocraftNotice}};
    for (const auto& each : cases) {
        selectOnPedal(each.id, device::SetSonocraftFromIdMessage::kNoSlot);
        EXPECT_EQ(appModel->getNoticeText(), each.notice) << each.id;
        EXPECT_EQ(content.count("showDetailOrEmpty 0"), 1) << each.id;
        EXPECT_TRUE(core->getParameterFlush().isSuspended());
        content.clear();
    }
}

TEST_F(DeviceEventHandlersTest, APedalSelectionOfAKnownSonocraftLoadsItOnceAndReleasesTheFlush) {
    connect();
    juce::String id;
    core->getController().saveUserSonocraft("Mine", id);
    ASSERT_TRUE(id.isNotEmpty());
    appModel->getStorage().setCurrentSonocraft({});

    selectOnPedal(id, 0);
    EXPECT_EQ(appModel->getSelectedSonocraftId(), id);
    EXPECT_EQ(content.count("showDetailOrEmpty 1"), 1);
    EXPECT_EQ(content.count("showPotentiometerPositions"), 1);
    EXPECT_FALSE(core->getParameterFlush().isSuspended());

    // The same SonoCraft again: nothing is reloaded.
    content.clear();
    selectOnPedal(id, 0);
    EXPECT_TRUE(content.calls.empty());
}

TEST_F(DeviceEventHandlersTest, TheDisabledEffectsListKeepsItsNonEmptyNamesAndIgnoresBadText) {
    connect();
    core->handleMessage(device::DisabledSonocraftEffectsListMessage(R"({"List": ["Alpha", "", "Beta"]})"));
    EXPECT_TRUE(appModel->isEffectDisabled("Alpha"));
    EXPECT_TRUE(appModel->isEffectDisabled("Beta"));
    EXPECT_FALSE(appModel->isEffectDisabled(""));
    EXPECT_EQ(content.count("refreshList 1"), 1);

    for (const char* bad : {"not json", R"({"List": "Alpha"})", R"({"Other": []})"})
        core->handleMessage(device::DisabledSonocraftEffectsListMessage(bad));
    EXPECT_TRUE(appModel->isEffectDisabled("Beta"));
    EXPECT_EQ(content.count("refreshList"), 1);
}

TEST(HardwareStatusText, EverySettingIsItsKeyAndValueFollowedByTwoLineFeeds) {
    framework::datamodel::SettingsGroup group("status", {{"A", "1"}, {"B", "2"}});
    EXPECT_EQ(app::DeviceEventHandlers::formatHardwareStatus(group), "A: 1\n\nB: 2\n\n");
    EXPECT_EQ(app::DeviceEventHandlers::formatHardwareStatus(framework::datamodel::SettingsGroup("status", {})), "");
}

}  // namespace
