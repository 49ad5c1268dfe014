#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"

namespace framework::commandProtocol::command {

// Opens every conversation: the protocol, datamodel and handler versions the
// requester speaks, and the sender id the responder is to use.
class VersionRequest : public CommandProtocolBase {
public:
    static constexpr int32_t kCommandId = 4;

    VersionRequest(ContextPtr context, uint32_t datamodelId, uint32_t datamodelVersion, uint32_t commandHandlerVersion,
                   uint32_t assignedSenderId);
    VersionRequest(ContextPtr context, uint32_t datamodelId, uint32_t datamodelVersion, uint32_t commandHandlerVersion,
                   uint32_t assignedSenderId, const ConstPtr& parent);
    VersionRequest(ContextPtr context, Serializer& serializer);

    void deserializeBody(Serializer& serializer) override;
    void serializeBody(Serializer& serializer) const override;
    uint32_t getBufferSizeHint() const override { return 45; }
    std::string toString() const override { return {}; }

    uint32_t commandProtocolVersion = 1;
    uint32_t datamodelId = 0;
    uint32_t datamodelVersion = 0;
    uint32_t commandHandlerVersion = 0;
    uint32_t assignedSenderId = 0;
};

// The application's version request: datamodel 1 in the context's protocol
// version, any handler version, sender id 10 for the device.
std::shared_ptr<VersionRequest> makeVersionRequest(const ContextPtr& context);
// The same in the shared protocol context.
std::shared_ptr<VersionRequest> makeVersionRequest();

}  // namespace framework::commandProtocol::command
