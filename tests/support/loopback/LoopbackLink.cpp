/*
 * Plays both ends of a conversation in one thread. Commands the handler emits as events are framed
 * and queued on the wire, and pump() carries them to the pedalboard and its answers back to the
 * handler. The handler may emit more commands while it takes an answer, and the same pump carries
 * those too. attach() has to come before any traffic, since the other methods use `handler`
 * unchecked.
 */
#include "support/loopback/LoopbackLink.h"

#include "support/commands/CommandBytes.h"

namespace support::loopback {

namespace {
using framework::commandProtocol::CommandProtocolEvent;
using framework::commandProtocol::CommandProtocolEventType;

// Far more frames than any conversation of a test exchanges; stops a
// ping-pong that never ends.
constexpr int kMaxFramesPerPump = 10000;
}  // namespace

LoopbackLink::LoopbackLink(framework::commandProtocol::ContextPtr context, simulation::PedalboardIf& pedalboard,
                           int product)
    : appContext(std::move(context)),
      productId(product),
      versionRequest(framework::commandProtocol::command::makeVersionRequest(appContext)),
      events([this] { return timers.now(); }),
      device(pedalboard) {}

void LoopbackLink::attach(framework::commandProtocol::CommandProtocolHandler& applicationHandler) {
    handler = &applicationHandler;
    // Queues frames without pumping, so a command emitted inside pump() waits for a later round of
    // that loop instead of nesting another.
    events.reaction = [this](const CommandProtocolEvent& event) {
        if (event.type == CommandProtocolEventType::sendSerializedCommand && event.command != nullptr)
            wire.sendToDevice(frame(support::commands::writtenBytes(*event.command)));

        if (event.type == CommandProtocolEventType::midiDeviceConnected) {
            // Set before the initial requests load, so the flag already reads true during that
            // call.
            connection.connected = true;
            handler->loadInitialRequests(productId);
        }
    };
    handler->setListener(&events);
}

void LoopbackLink::connect() {
    const auto probe = versionRequest->serializeToBuffer();
    handler->sendCommand(probe);
    // The probe goes on the wire directly here, not through the event reaction.
    wire.sendToDevice(frame(support::commands::writtenBytes(*probe)));
    pump();
}

void LoopbackLink::pump() {
    // Each round moves one frame, those for the device first. At the limit the loop just ends and
    // leaves the rest queued.
    for (int frames = 0; frames < kMaxFramesPerPump && !wire.isQuiet(); ++frames) {
        if (auto toDevice = wire.takeForDevice()) {
            const auto command = commandOf(*toDevice);
            framesToDevice.push_back(command);
            // The frame is already recorded at this point. With answersLeft = 2 the tests see 2,
            // 1, 0, so two frames are answered and the third is dropped.
            if (answersLeft.has_value() && (*answersLeft)-- <= 0)
                continue;
            if (auto answer = device.receive(command))
                wire.sendToApplication(frame(*answer));
        } else if (auto toApplication = wire.takeForApplication()) {
            deliverToApplication(*toApplication);
        }
    }
}

void LoopbackLink::deliverToApplication(const Bytes& received) {
    auto command = commandOf(received);
    framesToApplication.push_back(command);
    handler->handleReceived(support::commands::receivedBuffer(std::move(command)));
}

void LoopbackLink::advanceBy(int64_t milliseconds) {
    // Timers fire up to the new time before any frame moves, so answers to what they sent arrive
    // with the clock already at the end of the step.
    timers.advanceBy(milliseconds);
    pump();
}

bool LoopbackLink::send(const framework::commandProtocol::CommandProtocolBase& request) {
    // Taken before pumping, so the result tells how the handler took the request, not whether an
    // answer came.
    const bool sentAtOnce = handler->sendCommand(request.serializeToBuffer());
    pump();
    return sentAtOnce;
}

void LoopbackLink::sendFromDevice(const framework::commandProtocol::CommandProtocolBase& command) {
    sendFrameFromDevice(frame(support::commands::writtenBytes(*command.serializeToBuffer())));
}

void LoopbackLink::sendFrameFromDevice(Bytes deviceFrame) {
    wire.sendToApplication(std::move(deviceFrame));
    pump();
}

}  // namespace support::loopback
