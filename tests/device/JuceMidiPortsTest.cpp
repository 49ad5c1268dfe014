// The platform's own MIDI ports on a machine without a MIDI system (no
// sequencer device), as a pedal player without one meets it.
#include "device/midi/JuceMidiPorts.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <unistd.h>

namespace {

class RecordingLogger : public juce::Logger {
public:
    void logMessage(const juce::String& message) override { lines.add(message); }
    juce::StringArray lines;
};

// What the process writes to its standard error while the body runs.
template <typename Body>
juce::String capturedStandardError(Body&& body) {
    const auto file = juce::File::createTempFile(".stderr");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    auto* capture = std::fopen(file.getFullPathName().toRawUTF8(), "w");
    dup2(fileno(capture), STDERR_FILENO);
    body();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(capture);
    const auto text = file.loadFileAsString();
    file.deleteFile();
    return text;
}

TEST(JuceMidiPortsTest, AMissingMidiSystemIsLoggedOnceAndLookedForQuietly) {
    if (device::JuceMidiPorts::isMidiSystemAvailable())
        GTEST_SKIP() << "this machine has a MIDI system";
    juce::ScopedJuceInitialiser_GUI juce;
    RecordingLogger logger;
    juce::Logger::setCurrentLogger(&logger);
    device::JuceMidiPorts ports;
    const auto stderrText = capturedStandardError([&] {
        for (int look = 0; look < 4; ++look) {
            EXPECT_TRUE(ports.getInputs().empty());
            EXPECT_TRUE(ports.getOutputs().empty());
        }
    });
    juce::Logger::setCurrentLogger(nullptr);
    EXPECT_EQ(stderrText, "");
    EXPECT_EQ(logger.lines, juce::StringArray(device::JuceMidiPorts::kMissingMidiSystemText));
}

// Without a MIDI system nothing can come or go but the system itself: the
// ports wait for it and tell of its arrival, so nobody reads the lists until then.
TEST(JuceMidiPortsTest, AMissingMidiSystemIsWaitedForInsteadOfLookedFor) {
    if (device::JuceMidiPorts::isMidiSystemAvailable())
        GTEST_SKIP() << "this machine has a MIDI system";
    juce::ScopedJuceInitialiser_GUI juce;
    device::JuceMidiPorts ports;
    EXPECT_FALSE(ports.tellsEveryChange());
    ports.setChangeListener([] {});
    EXPECT_TRUE(ports.tellsEveryChange());
    ports.setChangeListener({});
    EXPECT_FALSE(ports.tellsEveryChange());
}

}  // namespace
