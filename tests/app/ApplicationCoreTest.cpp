#include "ApplicationCoreFixture.h"

#include "events/ContentMessages.h"
#include "events/ApplicationMessages.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/LibraryWriteWait.h"
#include "appdatabase/storage/LegacyUserSonocraftsFile.h"
#include "storage/FolderFaultSkip.h"
#include "storage/LibraryHolder.h"
#include "storage/OlderPresetsFile.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/OlderParameterOrder.h"
#include "catalogue/products/CatalogueLookups.h"
#include "device/events/AsyncDataReceivedMessage.h"
#include "device/events/DeviceDisconnectedRecievedMessage.h"
#include "device/events/DipSwitchValuesMessage.h"
#include "device/events/DisabledSonocraftEffectsListMessage.h"
#include "device/events/EffectReceivedMessage.h"
#include "device/events/EnterBoardModeAckReceivedMessage.h"
#include "device/events/GainCurvesReceivedMessage.h"
#include "device/events/HardwareStatusTextMessage.h"
#include "device/events/PotentiometerValuesMessage.h"
#include "device/events/PresetChangedMessage.h"
#include "device/events/SerialNumberMessage.h"
#include "device/events/SetSonocraftFromIdMessage.h"
#include "device/events/ToggleSwitchChangedMessage.h"
#include "device/events/ExpressionPedalADCValueReceivedMessage.h"
#include "device/events/ExpressionPedalMappingCurvesReceivedMessage.h"
#include "device/events/ExpressionPedalSenseMessage.h"
#include "device/events/MidiDeviceConnectedMessage.h"
#include "device/events/MidiDeviceDisconnectMessage.h"
#include "device/events/RawMidiMessage.h"
#include "device/events/SonocraftChangedAckMessage.h"
#include "device/events/ProductSettingsPageUpdateMessage.h"
#include "device/sysex/SysexFrame.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "developer/inspector/CommandProtocolDebugger.h"
#include "app/AppProductSettingsHost.h"
#include "device/sysex/SysexCommand.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "simulation/SimulatedPedalboardDevice.h"
#include "ui/editor/AppModelEditorHost.h"
#include "ui/editor/ProductSettings.h"
#include "ui/pages/AppSettingsPageModel.h"
#include "ui/pages/SettingsPageScrollable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

constexpr int kLegacyProduct = 10;  // ports named "Halcyon Mini"
constexpr uint32_t kIdentity = 0x00040612;
constexpr int kStepMs = 10;  // the clock step of runUntil
constexpr int kProductSettingsUpdate = device::ProductSettingsPageUpdateMessage::kType;

// An older preset entry: its name and `words` zero words of data.
juce::String olderPreset(const juce::String& name, int words) {
    juce::MemoryBlock data(static_cast<size_t>(words) * 4, true);
    return name + "~|~" + juce::Base64::toBase64(data.getData(), data.getSize());
}

using storage::writeOlderPresets;

class ApplicationCoreTest : public ApplicationCoreFixture {
protected:
    ~ApplicationCoreTest() override { core.reset(); }

    void connect(std::function<std::vector<int>(int)> expected = {}) {
        startCore(std::move(expected));
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    }

    void deliver(const juce::Message& message) { core->handleMessage(message); }

    int countUsage(const juce::String& name) const {
        int n = 0;
        for (const auto& entry : usageLog.getEntries())
            n += entry.name == name ? 1 : 0;
        return n;
    }

    simulation::SimulatedLegacyPedal pedal{ports, "Halcyon Mini", kLegacyProduct, kIdentity};

    std::function<std::vector<int>(int)> expectTwoSettingsPages = [](int) {
        return std::vector<int>{kProductSettingsUpdate, kProductSettingsUpdate};
    };
};

TEST_F(ApplicationCoreTest, APedalIsProbedOnlyOnceTheContentIsReadyAndThenConnects) {
    pedal.plugIn();
    startCore();
    EXPECT_FALSE(content.contentEnabled);
    EXPECT_TRUE(pedal.getReceivedFrames().empty());

    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    EXPECT_EQ(content.count("onContentReady"), 1);
    const auto frames = pedal.getReceivedFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), (device::ByteArray{0xF0, 0x7D, 0x00, 0x00, 0x00, 0x0A, 0x03, 0xF7}));

    EXPECT_EQ(appModel->getConnectedProductId(), kLegacyProduct);
    EXPECT_TRUE(content.contentEnabled);
    EXPECT_EQ(content.count("onDeviceReady"), 1);
    // The flush runs after an edit only.
    EXPECT_EQ(core->getTimers().getTimerInterval(app::ApplicationCore::parameterFlushTimer), 0);
    EXPECT_EQ(countUsage("startup"), 1);
    EXPECT_EQ(countUsage("midi connected"), 1);
}

TEST_F(ApplicationCoreTest, ExpectedResponsesKeepThePagesDisabledUntilTheLastArrives) {
    pedal.plugIn();
    connect(expectTwoSettingsPages);
    EXPECT_FALSE(content.contentEnabled);
    EXPECT_TRUE(core->isAwaitingInitialResponses());
    EXPECT_EQ(core->getPendingResponseTypes(), (std::vector<int>{9, 9}));

    deliver(device::ProductSettingsPageUpdateMessage("{}"));
    EXPECT_EQ(core->getPendingResponseTypes(), (std::vector<int>{9}));
    EXPECT_FALSE(content.contentEnabled);
    EXPECT_EQ(content.count("onDeviceReady"), 1);  // the legacy connection's own

    deliver(device::ProductSettingsPageUpdateMessage("{}"));
    EXPECT_TRUE(core->getPendingResponseTypes().empty());
    EXPECT_TRUE(content.contentEnabled);
    EXPECT_EQ(content.count("onDeviceReady"), 2);

    // The timeout then only ends the wait.
    clock.advance(4000);
    EXPECT_FALSE(core->isSyncErrorRaised());
    EXPECT_FALSE(core->isAwaitingInitialResponses());
    EXPECT_EQ(content.count("showSyncError"), 0);
}

TEST_F(ApplicationCoreTest, MissingResponsesRaiseTheSyncErrorAndOnlyADisconnectionGetsThrough) {
    pedal.plugIn();
    connect(expectTwoSettingsPages);
    // The connection came within the last step of the manual clock.
    clock.advance(4000 - 2 * kStepMs);
    EXPECT_FALSE(core->isSyncErrorRaised());
    clock.advance(2 * kStepMs);
    EXPECT_TRUE(core->isSyncErrorRaised());
    EXPECT_EQ(content.count("showSyncError"), 1);

    // Pedal traffic is dropped and not counted.
    deliver(device::ProductSettingsPageUpdateMessage("{}"));
    EXPECT_EQ(content.count("applyProductSettingsJson"), 0);
    EXPECT_EQ(core->getPendingResponseTypes().size(), 2u);

    // Content and cloud results still arrive.
    deliver(events::ProgressUpdateMessage(0.5f, "half", events::ProgressUpdateMessage::kDownloadAllOnlineContent));
    EXPECT_EQ(content.count("onContentProcessProgress"), 1);

    deliver(device::MidiDeviceDisconnectMessage());
    EXPECT_FALSE(core->isSyncErrorRaised());
    EXPECT_FALSE(appModel->isConnected());
    EXPECT_EQ(content.count("onDeviceDisconnected"), 1);
    EXPECT_TRUE(content.contentEnabled);
}

TEST_F(ApplicationCoreTest, SyncErrorGateLetsThroughOnlyTheDisconnectionAndContentAndCloudResults) {
    struct Case {
        int type;
        bool passes;
    };
    const Case cases[] = {{2, true},  {76, true}, {80, true}, {81, true},  {70, true},  {83, true}, {89, true},
                          {0, false}, {1, false}, {9, false}, {24, false}, {47, false}, {86, false}};
    for (const auto& c : cases)
        EXPECT_EQ(app::ApplicationCore::passesSyncErrorGate(c.type), c.passes) << "type " << c.type;
}

TEST_F(ApplicationCoreTest, UnplugAndReplugWithinTheTimeoutConnectsNormally) {
    pedal.plugIn();
    connect(expectTwoSettingsPages);
    clock.advance(1000);

    pedal.unplug();
    ASSERT_TRUE(runUntil([this] { return !appModel->isConnected(); }));
    EXPECT_TRUE(core->getPendingResponseTypes().empty());
    EXPECT_FALSE(core->isAwaitingInitialResponses());
    EXPECT_EQ(core->getTimers().getTimerInterval(app::ApplicationCore::responseTimeoutTimer), 0);
    EXPECT_EQ(core->getTimers().getTimerInterval(app::ApplicationCore::parameterFlushTimer), 0);

    pedal.plugIn();
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    deliver(device::ProductSettingsPageUpdateMessage("{}"));
    deliver(device::ProductSettingsPageUpdateMessage("{}"));
    EXPECT_TRUE(content.contentEnabled);

    // The first connection's timeout would have fired by now; nothing is raised.
    clock.advance(4000);
    EXPECT_FALSE(core->isSyncErrorRaised());
    EXPECT_EQ(content.count("showSyncError"), 0);
}

// The pedal is unplugged while the editor shows a preset with edits not saved.
class UnpluggedEditTest : public ApplicationCoreTest {
protected:
    void SetUp() override {
        pedal.plugIn();
        connect();
        ASSERT_TRUE(core->getController().saveUserSonocraft("Mine", mine).saved);
        core->getLibraryEventHandlers().onSelectedSonocraftChanged(mine);
        ASSERT_EQ(slot().loadedSonocraftId, mine);
        stored = slot().getParameterValue(1, 0);
        auto& states = appModel->getProductStates();
        edited = stored == states.getParameterMaximum(1, 0) ? states.getParameterMinimum(1, 0)
                                                            : states.getParameterMaximum(1, 0);
        ASSERT_TRUE(states.setParameterValue(1, 0, edited));
        slot().hasUnsavedEdits = true;
        content.editorShown = true;
        ASSERT_TRUE(runUntil([this] { return pedal.getParameterValue(1, 0) == edited; }));
    }

    model::SlotPresetModel& slot() { return *appModel->getProductStates().getCurrentSlotPresetModel(); }
    int presetsSent(const simulation::SimulatedLegacyPedal& which) const {
        return which.countReceived(device::sysexCommand::kSonocraftSent);
    }

    void unplug() {
        pedal.unplug();
        ASSERT_TRUE(runUntil([this] { return !appModel->isConnected(); }));
    }

    juce::String mine;
    int stored = 0, edited = 0;
};

TEST_F(UnpluggedEditTest, TheEditStaysAndTheSamePedalPluggedInAgainPlaysIt) {
    auto* edit = &slot();
    unplug();
    EXPECT_EQ(content.count("onDeviceDisconnected 1"), 1);
    // Still the current slot, with its edit, for the editor and its save.
    ASSERT_EQ(appModel->getProductStates().getCurrentSlotPresetModel(), edit);
    EXPECT_TRUE(edit->hasUnsavedEdits);
    EXPECT_EQ(edit->getParameterValue(1, 0), edited);

    const int sentBefore = presetsSent(pedal);
    pedal.plugIn();
    ASSERT_TRUE(runUntil([&] { return presetsSent(pedal) > sentBefore && pedal.getParameterValue(1, 0) == edited; }));
    EXPECT_EQ(content.count("onKeptEditReconnected 1"), 1);
    ASSERT_EQ(appModel->getProductStates().getCurrentSlotPresetModel(), edit);
    EXPECT_EQ(edit->loadedSonocraftId, mine);
    EXPECT_TRUE(edit->hasUnsavedEdits);
    EXPECT_EQ(content.count("offerToSaveLeftEdits"), 0);
}

// Saved while the pedal is away: stored under the product it was edited
// for, and what the pedal gets back is the saved preset.
TEST_F(UnpluggedEditTest, AnEditSavedWhileUnpluggedIsStoredForItsProductAndPlayedOnReturn) {
    unplug();
    juce::String saved;
    ASSERT_TRUE(core->getController().saveUserSonocraft("Saved unplugged", saved).saved);
    const auto record = appModel->getStorage().getSonocraftById(saved);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->modelId, kLegacyProduct);
    EXPECT_FALSE(slot().hasUnsavedEdits);

    pedal.plugIn();
    ASSERT_TRUE(runUntil([&] { return content.count("onKeptEditReconnected 1") == 1; }));
    EXPECT_EQ(slot().loadedSonocraftId, saved);
    EXPECT_TRUE(runUntil([&] { return pedal.getParameterValue(1, 0) == edited; }));
}

// Another product plugged in cannot take the edit: the editor closes and the
// edit is offered for saving, nothing of it reaching the other pedal.
TEST_F(UnpluggedEditTest, APedalThatCannotTakeTheEditClosesTheEditorAndOffersItForSaving) {
    unplug();
    simulation::SimulatedLegacyPedal other{ports, "Marlin Triple Delay", 16, kIdentity};
    other.plugIn();
    ASSERT_TRUE(runUntil([&] { return content.count("onKeptEditReconnected 0") == 1; }));
    EXPECT_EQ(appModel->getConnectedProductId(), 16);
    EXPECT_EQ(content.count("offerToSaveLeftEdits Mine 0"), 1);
    advanceAndSettle(app::ApplicationCore::kParameterFlushMs);
    EXPECT_EQ(presetsSent(other), 0);

    // Saved from the offer: over the user preset it belongs to.
    EXPECT_TRUE(content.leftEditsSave({}).saved);
    // The core goes before the pedal it talks to.
    core.reset();
}

// Without an edit, or with the editor closed, an unplug keeps nothing.
TEST_F(UnpluggedEditTest, NothingIsKeptWithoutAnEditOnScreen) {
    content.editorShown = false;
    unplug();
    EXPECT_EQ(content.count("onDeviceDisconnected 0"), 1);
    EXPECT_EQ(appModel->getProductStates().getCurrentSlotPresetModel(), nullptr);
    pedal.plugIn();
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    EXPECT_EQ(content.count("onKeptEditReconnected"), 0);
}

TEST_F(ApplicationCoreTest, EditsWithinOneTickLeaveAsOneLegacyFrameWithTheLastValue) {
    pedal.plugIn();
    connect();
    auto& states = appModel->getProductStates();
    const int minimum = states.getParameterMinimum(0, 0);
    const int maximum = states.getParameterMaximum(0, 0);
    ASSERT_GT(maximum - minimum, 2);

    // Nothing changed: a tick sends nothing.
    advanceAndSettle(300);
    advanceAndSettle(300);
    EXPECT_EQ(pedal.countReceived(0x0D), 0);

    ASSERT_NE(states.getCurrentSlotPresetModel()->getParameterValue(0, 0), minimum + 3);
    states.setParameterValue(0, 0, minimum + 1);
    states.setParameterValue(0, 0, minimum + 2);
    states.setParameterValue(0, 0, minimum + 3);
    advanceAndSettle(300);
    ASSERT_TRUE(pedal.waitForReceived(0x0D, 1, kWaitMs));
    advanceAndSettle(300);
    advanceAndSettle(300);
    EXPECT_EQ(pedal.countReceived(0x0D), 1);

    for (const auto& frame : pedal.getReceivedFrames()) {
        if (frame[device::kCommandOffset] != 0x0D)
            continue;
        device::ByteArray payload;
        ASSERT_GE(device::unpackFramePayload(payload, frame), 0);
        ASSERT_EQ(payload.size(), 8u);
        const auto value =
            static_cast<int32_t>((payload[4] << 24) | (payload[5] << 16) | (payload[6] << 8) | payload[7]);
        EXPECT_EQ(value, minimum + 3);
        EXPECT_EQ(payload[1], 0);  // an effect parameter
    }
}

// Nothing runs the flush while nobody edits; an edit after a long rest still
// reaches the pedal by the next beat of 300 ms counted from the connection,
// as it would have with the flush ticking all along. The pages hear that the
// pedal, which answers no edit, has been sent it then and not before.
TEST_F(ApplicationCoreTest, AnEditAfterALongRestReachesThePedalByTheNextBeat) {
    pedal.plugIn();
    connect();
    auto& states = appModel->getProductStates();
    const int minimum = states.getParameterMinimum(0, 0);
    // Edits the value, then runs the clock to the flush; when the pedal had it.
    const auto editAndFlush = [&](int value, int frames) {
        EXPECT_TRUE(states.setParameterValue(0, 0, value));
        clock.runPending();
        const int untilFlush = core->getTimers().getTimerInterval(app::ApplicationCore::parameterFlushTimer);
        EXPECT_GT(untilFlush, 0);
        EXPECT_LE(untilFlush, app::ApplicationCore::kParameterFlushMs);
        advanceAndSettle(untilFlush - 1);
        EXPECT_EQ(pedal.countReceived(0x0D), frames - 1);
        EXPECT_EQ(content.count("onEditsDelivered"), frames - 1);
        advanceAndSettle(1);
        EXPECT_TRUE(pedal.waitForReceived(0x0D, frames, kWaitMs));
        EXPECT_EQ(content.count("onEditsDelivered"), frames);
        EXPECT_EQ(core->getTimers().getTimerInterval(app::ApplicationCore::parameterFlushTimer), 0);
        return clock.now();
    };
    for (int rest = 0; rest < 10; ++rest) {
        advanceAndSettle(1000);
        EXPECT_EQ(core->getTimers().getTimerInterval(app::ApplicationCore::parameterFlushTimer), 0);
    }
    EXPECT_EQ(pedal.countReceived(0x0D), 0);

    const auto firstFlush = editAndFlush(minimum + 1, 1);
    advanceAndSettle(1234);
    const auto secondFlush = editAndFlush(minimum + 2, 2);
    EXPECT_EQ((secondFlush - firstFlush) % app::ApplicationCore::kParameterFlushMs, 0u);
}

// An edit from another thread (a value the pedal's parser hands over) asks
// for the flush through the message thread.
TEST_F(ApplicationCoreTest, AnEditOnAnotherThreadIsFlushedToo) {
    pedal.plugIn();
    connect();
    auto& states = appModel->getProductStates();
    std::thread([&states] { states.setParameterValue(0, 0, states.getParameterMinimum(0, 0) + 2); }).join();
    ASSERT_TRUE(clock.waitForPosted(kWaitMs));
    advanceAndSettle(300);
    EXPECT_TRUE(pedal.waitForReceived(0x0D, 1, kWaitMs));
}

// The developer console hears every event the core handles, as it
// describes itself, and every round of the stress test, which sends every
// value of the current slot to the pedal again.
TEST_F(ApplicationCoreTest, TheStressTestSendsTheSlotAgainEachRoundAndTheMessageLogTellsIt) {
    juce::StringArray lines;
    std::mutex linesLock;
    const auto logged = [&] {
        const std::lock_guard<std::mutex> scope(linesLock);
        return lines;
    };
    pedal.plugIn();
    createCore();
    core->setMessageLog([&](const juce::String& line) {
        const std::lock_guard<std::mutex> scope(linesLock);
        lines.add(line);
    });
    core->initialise(content);
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    EXPECT_TRUE(logged().contains("MidiDeviceConnectedMessage")) << logged().joinIntoString("|");
    advanceAndSettle(300);
    ASSERT_EQ(pedal.countReceived(0x0D), 0);  // nothing changed, nothing sent

    core->handleMessage(events::StressTestStartStopMessage(true));
    advanceAndSettle(1000);
    advanceAndSettle(300);
    EXPECT_TRUE(pedal.waitForReceived(0x0D, 1, kWaitMs));
    core->handleMessage(events::StressTestStartStopMessage(false));

    const auto text = logged().joinIntoString("\n");
    EXPECT_TRUE(text.contains("StressTestStartStopMessage: shouldBeOn = true")) << text;
    EXPECT_TRUE(text.contains("Stress test started")) << text;
    EXPECT_TRUE(text.contains("Stress test round 1: every value of the current slot sent again")) << text;
    EXPECT_TRUE(text.contains("StressTestStartStopMessage: shouldBeOn = false")) << text;
    EXPECT_TRUE(text.contains("Stress test stopped after 1 rounds")) << text;
}

TEST_F(ApplicationCoreTest, ShutdownLogsAfterClosingTheConnectionAndThePedalGetsNothingMore) {
    pedal.plugIn();
    connect();
    core->shutdown();
    EXPECT_EQ(countUsage("shutdown"), 1);
    const auto received = pedal.getReceivedFrames().size();
    appModel->getProductStates().setParameterValue(0, 0, appModel->getProductStates().getParameterMinimum(0, 0));
    // The connection is closed: no thread is left to send, the flush finds no device.
    clock.advance(300);
    clock.advance(600);
    clock.runPending();
    EXPECT_EQ(pedal.getReceivedFrames().size(), received);
}

TEST_F(ApplicationCoreTest, AFirstStartMakesAClientIdThatLaterStartsKeep) {
    startCore();
    const auto id = appModel->getClientId();
    EXPECT_EQ(id.length(), 32);
    EXPECT_TRUE(id.containsOnly("0123456789abcdef"));
    EXPECT_EQ(id[12], '4');  // version 4
    core.reset();
    core = std::make_unique<app::ApplicationCore>(
        app::ApplicationCore::Services{*appModel, clock, ports, nullptr, true, {}});
    core->initialise(content);
    EXPECT_EQ(appModel->getClientId(), id);
}

// The start brings the older application's presets in and the library's indices up to date. Data of
// exactly the size the model's product state gives is the older raw form and gets the current head.
TEST_F(ApplicationCoreTest, AStartImportsTheOlderUserPresetsAndIndexesTheLibrary) {
    appModel = start();
    const int values = appModel->getPresetValueCount(storage::TestContentDatabase::kPedalA);
    ASSERT_GT(values, 0);
    const juce::File olderFile = appdatabase::LegacyUserSonocraftsFile::getFileIn(profile.getDataFolder());
    ASSERT_TRUE(
        writeOlderPresets(profile.getDataFolder(),
                          {{"user_73_0123456789abcdef0123456789abcdef", olderPreset("Fits", values)},
                           {"user_73_fedcba9876543210fedcba9876543210", olderPreset("Current form", values + 6)}}));
    core = std::make_unique<app::ApplicationCore>(
        app::ApplicationCore::Services{*appModel, clock, ports, &usageLog, true, {}});
    core->initialise(content);

    auto& database = appModel->getStorage().getDBal();
    appdatabase::SonocraftList mine;
    ASSERT_TRUE(database.getSonocrafts.execute(mine, appdatabase::BE_Artist::kLocalCreatorId, {}));
    std::map<juce::String, size_t> dataSizes;
    for (const auto* preset : mine)
        dataSizes[preset->name] = preset->data.getSize();
    EXPECT_EQ(dataSizes, (std::map<juce::String, size_t>{{"Current form", 4u * static_cast<size_t>(values + 6)},
                                                         {"Fits", 24u + 4u * static_cast<size_t>(values)}}));
    EXPECT_FALSE(olderFile.exists());

    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(database.getDatabase(),
                                            "SELECT count(*) FROM sqlite_master WHERE type='index' AND "
                                            "name='IDXScProductList'",
                                            -1, &statement, nullptr));
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(statement));
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
    sqlite3_finalize(statement);
}

// Another program reads the library as the start imports the older presets
// (a shared hold: the library opens, no write gets through). The import
// tries again on the core's timer, the message loop turning in between,
// within what the opening left of the start's one wait (all of it, or less
// when the opening waited for a hold of its own), and the start goes on only
// once it is done: a hold let go within that wait is waited out and the
// preset comes in with nothing said; one that outlasts it is told as presets
// not stored, with the reason, and the file is kept for the next start.
TEST_F(ApplicationCoreTest, TheOlderPresetsImportWaitsForAReadersHoldWithinTheStartsWait) {
    const juce::File olderFile = appdatabase::LegacyUserSonocraftsFile::getFileIn(profile.getDataFolder());
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    const int wholeWait = static_cast<int>(appdatabase::LibraryWriteWait::kLockWaitMs);
    struct Case {
        const char* name;
        bool openingWaits;  // another program holds the library a moment as it opens
        bool letGoWithinTheWait;
        const char* presetId;
    };
    for (const auto& c :
         {Case{"let go within the wait", false, true, "0123456789abcdef0123456789abcdef"},
          Case{"held longer", false, false, "fedcba9876543210fedcba9876543210"},
          Case{"held longer after the opening waited", true, false, "00112233445566778899aabbccddeeff"}}) {
        SCOPED_TRACE(c.name);
        if (c.openingWaits) {
            storage::LibraryHolderForAWhile opening(databaseFile(), key, storage::aMomentsHoldMs());
            ASSERT_TRUE(opening.isHeld());
            appModel = start();
            ASSERT_TRUE(opening.finish());
        } else {
            appModel = start();
        }
        const int wait = static_cast<int>(appModel->getLockWaitLeftAtStart());
        if (c.openingWaits) {
            EXPECT_LE(wait, wholeWait - storage::aMomentsHoldMs());
        } else {
            EXPECT_EQ(wait, wholeWait);
        }
        ASSERT_GT(wait, 200);
        const int values = appModel->getPresetValueCount(storage::TestContentDatabase::kPedalA);
        ASSERT_TRUE(writeOlderPresets(profile.getDataFolder(),
                                      {{"user_73_" + juce::String(c.presetId), olderPreset("Held", values)}}));
        auto otherProgram =
            std::make_unique<storage::LibraryHolder>(databaseFile(), key, storage::LibraryHolder::Kind::shared);
        ASSERT_TRUE(otherProgram->isHeld());
        const int dataThreadStarts = services.dataThreadStarts;
        content.clear();
        core = std::make_unique<app::ApplicationCore>(
            app::ApplicationCore::Services{*appModel, clock, ports, &usageLog, true, {}});
        core->initialise(content);

        clock.advance(wait - 100);
        EXPECT_EQ(services.dataThreadStarts, dataThreadStarts);
        EXPECT_EQ(content.count("showStartReport"), 0);
        EXPECT_EQ(content.count("onContentReady"), 0);
        if (c.letGoWithinTheWait)
            otherProgram.reset();
        clock.advance(200);
        EXPECT_EQ(services.dataThreadStarts, dataThreadStarts + 1);
        EXPECT_EQ(content.count("onContentReady"), 1);
        const auto report = core->getStartReport().joinIntoString("\n");
        if (c.letGoWithinTheWait) {
            EXPECT_TRUE(report.isEmpty()) << report;
        } else {
            EXPECT_TRUE(report.startsWith("1 preset of the older version could not be stored")) << report;
            EXPECT_TRUE(report.contains("Another program is using the library")) << report;
            EXPECT_EQ(content.count("showStartReport"), 1);
        }
        EXPECT_EQ(olderFile.existsAsFile(), !c.letGoWithinTheWait);
        otherProgram.reset();
        EXPECT_EQ(appModel->getStorage().getSonocraftById(c.presetId) != nullptr, c.letGoWithinTheWait);
        core.reset();
        appModel.reset();
        olderFile.deleteFile();
    }
}

// What a start finds wrong: an older preset that cannot be imported, a
// library file cut short, a settings file that is not one; and a library of
// an older version whose presets the start brings up to date. Title null:
// nothing is shown.
struct StartReportCase {
    const char* name;
    bool unimportablePreset;
    bool damagedLibrary;
    bool damagedSettings;
    const char* title;
    bool olderLibrary = false;
};

// A library that an older build left: a pitch shifter preset of the user's
// stored in the order before its latency switch and fine tuning traded
// places, and the older version mark.
void leaveOlderLibrary(std::unique_ptr<model::AppModel> model, const juce::File& databaseFile) {
    constexpr int kParsecPedal = 42;
    const std::string parsec = "Parsec Pitch Shifter";
    auto values = conversiontest::minimalValues(kParsecPedal, parsec);
    values.sections[conversiontest::kTradedSection][conversiontest::kLatencyMode] = 25;
    values.sections[conversiontest::kTradedSection][conversiontest::kVoiceOneFine] = 1;
    juce::String id;
    ASSERT_TRUE(model->getStorage()
                    .createUserSonocraft("Older", id, conversiontest::makeBlob(values), kParsecPedal,
                                         catalogue::effects::getProductCmsEffectIdsById(kParsecPedal).front(), parsec,
                                         {})
                    .isStored());
    model.reset();
    ASSERT_TRUE(storage::TestContentDatabase::exec(databaseFile, appdatabase::ContentDatabaseKey::deriveDefault(),
                                                   "UPDATE databaseInfo SET version=1"));
}

class StartReportTest : public ApplicationCoreFixture, public ::testing::WithParamInterface<StartReportCase> {
protected:
    ~StartReportTest() override { core.reset(); }

    // The next start on the same data folder.
    void restart() {
        core.reset();
        appModel.reset();
        content.clear();
        startCore();
    }
};

// The report is shown once, in one message titled after the worse problem,
// and the next start has nothing to say about the same problems.
TEST_P(StartReportTest, IsShownOnceUnderTheTitleOfTheWorseProblem) {
    const auto& param = GetParam();
    if (param.olderLibrary) {
        leaveOlderLibrary(start(), databaseFile());  // installs the library
    }
    if (param.damagedLibrary) {
        start().reset();  // installs the library
        const juce::int64 size = databaseFile().getSize();
        ASSERT_GT(size, 0);
        ASSERT_EQ(truncate(databaseFile().getFullPathName().toRawUTF8(), size - 1), 0);
    }
    if (param.damagedSettings) {
        ASSERT_TRUE(profile.getDataFolder().getChildFile("SonoCraft.Properties").replaceWithText("not settings"));
    }
    if (param.unimportablePreset) {  // the key names no pedal product
        ASSERT_TRUE(writeOlderPresets(profile.getDataFolder(),
                                      {{"0123456789abcdef0123456789abcdef", olderPreset("Orphan", 3)}}));
    }
    startCore();

    const auto& lines = core->getStartReport();
    const juce::String report = lines.joinIntoString("\n");
    EXPECT_EQ(lines[0].contains("cut short"), param.damagedLibrary) << report;
    EXPECT_EQ(report.contains("\"Orphan\": its key names no pedal product"), param.unimportablePreset) << report;
    EXPECT_EQ(report.contains("SonoCraft.UserSonoCrafts.not-imported"), param.unimportablePreset) << report;
    EXPECT_EQ(report.contains("SonoCraft.Properties.damaged"), param.damagedSettings) << report;
    // The library's update, no fault, comes last.
    EXPECT_EQ(lines[lines.size() - 1].contains(databaseFile().getFullPathName() + ".before-version-2"),
              param.olderLibrary)
        << report;
    if (param.title == nullptr) {
        EXPECT_TRUE(lines.isEmpty()) << report;
        EXPECT_EQ(content.count("showStartReport"), 0);
    } else {
        ASSERT_EQ(content.count("showStartReport"), 1);
        const auto shown = std::find_if(content.calls.begin(), content.calls.end(),
                                        [](const juce::String& call) { return call.startsWith("showStartReport "); });
        EXPECT_EQ(*shown, juce::String("showStartReport ") + param.title + " " + report);
    }

    restart();
    EXPECT_TRUE(core->getStartReport().isEmpty()) << core->getStartReport().joinIntoString("\n");
    EXPECT_EQ(content.count("showStartReport"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartReportTest,
    ::testing::Values(
        StartReportCase{"AllWell", false, false, false, nullptr},
        StartReportCase{"UnimportablePreset", true, false, false, app::ApplicationCore::kPresetsNotImportedTitle},
        StartReportCase{"DamagedLibrary", false, true, false, app::ApplicationCore::kLibraryDamagedTitle},
        StartReportCase{"DamagedSettings", true, false, true, app::ApplicationCore::kSettingsResetTitle},
        StartReportCase{"All", true, true, true, app::ApplicationCore::kLibraryDamagedTitle},
        StartReportCase{"OlderLibrary", false, false, false, app::ApplicationCore::kLibraryUpdatedTitle, true},
        StartReportCase{"OlderLibraryAndUnimportablePreset", true, false, false,
                        app::ApplicationCore::kPresetsNotImportedTitle, true}),
    [](const ::testing::TestParamInfo<StartReportCase>& info) { return std::string(info.param.name); });

// The start reads only a few pages of the library. After a run that did not
// end cleanly every page is read in the background once the list is up, and
// damage found then is shown at once, under the library's title, and once.
TEST_F(ApplicationCoreTest, DamageTheBackgroundCheckFindsAfterAnUncleanEndIsShown) {
    start().reset();  // installs the library
    ASSERT_TRUE(storage::TestContentDatabase::damageTable(databaseFile(),
                                                          appdatabase::ContentDatabaseKey::deriveDefault(), "artist"));
    ASSERT_TRUE(databaseFile().getSiblingFile("databaseV1.sqlite3.in-use").create());

    startCore();
    EXPECT_TRUE(core->getStartReport().isEmpty()) << core->getStartReport().joinIntoString("\n");
    ASSERT_TRUE(runUntil([this] { return content.count("showStartReport") > 0; }));
    const auto shown = std::find_if(content.calls.begin(), content.calls.end(),
                                    [](const juce::String& call) { return call.startsWith("showStartReport "); });
    EXPECT_TRUE(shown->startsWith(juce::String("showStartReport ") + app::ApplicationCore::kLibraryDamagedTitle))
        << *shown;
    EXPECT_TRUE(shown->contains("next start")) << *shown;

    // A read that meets the same damage afterwards tells nothing more.
    appdatabase::ArtistList artists;
    appModel->getStorage().getArtists(artists);
    ASSERT_TRUE(appModel->getStorage().getDBal().isDamaged());
    clock.runPending();
    EXPECT_EQ(content.count("showStartReport"), 1);
}

// The one start report the window was asked for, as recorded; empty when there is none.
juce::String theStartReportShown(const support::shell::RecordingMainContent& content) {
    const auto shown = std::find_if(content.calls.begin(), content.calls.end(),
                                    [](const juce::String& call) { return call.startsWith("showStartReport "); });
    return content.count("showStartReport") == 1 ? *shown : juce::String();
}

// A data folder that cannot be written (a read-only mount): the start says
// that changes cannot be kept there, naming the folder.
TEST_F(ApplicationCoreTest, AStartOnAFolderThatCannotBeWrittenSaysChangesCannotBeKept) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    start().reset();  // installs the library
    {
        storage::FolderFault readOnly(profile.getDataFolder(), storage::FolderFault::Kind::readOnly);
        ASSERT_TRUE(readOnly.isActive()) << readOnly.getError();
        startCore();
        const auto shown = theStartReportShown(content);
        EXPECT_TRUE(shown.startsWith(juce::String("showStartReport ") + app::ApplicationCore::kChangesNotKeptTitle))
            << shown;
        EXPECT_TRUE(shown.contains(profile.getDataFolder().getFullPathName().quoted())) << shown;
        core.reset();
        appModel.reset();
    }
    content.clear();
    startCore();
    EXPECT_EQ(content.count("showStartReport"), 0);
}

// What a start changes in the settings (here the version a settings file
// lost holds) is written at the start: a full disk that refuses it is told
// with the rest of what the start found, naming the file and the system's
// reason, and the changes stay for the run.
TEST_F(ApplicationCoreTest, SettingsAFullDiskRefusesAtTheStartAreTold) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    storage::FolderFault disk(profile.getDataFolder(), storage::FolderFault::Kind::smallDisk);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    start().reset();  // installs the library
    const auto settingsFile = profile.getDataFolder().getChildFile(settings::AppSettings::getSettingsFileName());
    ASSERT_TRUE(settingsFile.deleteFile());
    ASSERT_TRUE(disk.fillUp());
    startCore();
    const auto shown = theStartReportShown(content);
    EXPECT_TRUE(shown.startsWith(juce::String("showStartReport ") + app::ApplicationCore::kChangesNotKeptTitle))
        << shown;
    EXPECT_TRUE(shown.contains(settingsFile.getFullPathName())) << shown;
    EXPECT_TRUE(shown.contains(std::strerror(ENOSPC))) << shown;
    EXPECT_FALSE(settingsFile.exists());
    EXPECT_TRUE(appModel->getSettings().hasUnsavedChanges());
    core.reset();
    appModel.reset();
}

// A settings write the disk refuses during the run (a full disk the earlier
// run could still write on) is told in a notice naming the file and the
// system's reason, whether it came after the save delay or at once, and once
// a run: a later refused write says nothing more, nor does any in a run whose
// start told it already. The file stays as the earlier run left it.
TEST_F(ApplicationCoreTest, SettingsAFullDiskRefusesDuringTheRunAreToldOnceARun) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    using settings::AppSettings;
    storage::FolderFault disk(profile.getDataFolder(), storage::FolderFault::Kind::smallDisk);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    const auto settingsFile = profile.getDataFolder().getChildFile(AppSettings::getSettingsFileName());
    const auto atOnce = [](model::AppModel& model) {
        // As the developer mode's key does.
        model.getSettings().setBool(AppSettings::kDeveloperMode, true);
        EXPECT_FALSE(model.saveSettingsIfNeeded());
    };
    const auto afterTheDelay = [this](model::AppModel& model) {
        // As the what's-new notes' "Don't show this again" does.
        model.setShowWhatsNewPopup(false);
        clock.advance(AppSettings::kSaveDelayMs);
    };
    const struct {
        const char* name;
        bool startWrites;  // the settings file lost, the start writes it anew
        std::function<void(model::AppModel&)> change;
    } cases[] = {
        {"written after the delay", false, afterTheDelay},
        {"written at once", false, atOnce},
        {"in a run whose start told it", true, atOnce},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A run with room: the library installed, the settings a start makes written.
        startCore();
        core.reset();
        appModel.reset();
        if (c.startWrites) {
            ASSERT_TRUE(settingsFile.deleteFile());
        }
        ASSERT_TRUE(disk.fillUp());
        juce::MemoryBlock before;
        settingsFile.loadFileAsData(before);
        content.clear();
        startCore();
        EXPECT_EQ(content.count("showStartReport"), c.startWrites ? 1 : 0);

        c.change(*appModel);
        clock.runPending();
        const auto notice = std::find_if(content.calls.begin(), content.calls.end(),
                                         [](const juce::String& call) { return call.startsWith("showNotice "); });
        if (c.startWrites) {
            EXPECT_EQ(notice, content.calls.end()) << *notice;
        } else {
            ASSERT_NE(notice, content.calls.end());
            EXPECT_TRUE(notice->startsWith(juce::String("showNotice ") + app::ApplicationCore::kSettingsNotSavedTitle))
                << *notice;
            EXPECT_TRUE(notice->contains(settingsFile.getFullPathName())) << *notice;
            EXPECT_TRUE(notice->contains(std::strerror(ENOSPC))) << *notice;
        }
        // Refused again, and not told again.
        appModel->getSettings().setInt(AppSettings::kUpdateRate, 17);
        EXPECT_FALSE(appModel->saveSettingsIfNeeded());
        clock.runPending();
        EXPECT_EQ(content.count("showNotice"), c.startWrites ? 0 : 1);
        juce::MemoryBlock after;
        settingsFile.loadFileAsData(after);
        EXPECT_EQ(after, before);
        core.reset();
        appModel.reset();
        ASSERT_TRUE(disk.makeRoom());
    }
}

// A start with room for the library and the settings but not for the
// library's indices: the lists work without them, and the start says why
// they will be slow under a title of its own; the next start with room makes
// them and says nothing.
TEST_F(ApplicationCoreTest, IndicesAFullDiskRefusesAtTheStartAreTold) {
    SKIP_WITHOUT_FOLDER_FAULTS();
    storage::FolderFault disk(profile.getDataFolder(), storage::FolderFault::Kind::smallDisk);
    ASSERT_TRUE(disk.isActive()) << disk.getError();
    startCore();  // installs the library, indexes it and writes the settings
    core.reset();
    appModel.reset();
    content.clear();
    // As a library of an earlier version, which had none of them.
    const auto key = appdatabase::ContentDatabaseKey::deriveDefault();
    const auto indices = storage::TestContentDatabase::query(
        databaseFile(), key,
        "SELECT group_concat('DROP INDEX ' || name, ';') FROM sqlite_master WHERE type='index' AND name LIKE 'IDXSc%'");
    ASSERT_TRUE(indices.isNotEmpty());
    ASSERT_TRUE(storage::TestContentDatabase::exec(databaseFile(), key, indices.toRawUTF8()));
    ASSERT_TRUE(disk.fillUp());
    startCore();
    const auto shown = theStartReportShown(content);
    EXPECT_TRUE(shown.startsWith(juce::String("showStartReport ") + app::ApplicationCore::kLibraryNotWrittenTitle))
        << shown;
    EXPECT_TRUE(shown.contains(std::strerror(ENOSPC))) << shown;
    appdatabase::SonocraftList all;
    EXPECT_TRUE(appModel->getStorage().getAllSonocrafts(all));
    EXPECT_GT(all.size(), 0);
    core.reset();
    appModel.reset();
    content.clear();

    ASSERT_TRUE(disk.makeRoom());
    startCore();
    EXPECT_EQ(content.count("showStartReport"), 0) << theStartReportShown(content);
    core.reset();
    appModel.reset();
}

// Another program holds the library as the application starts: nothing of it
// is read, taken for damage or set aside; the user is asked to let it go and
// try again, as often as it takes, and once it is free the start goes on as
// any start does, the content announced and the older presets imported.
TEST_F(ApplicationCoreTest, ALibraryAnotherProgramHoldsAtTheStartOpensOnceItIsFreeAndRetried) {
    start().reset();  // installs the library
    // Its key names no pedal product: reported once the import has run.
    ASSERT_TRUE(
        writeOlderPresets(profile.getDataFolder(), {{"0123456789abcdef0123456789abcdef", olderPreset("Orphan", 3)}}));
    auto otherProgram =
        std::make_unique<storage::LibraryHolder>(databaseFile(), appdatabase::ContentDatabaseKey::deriveDefault());
    ASSERT_TRUE(otherProgram->isHeld());
    startCore();
    EXPECT_EQ(content.count("askToRetryLibraryInUse"), 1);
    EXPECT_EQ(services.dataThreadStarts, 0);
    EXPECT_EQ(content.count("showStartReport"), 0);
    EXPECT_FALSE(runUntil([this] { return content.count("onContentReady") > 0; }, 100));

    content.retryLibrary();  // still held
    EXPECT_EQ(content.count("askToRetryLibraryInUse"), 2);
    EXPECT_EQ(services.dataThreadStarts, 0);

    otherProgram.reset();
    content.retryLibrary();
    EXPECT_EQ(content.count("askToRetryLibraryInUse"), 2);
    EXPECT_EQ(services.dataThreadStarts, 1);
    EXPECT_TRUE(runUntil([this] { return content.count("onContentReady") > 0; }));
    EXPECT_EQ(content.count("showStartReport"), 1);
    EXPECT_EQ(profile.getDataFolder().findChildFiles(juce::File::findFiles, false, "*.damaged").size(), 0);
    appdatabase::SonocraftList all;
    EXPECT_TRUE(appModel->getStorage().getAllSonocrafts(all));
    EXPECT_GT(all.size(), 0);
}

// Another program holds the library as the application starts and lets go
// after a while: a hold of a moment is waited out as a write waits, and the
// start goes on without asking; a hold longer than that one wait for the
// whole start, the library's key included, has the user asked to let it go
// and try again, though the later steps of the start each waiting on their
// own would have outwaited it.
TEST_F(ApplicationCoreTest, AStartAsksAboutAHeldLibraryOnlyOnceItOutlastsAWritesWait) {
    start().reset();  // installs the library
    for (const auto& hold : storage::holdsAroundTheLibraryWait(2)) {
        SCOPED_TRACE(hold.name);
        {
            storage::LibraryHolderForAWhile otherProgram(databaseFile(),
                                                         appdatabase::ContentDatabaseKey::deriveDefault(), hold.holdMs);
            ASSERT_TRUE(otherProgram.isHeld());
            startCore();
            EXPECT_TRUE(otherProgram.finish());
        }
        EXPECT_EQ(content.count("askToRetryLibraryInUse"), hold.outlastsTheWait ? 1 : 0);
        EXPECT_EQ(services.dataThreadStarts, hold.outlastsTheWait ? 0 : 1);
        core.reset();
        appModel.reset();
        content.clear();
        services.dataThreadStarts = 0;
    }
}

TEST_F(ApplicationCoreTest, ProgressUpdatesReachTheirDialogAndUnknownIdsAreIgnored) {
    startCore();
    deliver(events::ProgressUpdateMessage(0.25f, "cleaning", events::ProgressUpdateMessage::kCleanDatabaseAndDownload));
    deliver(events::ProgressUpdateMessage(0.5f, "other", "somethingElse"));
    ASSERT_EQ(content.count("onContentProcessProgress"), 1);
    EXPECT_EQ(content.calls.back(), "onContentProcessProgress 2 0.25 cleaning");
}

}  // namespace

namespace {

TEST_F(ApplicationCoreFixture, ContentServiceReportsArePostedToTheBusAndHandledOnTheMessageThread) {
    startCore();
    clock.runPending();
    content.calls.clear();

    auto& events = core->getContentServiceEvents();
    events.progressUpdate(0.5f, "halfway", events::ProgressUpdateMessage::kActivatedBetaContentDownload);
    events.publicContentDone(true, "done");
    events.serviceAppearsOffline();
    EXPECT_TRUE(content.calls.empty());

    clock.runPending();
    EXPECT_EQ(content.calls, (std::vector<juce::String>{"onContentProcessProgress 1 0.5 halfway",
                                                        "onContentProcessFinished 0 1 done", "showAppIsOffline"}));
}

}  // namespace

namespace {

// While the pages take no clicks, the shade over them says what is being sent.
TEST_F(ApplicationCoreFixture, ASendDisablesThePagesUntilTheAckOrTheReenableTimer) {
    startCore();
    clock.runPending();

    content.clear();
    core->beginSend("Monolith Compressor");
    EXPECT_FALSE(content.contentEnabled);
    ASSERT_EQ(content.count("setBusyText"), 1);
    EXPECT_TRUE(content.calls.front().startsWith("setBusyText Sending \"Monolith Compressor\" to "))
        << content.calls.front();
    core->handleMessage(device::SonocraftChangedAckMessage(0, "{}"));
    EXPECT_TRUE(content.contentEnabled);
    EXPECT_EQ(content.calls.back(), "setContentEnabled 1");
    EXPECT_EQ(content.count("setBusyText"), 2);  // emptied with the ack
    EXPECT_FALSE(core->isSendInProgress());
    EXPECT_EQ(core->getTimers().getTimerInterval(app::ApplicationCore::userInterfaceReenableTimer), 0);

    // Without an ack the timer re-enables; during a stress test it keeps doing so.
    core->handleMessage(events::StressTestStartStopMessage(true));
    ASSERT_TRUE(core->isStressTestRunning());
    core->beginSend("Monolith Compressor");
    clock.advance(2000);
    EXPECT_TRUE(content.contentEnabled);
    content.setContentEnabled(false);
    clock.advance(2000);
    EXPECT_TRUE(content.contentEnabled);

    core->handleMessage(events::StressTestStartStopMessage(false));
    content.setContentEnabled(false);
    clock.advance(2000);
    EXPECT_TRUE(content.contentEnabled);
    EXPECT_EQ(core->getTimers().getTimerInterval(app::ApplicationCore::userInterfaceReenableTimer), 0);
}

TEST_F(ApplicationCoreFixture, HardwareReportsAreStoredAndReachTheEditorOnlyWhenItIsOpen) {
    startCore();
    core->handleMessage(device::DipSwitchValuesMessage(1, 0));
    core->handleMessage(device::ExpressionPedalSenseMessage(1));
    EXPECT_TRUE(appModel->getSwitchState().isExpressionPedalSensed());
    EXPECT_EQ(content.count("refreshDipSwitches"), 0);

    content.editorContentOpen = true;
    core->handleMessage(device::DipSwitchValuesMessage(0, 1));
    core->handleMessage(device::ExpressionPedalSenseMessage(0));
    EXPECT_EQ(content.count("refreshDipSwitches"), 1);
    EXPECT_EQ(content.count("refreshPedalImages"), 1);
    EXPECT_FALSE(appModel->getSwitchState().isExpressionPedalSensed());
}

// Every event the pedal's frames can become (the SysEx parser's and the
// hardware-status decoders') is handled on the bus; an event left without a
// handler would be dropped without a word.
TEST_F(ApplicationCoreFixture, EveryEventThePedalParsersDeliverHasAHandler) {
    startCore();
    const std::pair<int, const char*> delivered[] = {
        {device::SerialNumberMessage::kType, "SerialNumberMessage"},
        {device::PresetChangedMessage::kType, "PresetChangedMessage"},
        {device::ToggleSwitchChangedMessage::kType, "ToggleSwitchChangedMessage"},
        {device::EffectReceivedMessage::kType, "EffectReceivedMessage"},
        {device::SetSonocraftFromIdMessage::kType, "SetSonocraftFromIdMessage"},
        {device::ProductSettingsPageUpdateMessage::kType, "ProductSettingsPageUpdateMessage"},
        {device::DisabledSonocraftEffectsListMessage::kType, "DisabledSonocraftEffectsListMessage"},
        {device::SonocraftChangedAckMessage::kType, "SonocraftChangedAckMessage"},
        {device::AsyncDataReceivedMessage::kType, "AsyncDataReceivedMessage"},
        {device::PotentiometerValuesMessage::kType, "PotentiometerValuesMessage"},
        {device::DipSwitchValuesMessage::kType, "DipSwitchValuesMessage"},
        {device::ExpressionPedalSenseMessage::kType, "ExpressionPedalSenseMessage"},
        {device::HardwareStatusTextMessage::kType, "HardwareStatusTextMessage"},
        {device::GainCurvesReceivedMessage::kType, "GainCurvesReceivedMessage"},
        {device::ExpressionPedalMappingCurvesReceivedMessage::kType, "ExpressionPedalMappingCurvesReceivedMessage"},
        {device::ExpressionPedalADCValueReceivedMessage::kType, "ExpressionPedalADCValueReceivedMessage"},
        {device::EnterBoardModeAckReceivedMessage::kType, "EnterBoardModeAckReceivedMessage"},
        {device::DeviceDisconnectedRecievedMessage::kType, "DeviceDisconnectedRecievedMessage"},
    };
    for (const auto& [type, name] : delivered)
        EXPECT_TRUE(core->hasHandler(type)) << name << " (type " << type << ") has no handler";
}

TEST_F(ApplicationCoreFixture, ExpressionPedalReportsReachAnOpenMappingWindow) {
    startCore();
    core->handleMessage(device::ExpressionPedalADCValueReceivedMessage(300));
    EXPECT_EQ(appModel->getSwitchState().getExpressionPedalAdcValue(), 300);
    device::ByteArray curves(model::PedalSwitchState::kCurveReportSize, 0);
    curves[1] = 7;  // footswitch A's first point
    core->handleMessage(device::ExpressionPedalMappingCurvesReceivedMessage(curves));
    EXPECT_EQ(appModel->getSwitchState().getLastChangedMappingCurve(), 0);
    EXPECT_EQ(content.count("setExpressionPedalPosition"), 0);
    EXPECT_EQ(content.count("showExpressionPedalMappings"), 0);

    content.editorContentOpen = true;
    content.mappingWindowOpen = true;
    core->handleMessage(device::ExpressionPedalADCValueReceivedMessage(1023));
    EXPECT_EQ(appModel->getSwitchState().getExpressionPedalAdcValue(), 1023);
    EXPECT_EQ(content.count("setExpressionPedalPosition"), 1);
    curves[3] = 9;
    core->handleMessage(device::ExpressionPedalMappingCurvesReceivedMessage(curves));
    EXPECT_EQ(content.count("showExpressionPedalMappings"), 1);
    core->handleMessage(device::ExpressionPedalMappingCurvesReceivedMessage(device::ByteArray(3, 0)));  // too short
    EXPECT_EQ(content.count("showExpressionPedalMappings"), 1);
}

}  // namespace

namespace {

// The whole core against the simulated pedalboard on the in-process ports.
class PedalboardConnectionTest : public ApplicationCoreFixture {
protected:
    ~PedalboardConnectionTest() override { core.reset(); }

    simulation::SimulatedPedalboardDevice pedalboard{ports, "Palisade V1", 258};
};

// The protocol inspector sees both sides of the version exchange: the
// request went out inside the discovery probe, past the command handler.
TEST_F(PedalboardConnectionTest, TheCommandTapSeesTheVersionRequestThatFoundThePedalAndItsAnswer) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    createCore();
    std::vector<int> tapped;
    core->setCommandTap([&tapped](const framework::commandProtocol::CommandProtocolBase::SerializerPtr& bytes) {
        tapped.push_back(
            framework::commandProtocol::command::CommandHeader(framework::commandProtocol::getProtocolContext(), *bytes)
                .commandId);
    });
    core->initialise(content);
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    ASSERT_TRUE(runUntil([&tapped] { return std::count(tapped.begin(), tapped.end(), 5) > 0; }));
    EXPECT_EQ(std::count(tapped.begin(), tapped.end(), 4), 1);
}

// The protocol inspector on the core's tap, as the developer page has it,
// shows what the pedal's version answer carries, and what a knob edit sends:
// the effect and parameter the pedal sets and the value; every answer
// reaches the tap in the layout agreed with the pedal.
TEST_F(PedalboardConnectionTest, TheInspectorOnTheTapShowsWhatThePassingCommandsCarry) {
    using framework::commandProtocol::CommandProtocolBase;
    const juce::ScopedJuceInitialiser_GUI toolkit;
    developer::inspector::CommandProtocolDebugger inspector;
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    createCore();
    std::set<uint32_t> answerLayouts;
    const auto show = inspector.makeCommandTap();
    core->setCommandTap([&](const CommandProtocolBase::SerializerPtr& bytes) {
        const framework::commandProtocol::command::CommandHeader header(
            framework::commandProtocol::getProtocolContext(), *bytes);
        if (header.isResponse() && CommandProtocolBase::hasSequenceFields(header.commandId))
            answerLayouts.insert(bytes->getProtocolVersion());
        show(bytes);
    });
    core->initialise(content);
    ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));

    // The version answers' row, the first on the right.
    ASSERT_EQ(inspector.getRightList().getRow(0).getCommandId(), 5);
    const auto versionLines = [&inspector] { return inspector.getRightList().getRow(0).getContent()->getLineTexts(); };
    // The inspector takes its copies on the toolkit's message loop.
    EXPECT_TRUE(runUntil([&] {
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        return versionLines() == juce::StringArray{"Protocol version: 1", "Datamodel ID: 1", "Datamodel version: 8"};
    })) << versionLines().joinIntoString(", ");
    EXPECT_EQ(answerLayouts, std::set<uint32_t>{8u});

    // The second parameter of the first effect turned to an end it is not at.
    auto& states = appModel->getProductStates();
    ASSERT_NE(states.getCurrentSlotPresetModel(), nullptr);
    const int minimum = states.getParameterMinimum(0, 1);
    const int value = states.getCurrentSlotPresetModel()->getParameterValue(0, 1) == minimum
                          ? states.getParameterMaximum(0, 1)
                          : minimum;
    ASSERT_TRUE(states.setParameterValue(0, 1, value));
    auto& liveUpdates = inspector.getLeftList().getRow(inspector.getLeftList().getNumRows() - 1);
    ASSERT_EQ(liveUpdates.getCommandId(), 1014);
    const auto liveLines = [&liveUpdates] { return liveUpdates.getContent()->getLineTexts(); };
    const juce::StringArray knobEdit{
        "Modifier id (index): ", "_potValue: ",     "Parameter id (curve index): ",           "_active: ",
        "_effectId: 0",          "_parameterId: 1", "_parameterValue: " + juce::String(value)};
    EXPECT_TRUE(runUntil([&] {
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        return liveLines() == knobEdit;
    })) << liveLines().joinIntoString(", ");
}

TEST_F(PedalboardConnectionTest, TheVersionRequestGoesOutOnceTheContentIsReadyAndOneCurvePointSendsOneRow) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.plugIn();
    startCore();
    EXPECT_TRUE(pedalboard.getReceivedCommandIds().empty());

    // Version exchange, then the initial requests; the pages wait for them.
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    EXPECT_EQ(pedalboard.getReceivedCommandIds().front(), 4);
    ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
    EXPECT_TRUE(content.contentEnabled);
    EXPECT_FALSE(core->getParameterFlush().isSuspended());

    auto* slot = appModel->getProductStates().getCurrentSlotPresetModel();
    ASSERT_NE(slot, nullptr);
    model::ModifierModel* modifier = nullptr;
    for (const auto& name : slot->getModifierNames())
        if (auto* candidate = slot->findModifier(name); candidate != nullptr && candidate->targetRowCount > 0) {
            modifier = candidate;
            break;
        }
    ASSERT_NE(modifier, nullptr);
    const int updatesBefore = pedalboard.countReceived(1014);
    modifier->getEntry(3)->value += 5;
    ASSERT_TRUE(runUntil([&] { return pedalboard.countReceived(1014) > updatesBefore; }));
    // A few more ticks: nothing else changed, nothing else goes out.
    for (int tick = 0; tick < 3; ++tick) {
        clock.advance(300);
        clock.runPending();
    }
    EXPECT_EQ(pedalboard.countReceived(1014), updatesBefore + 1);
    // A pedalboard answers an edit: sending it is not the last word on it.
    EXPECT_EQ(content.count("onEditsDelivered"), 0);
}

// The pedalboard tells its firmware with its first answers: a version older
// than the application needs for it brings the message that it needs an
// update then, a current one brings none; the shade's text goes with the wait.
TEST_F(PedalboardConnectionTest, AnOutdatedPedalboardIsToldOnceItHasToldItsVersion) {
    ASSERT_TRUE(pedalboard.isReady());
    const struct {
        const char* firmware;
        int messages;
    } cases[] = {{"1.2.0", 1}, {"1.4.0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firmware);
        ASSERT_TRUE(pedalboard.setFirmwareVersion(c.firmware));
        pedalboard.plugIn();
        if (core == nullptr)
            startCore();
        ASSERT_TRUE(runUntil([this] { return content.count("onDeviceReady") > 0; }));
        EXPECT_EQ(content.count("showProductNeedsUpdate"), c.messages);
        EXPECT_EQ(content.calls.back().startsWith("setBusyText"), false);
        EXPECT_EQ(content.count("setBusyText "), 1);
        pedalboard.unplug();
        ASSERT_TRUE(runUntil([this] { return !appModel->isConnected(); }));
        content.clear();
    }
}

// A pedalboard that answers the version exchange and then nothing: from the
// start the shade over the pages says what the window waits for and for how
// long; after the first answers' time limit the shade goes, the user is told
// that the pedal did not answer, and the pages stay usable with edits going
// out, although the request the pedal leaves unanswered keeps being offered to it.
TEST_F(PedalboardConnectionTest, APedalboardThatNeverFinishesItsFirstAnswersIsReportedAndTheWindowStaysUsable) {
    ASSERT_TRUE(pedalboard.isReady());
    pedalboard.setAnswersAfterVersion(false);
    pedalboard.plugIn();
    startCore();
    ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    ASSERT_TRUE(runUntil([this] { return !content.contentEnabled; }));
    EXPECT_TRUE(core->getParameterFlush().isSuspended());
    EXPECT_EQ(content.count("showNotice"), 0);
    // The shade says it as it comes.
    const auto said = std::find(content.calls.begin(), content.calls.end(),
                                "setBusyText Waiting for the first answers of Palisade V1: the board and preset it "
                                "plays, and its settings.\nWithout them after 60 seconds, the app stops waiting and "
                                "tells you.");
    ASSERT_TRUE(said != content.calls.end() && said != content.calls.begin());
    EXPECT_EQ(*(said - 1), "setContentEnabled 0");

    const auto notice = juce::String("showNotice ") + app::ApplicationCore::kSyncErrorTitle + " " +
                        app::ApplicationCore::kPedalDidNotAnswerText;
    const auto limit = juce::Time::getMillisecondCounter() + 2 * kWaitMs;
    while (content.count(notice) == 0 && juce::Time::getMillisecondCounter() < limit) {
        clock.advance(500);
        clock.runPending();
    }
    ASSERT_EQ(content.count(notice), 1);
    EXPECT_TRUE(content.contentEnabled);
    EXPECT_EQ(content.count("setBusyText "), 1);
    EXPECT_FALSE(core->getParameterFlush().isSuspended());
    EXPECT_FALSE(core->isSyncErrorRaised());

    // The unanswered request is offered again and again: the pages stay usable.
    const int requests = static_cast<int>(pedalboard.getReceivedCommandIds().size());
    ASSERT_TRUE(
        runUntil([&] { return static_cast<int>(pedalboard.getReceivedCommandIds().size()) > requests + 1; }, 100));
    EXPECT_TRUE(content.contentEnabled);
    EXPECT_EQ(content.count(notice), 1);
}

}  // namespace

namespace {

// What the simulated pedalboard tells of itself (its product information and
// the version exchange) reaches the settings page through the real core and
// model: its serial number, build and versions instead of question marks.
TEST_F(PedalboardCoreFixture, TheSettingsPageShowsWhatThePedalboardTellsOfItself) {
    connect();
    ASSERT_TRUE(runUntil([this] { return appModel->getSerialNumberIfConnected().isNotEmpty(); }));
    EXPECT_EQ(
        appModel->getDeviceVersionNumbers(),
        (std::array<uint32_t, 4>{1, 1, simulation::SimulatedPedalboard::kProtocolVersion,
                                 static_cast<uint32_t>(simulation::SimulatedPedalboard::kCommandHandlerVersion)}));

    ui::AppSettingsPageModel pageModel(*appModel, {});
    ui::SettingsPageScrollable settings(pageModel);
    auto& page = settings.getPage();
    const std::pair<juce::Label*, const char*> lines[] = {
        {&page.getSerialLabel(), "Serial number: 51042"},
        {&page.getBuildLabel(), "Build: 1.0.0+build.17"},
        {&page.getDatamodelVersionLabel(), "Datamodel version: 8"},
        {&page.getHandlerVersionLabel(), "Command handler version: 3"}};
    for (const auto& [label, text] : lines)
        EXPECT_EQ(label->getText(), text);
}

TEST_F(ApplicationCoreFixture, ContentReadyGivesTheBrowseStateTheLibraryLists) {
    startCore();
    librarian::LibraryBrowseState::Services services;
    services.storage = &appModel->getStorage();
    librarian::LibraryBrowseState browseState(services);
    core->setLibraryBrowseState(&browseState);
    clock.runPending();
    EXPECT_EQ(browseState.getConnectedOnlyProductIds(), catalogue::products::getLibraryProductIds());
    EXPECT_EQ(content.count("onContentReady"), 1);
}

}  // namespace

namespace {

juce::MidiMessage midiOf(const device::ByteArray& bytes) {
    return juce::MidiMessage(bytes.data(), static_cast<int>(bytes.size()));
}

TEST_F(ApplicationCoreTest, FramesThatAreNotOursAreIgnoredAndOnlyAnUnknownProductOfOursClosesTheConnection) {
    pedal.plugIn();
    connect();
    auto* connection = core->getMidiConnection();
    ASSERT_EQ(connection->getCurrentMidiId(), kLegacyProduct);

    const device::ByteArray notOurs[] = {
        {0xF0, 0x41, 0x10, 0x00, 0x00, 0x0A, 0x06, 0x00, 0xF7},  // another maker
        {0xF0, 0x7D, 0x00, 0x00, 0x00, 0xF7},                    // too short
        {0x90, 0x40, 0x7F},                                      // not SysEx
    };
    for (const auto& frame : notOurs)
        deliver(device::RawMidiMessage(midiOf(frame)));
    EXPECT_EQ(connection->getCurrentMidiId(), kLegacyProduct);
    EXPECT_TRUE(appModel->isConnected());

    deliver(device::RawMidiMessage(midiOf(device::makeSysexFrame(0x3F3F, 0x06, {1, 2, 3, 4}))));
    EXPECT_EQ(connection->getCurrentMidiId(), device::kNoMidiId);
}

TEST_F(ApplicationCoreTest, AConnectionOfAProductWithoutAStateDoesNotConnectTheModel) {
    startCore();
    clock.runPending();
    deliver(device::MidiDeviceConnectedMessage(0x3F3F, 1));
    EXPECT_FALSE(appModel->isConnected());
    EXPECT_EQ(core->getTimers().getTimerInterval(app::ApplicationCore::parameterFlushTimer), 0);
}

}  // namespace

namespace {

TEST_F(ApplicationCoreTest, AnAckWithTheDisabledEffectsCountsAsBothResponses) {
    pedal.plugIn();
    connect([](int) { return std::vector<int>{10, 11}; });
    deliver(device::SonocraftChangedAckMessage(1, "[]"));
    EXPECT_TRUE(core->getPendingResponseTypes().empty());
    EXPECT_TRUE(content.contentEnabled);
}

}  // namespace

namespace {

// A compressor with DIP switches and a gain-response tab.
constexpr int kCompressor = 23;

// The whole core against a simulated compressor pedal on the in-process ports.
class CompressorPedalTest : public ApplicationCoreFixture {
protected:
    ~CompressorPedalTest() override { core.reset(); }

    void connect() {
        pedal.plugIn();
        startCore();
        ASSERT_TRUE(runUntil([this] { return appModel->isConnected(); }));
    }

    bool sendGainCurve(int band, const device::ByteArray& curve) {
        return pedal.sendFrame(static_cast<uint8_t>(device::sysexCommand::kGainCurve0 + band), curve);
    }

    simulation::SimulatedLegacyPedal pedal{ports, "Monolith", kCompressor, kIdentity};
};

TEST_F(CompressorPedalTest, TheGainCurvesFillTheStoreAndReachTheEditorOnlyWhenItIsOpen) {
    connect();
    const auto& curves = appModel->getGainCurves();
    for (int band = 0; band < 3; ++band)
        ASSERT_TRUE(sendGainCurve(band, simulation::makeGainCurve(band)));
    ASSERT_TRUE(runUntil([&] { return curves.getGainCurveCount() == 3; }));
    EXPECT_EQ(content.count("showGainCurves"), 0);
    model::GainCurveStore::GainCurve low{};
    ASSERT_TRUE(curves.getGainCurve(low, 0));
    float firstBreakpoint = 0.0f;
    std::memcpy(&firstBreakpoint, &low[0], sizeof(firstBreakpoint));
    EXPECT_EQ(firstBreakpoint, -120.0f);  // decoded from big-endian into host order

    content.editorContentOpen = true;
    ASSERT_TRUE(sendGainCurve(1, simulation::makeGainCurve(2)));
    ASSERT_TRUE(runUntil([&] { return content.count("showGainCurves") == 1; }));
    model::GainCurveStore::GainCurve mid{};
    model::GainCurveStore::GainCurve high{};
    ASSERT_TRUE(curves.getGainCurve(mid, 1));
    ASSERT_TRUE(curves.getGainCurve(high, 2));
    EXPECT_EQ(mid, high);  // replaced in place

    // A short curve changes nothing and tells the editor nothing.
    ASSERT_TRUE(sendGainCurve(0, device::ByteArray(10, 0)));
    ASSERT_TRUE(sendGainCurve(2, simulation::makeGainCurve(0)));
    ASSERT_TRUE(runUntil([&] { return content.count("showGainCurves") == 2; }));
    EXPECT_EQ(curves.getGainCurveCount(), 3);
    ASSERT_TRUE(curves.getGainCurve(high, 2));
    EXPECT_EQ(high, low);
    EXPECT_EQ(content.count("showGainCurves"), 2);
}

// The pedal answers keep-alives with its switches; the product settings tab,
// over the application's host, shows them and follows a change.
TEST_F(CompressorPedalTest, TheProductSettingsTabShowsAndFollowsThePedalsDipSwitches) {
    pedal.setSwitchReport({1, 0, 0});
    connect();
    const auto dipsAre = [this](int bypass, int killDry) {
        return appModel->getSwitchState().getDipSwitchValues() == std::array<int, 2>{bypass, killDry};
    };
    ASSERT_TRUE(runUntil([&] { return dipsAre(1, 0); }, 100));

    ui::editor::AppModelEditorHost editorHost(*appModel);
    app::AppProductSettingsHost settingsHost(*core);
    EXPECT_FALSE(settingsHost.isMultiEffectProductConnected());
    ui::editor::ProductSettings tab(editorHost, settingsHost);
    ASSERT_NE(tab.getBypassSwitch(), nullptr);
    EXPECT_FALSE(tab.getBypassSwitch()->state);  // true bypass: the lower caption
    EXPECT_TRUE(tab.getKillDrySwitch()->state);  // kill-dry on: the upper one

    content.editorContentOpen = true;
    pedal.setSwitchReport({0, 1, 0});
    ASSERT_TRUE(runUntil([&] { return dipsAre(0, 1); }, 100));
    EXPECT_GT(content.count("refreshDipSwitches"), 0);
    tab.refreshDipSwitchesFromModel();
    EXPECT_TRUE(tab.getBypassSwitch()->state);
    EXPECT_FALSE(tab.getKillDrySwitch()->state);
}

TEST_F(CompressorPedalTest, ExpressionPedalCalibrationReachesThePedalOnlyWhileConnected) {
    connect();
    EXPECT_TRUE(core->sendExpressionPedalCalibration(false));
    EXPECT_TRUE(core->sendExpressionPedalCalibration(true));
    ASSERT_TRUE(pedal.waitForReceived(device::sysexCommand::kCalibrateExpressionPedal, 2, kWaitMs));
    std::vector<uint8_t> ends;
    for (const auto& frame : pedal.getReceivedFrames()) {
        device::ByteArray payload;
        if (frame[device::kCommandOffset] == device::sysexCommand::kCalibrateExpressionPedal &&
            device::unpackFramePayload(payload, frame) >= 0 && payload.size() == 1)
            ends.push_back(payload[0]);
    }
    EXPECT_EQ(ends, (std::vector<uint8_t>{2, 1}));  // heel down, then toe down

    pedal.unplug();
    ASSERT_TRUE(runUntil([this] { return !appModel->isConnected(); }, 100));
    EXPECT_FALSE(core->sendExpressionPedalCalibration(true));
}

}  // namespace
