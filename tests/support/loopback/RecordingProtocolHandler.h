/*
 * Turns incoming protocol commands into a log that a test can read back. The base class calls a
 * hook for a received command, and the one-line overrides pass it on to the shared private method.
 * The inherited constructors and the re-exported base methods let a test build the handler
 * directly and drive it from outside, for example from within the action that follows a hook. A
 * test sets that action before commands start to arrive, then compares the collected ids with the
 * sequence it expects.
 */
#pragma once

#include "framework/commandProtocol/handler/CommandProtocolHandler.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace support::loopback {

// The application-side handler with every hook recording the id of the
// command it received, followed by an optional action of the test (which may
// append initial requests or answer a device request).
class RecordingProtocolHandler : public framework::commandProtocol::CommandProtocolHandler {
public:
    using CommandProtocolHandler::appendInitialRequest;
    using CommandProtocolHandler::CommandProtocolHandler;
    using CommandProtocolHandler::sendResponse;

    // Called after each hook with the received command.
    std::function<void(const framework::commandProtocol::CommandProtocolBase&)> afterHook;
    // Public, so a test can compare or empty it directly between two phases of an exchange.
    std::vector<int32_t> hookCalls;

protected:
    // Has no inline body, unlike the other hooks, so a change to the one-line overrides does not
    // reach it.
    void onVersionResponse(const framework::commandProtocol::command::VersionResponse& response) override;
    void onEventResponse(const framework::commandProtocol::command::EventResponse& c) override { record(c); }
    // The override keyword matters here: if the base signature changes, the build fails instead of
    // the command silently going unrecorded.
    void onAssignedSonocraftReadResponse(const framework::commands::AssignedSonocraftReadResponse& c) override {
        record(c);
    }
    // The pedal side starts this exchange. An action that wants to answer it can call
    // sendResponse, which is public in this class.
    void onAssignedSonocraftUpdateRequest(const framework::commands::AssignedSonocraftUpdateRequest& c) override {
        record(c);
    }
    void onAssignedSonocraftUpdateResponse(const framework::commands::AssignedSonocraftUpdateResponse& c) override {
        record(c);
    }
    void onSonocraftReadResponse(const framework::commands::SonocraftReadResponse& c) override { record(c); }
    void onSonocraftCreateRequest(const framework::commands::SonocraftCreateRequest& c) override { record(c); }
    void onSonocraftCreateResponse(const framework::commands::SonocraftCreateResponse& c) override { record(c); }
    void onSonocraftUpdateRequest(const framework::commands::SonocraftUpdateRequest& c) override { record(c); }
    void onSonocraftUpdateResponse(const framework::commands::SonocraftUpdateResponse& c) override { record(c); }
    void onSonocraftDeleteResponse(const framework::commands::SonocraftDeleteResponse& c) override { record(c); }
    void onEffectReadResponse(const framework::commands::EffectReadResponse& c) override { record(c); }
    void onEffectUpdateResponse(const framework::commands::EffectUpdateResponse& c) override { record(c); }
    void onSettingsReadResponse(const framework::commands::SettingsReadResponse& c) override { record(c); }
    void onSettingsUpdateRequest(const framework::commands::SettingsUpdateRequest& c) override { record(c); }
    void onSettingsUpdateResponse(const framework::commands::SettingsUpdateResponse& c) override { record(c); }
    void onMidiPCMappingReadResponse(const framework::commands::MidiPCMappingReadResponse& c) override { record(c); }
    void onMidiPCMappingUpdateResponse(const framework::commands::MidiPCMappingUpdateResponse& c) override {
        record(c);
    }
    void onMidiPCMappingDeleteResponse(const framework::commands::MidiPCMappingDeleteResponse& c) override {
        record(c);
    }
    void onMidiCCMappingReadResponse(const framework::commands::MidiCCMappingReadResponse& c) override { record(c); }
    void onLiveSonocraftReadResponse(const framework::commands::LiveSonocraftReadResponse& c) override { record(c); }
    void onLiveSonocraftUpdateRequest(const framework::commands::LiveSonocraftUpdateRequest& c) override { record(c); }
    void onLiveSonocraftUpdateResponse(const framework::commands::LiveSonocraftUpdateResponse& c) override {
        record(c);
    }

private:
    // Takes the common base type so that one method serves hooks of different commands. Payload
    // fields are therefore out of reach without a cast, and the same holds for the action of the
    // test.
    void record(const framework::commandProtocol::CommandProtocolBase& command);
};

}  // namespace support::loopback
