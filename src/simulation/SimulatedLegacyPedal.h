#pragma once

#include "device/sysex/ByteArray.h"
#include "simulation/LoopbackMidiPorts.h"
#include "simulation/SimulatedLegacyBoards.h"
#include "simulation/SimulatedPedalPlug.h"
#include "simulation/SimulatedPedalReports.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace simulation {

// A pedal of the legacy protocol on the loopback: answers the identity probe
// addressed to its product id (and tells its preset when it has several),
// sends what a pedal reports (serial number, preset changes, effect data,
// hardware status) and records every frame the host sends it. Like the product it plays, it answers each keep-alive
// with its hardware status (DIP switches, expression-pedal input), reports its status parameters after a preset or a
// status change, and a compressor reports its three gain curves after every preset or parameter change.
// A pedalboard tells the board, slot and preset it plays on connection, acknowledges board mode (from the firmware that
// brought it on) and then reports every board, keeps the boards the host renames or moves, and keeps a preset the host
// stores in the slot it plays, under the names the host gives it, answering the store with the report of that slot.
// A pedal with a preset selector keeps a preset in each of its slots: the values the host sends go to the slot the
// selector stands on, and the selector turned brings the values of its new slot.
class SimulatedLegacyPedal {
public:
    // Ports of both directions carry `portName`, as a pedal's do. A pedalboard
    // keeps its boards in `keptStatePath`, a pedal with a preset selector the
    // values of its slots; empty, it starts new each time.
    SimulatedLegacyPedal(LoopbackMidiPorts& bus, juce::String portName, int productId, uint32_t identityValue,
                         const std::string& keptStatePath = {});
    ~SimulatedLegacyPedal();

    void plugIn();
    void unplug();

    // Pedal to host; false while unplugged.
    bool sendFrame(uint8_t command, const device::ByteArray& payload);
    // Any bytes, framed or not.
    bool sendBytes(const device::ByteArray& bytes);
    bool sendSerialNumber(uint32_t serialNumber);
    // A pedal follows its identity reply with its serial number; without this
    // call the simulated one sends none.
    void setSerialNumber(uint32_t serialNumber);
    bool sendPresetNumber(int presetNumber);
    bool sendEffectParameters(uint8_t groupId, uint8_t algoId, const std::vector<int32_t>& values);
    bool sendHardwareStatus(const device::ByteArray& package);
    // The switches reported from the next keep-alive on.
    void setSwitchReport(const PedalSwitchReport& report);
    // A pedal whose hardware status is its knobs alone (no switches to report
    // with each keep-alive) reports this package with every second half of
    // the keep-alive, once a second; none by default.
    void setKnobReport(device::ByteArray package);
    // The preset selector moved to the position (1 to 3), reported from the
    // next keep-alive on. A pedalboard plays that slot of its board from then
    // on and reports it as it does on connection.
    void setSlotSelector(int position);
    // A parameter value as the pedal holds it in the slot it plays (kind 0:
    // effect and status parameters, by owner and index); 0 until set.
    int getParameterValue(int owner, int index) const;

    // Host to pedal, in arrival order.
    std::vector<device::ByteArray> getReceivedFrames() const;
    int countReceived(uint8_t command) const;
    // One line per frame received, in arrival order (see describeFrame).
    juce::String describeReceivedFrames() const;
    // A frame's line: "command 0d:" and the frame's bytes, all in hexadecimal, and a line break.
    static juce::String describeFrame(const device::ByteArray& frame);
    // Hears every frame from the host received so far, then each one as it
    // arrives, in arrival order, on the thread that delivers it; none by default.
    void setFrameListener(std::function<void(const device::ByteArray&)> listener);
    // The command bytes of the keep-alive frames (0x09, 0x05) received.
    std::vector<uint8_t> getKeepAlives() const;

    // Waits (bounded) until `count` frames with `command` have arrived.
    bool waitForReceived(uint8_t command, int count, int timeoutMs) const;

private:
    void receiveFromHost(device::ByteArray frame);
    // Answers what the product reports after `frame`.
    void answer(const device::ByteArray& frame);
    void sendStatusParameters();
    void sendGainCurves();
    void sendBoards();
    void sendPlayedSlot();
    bool firmwareHasBoardMode() const;
    void storePreset(const device::ByteArray& frame);
    struct Rename {
        juce::String id;
        juce::String name;
    };
    static std::optional<Rename> readRename(const device::ByteArray& frame);
    void renameBoard(const device::ByteArray& frame);
    void renamePreset(const device::ByteArray& frame);
    void moveBoard(const device::ByteArray& payload);

    const uint32_t identityValue;
    const int productId;
    const bool hasSlotSelector;
    // Where a pedal with a preset selector keeps its slots' values; none when empty.
    const juce::File slotFile;
    std::atomic<int64_t> serialNumberToSend{-1};

    // Guards `received`, `frameListener`, `switchReport`, `knobReport` and `parameterValues`.
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<device::ByteArray> received;
    std::function<void(const device::ByteArray&)> frameListener;
    device::ByteArray knobReport;
    PedalSwitchReport switchReport;
    std::map<std::pair<int, int>, int> parameterValues;
    // A pedal with a preset selector: the values of its other slots, by the
    // selector position that plays them. Guarded by `mutex`.
    std::map<int, std::map<std::pair<int, int>, int>> otherSlots;
    using SlotValues = std::map<int, std::map<std::pair<int, int>, int>>;
    // The slots kept in the file, by selector position.
    SlotValues readSlots() const;
    // Under `mutex`.
    void writeSlots() const;
    static int positionOf(int selectorPosition) { return selectorPosition > 0 ? selectorPosition : 1; }
    // Guarded by `boardsMutex`: the host's frames and a test's reads.
    std::mutex boardsMutex;
    std::unique_ptr<SimulatedLegacyBoards> boards;
    // Between the host's enter and leave of board mode: the pedal reports a
    // board it changes.
    std::atomic<bool> inBoardMode{false};

    // Last: unplugged before the received frames go.
    SimulatedPedalPlug plug;
};

}  // namespace simulation
