#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace device {

// Progress sink of a long content run: turns the run's steps into a fraction
// that only moves forward (when a run finds more work than planned, the
// remainder is spread over the steps left) and collects the run's result
// text. The owning thread and the steps it calls may change stepsTotal
// directly while the run goes on.
class ProgressReceiver {
public:
    explicit ProgressReceiver(int32_t configuredStepCount);
    virtual ~ProgressReceiver() = default;

    // One step: the new fraction goes to setProgress with the step's text.
    void advance(juce::String text);
    void reset();
    void appendText(const juce::String& text);

    // Receives the fraction (0 to 1) and text of each step, on the calling thread.
    virtual void setProgress(float newProgress, juce::String text) = 0;

    float progress = 0.0f;
    int32_t stepsDone = 0;
    int32_t stepsTotal;
    const int32_t configuredSteps;
    juce::String resultInfo;
};

}  // namespace device
