#pragma once

#include "device/appcommands/ApplicationSpecificCommandProtocolHandler.h"
#include "device/appcommands/LiveSonocraftLayerMessage.h"
#include "device/parser/sysexCommandParser.h"
#include "support/appcommands/FakeAppModel.h"
#include "support/appcommands/FakeMainWindow.h"
#include "support/appcommands/FakeSonocraftStore.h"
#include "support/loopback/LoopbackLink.h"
#include "support/pedal/ManualMessageThread.h"
#include "support/pedal/RecordingEventSink.h"

#include <vector>

namespace support::appcommands {

// The application's command handler, over fakes of the application model,
// the content storage and the main window, talking to a pedalboard in SysEx
// frames (command 0x68, 7-bit packed payloads) on a manual clock. The
// protocol events play the application: sent commands go on the wire, a
// connection loads the product's initial requests. Frames of the pedal with
// other command bytes go to the device link's parser, as the application
// routes them. The application events are recorded, with copies of what
// they carry; events the parser posts from its own thread wait on
// `messageThread` until the test runs them.
class AppCommandsLoopback : public support::loopback::LoopbackLink, private device::PedalWriteAnswersIf {
public:
    // Copies of the payloads of the handler's application events.
    struct Assigned {
        int32_t board, slot;
        juce::String id;
    };
    struct BoardAndSlot {
        int32_t boardIndex, slot;
    };
    struct Layer {
        int type;
        int32_t slot;
        framework::datamodel::LiveSonocraftLayer layer;
    };
    // The pedal's answer to a write of the application: a preset (command
    // 35), slot assignments (1005) or settings (95).
    struct WriteAnswer {
        enum class Of { preset, slots, settings } of;
        uint32_t sessionId;
        int32_t resultCode;
    };

    // pedalboard: the device end, which must outlive the harness; productId:
    // the connected pedalboard (by default one whose catalogue entry has
    // initial requests); appContext: the application's protocol context (the
    // shared one unless a test needs its own); applicationModel: the model the
    // handler works on, the fake `model` when null.
    explicit AppCommandsLoopback(
        simulation::PedalboardIf& pedalboard, int productId = 258,
        framework::commandProtocol::ContextPtr appContext = framework::commandProtocol::getProtocolContext(),
        device::AppModelIf* applicationModel = nullptr);

    // The pedal's frame as it goes on the wire: command byte and payload.
    Bytes sysexFrame(uint8_t command, const Bytes& payload) const;

    FakeAppModel model;
    FakeSonocraftStore store;
    FakeMainWindow mainWindow;
    support::pedal::ManualMessageThread messageThread;
    support::pedal::RecordingEventSink appEvents{&messageThread};
    std::vector<Assigned> assigned;
    std::vector<BoardAndSlot> boardAndSlot;
    std::vector<framework::datamodel::SettingsGroup> hardwareStatus;
    std::vector<framework::datamodel::LiveSonocraft> livePresets;
    std::vector<Layer> layers;
    std::vector<WriteAnswer> writeAnswers;

    device::ApplicationSpecificCommandProtocolHandler handler;
    device::sysexCommandParser parser{messageThread};

protected:
    Bytes frame(const Bytes& command) const override;
    Bytes commandOf(const Bytes& frame) const override;
    void deliverToApplication(const Bytes& frame) override;

private:
    void recordPayload(const device::DeviceLinkMessage& event);
    void onPresetWriteAnswered(uint32_t sessionId, int32_t resultCode) override {
        writeAnswers.push_back({WriteAnswer::Of::preset, sessionId, resultCode});
    }
    void onSlotAssignmentAnswered(uint32_t sessionId, int32_t resultCode) override {
        writeAnswers.push_back({WriteAnswer::Of::slots, sessionId, resultCode});
    }
    void onSettingsWriteAnswered(uint32_t sessionId, int32_t resultCode) override {
        writeAnswers.push_back({WriteAnswer::Of::settings, sessionId, resultCode});
    }
};

}  // namespace support::appcommands
