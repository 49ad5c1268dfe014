#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"
#include "framework/commandProtocol/VersionRequest.h"

namespace framework::commandProtocol::command {

// The versions both sides will use; resultCode tells whether the responder
// could meet the request.
class VersionResponse : public CommandProtocolBase {
public:
    static constexpr int32_t kCommandId = 5;

    // Result codes of the version exchange.
    static constexpr int32_t kNotSupported = 17;
    static constexpr int32_t kResponderVersionLower = 18;

    VersionResponse(uint32_t datamodelId, uint32_t datamodelVersion, uint32_t commandHandlerVersion,
                    const CommandProtocolBase& request, int32_t resultCode);
    VersionResponse(ContextPtr context, Serializer& serializer);

    void deserializeBody(Serializer& serializer) override;
    void serializeBody(Serializer& serializer) const override;
    uint32_t getBufferSizeHint() const override { return 41; }
    std::string toString() const override { return headerToString(); }

    uint32_t commandProtocolVersion = 1;
    uint32_t datamodelId = 0;
    uint32_t datamodelVersion = 0;
    uint32_t commandHandlerVersion = 0;
};

// The responder's side of the version exchange: adopts the assigned sender id,
// agrees on the lower versions, stores them in the request's context and
// answers them.
std::shared_ptr<VersionResponse> answerVersionRequest(const VersionRequest& request);

}  // namespace framework::commandProtocol::command
