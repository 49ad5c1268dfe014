/*
 * Wires one protocol handler to fakes that a test can drive and to a sink that records what the
 * handler emits. Commands go in as serialized buffers through handleReceived, and outgoing ones
 * are read back from the recorded events. A test either calls reachNormalOperation first or plays
 * the version exchange itself with queueVersionRequest and answerVersion; after that,
 * answerLastSent replies to whatever the handler sent last.
 */
#pragma once

#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/EventResponse.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "framework/commandProtocol/VersionResponse.h"
#include "support/commands/CommandBytes.h"
#include "support/loopback/FakeConnectionState.h"
#include "support/loopback/FakeInitialRequestSource.h"
#include "support/loopback/ManualTimerService.h"
#include "support/loopback/RecordingEventSink.h"
#include "support/loopback/RecordingProtocolHandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace handlerTests {

using framework::commandProtocol::CommandProtocolBase;
using framework::commandProtocol::CommandProtocolHandler;
using framework::commandProtocol::ContextObj;
using framework::commandProtocol::ContextPtr;
using EventType = framework::commandProtocol::CommandProtocolEventType;
using framework::commandProtocol::command::CommandHeader;
using framework::commandProtocol::command::EventResponse;
using framework::commandProtocol::command::VersionRequest;
using framework::commandProtocol::command::VersionResponse;
using SerializerPtr = CommandProtocolBase::SerializerPtr;

// The application-side handler alone, fed bytes directly, on a manual clock,
// with a private protocol context.
class HandlerTestFixture : public ::testing::Test {
protected:
    static constexpr int kProductId = 7;

    HandlerTestFixture() { handler.setListener(&events); }

    // Bytes as the receive path delivers them: a copy, protocol version unset.
    static SerializerPtr received(const CommandProtocolBase& command) {
        return support::commands::receivedBuffer(support::commands::writtenBytes(*command.serializeToBuffer()));
    }

    // Sends the one versionRequest member, from which answerVersion also builds its response, so
    // request and answer belong together.
    void queueVersionRequest() { handler.sendCommand(versionRequest->serializeToBuffer()); }

    // The defaults match the 1 and 8 that versionRequest is built with; a test passes other
    // numbers to play a peer that disagrees.
    bool answerVersion(uint32_t datamodelId = 1, uint32_t datamodelVersion = 8, uint32_t protocolVersion = 1) {
        VersionResponse response(datamodelId, datamodelVersion, 0, *versionRequest, 0);
        response.commandProtocolVersion = protocolVersion;
        return handler.handleReceived(received(response));
    }

    // Version accepted without initial requests: normal operation, events cleared.
    void reachNormalOperation() {
        connection.connected = true;
        queueVersionRequest();
        answerVersion();
        events.clear();
    }

    // The header of the command sent last.
    CommandHeader lastSent() const {
        // Searches from the newest entry back, because other kinds of event may have been recorded
        // after the last send.
        for (auto it = events.entries.rbegin(); it != events.entries.rend(); ++it)
            if (it->event.type == EventType::sendSerializedCommand)
                return CommandHeader(context, *it->event.command);
        // With nothing sent yet, the result is a header built from the context alone.
        return CommandHeader(context);
    }

    // Answers the command sent last with an empty body: enough to match it.
    bool answerLastSent(int32_t resultCode = 0) {
        const auto request = lastSent();
        return handler.handleReceived(received(EventResponse(request, resultCode)));
    }

    // The declaration order matters: the handler takes context, timers, requests and connection,
    // so they must be constructed before it. Members are destroyed in reverse, so the handler also
    // goes before these and before the sink it points to.
    ContextPtr context = std::make_shared<ContextObj>();
    support::loopback::ManualTimerService timers;
    support::loopback::RecordingEventSink events{[this] { return timers.now(); }};
    support::loopback::FakeInitialRequestSource requests;
    support::loopback::FakeConnectionState connection;
    support::loopback::RecordingProtocolHandler handler{context, timers, requests, connection};
    std::shared_ptr<VersionRequest> versionRequest = std::make_shared<VersionRequest>(context, 1, 8, 0, 10);
};

}  // namespace handlerTests
