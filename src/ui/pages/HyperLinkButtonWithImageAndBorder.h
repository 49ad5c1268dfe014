#pragma once

#include "ui/pages/OpenerLink.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

namespace ui {

// A link shown as a bordered picture; a click hands the button's URL to the opener.
class HyperLinkButtonWithImageAndBorder : public OpenerLink {
public:
    HyperLinkButtonWithImageAndBorder(const juce::Image& picture, Opener opener)
        : OpenerLink(std::move(opener)), image(picture) {}

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Image image;
};

}  // namespace ui
