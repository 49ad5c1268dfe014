#pragma once

#include "framework/commandProtocol/handler/CommandProtocolEvent.h"

#include <juce_events/juce_events.h>

#include <utility>

namespace framework::commandProtocol {

// A protocol handler event as a JUCE message, for the application's
// message listener. getType() is the application's message type id.
class CommandProtocolEventMessage : public juce::Message {
public:
    explicit CommandProtocolEventMessage(CommandProtocolEvent eventToCarry) : event(std::move(eventToCarry)) {}

    int getType() const { return static_cast<int>(event.type); }

    const CommandProtocolEvent event;
};

}  // namespace framework::commandProtocol
