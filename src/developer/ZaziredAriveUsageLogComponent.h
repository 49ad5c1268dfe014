#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace developer {

// Read-only editor tab: the pedal's 128-byte usage record, counters and
// durations, as captioned lines.
class ZaziredAriveUsageLogComponent : public juce::Component {
public:
    ZaziredAriveUsageLogComponent();
    ~ZaziredAriveUsageLogComponent() override;

    // Shows the decoded record; a record of the wrong length is named as such
    // and nothing of it is read.
    void showUsageLogData(const juce::MemoryBlock& record);

    juce::String getText() const { return usageLabel.getText(); }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Label usageLabel;
};

}  // namespace developer
