/*
 * Draws the switch afresh from the button's bounds and toggle state and keeps no state of its own.
 * The caption comes from getStateText, so knob and words follow the same toggle state.
 */
#include "ui/pages/SwitchButton.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui {

juce::String SwitchButton::getStateText() const {
    const juce::String state = getToggleState() ? "On" : "Off";
    return getButtonText().isEmpty() ? state : state + " - " + getButtonText();
}

void SwitchButton::paintButton(juce::Graphics& g, bool highlighted, bool) {
    const bool on = getToggleState();
    // Track, knob and caption fade as one layer; the same test at the end closes it, so nothing
    // between may return early.
    if (!isEnabled())
        g.beginTransparencyLayer(0.5f);
    // A button 27 high gives a track 23 high and 43.7 wide.
    const float trackHeight = juce::jlimit(14.0f, 24.0f, static_cast<float>(getHeight()) - 4.0f);
    const juce::Rectangle<float> track(2.0f, (static_cast<float>(getHeight()) - trackHeight) / 2.0f, trackHeight * 1.9f,
                                       trackHeight);
    g.setColour(on ? palette::skyBlue : palette::darkGreyBlue);
    g.fillRoundedRectangle(track, trackHeight / 2.0f);
    g.setColour(highlighted ? juce::Colours::white : palette::lightGrey);
    g.drawRoundedRectangle(track, trackHeight / 2.0f, 1.0f);

    // With that track the knob is 17 across, at x 5 when off and 25.7 when on, 3 from the edge.
    const float knob = trackHeight - 6.0f;
    const float knobX = on ? track.getRight() - knob - 3.0f : track.getX() + 3.0f;
    g.setColour(on ? juce::Colours::white : palette::grey);
    g.fillEllipse(knobX, track.getY() + 3.0f, knob, knob);

    g.setColour(palette::nearWhite);
    g.setFont(makeSansFont16());
    const int textX = static_cast<int>(track.getRight()) + 10;
    g.drawFittedText(getStateText(), textX, 0, getWidth() - textX, getHeight(), juce::Justification::centredLeft, 1);
    if (!isEnabled())
        g.endTransparencyLayer();
}

}  // namespace ui
