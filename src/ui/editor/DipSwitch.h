#pragma once

#include "ui/editor/SwitchGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui::editor {

// The dark thumb of a switch that only shows a state.
class uiControlComponentDipSwitchThumb : public juce::Component {
public:
    void paint(juce::Graphics& g) override;
};

// A read-only picture of a hardware DIP switch; it takes no clicks, and
// says so beside it and in its tooltip.
class DipSwitch : public juce::Component, public juce::SettableTooltipClient {
public:
    static constexpr const char* kNote = "Set on the pedal";
    static constexpr const char* kTooltip =
        "Set with the switch on the pedal itself; the application shows how it is set.";

    DipSwitch();

    void setCaptions(const juce::String& upper, const juce::String& lower);
    // Moves the thumb to the position of `state`.
    void animateThumb();

    void paint(juce::Graphics& g) override;
    void resized() override;

    const DipSwitchGeometry& getGeometry() const { return geometry; }
    juce::Component& getThumb() { return thumb; }
    const juce::Label& getNoteLabel() const { return noteLabel; }
    juce::Rectangle<int> getThumbTarget() const { return state ? geometry.thumbOn : geometry.thumbOff; }

    bool state = false;

private:
    juce::Label upperLabel;
    juce::Label lowerLabel;
    juce::Label noteLabel;
    uiControlComponentDipSwitchThumb thumb;
    juce::ComponentAnimator animator;
    DipSwitchGeometry geometry;
};

}  // namespace ui::editor
