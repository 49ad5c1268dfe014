/*
 * Paints a window button as a shaded glass disc with a dark symbol on it. The button keeps both
 * paths from its constructor; a paint picks one by the toggle state and scales it to the disc, so
 * their own units do not matter.
 */
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include "ui/lookandfeel/Palette.h"

namespace ui {

namespace {

// The lit lower edge of the glass.
const juce::Colour kGlassLight{0xffe6e6e6};

}  // namespace

qz_LookAndFeel::GlassWindowButton::GlassWindowButton(const juce::String& name, juce::Path normal, juce::Path toggled)
    : juce::Button(name), normalShape(std::move(normal)), toggledShape(std::move(toggled)) {}

void qz_LookAndFeel::GlassWindowButton::paintButton(juce::Graphics& g, bool highlighted, bool down) {
    float alpha = highlighted && down ? 1.0f : (highlighted ? 0.8f : 0.55f);
    if (!isEnabled())
        alpha *= 0.5f;

    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    // The disc is centred in the shorter side, then inset by 5% all round: a 40 by 30 button gives
    // diameter 30 at (5, 0), then 27 at (6.5, 1.5).
    float x = 0.0f, y = 0.0f, diameter = 0.0f;
    if (w < h) {
        diameter = w;
        y = (h - w) / 2.0f;
    } else {
        diameter = h;
        x = (w - h) / 2.0f;
    }
    x += diameter * 0.05f;
    y += diameter * 0.05f;
    diameter *= 0.9f;

    g.setGradientFill(juce::ColourGradient(kGlassLight.withAlpha(alpha), 0.0f, y + diameter,
                                           palette::grey.withAlpha(alpha), 0.0f, y, false));
    g.fillEllipse(x, y, diameter, diameter);

    x += 2.0f;
    y += 2.0f;
    diameter -= 4.0f;
    const juce::Path& shape = getToggleState() ? toggledShape : normalShape;
    g.setColour(juce::Colours::black.withAlpha(alpha * 0.9f));
    g.fillPath(shape, shape.getTransformToScaleToFit(x, y, diameter, diameter, true));
}

}  // namespace ui
