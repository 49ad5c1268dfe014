#include "support/loopback/LoopbackConversation.h"

#include "support/commands/CommandBytes.h"

namespace support::loopback
{

namespace
{
using framework::commandProtocol::CommandProtocolEvent;
using framework::commandProtocol::CommandProtocolEventType;

// Far more frames than any conversation of a test exchanges; stops a
// ping-pong that never ends.
constexpr int kMaxFramesPerPump = 10000;
constexpr uint32_t kDatamodelId = 1;
constexpr uint32_t kAnyHandlerVersion = 0;
constexpr uint32_t kDeviceSenderId = 10;
} // namespace

LoopbackConversation::LoopbackConversation (framework::commandProtocol::ContextPtr context, uint32_t deviceProtocolVersion)
    : appContext (std::move (context)),
      versionRequest (std::make_shared<framework::commandProtocol::command::VersionRequest> (
          appContext, kDatamodelId, appContext->protocolVersion, kAnyHandlerVersion, kDeviceSenderId)),
      events ([this] { return timers.now(); }),
      handler (appContext, timers, initialRequests, connection),
      pedalboard (deviceProtocolVersion)
{
    events.reaction = [this] (const CommandProtocolEvent& event)
    {
        if (event.type == CommandProtocolEventType::sendSerializedCommand && event.command != nullptr)
            wire.sendToDevice (support::commands::writtenBytes (*event.command));

        if (event.type == CommandProtocolEventType::midiDeviceConnected)
        {
            connection.connected = true;
            handler.loadInitialRequests (kProductId);
        }
    };
    handler.setListener (&events);
}

void LoopbackConversation::connect()
{
    const auto probe = versionRequest->serializeToBuffer();
    handler.sendCommand (probe);
    wire.sendToDevice (support::commands::writtenBytes (*probe));
    pump();
}

void LoopbackConversation::pump()
{
    for (int frames = 0; frames < kMaxFramesPerPump && ! wire.isQuiet(); ++frames)
    {
        if (auto frame = wire.takeForDevice())
        {
            framesToDevice.push_back (*frame);
            if (answersLeft.has_value() && (*answersLeft)-- <= 0)
                continue;
            if (auto answer = pedalboard.receive (*frame))
                wire.sendToApplication (std::move (*answer));
        }
        else if (auto answer = wire.takeForApplication())
        {
            handler.handleReceived (support::commands::receivedBuffer (std::move (*answer)));
        }
    }
}

void LoopbackConversation::advanceBy (int64_t milliseconds)
{
    timers.advanceBy (milliseconds);
    pump();
}

bool LoopbackConversation::send (const framework::commandProtocol::CommandProtocolBase& request)
{
    const bool sentAtOnce = handler.sendCommand (request.serializeToBuffer());
    pump();
    return sentAtOnce;
}

void LoopbackConversation::sendFromDevice (const framework::commandProtocol::CommandProtocolBase& command)
{
    wire.sendToApplication (pedalboard.serialize (command));
    pump();
}

} // namespace support::loopback
