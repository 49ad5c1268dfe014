#pragma once

#include "device/midi/MidiPortsIf.h"
#include "simulation/LoopbackMidiPorts.h"
#include "simulation/SimulatedLegacyPedal.h"
#include "simulation/SimulatedPedalboardDevice.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>
#include <string>

namespace app {

// The MIDI ports the application looks for pedals on: the real ones, or
// in-process ports with a simulated pedal plugged in, so every pedal flow can
// be tried without hardware ("--simulated-pedal legacy|pedalboard").
class PedalPorts {
public:
    enum class Simulation { none, legacy, pedalboard };

    static constexpr const char* kOption = "--simulated-pedal";
    // The product the simulated legacy pedal plays, when not the one below.
    static constexpr const char* kProductOption = "--simulated-product";
    // The products the simulated pedals play, with their ports' names.
    static constexpr int kLegacyProductId = 10;
    static constexpr const char* kLegacyPortName = "Halcyon Mini";
    static constexpr uint32_t kLegacyIdentity = 0x00040612;
    static constexpr uint32_t kLegacySerialNumber = 20417;
    static constexpr int kPedalboardProductId = 258;
    static constexpr const char* kPedalboardPortName = "Palisade V1";

    // The firmware version the simulated pedal reports ("major.minor.patch"),
    // to try a pedal that needs an update; a current one without it.
    static constexpr const char* kFirmwareOption = "--simulated-firmware";
    // The simulated pedalboard answers the version exchange and then no
    // request, as a pedal whose firmware hangs once connected.
    static constexpr const char* kSyncHangsOption = "--simulated-sync-hangs";
    // The simulated pedalboard answers the write of a preset this late, past
    // the time the application waits for it, as a pedal busy with its memory:
    // well after the notice that the store is not confirmed, so the notice can
    // be read and closed first, and still within the window's wait.
    static constexpr const char* kLateStoresOption = "--simulated-late-stores";
    // The simulated pedalboard answers nothing more once asked to play a
    // board, as a pedal whose firmware hangs there.
    static constexpr const char* kBoardHangsOption = "--simulated-board-hangs";
    static constexpr int kLateStoreAnswerMs = 12000;

    struct FirmwareVersion {
        int major = 1, minor = 4, patch = 0;
        // As a legacy pedal's identity carries it: 8, 8 and 16 bits.
        uint32_t packed() const {
            return static_cast<uint32_t>(major) << 24 | static_cast<uint32_t>(minor) << 16 |
                   static_cast<uint32_t>(patch);
        }
        std::string text() const {
            return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
        }
    };

    struct Choice {
        Simulation simulation = Simulation::none;
        int legacyProductId = kLegacyProductId;
        std::optional<FirmwareVersion> firmware;
        bool syncHangs = false;
        bool lateStores = false;
        bool boardHangs = false;
    };

    // The simulation the command line asks for; nothing when its value is
    // not one of the two, the product asked for is not a legacy pedal, the
    // firmware is no version or a pedal hangs or stores late that does not
    // speak the command protocol (the caller reports it).
    static std::optional<Choice> parseCommandLine(const juce::StringArray& arguments);

    // The simulated pedalboard keeps its board database in `dataFolder`
    // (kPedalboardDatabaseName), a simulated legacy pedalboard its boards
    // (kLegacyPedalboardDatabaseName), a legacy pedal with a preset selector
    // its slots (kLegacyPedalSlotsName), so a restart finds what was stored;
    // none given, they start new each time.
    explicit PedalPorts(Choice choice, const juce::File& dataFolder = {});
    static constexpr const char* kPedalboardDatabaseName = "simulated-pedalboard.sqlite3";
    static constexpr const char* kLegacyPedalboardDatabaseName = "simulated-legacy-pedalboard.sqlite3";
    // The values a simulated legacy pedal with a preset selector holds in its slots.
    static constexpr const char* kLegacyPedalSlotsName = "simulated-legacy-pedal-slots.txt";
    ~PedalPorts();

    device::MidiPortsIf& getPorts() { return *ports; }
    Simulation getSimulation() const { return simulation; }
    simulation::SimulatedLegacyPedal* getLegacyPedal() { return legacyPedal.get(); }
    // Keeps what the simulated legacy pedal received in the file, one frame a
    // line, each line added as its frame arrives, so a run driven from
    // outside can be checked (or followed) while it runs; nothing without that pedal.
    void keepSimulatorLog(const juce::File& file);
    static constexpr const char* kSimulatorLogName = "simulated-pedal.log";
    simulation::SimulatedPedalboardDevice* getPedalboard() { return pedalboard.get(); }
    // The simulated pedal's cable: SIGUSR1 pulls it out, SIGUSR2 plugs it in
    // again, so a run driven from outside can try unplugging; and its preset
    // selector: SIGRTMIN + n moves it to position n (1 to 3). Nothing without
    // a simulation.
    void followPlugSignals();
    void setPlugged(bool plugged);
    // Moves the simulated legacy pedal's preset selector; nothing without that pedal.
    void setSlotSelector(int position);
    static constexpr int kSlotSelectorPositions = 3;

    // The knob positions a simulated legacy pedal without DIP switches
    // reports once a second, with every second half of the keep-alive
    // (16-bit little-endian, knobs 1 to 4); the others report their controls
    // with each keep-alive.
    static constexpr uint16_t kSimulatedKnobs[] = {512, 256, 768, 128};
    // A pedalboard whose toggle switch chooses between playing and editing
    // reports it at edit, as a player sets it to edit from the application.
    static constexpr int kPlayEditToggleSwitch = 2;
    static constexpr int kEditModeSwitchId = 2;

private:
    class LogWriter;
    class PlugSignals;

    const Simulation simulation;
    simulation::LoopbackMidiPorts* loopback = nullptr;
    std::unique_ptr<device::MidiPortsIf> ports;
    std::unique_ptr<simulation::SimulatedLegacyPedal> legacyPedal;
    std::unique_ptr<simulation::SimulatedPedalboardDevice> pedalboard;
    std::unique_ptr<LogWriter> logWriter;
    std::unique_ptr<PlugSignals> plugSignals;
};

}  // namespace app
