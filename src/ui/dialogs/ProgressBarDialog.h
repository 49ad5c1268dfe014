#pragma once

#include "ui/dialogs/ButtonDialog.h"

namespace ui {

// A button dialog with a progress bar and a "Please wait." line whose dots
// cycle every 500 ms under the worker's status text (content dialogs).
class ProgressBarDialog : public ButtonDialog, public juce::Timer {
public:
    static constexpr int progressBarHeight = 18;
    static constexpr int kAnimationPeriodMs = 500;

    ProgressBarDialog(const juce::String& title, const juce::String& message, const juce::Image& icon,
                      const juce::StringArray& buttonLabels);
    ~ProgressBarDialog() override;

    void reset();
    void setProgress(float value, const juce::String& status);
    virtual void processFinished(bool success);

    double getProgress() const { return progress; }
    const juce::String& getWaitText() const { return waitText; }
    const juce::String& getStatusText() const { return statusText; }
    juce::ProgressBar& getProgressBar() { return progressBar; }

    int getFooterTop() const override;
    void timerCallback() override;
    void resized() override;
    void visibilityChanged() override;

private:
    double progress = 0.0;
    juce::ProgressBar progressBar{progress};
    juce::String waitText{"Please wait."};
    juce::String statusText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgressBarDialog)
};

}  // namespace ui
