#pragma once

#include <juce_events/juce_events.h>

namespace app {

// The event type id (0 to 89) of a message on the bus, whichever family it
// comes from (device link and application, command handler, cloud account);
// -1 for a message of none of them.
int getMessageType(const juce::Message& message);

// The message as the event type a handler takes, or nullptr when it is another.
template <typename Event>
const Event* as(const juce::Message& message) {
    return dynamic_cast<const Event*>(&message);
}

}  // namespace app
