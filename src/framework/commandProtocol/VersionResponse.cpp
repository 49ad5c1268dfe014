/*
 * Answers a version request and carries the agreed versions in either direction. The agreement is
 * written to the context shared by the commands, so later serialisation and later exchanges start
 * from it.
 */
#include "framework/commandProtocol/VersionResponse.h"

#include "framework/serializer/SerializerGeneric.h"

#include <algorithm>
#include <utility>

namespace framework::commandProtocol::command {

VersionResponse::VersionResponse(uint32_t dmId, uint32_t dmVersion, uint32_t handlerVersion,
                                 const CommandProtocolBase& request, int32_t result)
    : CommandProtocolBase(request, result),
      datamodelId(dmId),
      datamodelVersion(dmVersion),
      commandHandlerVersion(handlerVersion) {}

VersionResponse::VersionResponse(ContextPtr contextToUse, Serializer& serializer)
    : CommandProtocolBase(std::move(contextToUse)), commandProtocolVersion(0) {
    deserialize(serializer);
}

void VersionResponse::deserializeBody(Serializer& serializer) {
    serializer.readUInt32(commandProtocolVersion);
    serializer.readUInt32(datamodelId);
    serializer.readUInt32(datamodelVersion);
    serializer.readUInt32(commandHandlerVersion);
}

void VersionResponse::serializeBody(Serializer& serializer) const {
    serializer.writeUInt32(commandProtocolVersion);
    serializer.writeUInt32(datamodelId);
    serializer.writeUInt32(datamodelVersion);
    serializer.writeUInt32(commandHandlerVersion);
}

std::shared_ptr<VersionResponse> answerVersionRequest(const VersionRequest& request) {
    constexpr uint32_t kSpokenProtocolVersion = 1;
    constexpr uint32_t kSpokenDatamodelId = 1;
    constexpr uint32_t kAnyHandlerVersion = 0;

    auto& context = *request.context;
    // Must precede building the response, whose base constructor copies the sender id from the
    // context.
    context.senderId = request.assignedSenderId;

    uint32_t agreedDatamodelVersion = context.protocolVersion;
    // The initial -1 becomes 0xFFFFFFFF, so the first handler version asked for wins the minimum:
    // asking for 3 agrees on 3.
    uint32_t agreedHandlerVersion = static_cast<uint32_t>(context.commandHandlerVersion);
    int32_t resultCode = VersionResponse::kNotSupported;

    // On a mismatch the result stays 17 and the context's own versions are answered and stored
    // back unchanged.
    if (request.commandProtocolVersion == kSpokenProtocolVersion && request.datamodelId == kSpokenDatamodelId) {
        agreedDatamodelVersion = std::min(agreedDatamodelVersion, request.datamodelVersion);

        const bool handlerVersionAsked = request.commandHandlerVersion != kAnyHandlerVersion;
        if (handlerVersionAsked)
            agreedHandlerVersion = std::min(agreedHandlerVersion, request.commandHandlerVersion);

        // Compares with the context before it is overwritten below. With 8 held, a request for 10
        // agrees on 8 and gives 18, while a request for 6 agrees on 6 and gives 0. A handler
        // version of 0 is left out of the test.
        const bool responderLower = request.datamodelVersion > context.protocolVersion ||
                                    (handlerVersionAsked && request.commandHandlerVersion > agreedHandlerVersion);
        resultCode = responderLower ? VersionResponse::kResponderVersionLower : 0;
    }

    // Versions only go down here: once 6 is agreed, a later request for 8 in this context gets 6
    // and result 18.
    context.protocolVersion = agreedDatamodelVersion;
    context.commandHandlerVersion = static_cast<int32_t>(agreedHandlerVersion);

    return std::make_shared<VersionResponse>(kSpokenDatamodelId, agreedDatamodelVersion, agreedHandlerVersion, request,
                                             resultCode);
}

}  // namespace framework::commandProtocol::command
