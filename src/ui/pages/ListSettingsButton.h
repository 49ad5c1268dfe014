#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// Three stacked dots at the right edge that open a result row's menu.
class ListSettingsButton : public juce::Button {
public:
    explicit ListSettingsButton(const juce::String& name) : juce::Button(name) {}

    static std::array<juce::Rectangle<float>, 3> getDotBounds(int width, int height);

    juce::Colour dotColour{0};

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

}  // namespace ui
