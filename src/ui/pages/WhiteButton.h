#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A white button with red text; pale while disabled.
class WhiteButton : public juce::TextButton {
public:
    explicit WhiteButton(const juce::String& name) : juce::TextButton(name) {}

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
