/*
 * Places three dots by the button's size and fills them with dotColour, which is transparent until
 * the owner sets it.
 */
#include "ui/pages/ListSettingsButton.h"

namespace ui {

std::array<juce::Rectangle<float>, 3> ListSettingsButton::getDotBounds(int width, int height) {
    // Whole-number division: height 52 gives dots 4 wide, while below 13 they vanish.
    const float d = static_cast<float>(height / 13);
    const float x = static_cast<float>(width) - 3.5f * d;
    const float c = static_cast<float>(height / 2 - height / 26);
    return {juce::Rectangle<float>(x, c - 2.3f * d, d, d), juce::Rectangle<float>(x, c, d, d),
            juce::Rectangle<float>(x, c + 2.3f * d, d, d)};
}

void ListSettingsButton::paintButton(juce::Graphics& g, bool, bool) {
    g.setColour(dotColour);
    for (const auto& dot : getDotBounds(getWidth(), getHeight()))
        g.fillEllipse(dot);
}

}  // namespace ui
