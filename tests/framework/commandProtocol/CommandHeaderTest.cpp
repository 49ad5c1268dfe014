/*
 * Checks a header that can be peeked from a buffer before the type of the command is known.
 * Peeking decodes the common fields and keeps a copy of the bytes, while the source keeps its read
 * position, write state and error flag. A receiver can thus look at commandId first and then
 * construct the typed command from the same buffer. Bytes too short for a header show up in
 * isComplete() and not as a failure of the source.
 */
#include "framework/commandProtocol/CommandHeader.h"
#include "framework/commandProtocol/EventRequest.h"
#include "support/commands/CommandBytes.h"

#include <gtest/gtest.h>

namespace {
using framework::commandProtocol::ContextObj;
using framework::commandProtocol::ContextPtr;
using framework::commandProtocol::command::CommandHeader;
using framework::commandProtocol::command::EventRequest;
using support::commands::Bytes;
using support::commands::receivedBuffer;
using support::commands::writtenBytes;

class CommandHeaderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so session ids start afresh and can be
    // compared with fixed numbers.
    ContextPtr context = std::make_shared<ContextObj>();
};

TEST_F(CommandHeaderTest, EmptyHeaderHasIdOneAndSessionZero) {
    CommandHeader header(context);

    EXPECT_EQ(header.commandId, 1);
    EXPECT_EQ(header.sessionId, 0u);
    EXPECT_EQ(header.getBufferSizeHint(), 25u);
    EXPECT_EQ(header.bytes, nullptr);
    // The counter still has its starting value: an empty header draws no session id.
    EXPECT_EQ(context->sessionCounter, 1u);
}

TEST_F(CommandHeaderTest, PeekDescribesASerialisedCommandAndLeavesItsWriteStateAlone) {
    EventRequest request(context, 13);
    // Differs from the context's sender id 0, so the check below proves that the value came from
    // the bytes.
    request.senderId = 9;
    auto buffer = request.serializeToBuffer();
    // Taken before the peek, as the peek must leave these values as they are.
    const auto highWater = buffer->getHighWater();
    const auto writeLength = buffer->getWriteLength();
    const auto counter = context->sessionCounter;

    CommandHeader header(context, *buffer);

    EXPECT_TRUE(header.isComplete());
    EXPECT_EQ(header.commandId, EventRequest::kCommandId);
    EXPECT_EQ(header.senderId, 9u);
    EXPECT_EQ(header.sessionId, request.sessionId);
    EXPECT_EQ(header.fragmentsInSequence, 1u);
    // Reading a command takes over the session id in the bytes and must not use up a new one.
    EXPECT_EQ(context->sessionCounter, counter);

    EXPECT_EQ(buffer->getHighWater(), highWater);
    EXPECT_EQ(buffer->getWriteLength(), writeLength);
    EXPECT_EQ(buffer->getReadPos(), 0u);
    EXPECT_FALSE(buffer->hasFailed());

    // The copy holds exactly the written bytes, not the rest of the buffer's capacity.
    ASSERT_NE(header.bytes, nullptr);
    // Makes the next comparison meaningful: with a full buffer, copying the capacity and copying
    // the written bytes would look the same.
    EXPECT_LT(highWater, buffer->getCapacity());
    EXPECT_EQ(writtenBytes(*header.bytes), writtenBytes(*buffer));

    // The source can still be read from its start by the typed command.
    EventRequest typed(context, *buffer);
    EXPECT_FALSE(buffer->hasFailed());
    EXPECT_EQ(typed.event, 13u);
}

TEST_F(CommandHeaderTest, PeekOfReceivedBytesCopiesAllOfThem) {
    // Header of command 1002 from sender 1, session 2, then a body.
    const Bytes bytes{0xA9, 0x0F, 0x04, 0x08, 0x00, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // The id takes two bytes here: 1002 * 4 + 1 = 0x0FA9, low byte first. The header ends after
    // eight bytes and the remaining six are the body.
    auto received = receivedBuffer(bytes);

    CommandHeader header(context, *received);

    EXPECT_TRUE(header.isComplete());
    EXPECT_EQ(header.commandId, 1002);
    EXPECT_EQ(header.senderId, 1u);
    EXPECT_EQ(header.sessionId, 2u);
    EXPECT_EQ(writtenBytes(*header.bytes), bytes);
    EXPECT_EQ(received->getReadPos(), 0u);
}

TEST_F(CommandHeaderTest, ShortBytesGiveAnIncompleteHeaderWithoutFailingTheSource) {
    const Bytes full{0x78, 0x00, 0x08, 0x00, 0x00, 0x04, 0x01};
    // Tries the lengths 0 to 6, each one cutting off at least the last byte of the seven-byte
    // header.
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        auto received = receivedBuffer(Bytes(full.begin(), full.begin() + static_cast<long>(length)));
        CommandHeader header(context, *received);
        EXPECT_FALSE(header.isComplete());
        EXPECT_FALSE(received->hasFailed());
    }
}

TEST_F(CommandHeaderTest, DumpAndCopyAssignment) {
    EventRequest request(context, 13);
    auto buffer = request.serializeToBuffer();
    CommandHeader peeked(context, *buffer);

    CommandHeader kept(context);
    kept = peeked;

    EXPECT_EQ(kept.sessionId, request.sessionId);
    EXPECT_EQ(kept.commandId, EventRequest::kCommandId);
    // Compares pointers, not contents: after the assignment both headers refer to one copy of the
    // bytes.
    EXPECT_EQ(kept.bytes, peeked.bytes);
    EXPECT_EQ(kept.toString(), "CommandProtocolBase\nsenderId = 0\nsessionId = 2\nsequenceId = 0");
}

}  // namespace
