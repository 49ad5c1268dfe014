#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A caption alone, centred across, that acts as a button. With no body to
// tell it from a label, the pointer turns to a hand over it.
class CustomTextButton : public juce::TextButton {
public:
    CustomTextButton() { setMouseCursor(juce::MouseCursor::PointingHandCursor); }

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
