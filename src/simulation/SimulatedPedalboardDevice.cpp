#include "simulation/SimulatedPedalboardDevice.h"

#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "framework/serializer/SerializerGeneric.h"

#include <algorithm>

namespace simulation {

SimulatedPedalboardDevice::SimulatedPedalboardDevice(LoopbackMidiPorts& bus, juce::String portName, int productId,
                                                     const std::string& databasePath)
    : pedalboard(SimulatedPedalboard::kLiveSlots, SimulatedPedalboard::kProtocolVersion, databasePath),
      plug(bus, std::move(portName), productId, [this](device::ByteArray frame) { receiveFromHost(frame); }) {
    // A kept pedalboard holds its presets as it was left, edits and all.
    stocked = !pedalboard.file.isNew() || pedalboard.stockPresets(productId);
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
    if (pedalboard.boardList.getSystemState(state) != 0 || !state.hasSetting("currentBoard"))
        return -1;
    return state.getSettingIntValue("currentBoard");
}

std::vector<int32_t> SimulatedPedalboardDevice::getReceivedCommandIds() const {
    const std::lock_guard<std::mutex> scope(lock);
    return receivedCommandIds;
}

int SimulatedPedalboardDevice::countReceived(int32_t commandId) const {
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
    {
        const std::lock_guard<std::mutex> scope(lock);
        framework::serializer::SerializerGeneric bytes(command.data(), static_cast<uint32_t>(command.size()),
                                                       framework::serializer::SerializerBuffer::kCopy);
        const int32_t commandId =
            framework::commandProtocol::command::CommandHeader(pedalboard.context, bytes).commandId;
        receivedCommandIds.push_back(commandId);
        if (answersAfterVersion || commandId == framework::commandProtocol::command::VersionRequest::kCommandId)
            answer = pedalboard.receive(command);
    }
    if (answer.has_value())
        plug.sendFrame(device::sysexCommand::kCommandProtocol, *answer);
}

}  // namespace simulation
