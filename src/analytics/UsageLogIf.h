#pragma once

#include <juce_core/juce_core.h>

namespace analytics {

// Where usage events are logged: a name and its parameters (the model's
// dimensions and the keys the event's line reads). Safe from any thread.
class UsageLogIf {
public:
    virtual ~UsageLogIf() = default;

    virtual void logEvent(const juce::String& name, const juce::StringPairArray& parameters) = 0;
};

}  // namespace analytics
