#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// An image button with the thin border of the bordered buttons.
class ImageButtonWithBorder : public juce::ImageButton {
public:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
