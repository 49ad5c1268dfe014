/*
 * Checks the part that all commands share: the choice of constructor, the session ids, the pairing
 * of request and response, and the header's wire form. New requests draw session ids from a
 * counter in the context, whereas follow-ups and responses take over an existing one. The context
 * also supplies the sender id and protocol version, so changing it affects commands created or
 * serialised later. Version commands, ids 4 and 5, leave three sequence fields off the wire, and
 * reading has to fill those in.
 */
#include "framework/commandProtocol/CommandProtocolBase.h"
#include "framework/commandProtocol/EventRequest.h"
#include "framework/commandProtocol/EventResponse.h"
#include "support/commands/CommandBytes.h"

#include <gtest/gtest.h>

namespace {
using framework::commandProtocol::CommandProtocolBase;
using framework::commandProtocol::ContextObj;
using framework::commandProtocol::ContextPtr;
using framework::commandProtocol::command::EventRequest;
using framework::commandProtocol::command::EventResponse;
using framework::serializer::SerializerGeneric;
using support::commands::Bytes;
using support::commands::receivedBuffer;
using support::commands::writtenBytes;

// A command without a body, to reach every base constructor directly.
class BareCommand : public CommandProtocolBase {
public:
    using CommandProtocolBase::CommandProtocolBase;
    // Both bodies are empty, so the serialised bytes in these tests are exactly the header.
    void deserializeBody(Serializer&) override {}
    void serializeBody(Serializer&) const override {}
    std::string toString() const override { return headerToString(); }
};

class CommandProtocolBaseTest : public ::testing::Test {
protected:
    ContextPtr context = std::make_shared<ContextObj>();
};

TEST_F(CommandProtocolBaseTest, ContextStartsAtSessionOneWithProtocolVersionEight) {
    EXPECT_EQ(context->sessionCounter, 1u);
    EXPECT_EQ(context->senderId, 0u);
    EXPECT_EQ(context->protocolVersion, 8u);
    EXPECT_EQ(context->commandHandlerVersion, -1);
    // Both calls must return the same pointer, since session ids are only distinct if everyone
    // draws from one counter.
    EXPECT_EQ(framework::commandProtocol::getProtocolContext(), framework::commandProtocol::getProtocolContext());
}

TEST_F(CommandProtocolBaseTest, NewRequestsDrawConsecutiveSessionIdsStartingAtTwo) {
    // Has to be set before the commands are made, as the constructor copies the sender id from the
    // context.
    context->senderId = 33;
    BareCommand first(context, 30);
    BareCommand second(context, 32);

    // The counter is raised before it is used: it starts at 1, so the first id is 2.
    EXPECT_EQ(first.sessionId, 2u);
    EXPECT_EQ(second.sessionId, 3u);
    EXPECT_EQ(first.senderId, 33u);
    EXPECT_EQ(first.resultCode, 0);
    EXPECT_EQ(first.sequenceId, 0u);
    EXPECT_EQ(first.fragmentsInSequence, 1u);
    EXPECT_TRUE(first.individuallySerializable);
}

TEST_F(CommandProtocolBaseTest, SessionCounterWrapsPastZeroToOne) {
    context->sessionCounter = 0xFFFFFFFF;
    BareCommand command(context, 30);

    // Adding one to 0xFFFFFFFF gives 0. That value asks for a new session elsewhere, so it is
    // skipped and can't be drawn as an id.
    EXPECT_EQ(command.sessionId, 1u);
    EXPECT_EQ(context->sessionCounter, 1u);
}

TEST_F(CommandProtocolBaseTest, HeaderOnlyCommandKeepsSessionZeroAndDrawsNone) {
    // Command id 1 is the header-only command, which belongs to no session.
    BareCommand command(context, 1);

    EXPECT_EQ(command.sessionId, 0u);
    EXPECT_EQ(context->sessionCounter, 1u);
}

TEST_F(CommandProtocolBaseTest, FollowUpContinuesTheParentsSequence) {
    auto parent = std::make_shared<BareCommand>(context, 30);
    parent->sequenceId = 2;
    parent->fragmentsInSequence = 5;
    parent->individuallySerializable = false;

    // Only sequenceId moves on, from 2 to 3. The fragment count and the flag are copied from the
    // parent.
    BareCommand child(context, 32, parent);

    EXPECT_EQ(child.sessionId, parent->sessionId);
    EXPECT_EQ(child.sequenceId, 3u);
    EXPECT_EQ(child.fragmentsInSequence, 5u);
    EXPECT_FALSE(child.individuallySerializable);
    // The parent alone drew an id, raising the counter from 1 to 2.
    EXPECT_EQ(context->sessionCounter, 2u);
}

TEST_F(CommandProtocolBaseTest, GivenSessionIsKeptAndZeroDrawsANewOne) {
    BareCommand given(context, 30, 77u, 13);
    EXPECT_EQ(given.sessionId, 77u);
    EXPECT_EQ(given.resultCode, 13);
    EXPECT_EQ(context->sessionCounter, 1u);

    // A session id of 0 means that none is given, so this constructor falls back to the counter.
    BareCommand drawn(context, 30, 0u, 0);
    EXPECT_EQ(drawn.sessionId, 2u);
}

TEST_F(CommandProtocolBaseTest, CommandForReadingStartsFromRecognisableDefaults) {
    // Meant to be filled by deserialize(). The defaults differ from what a new request holds, so a
    // field that was not read stands out.
    BareCommand command(context);

    EXPECT_EQ(command.commandId, 0);
    EXPECT_EQ(command.senderId, 0xFFFFu);
    EXPECT_EQ(command.sessionId, 0xFFFFFFFFu);
    EXPECT_EQ(command.resultCode, 1);
    EXPECT_EQ(command.sequenceId, 0xFFFFu);
    EXPECT_EQ(command.fragmentsInSequence, 0xFFFFu);
    EXPECT_FALSE(command.individuallySerializable);
    EXPECT_EQ(context->sessionCounter, 1u);
}

TEST_F(CommandProtocolBaseTest, ResponseCarriesTheRequestsSessionOrDrawsOneForSessionZero) {
    BareCommand request(context, 92);
    // Changed after the request was made: the response must take the sender id of whoever answers,
    // not the 0 stored in the request.
    context->senderId = 10;
    BareCommand response(request, 13);

    // A response's id is its request's id plus one, 92 to 93, so requests are even and responses
    // odd.
    EXPECT_EQ(response.commandId, 93);
    EXPECT_EQ(response.sessionId, request.sessionId);
    EXPECT_EQ(response.senderId, 10u);
    EXPECT_EQ(response.resultCode, 13);
    EXPECT_TRUE(request.isAnsweredBy(response));
    EXPECT_TRUE(response.isResponse());
    EXPECT_FALSE(request.isResponse());
    EXPECT_EQ(request.getResponseId(), 93);

    request.sessionId = 0;
    BareCommand drawn(request, 0);
    // The counter equals the id just drawn, because it is raised first and then handed out.
    EXPECT_EQ(drawn.sessionId, context->sessionCounter);
    EXPECT_NE(drawn.sessionId, 0u);
}

TEST_F(CommandProtocolBaseTest, NegativeIdsAreNeverResponses) {
    // -3 has its lowest bit set, so a test for odd ids alone would call it a response.
    BareCommand command(context, -3);
    EXPECT_FALSE(command.isResponse());
}

TEST_F(CommandProtocolBaseTest, SenderIdAccessorsWorkOnTheSharedContext) {
    BareCommand command(context, 30);
    command.setSenderId(42);
    EXPECT_EQ(context->senderId, 42u);
    // The setter wrote to the shared context, so a command created afterwards sees the new id as
    // well.
    EXPECT_EQ(BareCommand(context, 32).getSenderId(), 42u);
}

struct HeaderCase {
    const char* name;
    int32_t commandId;
    uint32_t senderId;
    uint32_t sessionId;
    int32_t resultCode;
    uint32_t sequenceId;
    uint32_t fragments;
    bool individual;
    Bytes bytes;
};

TEST_F(CommandProtocolBaseTest, HeaderWireFormTable) {
    // Numbers are written as value * 4 plus a length tag, low byte first. Tag 0 means one byte, 1
    // two, 2 three and 3 five: 30 gives 0x78, 300 gives 1201 = B1 04, and 70000 gives 280002 = C2
    // 45 04. Negative numbers go out as their unsigned pattern and so take five bytes. The final
    // flag is a plain byte without a tag.
    const HeaderCase cases[] = {
        {"full header", 30, 0, 2, 0, 0, 1, true, {0x78, 0x00, 0x08, 0x00, 0x00, 0x04, 0x01}},
        {"result -1 takes five bytes",
         31,
         10,
         3,
         -1,
         0,
         1,
         false,
         {0x7C, 0x28, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x04, 0x00}},
        {"command id as unsigned pattern",
         -2,
         0,
         0,
         0,
         0,
         1,
         true,
         {0xFB, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x00, 0x04, 0x01}},
        {"large ids",
         1014,
         70000,
         300,
         0,
         1,
         2,
         true,
         {0xD9, 0x0F, 0xC2, 0x45, 0x04, 0xB1, 0x04, 0x00, 0x04, 0x08, 0x01}},
        {"version request has no sequence fields", 4, 0, 2, 0, 0, 0, true, {0x10, 0x00, 0x08, 0x00}},
        {"version response has no sequence fields", 5, 1, 2, 18, 0, 0, true, {0x14, 0x04, 0x08, 0x48}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BareCommand command(context, c.commandId);
        // Each field is overwritten, so the expected bytes don't depend on the session id drawn by
        // the constructor.
        command.senderId = c.senderId;
        command.sessionId = c.sessionId;
        command.resultCode = c.resultCode;
        command.sequenceId = c.sequenceId;
        command.fragmentsInSequence = c.fragments;
        command.individuallySerializable = c.individual;

        auto buffer = command.serializeToBuffer();
        EXPECT_EQ(writtenBytes(*buffer), c.bytes);

        BareCommand read(context);
        auto received = receivedBuffer(c.bytes);
        read.deserialize(*received);
        EXPECT_FALSE(received->hasFailed());
        EXPECT_EQ(read.commandId, c.commandId);
        EXPECT_EQ(read.senderId, c.senderId);
        EXPECT_EQ(read.sessionId, c.sessionId);
        EXPECT_EQ(read.resultCode, c.resultCode);
        // For the version commands these three values are not in the bytes. The reading
        // constructor left 0xFFFF, 0xFFFF and false, so deserialize() itself has to set 0, 0 and
        // true.
        EXPECT_EQ(read.sequenceId, c.sequenceId);
        EXPECT_EQ(read.fragmentsInSequence, c.fragments);
        EXPECT_EQ(read.individuallySerializable, c.individual);
    }
}

TEST_F(CommandProtocolBaseTest, AnyNonzeroIndividuallySerializableByteReadsTrue) {
    BareCommand read(context);
    // The last byte is the flag, here 2 instead of the 1 that is written.
    auto received = receivedBuffer({0x18, 0x00, 0x08, 0x00, 0x00, 0x04, 0x02});
    read.deserialize(*received);
    EXPECT_TRUE(read.individuallySerializable);
}

TEST_F(CommandProtocolBaseTest, SerializeToBufferUsesTheHintAndTheContextsVersion) {
    context->protocolVersion = 6;
    BareCommand command(context, 30);
    auto buffer = command.serializeToBuffer();

    EXPECT_EQ(buffer->getProtocolVersion(), 6u);
    // Without a body the hint is the base size alone, and only 7 of those bytes are used.
    EXPECT_EQ(buffer->getCapacity(), CommandProtocolBase::kBaseBufferSizeHint);
    EXPECT_EQ(buffer->getHighWater(), 7u);
}

TEST_F(CommandProtocolBaseTest, HeaderDumpPrintsSenderSessionAndSequenceUnsigned) {
    BareCommand command(context, 30);
    command.senderId = 10;
    // Gives 4294967295. Printed as a signed number it would appear as -1.
    command.sessionId = static_cast<uint32_t>(-1);
    command.sequenceId = 3;

    EXPECT_EQ(command.headerToString(), "CommandProtocolBase\nsenderId = 10\nsessionId = 4294967295\nsequenceId = 3");
    EXPECT_EQ(command.toStringLimited(1, 1), command.toString());
}

TEST_F(CommandProtocolBaseTest, ShortHeaderIsReportedByTheSerializer) {
    BareCommand read(context);
    // Holds only the command id and the sender id; reading the session id runs past the end.
    auto received = receivedBuffer({0x78, 0x00});
    read.deserialize(*received);
    EXPECT_TRUE(received->hasFailed());
}

TEST_F(CommandProtocolBaseTest, EventCommandsCarrySequenceFields) {
    EventRequest request(context, 13);
    // The last byte is the body: event 13 as 13 * 4 = 0x34.
    EXPECT_EQ(writtenBytes(*request.serializeToBuffer()), (Bytes{0x18, 0x00, 0x08, 0x00, 0x00, 0x04, 0x01, 0x34}));

    EventResponse response(request, 0);
    EXPECT_EQ(writtenBytes(*response.serializeToBuffer()), (Bytes{0x1C, 0x00, 0x08, 0x00, 0x00, 0x04, 0x01}));
}

}  // namespace
