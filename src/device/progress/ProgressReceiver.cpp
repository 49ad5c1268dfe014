#include "device/progress/ProgressReceiver.h"

namespace device {

ProgressReceiver::ProgressReceiver(int32_t configuredStepCount)
    : stepsTotal(configuredStepCount), configuredSteps(configuredStepCount) {
    reset();
}

void ProgressReceiver::advance(juce::String text) {
    // A run can make more steps than it sized (the import counts records
    // before it reads them); once no step is left the fraction stays at 1.
    const int64_t stepsLeft = static_cast<int64_t>(stepsTotal) - stepsDone;
    if (stepsLeft > 0)
        progress = progress + (1.0f - progress) / static_cast<float>(stepsLeft);
    else
        progress = 1.0f;

    setProgress(progress, std::move(text));
    ++stepsDone;
}

void ProgressReceiver::reset() {
    progress = 0.0f;
    stepsDone = 0;
    stepsTotal = configuredSteps;
    resultInfo = juce::String();
}

void ProgressReceiver::appendText(const juce::String& text) {
    resultInfo = resultInfo.isEmpty() ? text : resultInfo + "\n\n" + text;
}

}  // namespace device
