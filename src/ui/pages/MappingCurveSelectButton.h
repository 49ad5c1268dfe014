#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A 30-pixel disc that selects a mapping curve; its toggle state shows.
class MappingCurveSelectButton : public juce::ToggleButton {
public:
    juce::Colour curveColour = juce::Colours::pink;

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
