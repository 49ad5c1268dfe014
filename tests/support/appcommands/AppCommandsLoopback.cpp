#include "support/appcommands/AppCommandsLoopback.h"

#include "device/appcommands/handleLiveSonocraftUpdateEffectLayerReceivedMessage.h"
#include "device/appcommands/handleLiveSonocraftUpdateModifierLayerReceivedMessage.h"
#include "device/appcommands/onAssignedSonocraftUpdateRequestReceivedMessage.h"
#include "device/appcommands/onHardwareStatusReceived.h"
#include "device/appcommands/onLiveSonocraftReceivedMessage.h"
#include "device/appcommands/onSystemStateCurrentBoardAndSlotReceivedMessage.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"
#include "support/commands/CommandBytes.h"

namespace support::appcommands
{

namespace
{
using framework::commandProtocol::CommandProtocolEvent;
using framework::commandProtocol::CommandProtocolEventType;

// Stops a ping-pong that never ends.
constexpr int kMaxFramesPerPump = 10000;
constexpr uint32_t kDatamodelId = 1;
constexpr uint32_t kAnyHandlerVersion = 0;
constexpr uint32_t kDeviceSenderId = 10;
} // namespace

AppCommandsLoopback::AppCommandsLoopback (int product, framework::commandProtocol::ContextPtr context)
    : productId (product),
      appContext (std::move (context)),
      versionRequest (std::make_shared<framework::commandProtocol::command::VersionRequest> (
          appContext, kDatamodelId, appContext->protocolVersion, kAnyHandlerVersion, kDeviceSenderId)),
      protocolEvents ([this] { return timers.now(); }),
      handler (appContext, timers, initialRequests, connection, { model, store, mainWindow, appEvents })
{
    model.productId = productId;
    appEvents.onEvent = [this] (const device::DeviceLinkMessage& event) { recordPayload (event); };
    protocolEvents.reaction = [this] (const CommandProtocolEvent& event)
    {
        if (event.type == CommandProtocolEventType::sendSerializedCommand && event.command != nullptr)
            wire.sendToDevice (frame (support::commands::writtenBytes (*event.command)));

        if (event.type == CommandProtocolEventType::midiDeviceConnected)
        {
            connection.connected = true;
            handler.loadInitialRequests (productId);
        }
    };
    handler.setListener (&protocolEvents);
}

void AppCommandsLoopback::recordPayload (const device::DeviceLinkMessage& event)
{
    if (const auto* e = dynamic_cast<const device::onAssignedSonocraftUpdateRequestReceivedMessage*> (&event))
        assigned.push_back ({ e->boardNumber, e->slotNumber, e->sonocraftId });
    else if (const auto* s = dynamic_cast<const device::onSystemStateCurrentBoardAndSlotReceivedMessage*> (&event))
        boardAndSlot.push_back ({ s->boardIndex, s->slotNumber });
    else if (const auto* h = dynamic_cast<const device::onHardwareStatusReceived*> (&event))
        hardwareStatus.push_back (h->group);
    else if (const auto* l = dynamic_cast<const device::onLiveSonocraftReceivedMessage*> (&event))
        livePresets.push_back (l->liveSonocraft);
    else if (const auto* layer = dynamic_cast<const device::LiveSonocraftLayerMessage*> (&event))
        layers.push_back ({ layer->getType(), layer->slotNumber, layer->layer });
}

AppCommandsLoopback::Bytes AppCommandsLoopback::frame (const Bytes& payload) const
{
    return device::makeSysexFrame (productId, device::sysexCommand::kCommandProtocol, payload);
}

AppCommandsLoopback::Bytes AppCommandsLoopback::payloadOf (const Bytes& sysexFrame)
{
    Bytes payload;
    if (! device::isCommandProtocolSysex (sysexFrame.data(), sysexFrame.size())
        || device::unpackFramePayload (payload, sysexFrame) < 0)
        return {};
    return payload;
}

void AppCommandsLoopback::connect()
{
    const auto probe = versionRequest->serializeToBuffer();
    handler.sendCommand (probe);
    wire.sendToDevice (frame (support::commands::writtenBytes (*probe)));
    pump();
}

void AppCommandsLoopback::pump()
{
    for (int frames = 0; frames < kMaxFramesPerPump && ! wire.isQuiet(); ++frames)
    {
        if (auto toDevice = wire.takeForDevice())
        {
            const auto payload = payloadOf (*toDevice);
            framesToDevice.push_back (payload);
            if (auto answer = pedalboard.receive (payload))
                wire.sendToApplication (frame (*answer));
        }
        else if (auto toApplication = wire.takeForApplication())
        {
            handler.handleReceived (support::commands::receivedBuffer (payloadOf (*toApplication)));
        }
    }
}

void AppCommandsLoopback::advanceBy (int64_t milliseconds)
{
    timers.advanceBy (milliseconds);
    pump();
}

bool AppCommandsLoopback::send (const framework::commandProtocol::CommandProtocolBase& request)
{
    const bool sentAtOnce = handler.sendCommand (request.serializeToBuffer());
    pump();
    return sentAtOnce;
}

void AppCommandsLoopback::sendFromDevice (const framework::commandProtocol::CommandProtocolBase& command)
{
    wire.sendToApplication (frame (pedalboard.serialize (command)));
    pump();
}

} // namespace support::appcommands
