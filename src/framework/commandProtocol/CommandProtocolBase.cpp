/*
 * Builds the common command header and moves it to and from a serializer. The constructors differ
 * mainly in where the session id comes from: a parent or request, the caller, the context's
 * counter, or a marker for unread. Reading and writing both run header first, then body, and the
 * command id decides whether the sequence fields are on the wire.
 */
#include "framework/commandProtocol/CommandProtocolBase.h"

#include "framework/serializer/SerializerGeneric.h"

#include <utility>

namespace framework::commandProtocol {

namespace {
constexpr int32_t kHeaderOnlyCommandId = 1;
constexpr int32_t kVersionRequestId = 4;
constexpr int32_t kVersionResponseId = 5;
}  // namespace

// The context must not be null: senderId is read through the member, which is declared first and
// so already holds the moved pointer.
CommandProtocolBase::CommandProtocolBase(ContextPtr contextToUse, int32_t id, const ConstPtr& parent)
    : context(std::move(contextToUse)), commandId(id), senderId(context->senderId) {
    if (parent != nullptr) {
        sessionId = parent->sessionId;
        // A parent with session 7 and sequence 0 gives a child with session 7 and sequence 1.
        sequenceId = parent->sequenceId + 1;
        fragmentsInSequence = parent->fragmentsInSequence;
        individuallySerializable = parent->individuallySerializable;
    } else if (commandId != kHeaderOnlyCommandId) {
        // Header-only commands keep session 0, so peeking at bytes does not use up an id.
        sessionId = nextSessionId();
    }
}

CommandProtocolBase::CommandProtocolBase(ContextPtr contextToUse, int32_t id, uint32_t session, int32_t result)
    : context(std::move(contextToUse)),
      commandId(id),
      senderId(context->senderId),
      sessionId(session),
      resultCode(result) {
    if (sessionId == 0)
        sessionId = nextSessionId();
}

// Result code 1 keeps a response that was never filled from looking like success.
CommandProtocolBase::CommandProtocolBase(ContextPtr contextToUse)
    : context(std::move(contextToUse)),
      commandId(0),
      senderId(kUnreadShortField),
      sessionId(kUnreadSessionId),
      resultCode(1),
      sequenceId(kUnreadShortField),
      fragmentsInSequence(kUnreadShortField),
      individuallySerializable(false) {}

// Event request 6 gives response 7. The sequence fields are not taken from the request but keep
// their defaults.
CommandProtocolBase::CommandProtocolBase(const CommandProtocolBase& request, int32_t result)
    : context(request.context),
      commandId(request.commandId + 1),
      senderId(context->senderId),
      sessionId(request.sessionId),
      resultCode(result) {
    if (sessionId == 0)
        sessionId = nextSessionId();
}

bool CommandProtocolBase::hasSequenceFields(int32_t id) {
    return id != kVersionRequestId && id != kVersionResponseId;
}

void CommandProtocolBase::deserialize(Serializer& serializer) {
    deserializeHeader(serializer);
    deserializeBody(serializer);
}

void CommandProtocolBase::deserializeHeader(Serializer& serializer) {
    // Reading restarts at the first byte, so bytes already peeked at or just written can be passed
    // in; the body read then relies on the position left here.
    serializer.rewind();

    // Signed fields travel as their 32-bit pattern in the unsigned form.
    uint32_t rawCommandId = static_cast<uint32_t>(commandId);
    uint32_t rawResultCode = static_cast<uint32_t>(resultCode);
    serializer.readUInt32(rawCommandId);
    serializer.readUInt32(senderId);
    serializer.readUInt32(sessionId);
    serializer.readUInt32(rawResultCode);
    commandId = static_cast<int32_t>(rawCommandId);
    resultCode = static_cast<int32_t>(rawResultCode);

    // Tested on the id just read, not the constructed one, so a header-only command also reads a
    // version exchange correctly.
    if (!hasSequenceFields(commandId)) {
        sequenceId = 0;
        fragmentsInSequence = 0;
        individuallySerializable = true;
        return;
    }

    serializer.readUInt32(sequenceId);
    serializer.readUInt32(fragmentsInSequence);
    serializer.readBool(individuallySerializable);
}

void CommandProtocolBase::serialize(Serializer& serializer) const {
    serializeHeader(serializer);
    serializeBody(serializer);
}

void CommandProtocolBase::serializeHeader(Serializer& serializer) const {
    serializer.writeUInt32(static_cast<uint32_t>(commandId));
    serializer.writeUInt32(senderId);
    serializer.writeUInt32(sessionId);
    serializer.writeUInt32(static_cast<uint32_t>(resultCode));

    if (!hasSequenceFields(commandId))
        return;

    serializer.writeUInt32(sequenceId);
    serializer.writeUInt32(fragmentsInSequence);
    serializer.writeBool(individuallySerializable);
}

uint32_t CommandProtocolBase::getBufferSizeHint() const {
    return kBaseBufferSizeHint;
}

std::string CommandProtocolBase::toStringLimited(uint32_t, uint32_t) const {
    return toString();
}

// Calls the header and body steps directly, so an override of serialize() has no effect here. The
// protocol version is set before the first write.
CommandProtocolBase::SerializerPtr CommandProtocolBase::serializeToBuffer() const {
    auto buffer = std::make_shared<Serializer>(getBufferSizeHint());
    buffer->setProtocolVersion(context->protocolVersion);
    serializeHeader(*buffer);
    serializeBody(*buffer);
    return buffer;
}

std::string CommandProtocolBase::headerToString() const {
    return "CommandProtocolBase"
           "\nsenderId = " +
           std::to_string(senderId) + "\nsessionId = " + std::to_string(sessionId) +
           "\nsequenceId = " + std::to_string(sequenceId);
}

uint32_t CommandProtocolBase::nextSessionId() const {
    // The increment comes first, so a new context hands out 2 first; after 0xFFFFFFFF the counter
    // wraps to 0 and is moved on to 1.
    if (++context->sessionCounter == 0)
        context->sessionCounter = 1;

    return context->sessionCounter;
}

}  // namespace framework::commandProtocol
