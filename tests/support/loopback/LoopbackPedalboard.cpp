/*
 * Turns a received frame into an answer by running it through the device's dispatcher and handler,
 * which work on the fake database and controller. The database serves as both stores the handler
 * needs.
 */
#include "support/loopback/LoopbackPedalboard.h"

#include "framework/commandProtocol/CommandHeader.h"
#include "support/commands/CommandBytes.h"

namespace support::loopback {

LoopbackPedalboard::LoopbackPedalboard(uint32_t protocolVersion)
    : context(std::make_shared<framework::commandProtocol::ContextObj>()),
      handler(database, database, controller),
      dispatcher(context, handler) {
    context->protocolVersion = protocolVersion;
}

std::optional<LoopbackPedalboard::Bytes> LoopbackPedalboard::receive(const Bytes& frame) {
    const auto received = support::commands::receivedBuffer(frame);
    // A response is noted and still dispatched like any other frame.
    if (framework::commandProtocol::command::CommandHeader(context, *received).isResponse())
        receivedResponses.push_back(frame);

    const auto answer = dispatcher.dispatchSerialized(*received);
    if (answer == nullptr)
        return std::nullopt;
    return support::commands::writtenBytes(*answer);
}

}  // namespace support::loopback
