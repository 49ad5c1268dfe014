#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace developer {

// Read-only editor tab: the pedal's 24-byte log record as six labelled lines.
class ZaziredAriveLogComponent : public juce::Component {
public:
    ZaziredAriveLogComponent();
    ~ZaziredAriveLogComponent() override;

    // Shows the decoded record; a record of the wrong length is named as such
    // and nothing of it is read.
    void showLogData(const juce::MemoryBlock& record);

    juce::String getText() const { return logLabel.getText(); }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Label logLabel;
};

}  // namespace developer
