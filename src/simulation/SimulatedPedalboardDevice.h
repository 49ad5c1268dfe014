#pragma once

#include "simulation/LoopbackMidiPorts.h"
#include "simulation/SimulatedPedalboard.h"
#include "simulation/SimulatedPedalPlug.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <vector>

namespace simulation {

// The simulated pedalboard on the in-process MIDI ports: its ports carry the
// product's name, it unpacks every command-protocol frame addressed to its
// product id, lets the pedalboard answer from its own board database, and
// sends the answer back framed the same way. Its presets are presets of
// that product.
class SimulatedPedalboardDevice {
public:
    // databasePath: where the pedalboard keeps its boards, presets and
    // settings from one start to the next; empty for a new pedalboard each time.
    SimulatedPedalboardDevice(LoopbackMidiPorts& bus, juce::String portName, int productId,
                              const std::string& databasePath = {});

    ~SimulatedPedalboardDevice();

    bool isReady() const { return pedalboard.isReady() && stocked; }
    void plugIn();
    void unplug();

    // Sends a frame of its own to the host, as the pedal does when it reports
    // something unasked (its board records, command 0x48).
    void sendSysex(uint8_t command, const std::vector<uint8_t>& payload);

    // The board layout of the product the device stands in for.
    bool shapeBoards(int boardCount, int slotsPerBoard);
    bool setFirmwareVersion(const std::string& version);
    // False: after the version exchange the device answers nothing, as one
    // whose firmware hangs; what it receives is still recorded.
    void setAnswersAfterVersion(bool answers) { answersAfterVersion = answers; }
    // The device answers the write of a preset that long after it took it,
    // as a pedal busy with its memory; at once for 0.
    void setPresetWriteAnswerDelay(int milliseconds) { presetWriteAnswerDelayMs = milliseconds; }
    // True: once asked to play a board, the device answers nothing more (as
    // setAnswersAfterVersion(false) from then on), as one whose firmware
    // hangs there.
    void setHangsOnBoardChoice(bool hangs) { hangsOnBoardChoice = hangs; }
    // A device whose memory takes no slot assignment answers each with that
    // result code and assigns nothing; nothing given, it assigns as asked.
    void setSlotAssignmentAnswer(std::optional<int32_t> resultCode);

    // The number (from 1) of the board the pedal plays; -1 when it has none.
    int getCurrentBoardNumber();

    // The command ids of the commands received from the host, in arrival order.
    std::vector<int32_t> getReceivedCommandIds() const;
    int countReceived(int32_t commandId) const;

private:
    void receiveFromHost(const device::ByteArray& frame);
    // The answer to a slot assignment that carries that result code.
    PedalboardIf::Bytes refuseAssignment(const device::ByteArray& command, int32_t resultCode);
    // Whether the command asks the device to play a board.
    bool choosesABoard(const device::ByteArray& command) const;
    void answerLater(PedalboardIf::Bytes answer, int delayMs);

    // Guards `pedalboard` and `receivedCommandIds`: the pedalboard answers
    // one frame at a time.
    mutable std::mutex lock;
    SimulatedPedalboard pedalboard;
    std::vector<int32_t> receivedCommandIds;
    bool stocked = false;
    std::atomic<bool> answersAfterVersion{true};
    std::atomic<int> presetWriteAnswerDelayMs{0};
    std::atomic<bool> hangsOnBoardChoice{false};
    // Guarded by `lock`.
    std::optional<int32_t> slotAssignmentAnswer;
    // The answers held back, each on a thread of its own that a destruction
    // wakes; guarded by `lateLock`.
    std::mutex lateLock;
    std::condition_variable lateWake;
    bool closing = false;
    std::vector<std::thread> lateAnswers;

    // Last: unplugged before the pedalboard goes.
    SimulatedPedalPlug plug;
};

}  // namespace simulation
