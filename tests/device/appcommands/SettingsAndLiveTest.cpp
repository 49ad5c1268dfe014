/*
 * Sends settings groups and live edits from the device side through a loopback and checks what the
 * application does with them. Each send helper serialises a request, takes the newest frame sent
 * back to the device, decodes it as the answer and returns its result code. The tests then look at
 * the side effects that the loopback recorded: model fields, main window counters and lists of
 * posted messages. Those lists keep growing, so a test that sends repeatedly clears them before it
 * counts.
 */
#include "AppCommandsTestFixture.h"

#include "device/appcommands/LiveSonocraftLayerMessage.h"
#include "device/appcommands/onHardwareStatusReceived.h"
#include "device/appcommands/onSystemStateCurrentBoardAndSlotReceivedMessage.h"

namespace device::testing {
namespace {

using framework::commands::LiveSonocraftUpdateRequest;
using framework::commands::LiveSonocraftUpdateResponse;
using framework::commands::SettingsUpdateRequest;
using framework::commands::SettingsUpdateResponse;
using framework::datamodel::LiveSonocraft;
using framework::datamodel::SettingsGroup;

SettingsGroup group(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) {
    SettingsGroup g(name);
    for (const auto& [key, value] : values)
        g.setSettingValue(key, value);
    return g;
}

// The answer is read from the newest frame to the device, so it has to be the last thing the
// application sends for this request. Comparing session ids ties the answer to this request and
// not to an earlier one.
int32_t sendSettings(support::appcommands::AppCommandsLoopback& loop,
                     const framework::commandProtocol::ContextPtr& pedalContext, std::vector<SettingsGroup> groups) {
    SettingsUpdateRequest request(pedalContext, std::move(groups));
    loop.sendFromDevice(request);
    auto bytes = support::commands::receivedBuffer(loop.framesToDevice.back());
    SettingsUpdateResponse answer(pedalContext, *bytes);
    EXPECT_EQ(answer.commandId, SettingsUpdateResponse::kCommandId);
    EXPECT_EQ(answer.sessionId, request.sessionId);
    return answer.resultCode;
}

TEST_F(AppCommandsTest, SettingsUpdateIsAnsweredMinusOneEvenWithoutAKnownGroup) {
    EXPECT_EQ(sendSettings(loop, pedalboard.context, {}), -1);
    EXPECT_EQ(sendSettings(loop, pedalboard.context, {group("Tempo", {{"bpm", "120"}})}), -1);
    // One entry after two messages: the empty message left nothing behind, while the group without
    // special handling was still kept in the model.
    ASSERT_EQ(loop.model.settingsGroups.size(), 1u);
    EXPECT_EQ(loop.model.settingsGroups[0].name, "Tempo");
}

TEST_F(AppCommandsTest, ProductInfoReachesTheModelAndANewSerialRefreshesTheDeviceInfo) {
    const auto info =
        group("ProductInfo",
              {{"softwareVersion", "1.3.6"}, {"semanticVersion", "1.3.6+build.42"}, {"serialNumber", "SN-0001"}});
    sendSettings(loop, pedalboard.context, {info});
    EXPECT_EQ(loop.model.firmwareVersion, "1.3.6");
    EXPECT_EQ(loop.model.firmwareBuild, "1.3.6+build.42");
    EXPECT_EQ(loop.model.serialNumber, "SN-0001");
    EXPECT_EQ(loop.mainWindow.deviceInfoUpdates, 1);

    sendSettings(loop, pedalboard.context, {info});  // same serial: nothing to refresh
    EXPECT_EQ(loop.mainWindow.deviceInfoUpdates, 1);

    // The empty serial number differs from SN-0001, so it counts as a new serial and the refresh
    // counter goes from 1 to 2.
    sendSettings(loop, pedalboard.context, {group("ProductInfo", {})});  // missing keys give empty texts
    EXPECT_EQ(loop.model.firmwareVersion, "");
    EXPECT_EQ(loop.model.serialNumber, "");
    EXPECT_EQ(loop.mainWindow.deviceInfoUpdates, 2);
}

// One settings message and its expected outcome. boardIndex and slot are compared only when posted
// is true; the zeros in the other rows are fillers.
struct SystemStateCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> values;
    bool posted;
    int32_t boardIndex;
    int32_t slot;
};

TEST_F(AppCommandsTest, SystemStatePostsTheCurrentBoardAndSlotOnlyInRange) {
    // The device counts boards from 1 and the posted index counts from 0, so currentBoard 2
    // becomes boardIndex 1. Slots already count from 0 and pass unchanged. The rows mark the
    // limits: boards 1 to 3 and slots up to 5 are accepted, and an empty or missing value posts
    // nothing instead of being read as 0.
    const SystemStateCase cases[] = {
        {"board 2 slot 0", {{"currentBoard", "2"}, {"currentSlot", "0"}}, true, 1, 0},
        {"last board, last slot", {{"currentBoard", "3"}, {"currentSlot", "5"}}, true, 2, 5},
        {"board beyond the count", {{"currentBoard", "4"}, {"currentSlot", "0"}}, false, 0, 0},
        {"board 0", {{"currentBoard", "0"}, {"currentSlot", "0"}}, false, 0, 0},
        {"slot beyond the slots", {{"currentBoard", "1"}, {"currentSlot", "6"}}, false, 0, 0},
        {"empty slot value", {{"currentBoard", "1"}, {"currentSlot", ""}}, false, 0, 0},
        {"empty board value", {{"currentBoard", ""}, {"currentSlot", "1"}}, false, 0, 0},
        {"negative slot", {{"currentBoard", "1"}, {"currentSlot", "-1"}}, false, 0, 0},
        {"slot missing", {{"currentBoard", "1"}}, false, 0, 0},
    };
    for (const auto& c : cases) {
        // A message left from the previous case would otherwise be counted for this one.
        loop.boardAndSlot.clear();
        sendSettings(loop, pedalboard.context, {group("SystemState", c.values)});
        // This has to stop the test on a wrong count, because the next lines index element 0.
        ASSERT_EQ(loop.boardAndSlot.size(), c.posted ? 1u : 0u) << c.what;
        if (c.posted) {
            EXPECT_EQ(loop.boardAndSlot[0].boardIndex, c.boardIndex) << c.what;
            EXPECT_EQ(loop.boardAndSlot[0].slot, c.slot) << c.what;
        }
    }
}

TEST_F(AppCommandsTest, HardwareStatusGroupIsPassedOnWhileHandled) {
    const auto status = group("HardwareStatus", {{"temperature", "41"}});
    // The status group comes second, so it must be found behind another group in the same message.
    // Being passed on does not take it out of the model, which ends up with both groups.
    sendSettings(loop, pedalboard.context, {group("ProductInfo", {}), status});
    ASSERT_EQ(loop.hardwareStatus.size(), 1u);
    EXPECT_EQ(loop.hardwareStatus[0].getSettingValue("temperature"), "41");
    EXPECT_EQ(loop.appEvents.count(onHardwareStatusReceived::kType), 1);
    EXPECT_EQ(loop.model.settingsGroups.size(), 2u);
}

// Puts an effect section in layer 1 and a modifier section in layer 2. The modifier message is
// expected first, so the order of posting is the reverse of the layer numbers, and a swap would
// show.
LiveSonocraft liveEdit(const std::string& scId) {
    LiveSonocraft live(scId, "live");
    auto& layer1 = live.getOrCreateLayer(framework::datamodel::kLayer1);
    layer1.findOrInsertEffectSection(3);
    auto& layer2 = live.getOrCreateLayer(framework::datamodel::kLayer2);
    layer2.findOrInsertModifierSection(7);
    return live;
}

int32_t sendLiveEdit(support::appcommands::AppCommandsLoopback& loop,
                     const framework::commandProtocol::ContextPtr& pedalContext, const LiveSonocraft& live) {
    // The 2 is the slot that the posted layer messages must carry.
    LiveSonocraftUpdateRequest request(pedalContext, {2, live});
    loop.sendFromDevice(request);
    auto bytes = support::commands::receivedBuffer(loop.framesToDevice.back());
    LiveSonocraftUpdateResponse answer(pedalContext, *bytes);
    EXPECT_EQ(answer.commandId, LiveSonocraftUpdateResponse::kCommandId);
    EXPECT_EQ(answer.sessionId, request.sessionId);
    // The answer holds just a result code; no result value comes with it.
    EXPECT_FALSE(answer.result.hasValue());
    return answer.resultCode;
}

TEST_F(AppCommandsTest, LiveEditOfTheSelectedPresetPostsModifierThenEffectLayer) {
    loop.store.currentId = "selected";
    // An edit with an empty preset id is treated like one for the selected preset, so both ids
    // must give the same two messages.
    for (const std::string scId : {"selected", ""}) {
        loop.layers.clear();
        EXPECT_EQ(sendLiveEdit(loop, pedalboard.context, liveEdit(scId)), -1);
        ASSERT_EQ(loop.layers.size(), 2u) << scId;
        EXPECT_EQ(loop.layers[0].type, LiveSonocraftLayerMessage::kModifierLayerType);
        EXPECT_EQ(loop.layers[0].slot, 2);
        EXPECT_EQ(loop.layers[0].layer.modifiers.size(), 1u);
        EXPECT_EQ(loop.layers[1].type, LiveSonocraftLayerMessage::kEffectLayerType);
        EXPECT_EQ(loop.layers[1].layer.effects.size(), 1u);
    }
}

TEST_F(AppCommandsTest, LiveEditOfAnotherPresetPostsNothingButIsAnswered) {
    loop.store.currentId = "selected";
    EXPECT_EQ(sendLiveEdit(loop, pedalboard.context, liveEdit("other")), -1);
    // With nothing selected, an edit that names a preset still does not match.
    loop.store.currentId = "";
    EXPECT_EQ(sendLiveEdit(loop, pedalboard.context, liveEdit("other")), -1);
    EXPECT_TRUE(loop.layers.empty());

    // The id is empty here, which the earlier test shows to be accepted, so it is the lack of
    // layers that keeps anything from being posted.
    EXPECT_EQ(sendLiveEdit(loop, pedalboard.context, LiveSonocraft("", "no layers")), -1);
    EXPECT_TRUE(loop.layers.empty());
}

}  // namespace
}  // namespace device::testing
