#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A round radio mark with its caption; half transparent when disabled.
class RadioButton : public juce::ToggleButton {
public:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
