/*
 * Builds the bodiless answer to an event, either from the request it answers or from bytes, where
 * the base's unread markers stand until the header is read.
 */
#include "framework/commandProtocol/EventResponse.h"

#include <utility>

namespace framework::commandProtocol::command {

EventResponse::EventResponse(const CommandProtocolBase& request, int32_t result)
    : CommandProtocolBase(request, result) {}

EventResponse::EventResponse(ContextPtr contextToUse, Serializer& serializer)
    : CommandProtocolBase(std::move(contextToUse)) {
    deserialize(serializer);
}

}  // namespace framework::commandProtocol::command
