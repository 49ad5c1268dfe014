#include "support/loopback/RecordingProtocolHandler.h"

namespace support::loopback {

void RecordingProtocolHandler::onVersionResponse(const framework::commandProtocol::command::VersionResponse& response) {
    // Recorded before the base runs the version exchange, which may send the
    // first initial request.
    hookCalls.push_back(response.commandId);
    CommandProtocolHandler::onVersionResponse(response);
    if (afterHook)
        afterHook(response);
}

void RecordingProtocolHandler::record(const framework::commandProtocol::CommandProtocolBase& command) {
    hookCalls.push_back(command.commandId);
    if (afterHook)
        afterHook(command);
}

}  // namespace support::loopback
