#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A caption alone, centred across, that acts as a button.
class CustomTextButton : public juce::TextButton {
public:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
