#pragma once

#include "support/loopback/ByteWire.h"
#include "support/loopback/FakeConnectionState.h"
#include "support/loopback/FakeInitialRequestSource.h"
#include "support/loopback/ManualTimerService.h"
#include "simulation/PedalboardIf.h"
#include "support/loopback/RecordingEventSink.h"

#include "framework/commandProtocol/VersionRequest.h"
#include "framework/commandProtocol/handler/CommandProtocolHandler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace support::loopback {

// What every loop-back harness shares: the application's surroundings of its
// protocol handler (manual clock, recorded events, initial requests,
// connected flag) and a byte wire to a pluggable pedalboard. The recorded
// events play the application: sent commands go on the wire, a connection
// loads the product's initial requests. A harness owns its handler, built on
// these members, and attaches it; how commands are framed on the wire is
// the harness's choice (raw command bytes unless it says otherwise).
class LoopbackLink {
public:
    using Bytes = ByteWire::Bytes;

    virtual ~LoopbackLink() = default;

    // What the application does once its content is ready: hands its version
    // request to the handler and sends it in the discovery probe.
    void connect();
    // Carries frames both ways until the wire is quiet.
    void pump();
    // Lets the time pass, then carries what the timers sent.
    void advanceBy(int64_t milliseconds);
    // The application sends a request (as a SendCommandProtocolMessage would).
    bool send(const framework::commandProtocol::CommandProtocolBase& request);
    // The pedalboard sends a command of its own to the application.
    void sendFromDevice(const framework::commandProtocol::CommandProtocolBase& command);
    // The pedalboard sends a frame as it is (one the harness frames itself).
    void sendFrameFromDevice(Bytes frame);

    const framework::commandProtocol::ContextPtr appContext;
    const int productId;
    std::shared_ptr<framework::commandProtocol::command::VersionRequest> versionRequest;
    ManualTimerService timers;
    RecordingEventSink events;
    FakeInitialRequestSource initialRequests;
    FakeConnectionState connection;
    ByteWire wire;
    // When set, the pedalboard answers this many more frames and then stays
    // silent (it still takes every frame).
    std::optional<int> answersLeft;
    // The commands that reached the pedalboard, in order (unframed).
    std::vector<Bytes> framesToDevice;
    // The commands that reached the application's handler, in order
    // (unframed).
    std::vector<Bytes> framesToApplication;

protected:
    // appContext: the application's protocol context; pedalboard: the device
    // end, which must outlive the link; productId: the connected product.
    LoopbackLink(framework::commandProtocol::ContextPtr appContext, simulation::PedalboardIf& pedalboard,
                 int productId);

    // Called by the harness once its handler exists.
    void attach(framework::commandProtocol::CommandProtocolHandler& handler);

    // A command as it travels on the wire, and back.
    virtual Bytes frame(const Bytes& command) const { return command; }
    virtual Bytes commandOf(const Bytes& frame) const { return frame; }
    // The application takes a frame from the wire.
    virtual void deliverToApplication(const Bytes& frame);

    framework::commandProtocol::CommandProtocolHandler* handler = nullptr;

private:
    simulation::PedalboardIf& device;
};

}  // namespace support::loopback
