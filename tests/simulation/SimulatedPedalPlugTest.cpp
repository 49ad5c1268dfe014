/*
 * Drives a simulated pedal's plug over a loopback MIDI bus, from both ends. Plugging in puts one
 * input and one output of the pedal's name on the bus, and unplugging takes them away. Frames sent
 * by the plug land in HostInput, while bytes sent to the bus output come back through the plug's
 * callback into fromHost. Results are compared right after each send without waiting, so the tests
 * rely on the loopback delivering within the call. The closing table covers how frames are
 * recognised by product id and command.
 */
#include "simulation/SimulatedPedalPlug.h"

#include "device/sysex/SysexFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace simulation {
namespace {

using device::ByteArray;

constexpr int kProductId = 0x0102;  // both bytes of the MIDI id in use
constexpr uint8_t kCommand = 0x68;

ByteArray bytesOf(const juce::MidiMessage& message) {
    return ByteArray(message.getRawData(), message.getRawData() + message.getRawDataSize());
}

class HostInput : public device::MidiInputReceiverIf {
public:
    void handleIncomingMidiMessage(const juce::MidiMessage& message) override { messages.push_back(bytesOf(message)); }

    std::vector<ByteArray> messages;
};

class SimulatedPedalPlugTest : public ::testing::Test {
protected:
    std::vector<juce::String> inputNames() {
        std::vector<juce::String> names;
        for (const auto& port : bus.getInputs())
            names.push_back(port.name);
        return names;
    }

    std::vector<juce::String> outputNames() {
        std::vector<juce::String> names;
        for (const auto& port : bus.getOutputs())
            names.push_back(port.name);
        return names;
    }

    // The order matters: members are destroyed in reverse, so the plug goes first, while the bus
    // it is attached to and the vector its callback fills still exist.
    LoopbackMidiPorts bus;
    std::vector<ByteArray> fromHost;
    SimulatedPedalPlug plug{bus, "Palisade V1", kProductId, [this](ByteArray frame) { fromHost.push_back(frame); }};
};

TEST_F(SimulatedPedalPlugTest, BothPortsCarryTheNameOnlyWhilePluggedIn) {
    const std::vector<juce::String> none;
    const std::vector<juce::String> one{"Palisade V1"};
    EXPECT_EQ(inputNames(), none);

    plug.plugIn();
    // Plugging in twice must still leave a single port in each direction, and the repeated
    // unplugging below must be harmless too.
    plug.plugIn();
    EXPECT_EQ(inputNames(), one);
    EXPECT_EQ(outputNames(), one);

    plug.unplug();
    plug.unplug();
    EXPECT_EQ(inputNames(), none);
    EXPECT_EQ(outputNames(), none);

    plug.plugIn();
    EXPECT_EQ(inputNames(), one);
}

TEST_F(SimulatedPedalPlugTest, SendsFramedUnderItsProductIdOnlyWhilePluggedIn) {
    EXPECT_FALSE(plug.sendFrame(kCommand, {1, 2, 3}));

    plug.plugIn();
    // Declared before the input that delivers to it, so it outlives that input.
    HostInput host;
    const auto input = bus.openInput(bus.getInputs().at(0).identifier, host);
    ASSERT_NE(input, nullptr);
    input->start();

    const ByteArray noteOn{0x90, 0x40, 0x7F};
    EXPECT_TRUE(plug.sendFrame(kCommand, {1, 2, 3}));
    // Raw bytes go out as they are, whereas sendFrame wraps its payload under the product id, as
    // the expected list shows.
    EXPECT_TRUE(plug.sendBytes(noteOn));
    const std::vector<ByteArray> expected{device::makeSysexFrame(kProductId, kCommand, {1, 2, 3}), noteOn};
    EXPECT_EQ(host.messages, expected);

    plug.unplug();
    EXPECT_FALSE(plug.sendFrame(kCommand, {4}));
    EXPECT_FALSE(plug.sendBytes(noteOn));
    EXPECT_EQ(host.messages, expected);
}

TEST_F(SimulatedPedalPlugTest, HostBytesReachTheReceiverOnlyWhilePluggedIn) {
    plug.plugIn();
    const auto output = bus.openOutput(bus.getOutputs().at(0).identifier);
    ASSERT_NE(output, nullptr);

    const auto frame = device::makeSysexFrame(kProductId, kCommand, {9, 8});
    output->sendMessageNow(juce::MidiMessage(frame.data(), static_cast<int>(frame.size())));
    // Controller 7 at value 100 on channel 1 arrives as the bytes 0xB0, 7, 100: a message that is
    // not a sysex frame reaches the receiver as well.
    output->sendMessageNow(juce::MidiMessage::controllerEvent(1, 7, 100));
    const std::vector<ByteArray> expected{frame, {0xB0, 7, 100}};
    EXPECT_EQ(fromHost, expected);

    plug.unplug();
    // The output was opened before the unplugging and is still held, so sending through it must be
    // possible but reach nobody.
    output->sendMessageNow(juce::MidiMessage(frame.data(), static_cast<int>(frame.size())));
    EXPECT_EQ(fromHost, expected);
}

TEST(SimulatedPedalPlugLifetime, GoingAwayUnplugs) {
    LoopbackMidiPorts bus;
    int received = 0;
    // Kept outside the inner scope so that it outlives the plug and can still be sent to after the
    // plug's destruction.
    std::unique_ptr<device::MidiOutputPortIf> output;
    {
        SimulatedPedalPlug plug{bus, "Halcyon Mini", 10, [&received](const ByteArray&) { ++received; }};
        plug.plugIn();
        output = bus.openOutput(bus.getOutputs().at(0).identifier);
        ASSERT_NE(output, nullptr);
    }
    EXPECT_TRUE(bus.getInputs().empty());
    EXPECT_TRUE(bus.getOutputs().empty());
    output->sendMessageNow(juce::MidiMessage::controllerEvent(1, 7, 100));
    EXPECT_EQ(received, 0);
}

struct AddressCase {
    const char* name;
    ByteArray frame;
    bool addressedHere;
};

// Takes the frame by value, so the caller's frame stays intact and can be the base of several
// cases. The index must lie within the frame.
ByteArray withByte(ByteArray frame, size_t index, uint8_t value) {
    frame[index] = value;
    return frame;
}

ByteArray withoutLast(ByteArray frame) {
    frame.pop_back();
    return frame;
}

TEST_F(SimulatedPedalPlugTest, TellsTheFramesAddressedToItWithACommand) {
    const auto ours = device::makeSysexFrame(kProductId, kCommand, {1, 2});
    // Each refused case departs from a good frame in one respect. The product id is 0x0102, so
    // 0x0002 shares only its low byte and 0x0103 only its high byte, which catches a comparison of
    // one byte alone. The shortened and empty frames must be refused without reading past their
    // end.
    const std::vector<AddressCase> cases{
        {"ours", ours, true},
        {"ours without a payload", device::makeSysexFrame(kProductId, kCommand, {}), true},
        {"another command", device::makeSysexFrame(kProductId, 0x03, {1, 2}), false},
        {"another product, same low byte", device::makeSysexFrame(0x0002, kCommand, {1, 2}), false},
        {"another product, same high byte", device::makeSysexFrame(0x0103, kCommand, {1, 2}), false},
        {"probe template id", device::makeSysexFrame(device::kNoMidiId, kCommand, {1, 2}), false},
        {"another maker", withByte(ours, 1, 0x41), false},
        {"no start byte", withByte(ours, 0, 0x90), false},
        {"no end byte", withoutLast(ours), false},
        {"cut before the command", ByteArray(ours.begin(), ours.begin() + 6), false},
        {"empty", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plug.isAddressedHere(c.frame, kCommand), c.addressedHere) << c.name;
}

}  // namespace
}  // namespace simulation
