#include "simulation/SimulatedPedalboardDevice.h"

#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/serializer/SerializerGeneric.h"

#include <algorithm>

namespace simulation {

SimulatedPedalboardDevice::SimulatedPedalboardDevice(LoopbackMidiPorts& busToUse, juce::String name, int id)
    : bus(busToUse), portName(std::move(name)), productId(id) {}

SimulatedPedalboardDevice::~SimulatedPedalboardDevice() {
    unplug();
}

void SimulatedPedalboardDevice::plugIn() {
    if (deviceId == 0)
        deviceId =
            bus.plugIn(portName, portName, [this](const juce::MidiMessage& message) { receiveFromHost(message); });
}

void SimulatedPedalboardDevice::unplug() {
    if (deviceId != 0)
        bus.unplug(deviceId);
    deviceId = 0;
}

void SimulatedPedalboardDevice::sendSysex(uint8_t command, const std::vector<uint8_t>& payload) {
    const auto frame = device::makeSysexFrame(productId, command, payload);
    bus.sendToHost(deviceId, juce::MidiMessage(frame.data(), static_cast<int>(frame.size())));
}

bool SimulatedPedalboardDevice::shapeBoards(int boardCount, int slotsPerBoard) {
    const std::lock_guard<std::mutex> scope(lock);
    return pedalboard.shapeBoards(boardCount, slotsPerBoard);
}

std::vector<int32_t> SimulatedPedalboardDevice::getReceivedCommandIds() const {
    const std::lock_guard<std::mutex> scope(lock);
    return receivedCommandIds;
}

int SimulatedPedalboardDevice::countReceived(int32_t commandId) const {
    const auto ids = getReceivedCommandIds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), commandId));
}

void SimulatedPedalboardDevice::receiveFromHost(const juce::MidiMessage& message) {
    const auto* frame = message.getRawData();
    const auto length = static_cast<size_t>(message.getRawDataSize());
    if (!device::isOwnSysexFrame(frame, length) || device::getMidiId(frame, length) != productId ||
        frame[device::kCommandOffset] != device::sysexCommand::kCommandProtocol)
        return;
    device::ByteArray command;
    if (device::unpackFramePayload(command, frame, length) < 0)
        return;

    std::optional<PedalboardIf::Bytes> answer;
    {
        const std::lock_guard<std::mutex> scope(lock);
        framework::serializer::SerializerGeneric bytes(command.data(), static_cast<uint32_t>(command.size()),
                                                       framework::serializer::SerializerBuffer::kCopy);
        receivedCommandIds.push_back(
            framework::commandProtocol::command::CommandHeader(pedalboard.context, bytes).commandId);
        answer = pedalboard.receive(command);
    }
    if (answer.has_value()) {
        const auto reply = device::makeSysexFrame(productId, device::sysexCommand::kCommandProtocol, *answer);
        bus.sendToHost(deviceId, juce::MidiMessage(reply.data(), static_cast<int>(reply.size())));
    }
}

}  // namespace simulation
