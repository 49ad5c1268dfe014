/*
 * Paints the parts that several buttons have in common, straight into the caller's graphics
 * context. The helpers keep no state, but they leave their last colour or font set in the context.
 */
#include "ui/pages/ButtonPainting.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui::buttonpainting {

void drawCurveSelectorDisc(juce::Graphics& g, bool on, juce::Colour fill, juce::Colour ring) {
    g.setColour(fill);
    if (on) {
        g.fillEllipse(0.0f, 0.0f, 30.0f, 30.0f);
        g.setColour(ring);
        // The stroke is centred on a radius of 10, so at 4 thick it covers radii 8 to 12 of the
        // disc's 15 and stays clear of the black dot, whose radius is 4.5.
        g.drawEllipse(5.0f, 5.0f, 20.0f, 20.0f, 4.0f);
    } else {
        g.fillEllipse(7.0f, 7.0f, 16.0f, 16.0f);
    }
    g.setColour(juce::Colours::black);
    g.fillEllipse(10.5f, 10.5f, 9.0f, 9.0f);
}

void paintToggle(juce::Graphics& g, const juce::Button& button, juce::Colour captionColour,
                 const std::function<void(float middle)>& drawMark) {
    const bool disabled = !button.isEnabled();
    // The layer fades mark and caption as one picture, so overlapping shapes do not show through
    // each other; it must be closed by the matching call below.
    if (disabled)
        g.beginTransparencyLayer(0.5f);
    drawMark(static_cast<float>(button.getHeight()) / 2.0f);
    g.setColour(captionColour);
    g.setFont(makeSansFont14());
    // The text starts at 31 to clear the mark and ends 2 pixels before the right edge: 31 + (width
    // - 33) = width - 2.
    g.drawFittedText(button.getButtonText(), 31, 0, button.getWidth() - 33, button.getHeight(),
                     juce::Justification::centredLeft, 10);
    if (disabled)
        g.endTransparencyLayer();
}

void fillBody(juce::Graphics& g, const juce::Component& button, juce::Colour colour) {
    g.setColour(colour);
    g.fillRoundedRectangle(button.getLocalBounds().toFloat(), 5.0f);
}

void drawBorder(juce::Graphics& g, const juce::Component& button) {
    g.setColour(palette::blueTeal);
    // The half-pixel offset puts the 1-pixel stroke on whole pixels: at width 100 the outline runs
    // from 0.5 to 98.5 and the stroke covers 0 to 99.
    g.drawRoundedRectangle(0.5f, 0.5f, static_cast<float>(button.getWidth() - 2),
                           static_cast<float>(button.getHeight() - 2), 5.0f, 1.0f);
}

}  // namespace ui::buttonpainting
