#pragma once

#include "device/appcommands/ApplicationSpecificCommandProtocolHandler.h"
#include "device/appcommands/LiveSonocraftLayerMessage.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "support/appcommands/FakeAppModel.h"
#include "support/appcommands/FakeMainWindow.h"
#include "support/appcommands/FakeSonocraftStore.h"
#include "support/loopback/ByteWire.h"
#include "support/loopback/FakeConnectionState.h"
#include "support/loopback/FakeInitialRequestSource.h"
#include "support/loopback/LoopbackPedalboard.h"
#include "support/loopback/ManualTimerService.h"
#include "support/loopback/RecordingEventSink.h"
#include "support/pedal/RecordingEventSink.h"

#include <memory>
#include <vector>

namespace support::appcommands
{

// The application's command handler, over fakes of the application model,
// the content storage and the main window, talking to a simulated
// pedalboard in SysEx frames (command 0x68, 7-bit packed payloads) on a
// manual clock. The protocol events play the application: sent commands go
// on the wire, a connection loads the product's initial requests. The
// application events are recorded, with copies of what they carry.
class AppCommandsLoopback
{
public:
    using Bytes = std::vector<uint8_t>;

    // Copies of the payloads of the handler's application events.
    struct Assigned { int32_t board, slot; juce::String id; };
    struct BoardAndSlot { int32_t boardIndex, slot; };
    struct Layer { int type; int32_t slot; framework::datamodel::LiveSonocraftLayer layer; };

    // productId: the connected pedalboard (by default one whose catalogue
    // entry has initial requests); appContext: the application's protocol
    // context (the shared one unless a test needs its own).
    explicit AppCommandsLoopback (int productId = 258,
                                  framework::commandProtocol::ContextPtr appContext
                                      = framework::commandProtocol::getProtocolContext());

    // Version exchange and the initial requests of the product, as after a
    // discovery probe.
    void connect();
    // Carries frames both ways until the wire is quiet.
    void pump();
    void advanceBy (int64_t milliseconds);
    // The application sends a request through the handler's queue.
    bool send (const framework::commandProtocol::CommandProtocolBase& request);
    // The pedalboard sends a command of its own.
    void sendFromDevice (const framework::commandProtocol::CommandProtocolBase& command);

    const int productId;
    const framework::commandProtocol::ContextPtr appContext;
    std::shared_ptr<framework::commandProtocol::command::VersionRequest> versionRequest;

    FakeAppModel model;
    FakeSonocraftStore store;
    FakeMainWindow mainWindow;
    support::pedal::RecordingEventSink appEvents;
    std::vector<Assigned> assigned;
    std::vector<BoardAndSlot> boardAndSlot;
    std::vector<framework::datamodel::SettingsGroup> hardwareStatus;
    std::vector<framework::datamodel::LiveSonocraft> livePresets;
    std::vector<Layer> layers;

    support::loopback::ManualTimerService timers;
    support::loopback::RecordingEventSink protocolEvents;
    support::loopback::FakeInitialRequestSource initialRequests;
    support::loopback::FakeConnectionState connection;
    device::ApplicationSpecificCommandProtocolHandler handler;
    support::loopback::LoopbackPedalboard pedalboard;
    support::loopback::ByteWire wire;
    // Payloads of the frames that reached the pedalboard, in order.
    std::vector<Bytes> framesToDevice;

private:
    void recordPayload (const device::DeviceLinkMessage& event);
    Bytes frame (const Bytes& payload) const;
    static Bytes payloadOf (const Bytes& frame);
};

} // namespace support::appcommands
