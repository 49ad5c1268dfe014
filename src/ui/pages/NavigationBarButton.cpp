/*
 * Paints a navigation button, as an image above a caption or as a caption alone, and turns a click
 * into an application command. A valid pair given to setImages selects the image look, and the
 * toggle state then picks the image and the colours.
 */
#include "ui/pages/NavigationBarButton.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

void NavigationBarButton::setImages(const juce::Image& active, const juce::Image& inactive) {
    // A rejected pair leaves the earlier one in place, so hasImages never stands for half a pair.
    if (!active.isValid() || !inactive.isValid())
        return;
    activeImage = active;
    inactiveImage = inactive;
    hasImages = true;
}

// A 96 by 80 active image on a button 100 wide and 60 high gives x 38, y 6, width 24 and height
// 20. The inactive image is fitted into the same rectangle.
juce::Rectangle<int> NavigationBarButton::getImageBounds() const {
    const float dw = static_cast<float>(activeImage.getWidth()) / 4.0f;
    const float dh = static_cast<float>(activeImage.getHeight()) / 4.0f;
    return {static_cast<int>(static_cast<float>(getWidth() / 2) - dw / 2.0f),
            static_cast<int>(0.1f * static_cast<float>(getHeight())), static_cast<int>(dw), static_cast<int>(dh)};
}

void NavigationBarButton::paintButton(juce::Graphics& g, bool, bool) {
    const int w = getWidth();
    const int h = getHeight();
    const bool on = getToggleState();
    g.setFont(makeSansFont12());
    if (hasImages) {
        g.drawImageWithin(on ? activeImage : inactiveImage, getImageBounds().getX(), getImageBounds().getY(),
                          getImageBounds().getWidth(), getImageBounds().getHeight(), juce::RectanglePlacement::centred);
        g.setColour(on ? palette::nearWhite : juce::Colour(kInactiveCaptionColour));
        g.drawFittedText(getButtonText(), 2, static_cast<int>(0.65f * static_cast<float>(h)), w - 4,
                         static_cast<int>(0.25f * static_cast<float>(h)), juce::Justification::centredBottom, 1);
    } else {
        g.setColour(on ? juce::Colours::black : palette::nearWhite);
        g.drawFittedText(getButtonText(), 2, 0, w - 2, h, juce::Justification::centredBottom, 1);
    }
}

void NavigationBarButton::clicked() {
    // A radio group also clicks the button it switches off; without this test that button's
    // command would run too.
    if (getToggleState())
        invokeApplicationCommand(commandId);
}

}  // namespace ui
