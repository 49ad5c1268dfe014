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
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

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

// An open output that counts its closing.
class CountedOutput : public MidiOutputPortIf {
public:
    CountedOutput(std::unique_ptr<MidiOutputPortIf> inner_, std::atomic<int>& closed_)
        : inner(std::move(inner_)), closed(closed_) {}
    ~CountedOutput() override {
        inner.reset();
        ++closed;
    }
    void sendMessageNow(const juce::MidiMessage& message) override { inner->sendMessageNow(message); }

private:
    std::unique_ptr<MidiOutputPortIf> inner;
    std::atomic<int>& closed;
};

// The loopback's ports, counting how often their lists are read: each read
// of the real lists opens the platform's MIDI service. They tell their
// changes as the loopback does, or (`telling` off) as ports that cannot.
// They also count the outputs closed.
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
        auto output = inner.openOutput(identifier);
        if (output == nullptr)
            return nullptr;
        return std::make_unique<CountedOutput>(std::move(output), outputsClosed);
    }

    int getListings() const { return listings; }
    int getOutputsClosed() const { return outputsClosed.load(); }

    bool telling = false;  // set before the connection is made

private:
    MidiPortsIf& inner;
    int listings = 0;  // the message thread's
    std::atomic<int> outputsClosed{0};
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

// Between the connection and the test's sink: holds the input thread in its
// hand-over of the first batch after `holdNext` is set, until `release`, so
// the frames that come meanwhile wait in the connection; notes when the
// disconnect is handed over.
class HoldingSink : public EventSinkIf {
public:
    explicit HoldingSink(EventSinkIf& next_) : next(next_) {}

    void handleEvent(const DeviceLinkMessage& event) override { next.handleEvent(event); }
    void postEvent(DeviceLinkMessage::Ptr event) override {
        if (event->getType() == MidiDeviceDisconnectMessage::kType)
            disconnectPosted = true;
        const bool hold = event->getType() == RawMidiMessages::kType && holdNext.exchange(false);
        next.postEvent(event);
        if (hold) {
            holding.signal();
            release.wait(-1);
        }
    }

    std::atomic<bool> holdNext{false};
    std::atomic<bool> disconnectPosted{false};
    juce::WaitableEvent holding;
    juce::WaitableEvent release{true};

private:
    EventSinkIf& next;
};

// Whether the thread of this process sleeps now, waiting on a lock or an
// event, as the system reports it.
bool isAsleep(pid_t thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto name = line.rfind(')');
    return name != std::string::npos && line.compare(name, 3, ") S") == 0;
}

class UnplugWithFramesWaiting : public USBMidiConnectionTest {
protected:
    ~UnplugWithFramesWaiting() override {
        holding.release.signal();
        connection.reset();  // before the sink it hands its events to
    }

    // The texts of the preset reports the application got after the first
    // disconnect.
    juce::StringArray presetReportsAfterTheDisconnect() const {
        juce::StringArray reports;
        bool disconnected = false;
        for (const auto& entry : sink.getEntries()) {
            disconnected = disconnected || entry.type == MidiDeviceDisconnectMessage::kType;
            const auto* batch = dynamic_cast<const RawMidiMessages*>(entry.event.get());
            if (!disconnected || batch == nullptr)
                continue;
            for (const auto& message : batch->messages) {
                ByteArray payload;
                unpackFramePayload(payload, message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
                const juce::String text(reinterpret_cast<const char*>(payload.data()), payload.size());
                if (text.startsWith("Preset: "))
                    reports.add(text);
            }
        }
        return reports;
    }

    HoldingSink holding{sink};
};

// What the pedal said just before it was unplugged, still waiting in the
// connection, never reaches the application after the disconnect, where it
// would pass for the report of the pedal plugged in next: the unplug drops
// it, or hands it over before it tells of the disconnect.
TEST_F(UnplugWithFramesWaiting, NoneOfThemReachesTheNextConnection) {
    makeConnection({kHalcyonMini});
    connection->setListener(&holding);
    connectPedal();

    holding.holdNext = true;
    ASSERT_TRUE(pedal.sendPresetNumber(96));
    ASSERT_TRUE(holding.holding.wait(kWaitMs));
    ASSERT_TRUE(pedal.sendPresetNumber(97));  // these two wait
    ASSERT_TRUE(pedal.sendPresetNumber(98));

    // The unplug is handled on a thread of its own, playing the message
    // thread; the held hand-over ends once the disconnect is told, or once
    // that thread, past closing the output, waits for the hand-over to end.
    pedal.unplug();
    const int outputsClosed = countingPorts.getOutputsClosed();
    std::atomic<pid_t> handler{0};
    std::thread handling([&] {
        handler = static_cast<pid_t>(::syscall(SYS_gettid));
        messageThread.advance(USBMidiConnection::kPortWatchIntervalMs);
    });
    const auto waitingForTheHandOver = [&] {
        return countingPorts.getOutputsClosed() > outputsClosed && handler != 0 && isAsleep(handler);
    };
    const auto deadline = juce::Time::getMillisecondCounter() + kWaitMs;
    bool seen = false;
    while (!(seen = holding.disconnectPosted || waitingForTheHandOver()) &&
           juce::Time::getMillisecondCounter() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    holding.release.signal();
    handling.join();
    EXPECT_TRUE(seen);
    messageThread.runPending();
    ASSERT_EQ(sink.count(MidiDeviceDisconnectMessage::kType), 1);

    // The pedal back, and a report of its own.
    pedal.plugIn();
    messageThread.advance(USBMidiConnection::kPortWatchIntervalMs);
    ASSERT_TRUE(pedal.waitForReceived(0x03, 2, kWaitMs));
    runUntil(MidiDeviceConnectedMessage::kType, 2);
    ASSERT_TRUE(pedal.sendPresetNumber(42));
    while (!presetReportsAfterTheDisconnect().contains("Preset: 42")) {
        ASSERT_TRUE(messageThread.waitForPosted(kWaitMs));
        messageThread.runPending();
    }
    const auto reports = presetReportsAfterTheDisconnect();
    EXPECT_FALSE(reports.contains("Preset: 97")) << reports.joinIntoString(", ");
    EXPECT_FALSE(reports.contains("Preset: 98")) << reports.joinIntoString(", ");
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
