#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// An image button on a dark rounded body; the corners on joinedSide ("top",
// "bottom", "left" or "right") are square so it joins a neighbour.
class ImageButtonNoBorder : public juce::ImageButton {
public:
    juce::String joinedSide;

    // The half of the button painted square, empty for any other word.
    static juce::Rectangle<int> getJoinedHalf(const juce::String& side, int width, int height);

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
