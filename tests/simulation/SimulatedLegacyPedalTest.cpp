#include "simulation/SimulatedLegacyPedal.h"

#include "device/events/DipSwitchValuesMessage.h"
#include "device/events/EffectReceivedMessage.h"
#include "device/events/ExpressionPedalSenseMessage.h"
#include "device/events/GainCurvesReceivedMessage.h"
#include "device/events/PotentiometerValuesMessage.h"
#include "device/events/ToggleSwitchChangedMessage.h"
#include "device/parser/sysexCommandParser.h"
#include "device/status/HardwareStatusPackageParserTesselIC4.h"
#include "device/status/HardwareStatusPackageParserV4.h"
#include "device/status/HardwareStatusPackageParserVesk.h"
#include "device/status/HardwareStatusPackageParserVeskCompGate.h"
#include "device/status/HardwareStatusPackageParserVeskMini.h"
#include "device/status/HardwareStatusPackageParserVeskSqueeze.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "support/pedal/ManualMessageThread.h"
#include "support/pedal/RecordingEventSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace simulation {
namespace {

namespace cmd = device::sysexCommand;
using device::ByteArray;

constexpr uint32_t kIdentity = 0x00040612;
constexpr int kWaitMs = 5000;

// What the application's parser makes of the frames the pedal sends.
struct ParsedEvent {
    int type = -1;
    std::vector<int> values;  // the event's numbers, by type
};

// The parser's events as the bus receives them, with their numbers kept.
class EventLog {
public:
    EventLog() {
        sink.onEvent = [this](const device::DeviceLinkMessage& event) {
            ParsedEvent parsed{event.getType(), {}};
            if (const auto* dips = dynamic_cast<const device::DipSwitchValuesMessage*>(&event))
                parsed.values = {dips->dip1, dips->dip2};
            else if (const auto* sense = dynamic_cast<const device::ExpressionPedalSenseMessage*>(&event))
                parsed.values = {sense->sense};
            else if (const auto* toggles = dynamic_cast<const device::ToggleSwitchChangedMessage*>(&event))
                parsed.values = {toggles->toggle1, toggles->toggle2};
            else if (const auto* curve = dynamic_cast<const device::GainCurvesReceivedMessage*>(&event))
                parsed.values = {curve->curveIndex, static_cast<int>(curve->curve.size())};
            else if (const auto* effect = dynamic_cast<const device::EffectReceivedMessage*>(&event)) {
                parsed.values = {effect->groupID, effect->algoID};
                parsed.values.insert(parsed.values.end(), effect->values.begin(), effect->values.end());
            }
            events.push_back(parsed);
        };
    }

    std::vector<ParsedEvent> ofType(int type) const {
        std::vector<ParsedEvent> found;
        for (const auto& event : events)
            if (event.type == type)
                found.push_back(event);
        return found;
    }

    support::pedal::RecordingEventSink sink;
    std::vector<ParsedEvent> events;
};

// The host's side of the loopback: frames arrive on the pedal's thread and
// are parsed here, on the test's thread, as the application does.
class Host : public device::MidiInputReceiverIf {
public:
    void handleIncomingMidiMessage(const juce::MidiMessage& message) override {
        const std::lock_guard<std::mutex> scope(mutex);
        frames.emplace_back(message.getRawData(), message.getRawData() + message.getRawDataSize());
    }

    // Parses what has arrived until `done` holds; bounded in real time.
    bool parseUntil(const std::function<bool()>& done) {
        const auto until = juce::Time::getMillisecondCounter() + kWaitMs;
        while (!done() && juce::Time::getMillisecondCounter() < until)
            if (parseArrived() == 0)
                juce::Thread::yield();
        return done();
    }

    // Parses the frames that have arrived; the loopback hands the pedal's
    // answers over within the send that caused them. Answers their number.
    size_t parseArrived() {
        std::vector<ByteArray> arrived;
        {
            const std::lock_guard<std::mutex> scope(mutex);
            arrived.swap(frames);
        }
        for (const auto& frame : arrived) {
            ByteArray payload;
            if (device::unpackFramePayload(payload, frame) >= 0)
                parser.dispatchSysexCommand(frame[device::kCommandOffset], payload);
        }
        parser.processQueuedFrames();
        return arrived.size();
    }

    support::pedal::ManualMessageThread clock;
    EventLog log;
    device::sysexCommandParser parser{clock};

private:
    std::mutex mutex;
    std::vector<ByteArray> frames;
};

class SimulatedLegacyPedalTest : public ::testing::Test {
protected:
    // Plugs a pedal of the product in and opens both of its ports.
    void plugIn(int productId, std::unique_ptr<device::HardwareStatusPackageParser> status = nullptr) {
        pedal = std::make_unique<SimulatedLegacyPedal>(bus, "Pedal", productId, kIdentity);
        pedal->plugIn();
        statusParser = std::move(status);
        host.parser.setListener(&host.log.sink);
        if (statusParser != nullptr)
            host.parser.setStatusParser(statusParser.get());
        input = bus.openInput(bus.getInputs().at(0).identifier, host);
        input->start();
        output = bus.openOutput(bus.getOutputs().at(0).identifier);
        productOfPedal = productId;
    }

    void send(uint8_t command, const ByteArray& payload) {
        const auto frame = device::makeSysexFrame(productOfPedal, command, payload);
        output->sendMessageNow(juce::MidiMessage(frame.data(), static_cast<int>(frame.size())));
    }

    void sendKeepAlive() {
        send(cmd::kKeepAliveFirstHalf,
             ByteArray(std::begin(cmd::kKeepAliveFirstHalfPayload), std::end(cmd::kKeepAliveFirstHalfPayload)));
    }

    LoopbackMidiPorts bus;
    Host host;
    std::unique_ptr<device::HardwareStatusPackageParser> statusParser;
    std::unique_ptr<SimulatedLegacyPedal> pedal;
    std::unique_ptr<device::MidiInputPortIf> input;
    std::unique_ptr<device::MidiOutputPortIf> output;
    int productOfPedal = 0;
};

// Every platform with DIP switches: a keep-alive brings the switches in the
// layout its decoder reads, the expression-pedal input where it has one.
TEST_F(SimulatedLegacyPedalTest, AKeepAliveIsAnsweredWithTheSwitchesInThePlatformsOwnLayout) {
    struct Case {
        int productId;
        std::function<std::unique_ptr<device::HardwareStatusPackageParser>()> makeParser;
        bool reportsSense;
    };
    const Case cases[] = {
        {23, [] { return std::make_unique<device::HardwareStatusPackageParserVeskCompGate>(); }, false},
        {104, [] { return std::make_unique<device::HardwareStatusPackageParserVesk>(); }, false},
        {115, [] { return std::make_unique<device::HardwareStatusPackageParserV4>(); }, false},
        {33, [] { return std::make_unique<device::HardwareStatusPackageParserVeskSqueeze>(); }, false},
        {40, [] { return std::make_unique<device::HardwareStatusPackageParserTesselIC4>(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productId);
        output.reset();
        input.reset();
        host.log.events.clear();
        plugIn(c.productId, c.makeParser());
        pedal->setSwitchReport({0, 1, 1});
        sendKeepAlive();
        ASSERT_TRUE(host.parseUntil([&] { return !host.log.ofType(device::DipSwitchValuesMessage::kType).empty(); }));
        EXPECT_EQ(host.log.ofType(device::DipSwitchValuesMessage::kType).front().values, (std::vector<int>{0, 1}));
        if (c.reportsSense) {
            ASSERT_TRUE(
                host.parseUntil([&] { return !host.log.ofType(device::ExpressionPedalSenseMessage::kType).empty(); }));
            EXPECT_EQ(host.log.ofType(device::ExpressionPedalSenseMessage::kType).front().values,
                      (std::vector<int>{1}));
        }
    }
}

// A three-preset delay reports where its preset selector stands with each
// keep-alive: its two contacts, A alone in the first position, both in the
// middle, B alone in the last, which its decoder reads as 1, 3 and 2.
TEST_F(SimulatedLegacyPedalTest, AKeepAliveReportsThePresetSelectorsContacts) {
    plugIn(16, std::make_unique<device::HardwareStatusPackageParserV4>());
    for (const auto& [position, reported] : {std::pair{1, 1}, {2, 3}, {3, 2}, {1, 1}}) {
        SCOPED_TRACE(position);
        host.log.events.clear();
        pedal->setSlotSelector(position);
        sendKeepAlive();
        ASSERT_TRUE(
            host.parseUntil([&] { return !host.log.ofType(device::ToggleSwitchChangedMessage::kType).empty(); }));
        EXPECT_EQ(host.log.ofType(device::ToggleSwitchChangedMessage::kType).front().values,
                  (std::vector<int>{0, reported}));
    }
}

// A three-preset delay keeps a preset in each slot: what the host sends goes
// to the slot the selector stands on, the selector turned brings its new
// slot's values, and a pedal made again from the same file holds them all.
TEST_F(SimulatedLegacyPedalTest, EachSelectorSlotKeepsItsOwnValuesOverARestart) {
    const juce::TemporaryFile kept(".txt");
    const auto make = [&] {
        output.reset();
        pedal.reset();
        pedal = std::make_unique<SimulatedLegacyPedal>(bus, "Pedal", 16, kIdentity,
                                                       kept.getFile().getFullPathName().toStdString());
        pedal->plugIn();
        output = bus.openOutput(bus.getOutputs().at(0).identifier);
        productOfPedal = 16;
    };
    make();
    int received = 0;
    const auto setDelayTime = [&](int value) {
        send(cmd::kParameterChange, {0, 0, 1, 2, 0, 0, 0, static_cast<uint8_t>(value)});
        return pedal->waitForReceived(cmd::kParameterChange, ++received, kWaitMs);
    };
    ASSERT_TRUE(setDelayTime(5));  // the selector stands on the first position until turned
    pedal->setSlotSelector(2);
    EXPECT_EQ(pedal->getParameterValue(1, 2), 0);
    ASSERT_TRUE(setDelayTime(9));
    pedal->setSlotSelector(1);
    EXPECT_EQ(pedal->getParameterValue(1, 2), 5);

    make();
    received = 0;
    EXPECT_EQ(pedal->getParameterValue(1, 2), 5);
    for (const auto& [position, value] : {std::pair{2, 9}, {3, 0}, {1, 5}}) {
        pedal->setSlotSelector(position);
        EXPECT_EQ(pedal->getParameterValue(1, 2), value) << position;
    }
}

TEST_F(SimulatedLegacyPedalTest, APedalWithoutDipSwitchesAnswersNoKeepAlive) {
    plugIn(10);
    sendKeepAlive();
    send(cmd::kParameterChange, {0, 0, 1, 2, 0, 0, 0, 5});
    ASSERT_TRUE(pedal->waitForReceived(cmd::kParameterChange, 1, kWaitMs));
    host.parseArrived();
    EXPECT_TRUE(host.log.events.empty());
}

// A pedal whose status is its knobs alone reports them with the second half
// of each keep-alive, once a second, and with nothing else.
TEST_F(SimulatedLegacyPedalTest, APedalWithItsKnobsAloneReportsThemWithTheKeepAlivesSecondHalf) {
    plugIn(10, std::make_unique<device::HardwareStatusPackageParserVeskMini>());
    pedal->setKnobReport(makeKnobStatusPackage({512, 256, 768, 128}, 0));
    const auto reports = [this] {
        host.parseArrived();
        return host.log.ofType(device::PotentiometerValuesMessage::kType).size();
    };
    sendKeepAlive();
    EXPECT_EQ(reports(), 0u);
    send(cmd::kKeepAliveSecondHalf, {});
    EXPECT_EQ(reports(), 1u);
    send(cmd::kParameterChange, {0, 0, 1, 2, 0, 0, 0, 5});
    EXPECT_EQ(reports(), 1u);
}

// A compressor recomputes its three bands after a parameter change or a
// preset, and reports one 144-byte curve per band.
TEST_F(SimulatedLegacyPedalTest, ACompressorReportsItsThreeGainCurvesAfterAChange) {
    plugIn(23);
    for (const uint8_t command : {cmd::kParameterChange, cmd::kPresetData}) {
        host.log.events.clear();
        send(command, {0, 0, 1, 2, 0, 0, 0, 5});
        ASSERT_TRUE(
            host.parseUntil([&] { return host.log.ofType(device::GainCurvesReceivedMessage::kType).size() == 3; }));
        const auto curves = host.log.ofType(device::GainCurvesReceivedMessage::kType);
        for (int band = 0; band < 3; ++band)
            EXPECT_EQ(curves[size_t(band)].values, (std::vector<int>{band, 144}));
    }
}

// A status parameter set with a parameter change is reported back with the
// rest of its parameter block once the change is committed.
TEST_F(SimulatedLegacyPedalTest, AStatusChangeIsReportedWithItsBlockOnceCommitted) {
    plugIn(40);  // status values 23 and 26 of block 0
    send(cmd::kParameterChange, {0, 0, 0, 2, 0, 0, 0, 7});
    send(cmd::kParameterChange, {0, 0, 0, 23, 0, 0, 0, 1});
    ASSERT_TRUE(pedal->waitForReceived(cmd::kParameterChange, 2, kWaitMs));
    EXPECT_EQ(pedal->getParameterValue(0, 23), 1);
    host.parseArrived();
    EXPECT_TRUE(host.log.ofType(device::EffectReceivedMessage::kType).empty());  // not before the commit

    send(cmd::kStatusToggleFollowUp, ByteArray(6, 0));
    ASSERT_TRUE(host.parseUntil([&] { return !host.log.ofType(device::EffectReceivedMessage::kType).empty(); }));
    std::vector<int> block(27, 0);
    block[2] = 7;
    block[23] = 1;
    block.insert(block.begin(), {0, 0});  // group and block id
    EXPECT_EQ(host.log.ofType(device::EffectReceivedMessage::kType).front().values, block);
}

}  // namespace
}  // namespace simulation
