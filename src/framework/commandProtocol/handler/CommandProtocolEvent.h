#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"

#include <array>
#include <cstdint>
#include <utility>

namespace framework::commandProtocol {

// What the protocol handler reports to the application. The numbers are the
// application's message type ids, so the application can map each event onto
// its own message class.
enum class CommandProtocolEventType : int32_t {
    midiDeviceConnected = 1,
    sendSerializedCommand = 45,
    syncError = 84,
    enableUserInterface = 85,
    initialRequestsHandled = 86,
    boardsContentReady = 87,
    commandProtocolVersion = 88,
};

// One event and its payload; only the fields of its type are meaningful.
struct CommandProtocolEvent {
    using SerializerPtr = CommandProtocolBase::SerializerPtr;

    // A product id of -1 stands for the product of the current connection.
    static constexpr int32_t kConnectedProduct = -1;
    static constexpr int32_t kNoReply = -1;

    CommandProtocolEventType type = CommandProtocolEventType::syncError;
    // sendSerializedCommand: the command to send (its first getReadableLength bytes).
    SerializerPtr command;
    // midiDeviceConnected
    int32_t productId = kConnectedProduct;
    int32_t replyValue = kNoReply;
    // enableUserInterface
    bool enable = false;
    // commandProtocolVersion: protocol version, datamodel id, datamodel version, handler version.
    std::array<uint32_t, 4> versions{};

    static CommandProtocolEvent of(CommandProtocolEventType type) {
        CommandProtocolEvent event;
        event.type = type;
        return event;
    }

    static CommandProtocolEvent sendSerialized(SerializerPtr bytes) {
        auto event = of(CommandProtocolEventType::sendSerializedCommand);
        event.command = std::move(bytes);
        return event;
    }

    static CommandProtocolEvent enableUserInterface(bool enabled) {
        auto event = of(CommandProtocolEventType::enableUserInterface);
        event.enable = enabled;
        return event;
    }

    static CommandProtocolEvent midiDeviceConnected() { return of(CommandProtocolEventType::midiDeviceConnected); }

    static CommandProtocolEvent protocolVersion(const std::array<uint32_t, 4>& values) {
        auto event = of(CommandProtocolEventType::commandProtocolVersion);
        event.versions = values;
        return event;
    }
};

}  // namespace framework::commandProtocol
