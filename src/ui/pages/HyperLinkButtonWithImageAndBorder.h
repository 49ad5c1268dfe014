#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A link shown as a bordered picture; a click opens the button's URL.
class HyperLinkButtonWithImageAndBorder : public juce::HyperlinkButton {
public:
    explicit HyperLinkButtonWithImageAndBorder(const juce::Image& picture) : image(picture) {}

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Image image;
};

}  // namespace ui
