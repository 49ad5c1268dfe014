#pragma once

#include "framework/commandProtocol/CommandProtocolBase.h"

namespace framework::commandProtocol::command {

// Asks the other side to carry out one numbered action.
class EventRequest : public CommandProtocolBase {
public:
    static constexpr int32_t kCommandId = 6;

    EventRequest(ContextPtr context, uint32_t event, const ConstPtr& parent = {});
    EventRequest(ContextPtr context, Serializer& serializer);

    void deserializeBody(Serializer& serializer) override;
    void serializeBody(Serializer& serializer) const override;
    uint32_t getBufferSizeHint() const override { return 29; }
    std::string toString() const override { return {}; }

    uint32_t event = 0;
};

// Event 13, the one event the application sends (part of the initial requests
// of products that speak the command protocol).
std::shared_ptr<EventRequest> makeEventRequest();

}  // namespace framework::commandProtocol::command
