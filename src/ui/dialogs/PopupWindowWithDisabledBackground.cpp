#include "ui/dialogs/PopupWindowWithDisabledBackground.h"

#include <cmath>

namespace ui {

PopupWindowWithDisabledBackground::PopupWindowWithDisabledBackground() {
    // Clicks outside the dialog land here and go no further.
    setInterceptsMouseClicks(true, true);
}

void PopupWindowWithDisabledBackground::setContent(juce::Component* dialog, float newAlpha) {
    if (dialog == nullptr)
        return;
    alpha = newAlpha;
    removeAllChildren();
    content = dialog;
    content->setVisible(true);
    addAndMakeVisible(content);
    resized();
}

juce::Colour PopupWindowWithDisabledBackground::dimmingColour(float value) {
    juce::uint8 a = 0;
    if (value >= 1.0f)
        a = 255;
    else if (value > 0.0f)
        a = static_cast<juce::uint8>(std::lround(value * 255.0f));
    return juce::Colour(static_cast<juce::uint32>(a) << 24);
}

void PopupWindowWithDisabledBackground::paint(juce::Graphics& g) {
    g.fillAll(dimmingColour(alpha));
}

void PopupWindowWithDisabledBackground::resized() {
    if (content != nullptr)
        content->setCentrePosition(static_cast<int>(std::lround(getWidth() * 0.5)),
                                   static_cast<int>(std::lround(getHeight() * 0.5)));
}

}  // namespace ui
