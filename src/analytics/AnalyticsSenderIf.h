#pragma once

#include <juce_core/juce_core.h>

namespace analytics {

// Posts one batch body to the collection endpoint. Called on the analytics
// thread; cancel comes from another thread and makes a running post fail.
class AnalyticsSenderIf {
public:
    virtual ~AnalyticsSenderIf() = default;

    // The HTTP status of the answer; 0 when no answer came (no connection,
    // refused, cancelled, or cancel was called before).
    virtual int post(const juce::String& endpoint, const juce::String& body) = 0;
    virtual void cancel() = 0;
};

}  // namespace analytics
