#pragma once

#include "device/services/EventSinkIf.h"

#include <juce_events/juce_events.h>

namespace device {

// Delivers the device link's events to a JUCE message listener (the
// application): directly for handled events, through the message queue for
// posted ones.
class MessageListenerEventSink : public EventSinkIf {
public:
    explicit MessageListenerEventSink(juce::MessageListener& listener);

    void handleEvent(const DeviceLinkMessage& event) override;
    void postEvent(DeviceLinkMessage::Ptr event) override;

private:
    juce::MessageListener& listener;
};

}  // namespace device
