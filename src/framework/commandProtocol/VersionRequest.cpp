/*
 * Writes and reads the five version fields that start a conversation, and builds the application's
 * own request from the context. Reading and writing must keep the same field order, since the body
 * carries no field tags. The values reach the other side's answerVersionRequest, which compares
 * them with its own context.
 */
#include "framework/commandProtocol/VersionRequest.h"

#include "framework/serializer/SerializerGeneric.h"

#include <utility>

namespace framework::commandProtocol::command {

VersionRequest::VersionRequest(ContextPtr contextToUse, uint32_t dmId, uint32_t dmVersion, uint32_t handlerVersion,
                               uint32_t senderIdForResponder)
    : VersionRequest(std::move(contextToUse), dmId, dmVersion, handlerVersion, senderIdForResponder, nullptr) {}

VersionRequest::VersionRequest(ContextPtr contextToUse, uint32_t dmId, uint32_t dmVersion, uint32_t handlerVersion,
                               uint32_t senderIdForResponder, const ConstPtr& parent)
    : CommandProtocolBase(std::move(contextToUse), kCommandId, parent),
      datamodelId(dmId),
      datamodelVersion(dmVersion),
      commandHandlerVersion(handlerVersion),
      assignedSenderId(senderIdForResponder) {}

// The protocol version starts at 0 instead of the default 1, so a body that was not read does not
// pass for a supported version.
VersionRequest::VersionRequest(ContextPtr contextToUse, Serializer& serializer)
    : CommandProtocolBase(std::move(contextToUse), kCommandId), commandProtocolVersion(0) {
    deserialize(serializer);
}

void VersionRequest::deserializeBody(Serializer& serializer) {
    serializer.readUInt32(commandProtocolVersion);
    serializer.readUInt32(datamodelId);
    serializer.readUInt32(datamodelVersion);
    serializer.readUInt32(commandHandlerVersion);
    serializer.readUInt32(assignedSenderId);
}

void VersionRequest::serializeBody(Serializer& serializer) const {
    serializer.writeUInt32(commandProtocolVersion);
    serializer.writeUInt32(datamodelId);
    serializer.writeUInt32(datamodelVersion);
    serializer.writeUInt32(commandHandlerVersion);
    serializer.writeUInt32(assignedSenderId);
}

std::shared_ptr<VersionRequest> makeVersionRequest(const ContextPtr& context) {
    constexpr uint32_t kDatamodelId = 1;
    constexpr uint32_t kAnyHandlerVersion = 0;
    constexpr uint32_t kDeviceSenderId = 10;

    // The datamodel version offered is whatever the context holds now: 8 at first, or a lower
    // number once an earlier exchange in that context has agreed on one.
    return std::make_shared<VersionRequest>(context, kDatamodelId, context->protocolVersion, kAnyHandlerVersion,
                                            kDeviceSenderId);
}

std::shared_ptr<VersionRequest> makeVersionRequest() {
    return makeVersionRequest(getProtocolContext());
}

}  // namespace framework::commandProtocol::command
