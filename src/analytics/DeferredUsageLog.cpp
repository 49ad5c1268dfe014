/*
 * Forwards usage events to a replaceable destination: loggers share the lock and can run side by
 * side, while a swap needs it alone.
 */
#include "analytics/DeferredUsageLog.h"

#include <mutex>

namespace analytics {

void DeferredUsageLog::setDestination(UsageLogIf* log) {
    const std::unique_lock<std::shared_mutex> exclusive(lock);
    destination = log;
}

void DeferredUsageLog::logEvent(const juce::String& name, const juce::StringPairArray& parameters) {
    const std::shared_lock<std::shared_mutex> shared(lock);
    if (destination != nullptr)
        destination->logEvent(name, parameters);
}

}  // namespace analytics
