#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"

namespace framework::commandProtocol::command {

// Outcome of an event request; it has no body, the header's resultCode says it.
class EventResponse : public CommandProtocolBase {
public:
    static constexpr int32_t kCommandId = 7;

    EventResponse(const CommandProtocolBase& request, int32_t resultCode);
    EventResponse(ContextPtr context, Serializer& serializer);

    void deserializeBody(Serializer&) override {}
    void serializeBody(Serializer&) const override {}
    std::string toString() const override { return headerToString(); }
};

}  // namespace framework::commandProtocol::command
