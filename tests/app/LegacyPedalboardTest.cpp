#include "ApplicationCoreFixture.h"

#include "events/ApplicationMessages.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "model/events/BoardRenamedMessage.h"
#include "model/events/UserSonocraftDeletedMessage.h"
#include "simulation/SimulatedLegacyPedal.h"

#include <gtest/gtest.h>

namespace {

using namespace device::sysexCommand;

// The core connected to the simulated legacy pedalboard that keeps the names
// of its presets and boards and holds several effects.
class LegacyPedalboardTest : public ApplicationCoreFixture {
protected:
    ~LegacyPedalboardTest() override { core.reset(); }

    void SetUp() override {
        pedal.plugIn();
        startCore([](int) { return std::vector<int>{}; });
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected() && !core->isAwaitingInitialResponses(); }));
        ASSERT_TRUE(appModel->isConnectedProductMultiEffect());
        ASSERT_TRUE(appModel->productUsesLegacyPresetData(appModel->getConnectedProductId()));
    }

    // The unpacked payloads of the frames with that command the pedal received, in order.
    std::vector<device::ByteArray> payloadsOf(uint8_t command) const {
        std::vector<device::ByteArray> payloads;
        for (const auto& frame : pedal.getReceivedFrames())
            if (frame.size() > device::kCommandOffset && frame[device::kCommandOffset] == command) {
                device::ByteArray payload;
                EXPECT_GE(device::unpackFramePayload(payload, frame), 0);
                payloads.push_back(payload);
            }
        return payloads;
    }

    bool waitForFrames(uint8_t command, int count) {
        return runUntil([&] { return pedal.countReceived(command) >= count; });
    }

    static device::ByteArray bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

    simulation::SimulatedLegacyPedal pedal{ports, "Palisade", 52, 0x00040612};
};

TEST_F(LegacyPedalboardTest, RenamingBoardB1ToRockSendsTheNameThenTheIdPaddedTo32Bytes) {
    core->handleMessage(model::BoardRenamedMessage("B1", "Rock"));
    ASSERT_TRUE(waitForFrames(kBoardRenamed, 1));
    auto expected = bytesOf("Rock");
    expected.push_back(0x00);
    const auto id = bytesOf("B1" + std::string(30, ' '));
    expected.insert(expected.end(), id.begin(), id.end());
    const auto payloads = payloadsOf(kBoardRenamed);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0], expected);
}

TEST_F(LegacyPedalboardTest, TheBoardModeAcknowledgementReachesTheMainContent) {
    content.clear();
    ASSERT_TRUE(pedal.sendFrame(kEnterBoardModeAck, {}));
    ASSERT_TRUE(runUntil([this] { return content.count("onEnterBoardModeAck") > 0; }));
    EXPECT_EQ(content.count("onEnterBoardModeAck"), 1);
}

TEST_F(LegacyPedalboardTest, ADeletedUserSonocraftIsNamedToThePedalByItsPaddedId) {
    // A deletion that did not take place tells the pedal nothing.
    core->handleMessage(model::UserSonocraftDeletedMessage(0, "user-7"));
    core->handleMessage(model::UserSonocraftDeletedMessage(1, "user-7"));
    ASSERT_TRUE(waitForFrames(kUserSonocraftDeleted, 1));
    const auto payloads = payloadsOf(kUserSonocraftDeleted);
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0], bytesOf("user-7" + std::string(26, ' ')));
    EXPECT_EQ(content.count("refreshList 1"), 1);
}

TEST_F(LegacyPedalboardTest, ASecondLoadWhileTheFirstIsBeingSentIsDroppedAndChangesNothing) {
    juce::String first;
    juce::String second;
    core->getController().saveUserSonocraft("First", first);
    core->getController().saveUserSonocraft("Second", second);
    ASSERT_TRUE(first.isNotEmpty() && second.isNotEmpty());
    const auto* slot = appModel->getProductStates().getCurrentSlotPresetModel();
    ASSERT_NE(slot, nullptr);
    const auto load = [this](const juce::String& id) {
        appModel->getStorage().setCurrentSonocraft(id);
        core->handleMessage(app::SendSonoCraftToPedalMessage());
    };

    load(first);
    EXPECT_TRUE(core->isSendInProgress());
    EXPECT_EQ(slot->loadedSonocraftId, first);
    content.clear();
    load(second);
    EXPECT_EQ(slot->loadedSonocraftId, first);
    EXPECT_TRUE(content.calls.empty());
    // A later frame shows that everything before it has gone out.
    core->handleMessage(model::BoardRenamedMessage("B1", "Marker"));
    ASSERT_TRUE(waitForFrames(kBoardRenamed, 1));
    EXPECT_EQ(pedal.countReceived(kSonocraftWithDescription), 1);

    // The pedal acknowledges the first: the next load goes out.
    ASSERT_TRUE(pedal.sendFrame(kSonocraftChangedAck, {1, '{', '}', 0}));
    ASSERT_TRUE(runUntil([this] { return !core->isSendInProgress(); }));
    load(second);
    ASSERT_TRUE(waitForFrames(kSonocraftWithDescription, 2));
    EXPECT_EQ(slot->loadedSonocraftId, second);
    EXPECT_NE(payloadsOf(kSonocraftWithDescription)[1], payloadsOf(kSonocraftWithDescription)[0]);
}

}  // namespace
