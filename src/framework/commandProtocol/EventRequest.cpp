/*
 * Carries one event number as the whole body behind the common header, for both sending and
 * reading.
 */
#include "framework/commandProtocol/EventRequest.h"

#include "framework/serializer/SerializerGeneric.h"

#include <utility>

namespace framework::commandProtocol::command {

EventRequest::EventRequest(ContextPtr contextToUse, uint32_t eventNumber, const ConstPtr& parent)
    : CommandProtocolBase(std::move(contextToUse), kCommandId, parent), event(eventNumber) {}

EventRequest::EventRequest(ContextPtr contextToUse, Serializer& serializer)
    : CommandProtocolBase(std::move(contextToUse), kCommandId) {
    // Runs here rather than in the base constructor, where deserializeBody is still pure virtual.
    // The session id drawn by the base is replaced by the one read.
    deserialize(serializer);
}

void EventRequest::deserializeBody(Serializer& serializer) {
    serializer.readUInt32(event);
}

void EventRequest::serializeBody(Serializer& serializer) const {
    serializer.writeUInt32(event);
}

std::shared_ptr<EventRequest> makeEventRequest() {
    constexpr uint32_t kInitialEvent = 13;
    return std::make_shared<EventRequest>(getProtocolContext(), kInitialEvent);
}

}  // namespace framework::commandProtocol::command
