#pragma once

#include "support/loopback/ByteWire.h"
#include "support/loopback/FakeConnectionState.h"
#include "support/loopback/FakeInitialRequestSource.h"
#include "support/loopback/LoopbackPedalboard.h"
#include "support/loopback/ManualTimerService.h"
#include "support/loopback/RecordingEventSink.h"
#include "support/loopback/RecordingProtocolHandler.h"

#include "framework/commandProtocol/VersionRequest.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace support::loopback
{

// The application's protocol handler talking to a simulated pedalboard over
// a byte wire, on a manual clock. The event sink plays the application: it
// puts sent commands on the wire and loads the product's initial requests
// when the device connects.
class LoopbackConversation
{
public:
    static constexpr int kProductId = 0x4242;

    // appContext: the application's protocol context (the shared one unless
    // a test needs its own); deviceProtocolVersion: the newest record layout
    // the pedalboard speaks.
    explicit LoopbackConversation (framework::commandProtocol::ContextPtr appContext
                                       = framework::commandProtocol::getProtocolContext(),
                                   uint32_t deviceProtocolVersion = 8);

    // What the application does once its content is ready: hands its version
    // request to the handler and sends it in the discovery probe.
    void connect();
    // Carries frames both ways until the wire is quiet.
    void pump();
    // Lets the time pass, then carries what the timers sent.
    void advanceBy (int64_t milliseconds);
    // The application sends a request (as a SendCommandProtocolMessage would).
    bool send (const framework::commandProtocol::CommandProtocolBase& request);
    // The pedalboard sends a command of its own to the application.
    void sendFromDevice (const framework::commandProtocol::CommandProtocolBase& command);

    const framework::commandProtocol::ContextPtr appContext;
    std::shared_ptr<framework::commandProtocol::command::VersionRequest> versionRequest;
    ManualTimerService timers;
    RecordingEventSink events;
    FakeInitialRequestSource initialRequests;
    FakeConnectionState connection;
    RecordingProtocolHandler handler;
    LoopbackPedalboard pedalboard;
    ByteWire wire;
    // When set, the pedalboard answers this many more frames and then stays
    // silent (it still takes every frame).
    std::optional<int> answersLeft;
    // Frames that reached the pedalboard, in order.
    std::vector<ByteWire::Bytes> framesToDevice;
};

} // namespace support::loopback
