/*
 * Checks the device's side of the protocol: a serialized request goes into the dispatcher, and the
 * answer comes back as an object or as bytes. The requester and the device have separate contexts,
 * as two communicating ends would, so a version agreed on one side does not reach the other by
 * itself. The dispatcher reads the header, and a well-formed known request is passed to a handler
 * working on a fake database and controller. Tests compare the answer's id, session and result
 * code with the request, and look into the fakes for side effects.
 */
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/EventRequest.h"
#include "framework/commandProtocol/handler/CommandRequestDispatcher.h"
#include "framework/commandProtocol/handler/DeviceRequestHandler.h"
#include "framework/commandProtocol/handler/ResultCode.h"
#include "framework/commands/RequestBuilders.h"
#include "framework/commands/RequestFactories.h"
#include "support/commands/CommandBytes.h"
#include "support/loopback/FakeBoardDatabase.h"
#include "support/loopback/FakeDeviceController.h"

#include <gtest/gtest.h>

namespace {
using namespace framework::commands;
using namespace framework::datamodel;
using framework::commandProtocol::CommandRequestDispatcher;
using framework::commandProtocol::ContextObj;
using framework::commandProtocol::ContextPtr;
using framework::commandProtocol::DeviceRequestHandler;
using framework::commandProtocol::ResultCode;
using framework::commandProtocol::command::CommandHeader;
using framework::commandProtocol::command::EventRequest;
using framework::commandProtocol::command::VersionResponse;
using support::commands::receivedBuffer;
using support::commands::writtenBytes;

class CommandRequestDispatcherTest : public ::testing::Test {
protected:
    // Bytes as they arrive at the device: a copy, protocol version unset.
    static std::shared_ptr<framework::serializer::SerializerGeneric> received(
        const framework::commandProtocol::CommandProtocolBase& command) {
        return receivedBuffer(writtenBytes(*command.serializeToBuffer()));
    }

    ContextPtr requester = std::make_shared<ContextObj>();
    ContextPtr device = std::make_shared<ContextObj>();
    support::loopback::FakeBoardDatabase database;
    support::loopback::FakeDeviceController controller;
    // The members are initialised in the order of their declaration. The handler is given the
    // database and the controller, and the dispatcher is given the device context and the handler,
    // so those must stay above them.
    DeviceRequestHandler handler{database, database, controller};
    CommandRequestDispatcher dispatcher{device, handler};
};

TEST_F(CommandRequestDispatcherTest, ResponsesAndTruncatedHeadersGetNoAnswer) {
    const EffectReadRequest request(requester);

    // Answering a response could set off an endless exchange, so both entry points return null for
    // it. The same holds for one byte or an empty buffer, where no complete header can be read.
    EXPECT_EQ(dispatcher.dispatch(*received(EffectReadResponse(request, 0))), nullptr);
    EXPECT_EQ(dispatcher.dispatchSerialized(*received(EffectReadResponse(request, 0))), nullptr);
    EXPECT_EQ(dispatcher.dispatch(*receivedBuffer({0x18})), nullptr);
    EXPECT_EQ(dispatcher.dispatch(*receivedBuffer({})), nullptr);
}

TEST_F(CommandRequestDispatcherTest, UnknownRequestIsRefusedInItsOwnSession) {
    EventRequest unknown(requester, 0);
    // The id is overwritten after construction to get a well-formed header with an id the
    // dispatcher does not know.
    unknown.commandId = 200;

    const auto answer = std::dynamic_pointer_cast<VersionResponse>(dispatcher.dispatch(*received(unknown)));

    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->resultCode, ResultCode::kUnknownCommand);
    EXPECT_EQ(answer->sessionId, unknown.sessionId);
    // The refusal takes the request's id plus one, 201 for 200, even though the object is a
    // VersionResponse. This is what lets the requester match it.
    EXPECT_EQ(answer->commandId, 201);
    EXPECT_EQ(answer->commandProtocolVersion, 1u);
    EXPECT_EQ(answer->datamodelId, 0u);
    EXPECT_EQ(answer->datamodelVersion, 0u);
    EXPECT_EQ(answer->commandHandlerVersion, 0u);

    // What goes back over the wire reads as an answer to the request.
    const auto bytes = dispatcher.dispatchSerialized(*received(unknown));
    const CommandHeader header(requester, *bytes);
    EXPECT_TRUE(unknown.isAnsweredBy(header));
    EXPECT_EQ(header.sessionId, unknown.sessionId);
}

TEST_F(CommandRequestDispatcherTest, MalformedRequestGetsAFailureOfItsOwnType) {
    SettingsUpdateRequest request(requester);
    // With two entries in the body, removing the last byte leaves the header readable, so the
    // dispatcher still knows the command and session but cannot read the whole body.
    request.argument.resize(2);
    auto bytes = writtenBytes(*request.serializeToBuffer());
    bytes.resize(bytes.size() - 1);

    const auto answer = dispatcher.dispatch(*receivedBuffer(bytes));

    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->commandId, SettingsUpdateResponse::kCommandId);
    EXPECT_EQ(answer->sessionId, request.sessionId);
    EXPECT_EQ(answer->resultCode, ResultCode::kFailure);
    // The failure has to be decided before the handler touches the database, so that a half-read
    // update changes nothing.
    EXPECT_TRUE(database.calls.empty());
}

TEST_F(CommandRequestDispatcherTest, VersionRequestSetsTheDevicesContext) {
    // The request offers version 8 while the device is at 7. The answer reports 7 and the device
    // keeps it, whereas the sender id 10 is taken over from the request.
    device->protocolVersion = 7;
    const auto bytes = dispatcher.dispatchSerialized(
        *received(framework::commandProtocol::command::VersionRequest(requester, 1, 8, 0, 10)));

    ASSERT_NE(bytes, nullptr);
    const VersionResponse answer(requester, *bytes);
    EXPECT_EQ(answer.datamodelVersion, 7u);
    EXPECT_EQ(device->senderId, 10u);
    EXPECT_EQ(device->protocolVersion, 7u);
}

TEST_F(CommandRequestDispatcherTest, BodiesAreReadInTheAgreedLayout) {
    // Written by a requester speaking version 6: no "scet" field in effects.
    requester->protocolVersion = 6;
    // The received bytes carry no protocol version, so the dispatcher depends on the device's
    // context for the layout. Both contexts must therefore be set to 6.
    device->protocolVersion = 6;
    EffectUpdateRequest request(requester);
    request.argument = {Effect(5, "Name", "Short", "Type", "default", "scet")};

    const auto answer = dispatcher.dispatch(*received(request));

    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->resultCode, 0);
    ASSERT_EQ(database.effects.size(), 1u);
    EXPECT_EQ(database.effects.front().defaultSc, "default");
    // The last constructor argument was set, but version 6 does not write that field, so it
    // arrives empty while the field before it survives.
    EXPECT_EQ(database.effects.front().scet, "");
    // The answer has to use the agreed version as well, or the requester would read it in the
    // wrong layout.
    EXPECT_EQ(answer->serializeToBuffer()->getProtocolVersion(), 6u);
}

TEST_F(CommandRequestDispatcherTest, EveryKnownRequestIsAnswered) {
    // Many of these requests have empty bodies or name unknown items. The result code is not
    // checked, so the test demands an answer of the right type and not success.
    const std::vector<std::shared_ptr<framework::commandProtocol::CommandProtocolBase>> requests = {
        std::make_shared<EventRequest>(requester, 1),
        makeEffectReadRequest(),
        makeSonocraftReadRequest("x", true),
        makeSonocraftDeleteRequest("x"),
        std::make_shared<BoardReadRequest>(requester),
        std::make_shared<BoardUpdateRequest>(requester),
        makeSettingsReadAllRequest(""),
        makeSettingUpdateRequest("g", "k", "v"),
        makeMidiPCMappingReadRequest(0),
        std::make_shared<MidiPCMappingUpdateRequest>(requester),
        std::make_shared<MidiPCMappingDeleteRequest>(requester),
        makeLiveSonocraftReadRequest(),
        makeLiveSonocraftEffectSectionUpdateRequest(0, 1, SonocraftParameter(1, 1)),
        std::make_shared<EffectUpdateRequest>(requester),
        std::make_shared<SonocraftCreateRequest>(requester),
        std::make_shared<SonocraftUpdateRequest>(requester),
        newMidiCCMappingReadRequest(),
        newAssignedSonocraftReadRequest(),
        makeSlotAssignmentRequest(1, 0, "x"),
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request->commandId);
        const auto answer = dispatcher.dispatch(*received(*request));
        ASSERT_NE(answer, nullptr);
        // An answer's id is the request's id plus one. A new request type should be added to the
        // list above so that this rule is checked for it too.
        EXPECT_EQ(answer->commandId, request->commandId + 1);
        EXPECT_EQ(answer->sessionId, request->sessionId);
    }
}

}  // namespace
