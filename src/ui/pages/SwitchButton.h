#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// An on/off switch that reads at a glance: a track with its knob at the right
// on a lit track when on, at the left on a dark one when off, and the word
// "On" or "Off" beside it, followed by the button's text when it has one.
// Half transparent when disabled.
class SwitchButton : public juce::ToggleButton {
public:
    SwitchButton() = default;
    explicit SwitchButton(const juce::String& text) : juce::ToggleButton(text) {}

    // The text drawn beside the track in the button's present state.
    juce::String getStateText() const;

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
