#include "app/PedalPorts.h"

#include "device/midi/JuceMidiPorts.h"

namespace app {

bool PedalPorts::writeSimulatorLog(const juce::File& file) const {
    return legacyPedal != nullptr && file.replaceWithText(legacyPedal->describeReceivedFrames());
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

PedalPorts::PedalPorts(Simulation chosen) : simulation(chosen) {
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
        pedalboard = std::make_unique<simulation::SimulatedPedalboardDevice>(*loopback, kPedalboardPortName,
                                                                             kPedalboardProductId);
        pedalboard->plugIn();
    }
}

PedalPorts::~PedalPorts() {
    // The simulated devices unplug before their ports go.
    legacyPedal.reset();
    pedalboard.reset();
}

}  // namespace app
