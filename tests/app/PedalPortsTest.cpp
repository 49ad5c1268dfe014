#include "app/PedalPorts.h"
#include "device/sysex/SysexFrame.h"

#include <gtest/gtest.h>

namespace {

using app::PedalPorts;

std::optional<PedalPorts::Choice> parse(const juce::String& commandLine) {
    return PedalPorts::parseCommandLine(juce::StringArray::fromTokens(commandLine, false));
}

// The simulated pedal's firmware and a pedalboard that hangs are chosen on
// the command line; a version that no pedal can report, or an option for a
// pedal that cannot do it, is refused as a whole.
TEST(PedalPortsTest, TheSimulatedPedalsFirmwareAndHangAreCommandLineChoices) {
    const struct {
        const char* commandLine;
        bool accepted;
        int major, minor, patch;  // -1: no firmware chosen
        bool syncHangs;
        bool lateStores = false;
        bool boardHangs = false;
    } cases[] = {
        {"--simulated-pedal legacy --simulated-product 52 --simulated-firmware 1.2.0", true, 1, 2, 0, false},
        {"--simulated-pedal pedalboard --simulated-firmware=0.9.65535", true, 0, 9, 65535, false},
        {"--simulated-pedal pedalboard --simulated-sync-hangs", true, -1, -1, -1, true},
        {"--simulated-pedal pedalboard", true, -1, -1, -1, false},
        {"--simulated-pedal pedalboard --simulated-late-stores", true, -1, -1, -1, false, true},
        {"--simulated-pedal legacy --simulated-late-stores", false, 0, 0, 0, false},
        {"--simulated-pedal pedalboard --simulated-board-hangs", true, -1, -1, -1, false, false, true},
        {"--simulated-pedal legacy --simulated-board-hangs", false, 0, 0, 0, false},
        {"--simulated-firmware 1.2.0", false, 0, 0, 0, false},
        {"--simulated-pedal legacy --simulated-firmware 1.2", false, 0, 0, 0, false},
        {"--simulated-pedal legacy --simulated-firmware 1.x.0", false, 0, 0, 0, false},
        {"--simulated-pedal legacy --simulated-firmware 256.0.0", false, 0, 0, 0, false},
        {"--simulated-pedal legacy --simulated-firmware 1.0.65536", false, 0, 0, 0, false},
        {"--simulated-pedal legacy --simulated-firmware -1.0.0", false, 0, 0, 0, false},
        {"--simulated-pedal legacy --simulated-sync-hangs", false, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        const auto choice = parse(c.commandLine);
        ASSERT_EQ(choice.has_value(), c.accepted);
        if (!c.accepted)
            continue;
        EXPECT_EQ(choice->firmware.has_value(), c.major >= 0);
        if (choice->firmware) {
            EXPECT_EQ(choice->firmware->major, c.major);
            EXPECT_EQ(choice->firmware->minor, c.minor);
            EXPECT_EQ(choice->firmware->patch, c.patch);
        }
        EXPECT_EQ(choice->syncHangs, c.syncHangs);
        EXPECT_EQ(choice->lateStores, c.lateStores);
        EXPECT_EQ(choice->boardHangs, c.boardHangs);
    }
}

// A legacy pedal carries its version in its identity as 8, 8 and 16 bits;
// the pedalboard names it as text.
TEST(PedalPortsTest, AFirmwareVersionIsCarriedAsEachPedalReportsIt) {
    const PedalPorts::FirmwareVersion version{1, 3, 6};
    EXPECT_EQ(version.packed(), 0x01030006u);
    EXPECT_EQ(version.text(), "1.3.6");
    EXPECT_EQ((PedalPorts::FirmwareVersion{255, 255, 65535}).packed(), 0xffffffffu);
}

// The simulated pedal's log gets each frame's line as the frame arrives, added
// to the same file: a reader that opened it before follows every line, and a
// long session does not write the whole log again and again.
TEST(PedalPortsTest, TheSimulatedPedalsLogGrowsAsFramesArrive) {
    const juce::TemporaryFile log;
    PedalPorts::Choice choice;
    choice.simulation = PedalPorts::Simulation::legacy;
    PedalPorts ports(choice);
    ports.keepSimulatorLog(log.getFile());
    juce::FileInputStream reader(log.getFile());
    ASSERT_TRUE(reader.openedOk());
    EXPECT_TRUE(reader.isExhausted());

    const auto outputs = ports.getPorts().getOutputs();
    ASSERT_EQ(outputs.size(), 1u);
    auto output = ports.getPorts().openOutput(outputs.front().identifier);
    ASSERT_NE(output, nullptr);
    for (const uint8_t command : {0x05, 0x09, 0x05}) {
        const auto frame = device::makeSysexFrame(PedalPorts::kLegacyProductId, command, {});
        output->sendMessageNow(juce::MidiMessage(frame.data(), static_cast<int>(frame.size())));
        EXPECT_EQ(reader.readNextLine() + "\n", simulation::SimulatedLegacyPedal::describeFrame(frame));
    }
    EXPECT_TRUE(reader.isExhausted());
}

}  // namespace
