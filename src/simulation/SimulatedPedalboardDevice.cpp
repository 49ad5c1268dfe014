/*
 * Puts the simulated pedalboard behind a MIDI plug and answers the host's command frames. An
 * incoming frame is checked, unpacked and recorded, then answered by the pedalboard or by a
 * prepared refusal, and the answer goes out at once or from a waiting thread. One mutex guards the
 * pedalboard and the recorded command ids, another the late answers and the closing flag. Test
 * switches can make it refuse slot assignments, fall silent after a board choice or delay its
 * answers to preset writes.
 */
#include "simulation/SimulatedPedalboardDevice.h"

#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "framework/commands/CRUDCommands.h"
#include "framework/datamodel/constants/SharedConstants.h"
#include "framework/serializer/SerializerGeneric.h"

#include <algorithm>
#include <chrono>

namespace simulation {

SimulatedPedalboardDevice::SimulatedPedalboardDevice(LoopbackMidiPorts& bus, juce::String portName, int productId,
                                                     const std::string& databasePath)
    : pedalboard(SimulatedPedalboard::kLiveSlots, SimulatedPedalboard::kProtocolVersion, databasePath),
      plug(bus, std::move(portName), productId, [this](device::ByteArray frame) { receiveFromHost(frame); }) {
    // A kept pedalboard holds its presets as it was left, edits and all.
    stocked = !pedalboard.file.isNew() || pedalboard.stockPresets(productId);
}

// Runs before the members are destroyed, so the late threads are finished while the plug they send
// through still exists.
SimulatedPedalboardDevice::~SimulatedPedalboardDevice() {
    {
        const std::lock_guard<std::mutex> scope(lateLock);
        // Set under the lock, so a thread between testing the flag and going to sleep cannot miss
        // the wake-up, and answerLater adds no more threads once the loop below starts.
        closing = true;
    }
    lateWake.notify_all();
    // Joined without holding lateLock, because a waking thread has to take it again before it can
    // leave its wait.
    for (auto& thread : lateAnswers)
        thread.join();
}

void SimulatedPedalboardDevice::setSlotAssignmentAnswer(std::optional<int32_t> resultCode) {
    const std::lock_guard<std::mutex> scope(lock);
    // An empty value returns assignments to the pedalboard's ordinary handling.
    slotAssignmentAnswer = resultCode;
}

void SimulatedPedalboardDevice::plugIn() {
    plug.plugIn();
}

void SimulatedPedalboardDevice::unplug() {
    plug.unplug();
}

void SimulatedPedalboardDevice::sendSysex(uint8_t command, const std::vector<uint8_t>& payload) {
    plug.sendFrame(command, payload);
}

bool SimulatedPedalboardDevice::shapeBoards(int boardCount, int slotsPerBoard) {
    const std::lock_guard<std::mutex> scope(lock);
    return pedalboard.shapeBoards(boardCount, slotsPerBoard);
}

bool SimulatedPedalboardDevice::setFirmwareVersion(const std::string& version) {
    const std::lock_guard<std::mutex> scope(lock);
    return pedalboard.setFirmwareVersion(version);
}

int SimulatedPedalboardDevice::getCurrentBoardNumber() {
    const std::lock_guard<std::mutex> scope(lock);
    framework::datamodel::SettingsGroup state;
    // A nonzero result from the state query and a missing setting both give -1.
    if (pedalboard.boardList.getSystemState(state) != 0 || !state.hasSetting("currentBoard"))
        return -1;
    return state.getSettingIntValue("currentBoard");
}

std::vector<int32_t> SimulatedPedalboardDevice::getReceivedCommandIds() const {
    const std::lock_guard<std::mutex> scope(lock);
    return receivedCommandIds;
}

int SimulatedPedalboardDevice::countReceived(int32_t commandId) const {
    // Counts in a copy; the getter takes the lock itself, so locking here as well would lock the
    // same mutex twice.
    const auto ids = getReceivedCommandIds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), commandId));
}

void SimulatedPedalboardDevice::receiveFromHost(const device::ByteArray& frame) {
    if (!plug.isAddressedHere(frame, device::sysexCommand::kCommandProtocol))
        return;
    device::ByteArray command;
    if (device::unpackFramePayload(command, frame) < 0)
        return;

    std::optional<PedalboardIf::Bytes> answer;
    int32_t commandId = 0;
    {
        // Held while the request is decoded and answered, but released before anything is sent, so
        // a host that reacts to the answer with another request on this thread does not run into a
        // lock still held.
        const std::lock_guard<std::mutex> scope(lock);
        framework::serializer::SerializerGeneric bytes(command.data(), static_cast<uint32_t>(command.size()),
                                                       framework::serializer::SerializerBuffer::kCopy);
        commandId = framework::commandProtocol::command::CommandHeader(pedalboard.context, bytes).commandId;
        // Recorded before the silence check, so requests that get no answer are counted too.
        receivedCommandIds.push_back(commandId);
        if (hangsOnBoardChoice && commandId == framework::commands::SettingsUpdateRequest::kCommandId &&
            choosesABoard(command))
            answersAfterVersion = false;
        // The board choice that triggers the silence is itself dropped here and never reaches the
        // pedalboard. From then on only version requests are answered.
        if (!answersAfterVersion && commandId != framework::commandProtocol::command::VersionRequest::kCommandId)
            return;
        if (commandId == framework::commands::AssignedSonocraftUpdateRequest::kCommandId && slotAssignmentAnswer)
            answer = refuseAssignment(command, *slotAssignmentAnswer);
        else
            answer = pedalboard.receive(command);
    }
    if (!answer.has_value())
        return;
    // The delay is read once, so the test and the wait use the same value. Zero or less sends at
    // once on the calling thread.
    if (const int delayMs = presetWriteAnswerDelayMs;
        delayMs > 0 && commandId == framework::commands::SonocraftUpdateRequest::kCommandId)
        answerLater(std::move(*answer), delayMs);
    else
        plug.sendFrame(device::sysexCommand::kCommandProtocol, *answer);
}

PedalboardIf::Bytes SimulatedPedalboardDevice::refuseAssignment(const device::ByteArray& command, int32_t resultCode) {
    framework::serializer::SerializerGeneric bytes(const_cast<uint8_t*>(command.data()),
                                                   static_cast<uint32_t>(command.size()),
                                                   framework::serializer::SerializerBuffer::kCopy);
    // The request is decoded because the response is built from it together with the result code.
    const framework::commands::AssignedSonocraftUpdateRequest request(pedalboard.context, bytes);
    const framework::commands::AssignedSonocraftUpdateResponse response(request, resultCode);
    const auto serialized = response.serializeToBuffer();
    const auto* begin = serialized->getBuffer();
    return begin == nullptr ? PedalboardIf::Bytes{}
                            : PedalboardIf::Bytes(begin, begin + serialized->getReadableLength());
}

bool SimulatedPedalboardDevice::choosesABoard(const device::ByteArray& command) const {
    framework::serializer::SerializerGeneric bytes(const_cast<uint8_t*>(command.data()),
                                                   static_cast<uint32_t>(command.size()),
                                                   framework::serializer::SerializerBuffer::kCopy);
    const framework::commands::SettingsUpdateRequest request(pedalboard.context, bytes);
    // Both conditions must hold in one group: the current board key in a group of another name
    // does not count. The caller has already checked the command id, so the bytes can be read as a
    // settings update.
    return std::any_of(request.argument.begin(), request.argument.end(), [](const auto& group) {
        return group.name == framework::datamodel::kSystemStateGroup &&
               group.hasSetting(framework::datamodel::kCurrentBoardKey);
    });
}

void SimulatedPedalboardDevice::answerLater(PedalboardIf::Bytes answer, int delayMs) {
    const std::lock_guard<std::mutex> scope(lateLock);
    if (closing)
        return;
    // Finished threads stay in the list until the destructor joins them. Each waits on its own, so
    // with a delay of 200 ms a request arriving 50 ms after a preset write can be answered before
    // it.
    lateAnswers.emplace_back([this, answer = std::move(answer), delayMs] {
        {
            std::unique_lock<std::mutex> wait(lateLock);
            // True means the pedal is closing and the answer is dropped; false means the full
            // delay has passed. A spurious wake-up goes back to waiting.
            if (lateWake.wait_for(wait, std::chrono::milliseconds(delayMs), [this] { return closing; }))
                return;
        }
        plug.sendFrame(device::sysexCommand::kCommandProtocol, answer);
    });
}

}  // namespace simulation
