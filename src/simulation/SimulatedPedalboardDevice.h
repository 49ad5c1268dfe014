#pragma once

#include "simulation/LoopbackMidiPorts.h"
#include "simulation/SimulatedPedalboard.h"

#include <atomic>
#include <mutex>

namespace simulation {

// The simulated pedalboard on the in-process MIDI ports: its ports carry the
// product's name, it unpacks every command-protocol frame addressed to its
// product id, lets the pedalboard answer from its own board database, and
// sends the answer back framed the same way.
class SimulatedPedalboardDevice {
public:
    SimulatedPedalboardDevice(LoopbackMidiPorts& bus, juce::String portName, int productId);
    ~SimulatedPedalboardDevice();

    bool isReady() const { return pedalboard.isReady(); }
    void plugIn();
    void unplug();

    // Frames received from the host, in arrival order (for tests).
    int countReceivedFrames() const;

private:
    void receiveFromHost(const juce::MidiMessage& message);

    LoopbackMidiPorts& bus;
    const juce::String portName;
    const int productId;
    std::atomic<int> deviceId{0};

    // The pedalboard answers one frame at a time.
    mutable std::mutex lock;
    SimulatedPedalboard pedalboard;
    int receivedFrames = 0;
};

}  // namespace simulation
