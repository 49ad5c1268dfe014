#include "app/PedalPorts.h"

#include "catalogue/effects/ModelRegistry.h"
#include "device/midi/JuceMidiPorts.h"

#include <juce_events/juce_events.h>

namespace app {

class PedalPorts::LogWriter : private juce::Timer {
public:
    LogWriter(const simulation::SimulatedLegacyPedal& pedal_, juce::File file_)
        : pedal(pedal_), file(std::move(file_)) {
        write();
        startTimer(500);
    }
    ~LogWriter() override {
        stopTimer();
        write();
    }

private:
    void timerCallback() override { write(); }
    // The file is rewritten only when a frame has come since the last write.
    void write() {
        auto text = pedal.describeReceivedFrames();
        if (text == written && file.existsAsFile())
            return;
        if (file.replaceWithText(text))
            written = std::move(text);
    }

    const simulation::SimulatedLegacyPedal& pedal;
    const juce::File file;
    juce::String written;
};

void PedalPorts::keepSimulatorLog(const juce::File& file) {
    if (legacyPedal != nullptr)
        logWriter = std::make_unique<LogWriter>(*legacyPedal, file);
}

std::optional<PedalPorts::Simulation> PedalPorts::parseCommandLine(const juce::StringArray& arguments) {
    for (int i = 0; i < arguments.size(); ++i) {
        juce::String value;
        if (arguments[i] == kOption)
            value = arguments[i + 1];
        else if (arguments[i].startsWith(juce::String(kOption) + "="))
            value = arguments[i].fromFirstOccurrenceOf("=", false, false);
        else
            continue;
        if (value == "legacy")
            return Simulation::legacy;
        if (value == "pedalboard")
            return Simulation::pedalboard;
        return std::nullopt;
    }
    return Simulation::none;
}

PedalPorts::PedalPorts(Simulation chosen, const juce::File& dataFolder) : simulation(chosen) {
    if (simulation == Simulation::none) {
        ports = std::make_unique<device::JuceMidiPorts>();
        return;
    }
    auto bus = std::make_unique<simulation::LoopbackMidiPorts>();
    loopback = bus.get();
    ports = std::move(bus);
    if (simulation == Simulation::legacy) {
        legacyPedal = std::make_unique<simulation::SimulatedLegacyPedal>(*loopback, kLegacyPortName, kLegacyProductId,
                                                                         kLegacyIdentity);
        legacyPedal->plugIn();
    } else {
        const auto database = dataFolder == juce::File()
                                  ? juce::String()
                                  : dataFolder.getChildFile(kPedalboardDatabaseName).getFullPathName();
        pedalboard = std::make_unique<simulation::SimulatedPedalboardDevice>(
            *loopback, kPedalboardPortName, kPedalboardProductId, database.toStdString());
        // The simulated pedal holds as many boards and slots as the product it stands in for.
        if (const auto* product = catalogue::effects::findProductModel(kPedalboardProductId))
            pedalboard->shapeBoards(product->boardCount, product->slotsPerBoard);
        pedalboard->plugIn();
    }
}

PedalPorts::~PedalPorts() {
    // The log's last word, then the simulated devices unplug before their ports go.
    logWriter.reset();
    legacyPedal.reset();
    pedalboard.reset();
}

}  // namespace app
