#pragma once

#include "framework/commandProtocol/handler/CommandProtocolEventSinkIf.h"

#include <juce_events/juce_events.h>

namespace framework::commandProtocol {

// Hands every handler event to a JUCE message listener by calling its
// handleMessage directly (never by posting), so the events arrive nested in
// the call that caused them and in order.
class MessageListenerEventSink : public CommandProtocolEventSinkIf {
public:
    // The listener is not owned and must outlive the sink.
    explicit MessageListenerEventSink(juce::MessageListener& listener);

    void handleEvent(const CommandProtocolEvent& event) override;

private:
    juce::MessageListener& listener;
};

}  // namespace framework::commandProtocol
