#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace cloud {

// One timed stage of the content start-up.
struct ProgressStep {
    uint32_t counter = 0;         // millisecond counter when logged
    int32_t sinceStartMs = 0;     // since the log's start
    int32_t sincePreviousMs = 0;  // since the previous entry (or the start)
    juce::String name;
};

// Times the stages of the content start-up run for the usage analytics.
// Written only by the start-up thread; entries are only appended.
class ProgressStepLog {
public:
    void start(uint32_t now) { startTime = now; }
    void append(const juce::String& name, uint32_t now);

    uint32_t getStartTime() const { return startTime; }
    const std::vector<ProgressStep>& getSteps() const { return steps; }

    // Whole seconds, rounded to nearest: (ms + 500) / 1000 as decimal text.
    static juce::String millisecondsToSecondsText(int32_t ms);

private:
    uint32_t startTime = 0;
    std::vector<ProgressStep> steps;
};

}  // namespace cloud
