#include "simulation/SimulatedLegacyPedal.h"

#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"

#include <algorithm>
#include <chrono>

namespace simulation {

namespace cmd = device::sysexCommand;

namespace {
void appendBigEndian(device::ByteArray& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

uint8_t commandOf(const device::ByteArray& frame) {
    return frame.size() > device::kCommandOffset ? frame[device::kCommandOffset] : 0;
}
}  // namespace

SimulatedLegacyPedal::SimulatedLegacyPedal(LoopbackMidiPorts& busToUse, juce::String name, int id, uint32_t identity)
    : bus(busToUse), portName(std::move(name)), productId(id), identityValue(identity) {}

SimulatedLegacyPedal::~SimulatedLegacyPedal() {
    unplug();
}

void SimulatedLegacyPedal::plugIn() {
    if (deviceId == 0)
        deviceId =
            bus.plugIn(portName, portName, [this](const juce::MidiMessage& message) { receiveFromHost(message); });
}

void SimulatedLegacyPedal::unplug() {
    if (deviceId != 0)
        bus.unplug(deviceId);
    deviceId = 0;
}

bool SimulatedLegacyPedal::sendFrame(uint8_t command, const device::ByteArray& payload) {
    return sendBytes(device::makeSysexFrame(productId, command, payload));
}

bool SimulatedLegacyPedal::sendBytes(const device::ByteArray& bytes) {
    return bus.sendToHost(deviceId, juce::MidiMessage(bytes.data(), static_cast<int>(bytes.size())));
}

bool SimulatedLegacyPedal::sendSerialNumber(uint32_t serialNumber) {
    device::ByteArray payload;
    appendBigEndian(payload, serialNumber);
    return sendFrame(cmd::kSerialNumber, payload);
}

bool SimulatedLegacyPedal::sendPresetNumber(int presetNumber) {
    const auto text = juce::String::formatted("Preset: %02d", presetNumber);
    return sendFrame(cmd::kPresetText,
                     device::ByteArray(text.toRawUTF8(), text.toRawUTF8() + text.getNumBytesAsUTF8()));
}

bool SimulatedLegacyPedal::sendEffectParameters(uint8_t groupId, uint8_t algoId, const std::vector<int32_t>& values) {
    device::ByteArray payload{0, groupId, algoId, 0};
    for (const auto value : values)
        appendBigEndian(payload, static_cast<uint32_t>(value));
    return sendFrame(cmd::kEffectParameters, payload);
}

bool SimulatedLegacyPedal::sendHardwareStatus(const device::ByteArray& package) {
    return sendFrame(cmd::kHardwareStatus, package);
}

void SimulatedLegacyPedal::receiveFromHost(const juce::MidiMessage& message) {
    const auto* data = message.getRawData();
    device::ByteArray frame(data, data + message.getRawDataSize());
    const bool isProbeForUs = device::isOwnSysexFrame(frame.data(), frame.size()) &&
                              commandOf(frame) == cmd::kLegacyProbe && device::getMidiId(frame) == productId;
    {
        const std::lock_guard<std::mutex> scope(mutex);
        received.push_back(std::move(frame));
    }
    arrived.notify_all();

    // The identity value goes out least significant byte first.
    if (isProbeForUs)
        sendFrame(cmd::kIdentityReply,
                  {static_cast<uint8_t>(identityValue), static_cast<uint8_t>(identityValue >> 8),
                   static_cast<uint8_t>(identityValue >> 16), static_cast<uint8_t>(identityValue >> 24)});
}

std::vector<device::ByteArray> SimulatedLegacyPedal::getReceivedFrames() const {
    const std::lock_guard<std::mutex> scope(mutex);
    return received;
}

int SimulatedLegacyPedal::countReceived(uint8_t command) const {
    const std::lock_guard<std::mutex> scope(mutex);
    return static_cast<int>(std::count_if(received.begin(), received.end(),
                                          [command](const auto& frame) { return commandOf(frame) == command; }));
}

juce::String SimulatedLegacyPedal::describeReceivedFrames() const {
    const std::lock_guard<std::mutex> scope(mutex);
    juce::String text;
    for (const auto& frame : received)
        text << "command " << juce::String::toHexString(commandOf(frame)).paddedLeft('0', 2) << ": "
             << juce::String::toHexString(frame.data(), static_cast<int>(frame.size())) << "\n";
    return text;
}

std::vector<uint8_t> SimulatedLegacyPedal::getKeepAlives() const {
    const std::lock_guard<std::mutex> scope(mutex);
    std::vector<uint8_t> commands;
    for (const auto& frame : received)
        if (commandOf(frame) == cmd::kKeepAliveFirstHalf || commandOf(frame) == cmd::kKeepAliveSecondHalf)
            commands.push_back(commandOf(frame));
    return commands;
}

bool SimulatedLegacyPedal::waitForReceived(uint8_t command, int count, int timeoutMs) const {
    std::unique_lock<std::mutex> scope(mutex);
    return arrived.wait_for(scope, std::chrono::milliseconds(timeoutMs), [&] {
        return std::count_if(received.begin(), received.end(),
                             [command](const auto& frame) { return commandOf(frame) == command; }) >= count;
    });
}

}  // namespace simulation
