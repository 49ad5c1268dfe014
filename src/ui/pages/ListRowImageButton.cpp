/*
 * Paints a picture looked up by name with a caption over it, both sized from the button's current
 * bounds.
 */
#include "ui/pages/ListRowImageButton.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Palette.h"

namespace ui {

// Only the pointer to the resource name is kept, so that string must outlive the button, as a
// literal does.
ListRowImageButton::ListRowImageButton(const juce::String& name, const char* resource, const juce::String& text)
    : juce::Button(name), resourceName(resource), caption(text) {}

// A button 60 high gets its caption box at y = 45, 6 high.
juce::Rectangle<int> ListRowImageButton::getCaptionBounds(int width, int height) {
    const float h = static_cast<float>(height);
    return {0, static_cast<int>(4.5f * h / 6.0f), width, static_cast<int>(h / 10.0f)};
}

void ListRowImageButton::paintButton(juce::Graphics& g, bool, bool) {
    image = getImageResource(resourceName);
    if (image.isValid())
        g.drawImageWithin(image, 0, 0, getWidth(), getHeight(), juce::RectanglePlacement::centred);
    g.setColour(palette::nearWhite);
    g.setFont(g.getCurrentFont().withHeight(static_cast<float>(getHeight()) / 5.5f));
    g.drawFittedText(caption, getCaptionBounds(getWidth(), getHeight()), juce::Justification::centred, 1, 1.0f);
}

}  // namespace ui
