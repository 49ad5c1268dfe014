#pragma once

#include "analytics/UsageLogIf.h"

#include <shared_mutex>

namespace analytics {

// A usage log whose destination joins later and leaves first: the
// application's destination needs the settings of a model that is built
// with this log, and goes at shutdown while the content services' threads
// may still be logging. Events logged without a destination are dropped.
class DeferredUsageLog : public UsageLogIf {
public:
    // Returns only once no call to the destination it replaces is under way,
    // so that destination can go as soon as it returns. Never called from
    // inside a call to the destination.
    void setDestination(UsageLogIf* log);

    void logEvent(const juce::String& name, const juce::StringPairArray& parameters) override;

private:
    // Guards destination; held shared for the length of each call to it.
    std::shared_mutex lock;
    UsageLogIf* destination = nullptr;
};

}  // namespace analytics
