#pragma once

#include <juce_events/juce_events.h>

namespace app {

// The event type id (0 to 88) of a message on the bus, whichever family it
// comes from (device link and application, command handler, cloud account);
// -1 for a message of none of them.
int getMessageType(const juce::Message& message);

}  // namespace app
