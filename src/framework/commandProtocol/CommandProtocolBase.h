#pragma once

#include "framework/commandProtocol/ContextObj.h"

#include <cstdint>
#include <memory>
#include <string>

namespace framework::serializer {
class SerializerGeneric;
}

namespace framework::commandProtocol {

// Base of every command: the shared header fields, header wire format and the
// serialise / read entry points. Concrete commands add their body.
class CommandProtocolBase {
public:
    using Serializer = serializer::SerializerGeneric;
    using SerializerPtr = std::shared_ptr<Serializer>;
    using Ptr = std::shared_ptr<CommandProtocolBase>;
    using ConstPtr = std::shared_ptr<const CommandProtocolBase>;

    // Header of a command made for reading before anything is read: obviously
    // not a real header, so an incomplete read is easy to spot.
    static constexpr uint32_t kUnreadShortField = 0xFFFF;
    static constexpr uint32_t kUnreadSessionId = 0xFFFFFFFF;
    static constexpr uint32_t kBaseBufferSizeHint = 25;

    // For sending; with a parent the command continues the parent's sequence.
    CommandProtocolBase(ContextPtr context, int32_t commandId, const ConstPtr& parent = {});
    // For sending with a given session (0 draws a new one).
    CommandProtocolBase(ContextPtr context, int32_t commandId, uint32_t sessionId, int32_t resultCode);
    // Empty, to be filled by reading a response.
    explicit CommandProtocolBase(ContextPtr context);
    // The response to a request: id + 1, the request's session.
    CommandProtocolBase(const CommandProtocolBase& request, int32_t resultCode);

    CommandProtocolBase(const CommandProtocolBase&) = default;
    CommandProtocolBase& operator=(const CommandProtocolBase&) = default;
    virtual ~CommandProtocolBase() = default;

    virtual void deserialize(Serializer& serializer);
    virtual void deserializeHeader(Serializer& serializer);
    virtual void deserializeBody(Serializer& serializer) = 0;
    virtual void serialize(Serializer& serializer) const;
    virtual void serializeHeader(Serializer& serializer) const;
    virtual void serializeBody(Serializer& serializer) const = 0;
    virtual uint32_t getBufferSizeHint() const;
    virtual std::string toStringLimited(uint32_t maxDepth, uint32_t maxItems) const;
    virtual std::string toString() const = 0;

    // A fresh binary serializer holding header and body, written in the
    // context's protocol version. Its byte count is its high-water mark.
    SerializerPtr serializeToBuffer() const;

    std::string headerToString() const;

    // Next session id of the shared counter; 0 is never handed out.
    uint32_t nextSessionId() const;

    int32_t getResponseId() const { return commandId + 1; }
    bool isAnsweredBy(const CommandProtocolBase& other) const { return other.commandId == commandId + 1; }
    bool isResponse() const { return commandId % 2 == 1; }
    // Whether the header of this command carries the sequence fields.
    static bool hasSequenceFields(int32_t commandId);

    uint32_t getSenderId() const { return context->senderId; }
    void setSenderId(uint32_t value) { context->senderId = value; }

    ContextPtr context;
    int32_t commandId = 0;
    uint32_t senderId = 0;
    uint32_t sessionId = 0;
    int32_t resultCode = 0;
    uint32_t sequenceId = 0;
    uint32_t fragmentsInSequence = 1;
    bool individuallySerializable = true;
};

}  // namespace framework::commandProtocol
