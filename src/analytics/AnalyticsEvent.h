#pragma once

#include <juce_core/juce_core.h>

namespace analytics {

// One usage event as logged: its name, the caller's parameters (the model's
// dimensions "cd1" to "cd11" and the keys the event's line reads), the
// analytics user id and user properties (kept in the queue file, never sent).
struct AnalyticsEvent {
    juce::String name;
    int eventType = 0;
    juce::uint32 timestamp = 0;
    juce::StringPairArray parameters;
    juce::String userID;
    juce::StringPairArray userProperties;
};

}  // namespace analytics
