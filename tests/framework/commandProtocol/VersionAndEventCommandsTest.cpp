/*
 * Checks the version handshake and the event commands, from their wire bytes to the answer a
 * responder gives. A version request proposes a datamodel version, a command handler version and a
 * sender id; answerVersionRequest() settles them, stores the outcome in the responder's context
 * and returns it in the response. Requests for the application come from factory functions that
 * use one shared context. The other tests work on contexts of their own, so the session ids they
 * expect stay predictable.
 */
#include "framework/commandProtocol/EventRequest.h"
#include "framework/commandProtocol/EventResponse.h"
#include "framework/commandProtocol/VersionRequest.h"
#include "framework/commandProtocol/VersionResponse.h"
#include "support/commands/CommandBytes.h"

#include <gtest/gtest.h>

namespace {
using framework::commandProtocol::ContextObj;
using framework::commandProtocol::ContextPtr;
using framework::commandProtocol::getProtocolContext;
using namespace framework::commandProtocol::command;
using support::commands::Bytes;
using support::commands::receivedBuffer;
using support::commands::writtenBytes;

class VersionAndEventCommandsTest : public ::testing::Test {
protected:
    ContextPtr context = std::make_shared<ContextObj>();
};

TEST_F(VersionAndEventCommandsTest, VersionRequestTravelsWithoutSequenceFields) {
    // After the context come datamodel id, datamodel version, handler version and assigned sender
    // id. The command protocol version is not an argument and defaults to 1.
    VersionRequest request(context, 1, 8, 0, 10);
    // Each number is stored as four times its value, so the body reads 1, 1, 8, 0, 10, with the
    // protocol version first.
    const Bytes expected{0x10, 0x00, 0x08, 0x00, /* body */ 0x04, 0x04, 0x20, 0x00, 0x28};
    EXPECT_EQ(writtenBytes(*request.serializeToBuffer()), expected);

    auto received = receivedBuffer(expected);
    VersionRequest read(context, *received);
    EXPECT_FALSE(received->hasFailed());
    EXPECT_EQ(read.sessionId, 2u);
    // These three are not in the bytes and are filled in on reading.
    EXPECT_EQ(read.sequenceId, 0u);
    EXPECT_EQ(read.fragmentsInSequence, 0u);
    EXPECT_TRUE(read.individuallySerializable);
    EXPECT_EQ(read.commandProtocolVersion, 1u);
    EXPECT_EQ(read.datamodelId, 1u);
    EXPECT_EQ(read.datamodelVersion, 8u);
    EXPECT_EQ(read.commandHandlerVersion, 0u);
    EXPECT_EQ(read.assignedSenderId, 10u);
}

TEST_F(VersionAndEventCommandsTest, VersionResponseTravelsWithoutSequenceFields) {
    VersionRequest request(context, 1, 8, 0, 10);
    VersionResponse response(1, 7, 3, request, 18);
    // The result 18 is 0x48 in the header, and the body reads 1, 1, 7, 3.
    const Bytes expected{0x14, 0x00, 0x08, 0x48, /* body */ 0x04, 0x04, 0x1C, 0x0C};
    EXPECT_EQ(writtenBytes(*response.serializeToBuffer()), expected);

    auto received = receivedBuffer(expected);
    VersionResponse read(context, *received);
    EXPECT_EQ(read.resultCode, 18);
    EXPECT_EQ(read.commandProtocolVersion, 1u);
    EXPECT_EQ(read.datamodelVersion, 7u);
    EXPECT_EQ(read.commandHandlerVersion, 3u);
}

TEST_F(VersionAndEventCommandsTest, FollowUpVersionRequestContinuesTheParent) {
    auto parent = std::make_shared<EventRequest>(context, 1);
    VersionRequest request(context, 1, 8, 0, 10, parent);
    EXPECT_EQ(request.sessionId, parent->sessionId);
    // The parent is number 0 of its sequence, so the follow-up is 1 and keeps the same session.
    EXPECT_EQ(request.sequenceId, 1u);
}

TEST_F(VersionAndEventCommandsTest, SizeHintsAndDescriptions) {
    VersionRequest versionRequest(context, 1, 8, 0, 10);
    VersionResponse versionResponse(1, 8, 0, versionRequest, 0);
    EventRequest eventRequest(context, 13);
    EventResponse eventResponse(eventRequest, 0);

    // The hints are the base 25 plus 4 for each body field: five fields give 45, four give 41, one
    // gives 29 and none gives 25.
    EXPECT_EQ(versionRequest.getBufferSizeHint(), 45u);
    EXPECT_EQ(versionResponse.getBufferSizeHint(), 41u);
    EXPECT_EQ(eventRequest.getBufferSizeHint(), 29u);
    EXPECT_EQ(eventResponse.getBufferSizeHint(), 25u);

    EXPECT_EQ(versionRequest.toString(), "");
    EXPECT_EQ(eventRequest.toString(), "");
    EXPECT_EQ(versionResponse.toString(), versionResponse.headerToString());
    EXPECT_EQ(eventResponse.toString(), eventResponse.headerToString());
}

TEST_F(VersionAndEventCommandsTest, EventCommandsRoundTrip) {
    EventRequest request(context, 101);
    auto buffer = request.serializeToBuffer();
    EventRequest read(context, *buffer);
    EXPECT_EQ(read.event, 101u);
    EXPECT_EQ(read.sessionId, request.sessionId);

    EventResponse response(request, 14);
    auto responseBuffer = response.serializeToBuffer();
    // Taken after both commands have been created, so the last check shows that reading a response
    // draws no session id.
    const auto counter = context->sessionCounter;
    EventResponse readResponse(context, *responseBuffer);
    EXPECT_EQ(readResponse.commandId, EventResponse::kCommandId);
    EXPECT_EQ(readResponse.resultCode, 14);
    EXPECT_EQ(readResponse.sessionId, request.sessionId);
    EXPECT_EQ(context->sessionCounter, counter);
}

struct ResponderCase {
    const char* name;
    // request
    uint32_t commandProtocolVersion;
    uint32_t datamodelId;
    uint32_t datamodelVersion;
    uint32_t commandHandlerVersion;
    // responder before
    int32_t ownHandlerVersion;
    // answer
    int32_t resultCode;
    uint32_t agreedDatamodelVersion;
    uint32_t agreedHandlerVersion;
};

TEST_F(VersionAndEventCommandsTest, ResponderAgreesOnTheLowerVersions) {
    // The responder starts with datamodel version 8. The lower version wins: asked for 9 it stays
    // at 8 with result 18, asked for 7 it goes down to 7 with result 0. Handler versions follow
    // the same rule, except that a requested 0 keeps the own one and an own -1, shown as
    // 0xFFFFFFFF, yields to a nonzero request. An unknown protocol or datamodel gives 17 and
    // leaves both versions unchanged, even though 7 and 3 were asked for.
    const ResponderCase cases[] = {
        {"higher datamodel asked", 1, 1, 9, 0, -1, 18, 8, 0xFFFFFFFF},
        {"lower datamodel asked", 1, 1, 7, 0, -1, 0, 7, 0xFFFFFFFF},
        {"same datamodel", 1, 1, 8, 0, -1, 0, 8, 0xFFFFFFFF},
        {"handler version 0 keeps the own one", 1, 1, 8, 0, 4, 0, 8, 4},
        {"any handler version beats the initial one", 1, 1, 8, 3, -1, 0, 8, 3},
        {"higher handler version asked", 1, 1, 8, 5, 3, 18, 8, 3},
        {"lower handler version asked", 1, 1, 8, 2, 3, 0, 8, 2},
        {"unknown datamodel", 1, 2, 7, 3, -1, 17, 8, 0xFFFFFFFF},
        {"unknown protocol", 2, 1, 7, 3, -1, 17, 8, 0xFFFFFFFF},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new context for each case, because answering changes it and one result would otherwise
        // be the next case's starting point.
        auto responder = std::make_shared<ContextObj>();
        responder->commandHandlerVersion = c.ownHandlerVersion;

        // The request as the responder reads it: on its own context.
        VersionRequest sent(context, c.datamodelId, c.datamodelVersion, c.commandHandlerVersion, 10);
        // Set by hand, as the constructor offers no way to ask for another protocol version.
        sent.commandProtocolVersion = c.commandProtocolVersion;
        auto bytes = sent.serializeToBuffer();
        // Bound to the responder's context, which is the one that answerVersionRequest() reads and
        // updates.
        VersionRequest received(responder, *bytes);

        auto answer = answerVersionRequest(received);

        EXPECT_EQ(answer->commandId, VersionResponse::kCommandId);
        EXPECT_EQ(answer->sessionId, sent.sessionId);
        EXPECT_EQ(answer->resultCode, c.resultCode);
        EXPECT_EQ(answer->commandProtocolVersion, 1u);
        EXPECT_EQ(answer->datamodelId, 1u);
        EXPECT_EQ(answer->datamodelVersion, c.agreedDatamodelVersion);
        EXPECT_EQ(answer->commandHandlerVersion, c.agreedHandlerVersion);
        EXPECT_EQ(answer->senderId, 10u);
        // The responder takes the assigned id in every case, including those answered with 17, and
        // the answer already carries it.
        EXPECT_EQ(responder->senderId, 10u);
        EXPECT_EQ(responder->protocolVersion, c.agreedDatamodelVersion);
        // The context holds a signed version and the response an unsigned one, so the cast turns
        // the initial -1 into 0xFFFFFFFF.
        EXPECT_EQ(static_cast<uint32_t>(responder->commandHandlerVersion), c.agreedHandlerVersion);
    }
}

TEST(VersionAndEventFactoriesTest, ApplicationRequestsUseTheSharedContext) {
    auto version = makeVersionRequest();
    EXPECT_EQ(version->context, getProtocolContext());
    EXPECT_EQ(version->commandProtocolVersion, 1u);
    EXPECT_EQ(version->datamodelId, 1u);
    // Compared with the context and not with 8, since the shared context may have been changed by
    // an earlier handshake.
    EXPECT_EQ(version->datamodelVersion, getProtocolContext()->protocolVersion);
    EXPECT_EQ(version->commandHandlerVersion, 0u);
    EXPECT_EQ(version->assignedSenderId, 10u);
    // The same object gives the same bytes, so every copy carries one session id.
    EXPECT_EQ(writtenBytes(*version->serializeToBuffer()), writtenBytes(*version->serializeToBuffer()));

    auto first = makeEventRequest();
    auto second = makeEventRequest();
    EXPECT_EQ(first->event, 13u);
    // Each call of the factory makes a new request, which opens a session of its own.
    EXPECT_NE(first->sessionId, second->sessionId);
}

}  // namespace
