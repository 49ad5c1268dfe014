#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A check box with its caption in black; half transparent when disabled.
class CheckBoxButton : public juce::ToggleButton {
public:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
