#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace developer {

// Read-only editor tab: the status text the application composes from each
// status report of the pedal.
class ZaziredAriveHardwareStatusComponent : public juce::Component {
public:
    ZaziredAriveHardwareStatusComponent();
    ~ZaziredAriveHardwareStatusComponent() override;

    void setStatusText(const juce::String& text);
    juce::String getText() const { return statusLabel.getText(); }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Label statusLabel;
};

}  // namespace developer
