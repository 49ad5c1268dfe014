/*
 * Carries bytes both ways between the application's command handler and a pedalboard end. Outgoing
 * commands are wrapped into SysEx frames; incoming frames are split by kind, command-protocol ones
 * to the base link and other own frames to the parser. The handler and the parser report to the
 * same event sink, whose callback copies the payloads of chosen event types into the vectors a
 * test reads.
 */
#include "support/appcommands/AppCommandsLoopback.h"

#include "device/appcommands/LiveSonocraftLayerMessage.h"
#include "device/appcommands/onAssignedSonocraftUpdateRequestReceivedMessage.h"
#include "device/appcommands/onHardwareStatusReceived.h"
#include "device/appcommands/onLiveSonocraftReceivedMessage.h"
#include "device/appcommands/onSystemStateCurrentBoardAndSlotReceivedMessage.h"
#include "device/sysex/SysexCommand.h"
#include "device/sysex/SysexFrame.h"

namespace support::appcommands {

// The context is moved into the base, so the handler is built from the base's members and not from
// the parameter. The fakes it refers to are declared before it in the class and so exist before it
// and outlive it.
AppCommandsLoopback::AppCommandsLoopback(simulation::PedalboardIf& pedalboard, int product,
                                         framework::commandProtocol::ContextPtr context,
                                         device::AppModelIf* applicationModel)
    : LoopbackLink(std::move(context), pedalboard, product),
      handler(appContext, timers, initialRequests, connection,
              {applicationModel != nullptr ? *applicationModel : model, store, mainWindow, appEvents, *this}) {
    model.productId = productId;
    // The callback and the parser's listener are in place before the handler is attached, so
    // events from then on are recorded.
    appEvents.onEvent = [this](const device::DeviceLinkMessage& event) { recordPayload(event); };
    parser.setListener(&appEvents);
    attach(handler);
}

// An event adds to at most one vector; an event of a type not tested for here changes none of
// them.
void AppCommandsLoopback::recordPayload(const device::DeviceLinkMessage& event) {
    if (const auto* e = dynamic_cast<const device::onAssignedSonocraftUpdateRequestReceivedMessage*>(&event))
        assigned.push_back({e->boardNumber, e->slotNumber, e->sonocraftId});
    else if (const auto* s = dynamic_cast<const device::onSystemStateCurrentBoardAndSlotReceivedMessage*>(&event))
        boardAndSlot.push_back({s->boardIndex, s->slotNumber});
    else if (const auto* h = dynamic_cast<const device::onHardwareStatusReceived*>(&event))
        hardwareStatus.push_back(h->group);
    else if (const auto* l = dynamic_cast<const device::onLiveSonocraftReceivedMessage*>(&event))
        livePresets.push_back(l->liveSonocraft);
    else if (const auto* layer = dynamic_cast<const device::LiveSonocraftLayerMessage*>(&event))
        layers.push_back({layer->getType(), layer->slotNumber, layer->layer});
}

AppCommandsLoopback::Bytes AppCommandsLoopback::sysexFrame(uint8_t command, const Bytes& payload) const {
    return device::makeSysexFrame(productId, command, payload);
}

AppCommandsLoopback::Bytes AppCommandsLoopback::frame(const Bytes& command) const {
    return sysexFrame(device::sysexCommand::kCommandProtocol, command);
}

// The way back from frame(): a frame of another kind, or one whose payload cannot be unpacked (a
// negative result), gives an empty command.
AppCommandsLoopback::Bytes AppCommandsLoopback::commandOf(const Bytes& sysex) const {
    Bytes payload;
    if (!device::isCommandProtocolSysex(sysex.data(), sysex.size()) || device::unpackFramePayload(payload, sysex) < 0)
        return {};
    return payload;
}

void AppCommandsLoopback::deliverToApplication(const Bytes& received) {
    if (device::isCommandProtocolSysex(received.data(), received.size())) {
        LoopbackLink::deliverToApplication(received);
        return;
    }

    Bytes payload;
    // A frame that is not our own or does not unpack is dropped without a trace in the recorded
    // events.
    if (!device::isOwnSysexFrame(received.data(), received.size()) || device::unpackFramePayload(payload, received) < 0)
        return;
    // The command byte is taken from the raw frame, since the parser wants it apart from the
    // unpacked payload.
    parser.dispatchSysexCommand(received[device::kCommandOffset], payload);
    parser.processQueuedFrames();
}

}  // namespace support::appcommands
