#include "cloud/content/ProgressStepLog.h"

namespace cloud {

void ProgressStepLog::append(const juce::String& name, uint32_t now) {
    const uint32_t previous = steps.empty() ? startTime : steps.back().counter;
    // Unsigned differences stay right across a wrap of the counter.
    steps.push_back({now, static_cast<int32_t>(now - startTime), static_cast<int32_t>(now - previous), name});
}

juce::String ProgressStepLog::millisecondsToSecondsText(int32_t ms) {
    return juce::String((static_cast<int64_t>(ms) + 500) / 1000);
}

}  // namespace cloud
