#include "device/connection/USBMidiConnection.h"

#include "device/events/EffectReceivedMessage.h"
#include "device/events/MidiDeviceConnectedMessage.h"
#include "device/events/MidiDeviceDisconnectMessage.h"
#include "device/events/PotentiometerValuesMessage.h"
#include "device/events/PresetChangedMessage.h"
#include "device/events/RawMidiMessages.h"
#include "device/events/SerialNumberMessage.h"
#include "device/parser/sysexCommandParser.h"
#include "device/status/HardwareStatusPackageParserVeskMini.h"
#include "device/sysex/SysexFrame.h"
#include "simulation/LoopbackMidiPorts.h"
#include "support/pedal/ManualMessageThread.h"
#include "support/pedal/RecordingEventSink.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "support/pedal/StatusPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace device {
namespace {

using namespace support::pedal;
using namespace simulation;

constexpr int kWaitMs = 5000;
constexpr uint16_t kHalcyonMini = 10;  // ports named "Halcyon Mini"
constexpr uint16_t kMarlinV4 = 115;
constexpr uint16_t kHalcyonChorus = 104;
constexpr uint16_t kCommandProtocolDelay = 54;  // ports named "5517P Delay"
constexpr uint32_t kIdentity = 0x12345678;

// A device on the loopback that records what the host sends it and may answer.
class RecordingDevice {
public:
    std::function<void(const ByteArray&)> answer;

    void receive(const juce::MidiMessage& message) {
        const ByteArray frame(message.getRawData(), message.getRawData() + message.getRawDataSize());
        {
            const std::lock_guard<std::mutex> scope(mutex);
            frames.push_back(frame);
        }
        arrived.notify_all();
        if (answer)
            answer(frame);
    }

    int count(uint8_t command) const {
        const std::lock_guard<std::mutex> scope(mutex);
        return countLocked(command);
    }

    bool waitFor(uint8_t command, int wanted) {
        std::unique_lock<std::mutex> scope(mutex);
        return arrived.wait_for(scope, std::chrono::milliseconds(kWaitMs),
                                [&] { return countLocked(command) >= wanted; });
    }

    bool empty() const {
        const std::lock_guard<std::mutex> scope(mutex);
        return frames.empty();
    }

private:
    int countLocked(uint8_t command) const {
        return static_cast<int>(std::count_if(frames.begin(), frames.end(), [command](const auto& f) {
            return f.size() > kCommandOffset && f[kCommandOffset] == command;
        }));
    }

    mutable std::mutex mutex;
    std::condition_variable arrived;
    std::vector<ByteArray> frames;
};

ByteArray legacyProbe(uint16_t productId) {
    return makeSysexFrame(productId, 0x03, {});
}

// The loopback's ports, counting how often their lists are read: each read
// of the real lists opens the platform's MIDI service. They tell their
// changes as the loopback does, or (`telling` off) as ports that cannot.
class CountingPorts : public MidiPortsIf {
public:
    explicit CountingPorts(MidiPortsIf& inner_) : inner(inner_) {}

    void setChangeListener(std::function<void()> changed) override {
        inner.setChangeListener(telling ? std::move(changed) : nullptr);
    }
    bool tellsEveryChange() const override { return telling; }

    std::vector<MidiPortInfo> getInputs() override {
        ++listings;
        return inner.getInputs();
    }
    std::vector<MidiPortInfo> getOutputs() override {
        ++listings;
        return inner.getOutputs();
    }
    std::unique_ptr<MidiInputPortIf> openInput(const juce::String& identifier, MidiInputReceiverIf& receiver) override {
        return inner.openInput(identifier, receiver);
    }
    std::unique_ptr<MidiOutputPortIf> openOutput(const juce::String& identifier) override {
        return inner.openOutput(identifier);
    }

    int getListings() const { return listings; }

    bool telling = false;  // set before the connection is made

private:
    MidiPortsIf& inner;
    int listings = 0;  // the message thread's
};

// Plays the application's part: routes received batches to the parser,
// marks the connection connected and reports the serial number, all on the
// manual message thread.
class USBMidiConnectionTest : public ::testing::Test {
protected:
    USBMidiConnectionTest() {
        sink.onEvent = [this](const DeviceLinkMessage& event) {
            if (event.getType() == MidiDeviceConnectedMessage::kType)
                connection->markConnected();
            if (event.getType() == SerialNumberMessage::kType)
                connection->setSerialNumberKnown();
            if (const auto* batch = dynamic_cast<const RawMidiMessages*>(&event)) {
                for (const auto& message : batch->messages) {
                    ByteArray payload;
                    const auto* frame = message.getRawData();
                    unpackFramePayload(payload, frame, static_cast<size_t>(message.getRawDataSize()));
                    parser.dispatchSysexCommand(frame[kCommandOffset], payload);
                }
                parser.processQueuedFrames();
            }
        };
        parser.setListener(&sink);
    }

    ~USBMidiConnectionTest() override { connection.reset(); }

    void makeConnection(std::initializer_list<uint16_t> legacyProducts) {
        connection = std::make_unique<USBMidiConnection>(countingPorts, messageThread);
        for (const auto productId : legacyProducts)
            connection->registerProbe(productId, legacyProbe(productId));
        connection->setListener(&sink);
    }

    // Runs what the MIDI threads posted until `count` events of `type` were handled.
    void runUntil(int type, int count) {
        while (sink.count(type) < count) {
            ASSERT_TRUE(messageThread.waitForPosted(kWaitMs)) << "waiting for event type " << type;
            messageThread.runPending();
        }
    }

    void connectPedal() {
        pedal.plugIn();
        connection->restartDiscovery();
        ASSERT_TRUE(pedal.waitForReceived(0x03, 1, kWaitMs));
        runUntil(MidiDeviceConnectedMessage::kType, 1);
    }

    // Moves the clock on and lets "MidiTx" act on the new time: after its
    // second look at the clock, whatever it queued on the first has gone out.
    void advanceAndSettle(int ms) {
        messageThread.advance(ms);
        ASSERT_TRUE(messageThread.waitForClockReads(2, kWaitMs));
    }

    ManualMessageThread messageThread;
    RecordingEventSink sink{&messageThread};
    sysexCommandParser parser{messageThread};
    LoopbackMidiPorts ports;
    CountingPorts countingPorts{ports};
    SimulatedLegacyPedal pedal{ports, "Halcyon Mini", kHalcyonMini, kIdentity};
    std::unique_ptr<USBMidiConnection> connection;
};

TEST_F(USBMidiConnectionTest, NamedPedalGetsItsProbeAndConnectsWithItsIdentity) {
    makeConnection({kMarlinV4, kHalcyonMini, kHalcyonChorus});
    connectPedal();

    const auto frames = pedal.getReceivedFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), legacyProbe(kHalcyonMini));
    // The pedal's log names each frame's command, then gives its bytes.
    const auto log = juce::StringArray::fromLines(pedal.describeReceivedFrames().trimEnd());
    ASSERT_EQ(log.size(), static_cast<int>(frames.size()));
    EXPECT_TRUE(log[0].startsWith("command " +
                                  juce::String::toHexString(frames.front()[device::kCommandOffset]).paddedLeft('0', 2) +
                                  ": f0 7d 00 00"))
        << log[0];

    const auto connected = sink.lastPosted<MidiDeviceConnectedMessage>();
    ASSERT_NE(connected, nullptr);
    EXPECT_EQ(connected->productId, kHalcyonMini);
    EXPECT_EQ(connected->identityValue, static_cast<int>(kIdentity));
    EXPECT_EQ(sink.count(MidiDeviceConnectedMessage::kType), 1);
}

TEST_F(USBMidiConnectionTest, KeepAliveBeforeAndAfterTheSerialNumber) {
    makeConnection({kHalcyonMini});
    connectPedal();

    // Without the serial number only the second half goes out, once a second.
    for (int tick = 0; tick < 4; ++tick)
        advanceAndSettle(501);
    EXPECT_EQ(pedal.getKeepAlives(), (std::vector<uint8_t>{0x05, 0x05}));

    ASSERT_TRUE(pedal.sendSerialNumber(4242));
    runUntil(SerialNumberMessage::kType, 1);

    // Then both halves alternate, one every 500 ms.
    advanceAndSettle(501);
    advanceAndSettle(501);
    advanceAndSettle(400);
    advanceAndSettle(101);
    EXPECT_EQ(pedal.getKeepAlives(), (std::vector<uint8_t>{0x05, 0x05, 0x09, 0x05, 0x09}));

    const auto frames = pedal.getReceivedFrames();
    const auto firstHalf =
        std::find_if(frames.begin(), frames.end(), [](const auto& f) { return f[kCommandOffset] == 0x09; });
    ASSERT_NE(firstHalf, frames.end());
    EXPECT_EQ(*firstHalf, makeSysexFrame(kHalcyonMini, 0x09, {0x01, 0x7F, 0xFF, 0xFF}));
}

TEST_F(USBMidiConnectionTest, PedalReportsReachTheApplicationAsEvents) {
    HardwareStatusPackageParserVeskMini decoder;
    parser.setStatusParser(&decoder);
    makeConnection({kHalcyonMini});
    connectPedal();

    ASSERT_TRUE(pedal.sendHardwareStatus(StatusPackage(6).field16(0, 512).field16(2, 3).field16(4, 1023).bytes()));
    runUntil(PotentiometerValuesMessage::kType, 1);
    const auto potentiometers = sink.getEntries().back().text;
    EXPECT_TRUE(potentiometers.endsWith("\nv1 = 512\nv2 = 3\nv3 = 1023\nv4 = -1\nsqueeze1 = -1\nexpr1 = -1"))
        << potentiometers;

    ASSERT_TRUE(pedal.sendPresetNumber(12));
    ASSERT_TRUE(pedal.sendEffectParameters(4, 9, {100, -100}));  // dropped: a preset change is pending
    ASSERT_TRUE(pedal.sendFrame(0x61, {}));                      // frames are handled in order: this one comes last
    runUntil(66, 1);
    messageThread.advance(2000);
    EXPECT_EQ(sink.count(PresetChangedMessage::kType), 1);
    EXPECT_EQ(sink.count(EffectReceivedMessage::kType), 0);

    ASSERT_TRUE(pedal.sendEffectParameters(4, 9, {100, -100}));
    runUntil(EffectReceivedMessage::kType, 1);
    EXPECT_TRUE(sink.getEntries().back().text.endsWith("\ngroupID = 4\nalgoID = 9\nsonocraftId = "));
}

TEST_F(USBMidiConnectionTest, UnpluggingPostsADisconnectAndDiscoveryStartsAgain) {
    makeConnection({kHalcyonMini});
    connectPedal();

    pedal.unplug();
    messageThread.advance(USBMidiConnection::kPortWatchIntervalMs);
    EXPECT_EQ(sink.count(MidiDeviceDisconnectMessage::kType), 1);

    // With no ports left discovery rests; the port watch keeps looking.
    messageThread.advance(2500);
    pedal.plugIn();
    messageThread.advance(USBMidiConnection::kPortWatchIntervalMs);
    ASSERT_TRUE(pedal.waitForReceived(0x03, 2, kWaitMs));
    runUntil(MidiDeviceConnectedMessage::kType, 2);
    EXPECT_EQ(sink.count(MidiDeviceDisconnectMessage::kType), 1);
}

// A pedal that says it disconnects is acted on at the next check, brought
// forward to the probe pace, with ports that cannot tell their changes and
// with ports that can, which nothing else would look at.
class DeviceSayingItDisconnects : public USBMidiConnectionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeviceSayingItDisconnects, IsHandledAtTheNextCheck) {
    countingPorts.telling = GetParam();
    makeConnection({kHalcyonMini});
    connectPedal();

    connection->setDeviceSaysDisconnected();
    messageThread.advance(10);
    EXPECT_EQ(sink.count(MidiDeviceDisconnectMessage::kType), 1);
    ASSERT_TRUE(pedal.waitForReceived(0x03, 2, kWaitMs));
}

INSTANTIATE_TEST_SUITE_P(PortsThatTellTheirChangesOrNot, DeviceSayingItDisconnects, ::testing::Bool());

// Connected, or resting without a pedal, the connection reads the port
// lists at the port watch's pace, not at the probes' (every 10 ms), and
// still notices a pedal plugged in or out.
TEST_F(USBMidiConnectionTest, ThePortListsAreReadAtTheWatchPaceWhileConnectedOrResting) {
    constexpr int kIntervals = 20;
    // Each check reads both lists; a watchdog's new discovery reads them twice more.
    constexpr int kMostListings = kIntervals * 4;
    makeConnection({kHalcyonMini});
    connectPedal();

    int before = countingPorts.getListings();
    messageThread.advance(kIntervals * USBMidiConnection::kPortWatchIntervalMs);
    EXPECT_LE(countingPorts.getListings() - before, kMostListings);
    EXPECT_EQ(sink.count(MidiDeviceDisconnectMessage::kType), 0);

    pedal.unplug();
    messageThread.advance(USBMidiConnection::kPortWatchIntervalMs);
    EXPECT_EQ(sink.count(MidiDeviceDisconnectMessage::kType), 1);
    before = countingPorts.getListings();
    messageThread.advance(kIntervals * USBMidiConnection::kPortWatchIntervalMs);
    EXPECT_LE(countingPorts.getListings() - before, kMostListings);
}

// Ports that tell their changes are not read while nothing changes, connected
// or resting without ports; a pedal unplugged or plugged in is noticed at once.
TEST_F(USBMidiConnectionTest, PortsThatTellTheirChangesAreReadOnlyWhenTheyChange) {
    countingPorts.telling = true;
    makeConnection({kHalcyonMini});
    connectPedal();

    int before = countingPorts.getListings();
    messageThread.advance(20 * USBMidiConnection::kPortWatchIntervalMs);
    EXPECT_EQ(countingPorts.getListings(), before);

    pedal.unplug();
    runUntil(MidiDeviceDisconnectMessage::kType, 1);
    before = countingPorts.getListings();
    messageThread.advance(20 * USBMidiConnection::kPortWatchIntervalMs);
    EXPECT_EQ(countingPorts.getListings(), before);

    pedal.plugIn();
    ASSERT_TRUE(messageThread.waitForPosted(kWaitMs));
    messageThread.runPending();
    ASSERT_TRUE(pedal.waitForReceived(0x03, 2, kWaitMs));
    runUntil(MidiDeviceConnectedMessage::kType, 2);
}

TEST_F(USBMidiConnectionTest, CommandsGoOutOnlyWhileConnected) {
    makeConnection({kHalcyonMini});
    EXPECT_FALSE(connection->sendCommand(0x18, {}));
    EXPECT_FALSE(connection->queuePrebuiltFrame(makeSysexFrame(0xFFFF, 0x02, {1})));

    connectPedal();
    EXPECT_TRUE(connection->sendCommand(0x40, {0x02}));
    EXPECT_TRUE(connection->queuePrebuiltFrame(makeSysexFrame(0xFFFF, 0x02, {0x81})));
    EXPECT_FALSE(connection->queuePrebuiltFrame({0xF0, 0x7D}));
    ASSERT_TRUE(pedal.waitForReceived(0x02, 1, kWaitMs));

    const auto frames = pedal.getReceivedFrames();
    const auto sent = [&frames](uint8_t command) {
        return *std::find_if(frames.begin(), frames.end(),
                             [command](const auto& f) { return f[kCommandOffset] == command; });
    };
    EXPECT_EQ(sent(0x40), makeSysexFrame(kHalcyonMini, 0x40, {0x02}));
    EXPECT_EQ(sent(0x02), makeSysexFrame(kHalcyonMini, 0x02, {0x81}));
}

TEST_F(USBMidiConnectionTest, OnlyOwnFramesOfTheConnectedDeviceReachTheApplication) {
    makeConnection({kHalcyonMini});
    connectPedal();

    auto foreignId = makeSysexFrame(kHalcyonMini, 0x61, {});
    foreignId[3] = 0x01;
    auto unterminated = makeSysexFrame(kHalcyonMini, 0x61, {});
    unterminated.back() = 0x00;
    for (const auto& bytes :
         {foreignId, makeSysexFrame(kMarlinV4, 0x61, {}), unterminated, ByteArray{0x90, 0x40, 0x7F}})
        ASSERT_TRUE(pedal.sendBytes(bytes));
    ASSERT_TRUE(pedal.sendFrame(0x70, {}));

    // Frames are handled in arrival order: once the last has arrived, the
    // dropped ones would have too.
    runUntil(82, 1);
    EXPECT_EQ(sink.count(66), 0);
}

TEST_F(USBMidiConnectionTest, WalksThePortPairsWhenNoPortIsNamedAfterAProduct) {
    RecordingDevice mismatchedPair;
    ports.plugIn("Interface In", "Interface Out",
                 [&](const juce::MidiMessage& message) { mismatchedPair.receive(message); });
    SimulatedLegacyPedal unnamed(ports, "USB MIDI", kHalcyonMini, kIdentity);
    unnamed.plugIn();

    makeConnection({kHalcyonMini});
    connection->restartDiscovery();
    // Pairs tried: (Out, In), (Out, USB MIDI), (USB MIDI, In), (USB MIDI, USB MIDI).
    messageThread.advance(30);

    ASSERT_TRUE(unnamed.waitForReceived(0x03, 1, kWaitMs));
    runUntil(MidiDeviceConnectedMessage::kType, 1);
    EXPECT_TRUE(mismatchedPair.empty());
    connection.reset();  // before the devices it may still be sending to
}

TEST_F(USBMidiConnectionTest, WithoutPortsOnlyTheWatchdogRuns) {
    makeConnection({kHalcyonMini});
    connection->restartDiscovery();
    EXPECT_FALSE(connection->isThreadRunning());

    pedal.plugIn();
    messageThread.advance(1999);
    EXPECT_FALSE(connection->isThreadRunning());
    EXPECT_EQ(pedal.countReceived(0x03), 0);

    messageThread.advance(1);
    ASSERT_TRUE(pedal.waitForReceived(0x03, 1, kWaitMs));
}

TEST_F(USBMidiConnectionTest, CommandProtocolProductGetsNoKeepAlive) {
    RecordingDevice board;
    const int boardId =
        ports.plugIn("5517P Delay", "5517P Delay", [&](const juce::MidiMessage& message) { board.receive(message); });
    board.answer = [&](const ByteArray& frame) {
        if (frame[kCommandOffset] != 0x68)
            return;
        const auto reply = makeSysexFrame(kCommandProtocolDelay, 0x68, {1, 2, 3});
        ports.sendToHost(boardId, juce::MidiMessage(reply.data(), static_cast<int>(reply.size())));
    };

    connection = std::make_unique<USBMidiConnection>(ports, messageThread);
    connection->registerProbe(kCommandProtocolDelay, makeSysexFrame(kCommandProtocolDelay, 0x68, {9}));
    connection->setListener(&sink);
    connection->restartDiscovery();

    // The first frames go to the application, whose handshake marks the connection.
    runUntil(RawMidiMessages::kType, 1);
    EXPECT_EQ(sink.count(MidiDeviceConnectedMessage::kType), 0);
    connection->markConnected();

    // A keep-alive due after either advance would go out before the next command.
    messageThread.advance(2000);
    ASSERT_TRUE(connection->sendCommand(0x18, {}));
    ASSERT_TRUE(board.waitFor(0x18, 1));
    messageThread.advance(2000);
    ASSERT_TRUE(connection->sendCommand(0x1C, {}));
    ASSERT_TRUE(board.waitFor(0x1C, 1));

    EXPECT_EQ(board.count(0x05), 0);
    EXPECT_EQ(board.count(0x09), 0);
    connection.reset();  // before the device it may still be sending to
}

}  // namespace
}  // namespace device
