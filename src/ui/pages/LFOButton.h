#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// An LFO selector of the waveform window: the curve disc in the LFO's
// colours and its name beside it. The owning window toggles `active`.
class LFOButton : public juce::TextButton {
public:
    void setColours(juce::Colour fill, juce::Colour ring);

    bool active = true;
    juce::Colour fillColour = juce::Colours::pink;
    juce::Colour ringColour = juce::Colours::pink;

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
