#include "ApplicationCoreFixture.h"

#include "catalogue/effects/ModelRegistry.h"
#include "events/ApplicationMessages.h"
#include "device/sysex/SysexFrame.h"
#include "model/events/SendSettingToConnectedProductMessage.h"
#include "model/events/StoreSonocraftToTargetMessage.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "simulation/SimulatedPedalboardDevice.h"

#include "device/sysex/SysexCommand.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSingleEffectLegacy = 10;  // ports named "Halcyon Mini"
constexpr int kPedalboard = 258;         // ports named "Palisade V1"
constexpr int kChunkingLegacy = 14;      // ports named "Bass product"
constexpr uint8_t kFullResend = 0x1E;
constexpr uint8_t kParameterValue = 0x0D;
constexpr uint8_t kPresetSelect = 0x41;

// The core connected to a simulated pedal, with the edited SonoCraft stored
// as a user SonoCraft and selected in the library.
class SonocraftSenderTest : public ApplicationCoreFixture {
protected:
    ~SonocraftSenderTest() override { core.reset(); }

    void connectAndSelectOwnSonocraft() {
        startCore();
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
        ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
        juce::String id;
        EXPECT_TRUE(core->getController().saveUserSonocraft("Mine", id).saved);
        ASSERT_TRUE(id.isNotEmpty());
        appModel->getStorage().setCurrentSonocraft(id);
        ASSERT_NE(appModel->getStorage().getCurrentSonocraft(), nullptr);
    }

    int countUsage(const juce::String& name) const {
        int n = 0;
        for (const auto& entry : usageLog.getEntries())
            n += entry.name == name ? 1 : 0;
        return n;
    }

    void load() { core->handleMessage(app::SendSonoCraftToPedalMessage()); }
};

class LegacySingleEffectSendTest : public SonocraftSenderTest {
protected:
    simulation::SimulatedLegacyPedal pedal{ports, "Halcyon Mini", kSingleEffectLegacy, 0x00040612};
};

TEST_F(LegacySingleEffectSendTest, ALoadAsksForAFullResendAndTheNextFlushSendsEveryParameter) {
    pedal.plugIn();
    connectAndSelectOwnSonocraft();
    const int valuesBefore = pedal.countReceived(kParameterValue);

    load();
    ASSERT_TRUE(pedal.waitForReceived(kFullResend, 1, kWaitMs));
    advanceAndSettle(300);
    ASSERT_TRUE(pedal.waitForReceived(kParameterValue, valuesBefore + 1, kWaitMs));

    // The resend request comes first, then the values; the pages stay enabled.
    const auto frames = pedal.getReceivedFrames();
    size_t resendAt = frames.size();
    size_t firstValueAfter = frames.size();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i][device::kCommandOffset] == kFullResend && resendAt == frames.size())
            resendAt = i;
        if (frames[i][device::kCommandOffset] == kParameterValue && i > resendAt && firstValueAfter == frames.size())
            firstValueAfter = i;
    }
    EXPECT_LT(resendAt, firstValueAfter);
    EXPECT_LT(firstValueAfter, frames.size());
    EXPECT_EQ(pedal.countReceived(kPresetSelect), 0);
    EXPECT_FALSE(core->isSendInProgress());
    EXPECT_EQ(countUsage("send sonocraft to pedal"), 1);
    EXPECT_TRUE(appModel->getProductStates().getCurrentSlotPresetModel()->isLoaded);
}

TEST_F(LegacySingleEffectSendTest, NothingSelectedOrNotConnectedSendsNothing) {
    pedal.plugIn();
    startCore();
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    ASSERT_TRUE(runUntil([this] { return !core->isAwaitingInitialResponses(); }));
    load();
    advanceAndSettle(300);
    EXPECT_EQ(pedal.countReceived(kFullResend), 0);
    EXPECT_EQ(countUsage("send sonocraft to pedal"), 0);
}

class PedalboardSendTest : public SonocraftSenderTest {
protected:
    simulation::SimulatedPedalboardDevice pedalboard{ports, "Palisade V1", kPedalboard};
};

TEST_F(PedalboardSendTest, ALoadSendsOneLivePresetUpdateAndNoLegacyFrame) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    connectAndSelectOwnSonocraft();
    const int updatesBefore = pedalboard.countReceived(1014);

    load();
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(1014) > updatesBefore; }));
    EXPECT_EQ(pedalboard.countReceived(1014), updatesBefore + 1);
    EXPECT_FALSE(core->isSendInProgress());
    EXPECT_EQ(countUsage("send sonocraft to pedal"), 1);
}

// The pedalboard shaped as its product plays board 1: a store writes the
// SonoCraft into the pedal and into that board's slot, and the slot names it.
TEST_F(PedalboardSendTest, StoringToTheTargetWritesTheSonocraftIntoTheSlotThePedalPlays) {
    ASSERT_TRUE(pedalboard.isReady());
    const auto* product = catalogue::effects::findProductModel(kPedalboard);
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(pedalboard.shapeBoards(product->boardCount, product->slotsPerBoard));
    pedalboard.plugIn();
    connectAndSelectOwnSonocraft();
    ASSERT_EQ(appModel->getCurrentBoardIndex(), 0);
    const int storesBefore = pedalboard.countReceived(34);
    const int assignmentsBefore = pedalboard.countReceived(1004);

    content.clear();
    core->handleMessage(model::StoreSonocraftToTargetMessage());
    EXPECT_EQ(appModel->getBoardSlotSonocraftId(0, 0), appModel->getSelectedSonocraftId());
    EXPECT_EQ(content.count("refreshList"), 1);
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(1004) > assignmentsBefore; }));
    // The save that made the preset may be on its way too: at least the store went.
    EXPECT_GT(pedalboard.countReceived(34), storesBefore);
    EXPECT_EQ(pedalboard.countReceived(1004), assignmentsBefore + 1);
    EXPECT_EQ(content.count("showNotice"), 0);
}

// A pedalboard whose boards are not those of its product names no board the
// window knows: a store sends nothing and tells the user why.
TEST_F(PedalboardSendTest, AStoreWithoutABoardThePedalPlaysSendsNothingAndSaysWhy) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    connectAndSelectOwnSonocraft();
    ASSERT_EQ(appModel->getCurrentBoardId(), "");
    const auto sent = pedalboard.getReceivedCommandIds().size();

    core->handleMessage(model::StoreSonocraftToTargetMessage());
    EXPECT_EQ(content.count(juce::String("showNotice ") + app::SonocraftSender::kNotStoredTitle), 1);
    for (int tick = 0; tick < 3; ++tick) {
        clock.advance(100);
        clock.runPending();
    }
    EXPECT_EQ(pedalboard.getReceivedCommandIds().size(), sent);
}

TEST_F(PedalboardSendTest, AnUnknownSettingSendsNothing) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    connectAndSelectOwnSonocraft();
    const int updatesBefore = pedalboard.countReceived(94);
    for (const auto& [key, value] : std::vector<std::pair<juce::String, juce::String>>{
             {"", "x"}, {"no such group", "no such setting"}, {"no such group", ""}})
        core->handleMessage(model::SendSettingToConnectedProductMessage(key, value));
    for (int tick = 0; tick < 3; ++tick) {
        clock.advance(100);
        clock.runPending();
    }
    EXPECT_EQ(pedalboard.countReceived(94), updatesBefore);
}

// A legacy product that takes long preset frames in chunks.
class ChunkedSendTest : public SonocraftSenderTest {
protected:
    simulation::SimulatedLegacyPedal pedal{ports, "Bass product", kChunkingLegacy, 0x00040612};
};

TEST_F(ChunkedSendTest, ALongPresetReachesThePedalInNumberedChunksThatRebuildItAndAShortOneWhole) {
    pedal.plugIn();
    startCore([](int) { return std::vector<int>{}; });
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    const auto sonocraftOfSize = [](size_t size) {
        appdatabase::BE_Sonocraft::Ptr sonocraft = new appdatabase::BE_Sonocraft();
        sonocraft->id = "long-one";
        sonocraft->data.setSize(size);
        for (size_t i = 0; i < size; ++i)
            static_cast<uint8_t*>(sonocraft->data.getData())[i] = static_cast<uint8_t>(i * 7);
        return sonocraft;
    };

    const auto longOne = sonocraftOfSize(700);
    core->getSonocraftSender().sendSonocraftToPedalLegacy(longOne);
    constexpr int kChunks = (700 + 63) / 64;
    ASSERT_TRUE(runUntil([&] { return pedal.countReceived(device::sysexCommand::kPresetChunk) >= kChunks; }));
    device::ByteArray rebuilt;
    int number = 0;
    for (const auto& frame : pedal.getReceivedFrames()) {
        if (frame[device::kCommandOffset] != device::sysexCommand::kPresetChunk)
            continue;
        device::ByteArray chunk;
        ASSERT_GE(device::unpackFramePayload(chunk, frame), 0);
        ASSERT_GE(chunk.size(), 3u);
        EXPECT_EQ(chunk[0], ++number);
        EXPECT_EQ(chunk[1], kChunks);
        rebuilt.insert(rebuilt.end(), chunk.begin() + 2, chunk.end());
    }
    const auto* bytes = static_cast<const uint8_t*>(longOne->data.getData());
    EXPECT_EQ(rebuilt, device::ByteArray(bytes, bytes + longOne->data.getSize()));
    EXPECT_EQ(pedal.countReceived(device::sysexCommand::kPresetData), 0);

    const auto shortOne = sonocraftOfSize(100);
    core->getSonocraftSender().sendSonocraftToPedalLegacy(shortOne);
    ASSERT_TRUE(runUntil([&] { return pedal.countReceived(device::sysexCommand::kPresetData) == 1; }));
    EXPECT_EQ(pedal.countReceived(device::sysexCommand::kPresetChunk), kChunks);
}

}  // namespace
