/*
 * Lays out a guide as a text with an optional picture under it; the text can be replaced later,
 * while the picture is fixed at construction.
 */
#include "ui/librarian/GetStartedGuideBaseComponent.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace librarian {

GetStartedGuideBaseComponent::GetStartedGuideBaseComponent(const juce::String& text) {
    setUpTextLabel();
    setText(text);
}

GetStartedGuideBaseComponent::GetStartedGuideBaseComponent(const juce::String& text, const juce::Image& picture) {
    setUpTextLabel();
    setText(text);
    // Created only here, so a null pointer marks a guide without a picture.
    pictureComponent = std::make_unique<juce::ImageComponent>();
    addAndMakeVisible(*pictureComponent);
    pictureComponent->setImage(picture, juce::RectanglePlacement::centred);
}

void GetStartedGuideBaseComponent::setUpTextLabel() {
    textLabel.setJustificationType(juce::Justification::centred);
    textLabel.setFont(ui::makeSansFont20());
    textLabel.setColour(juce::Label::textColourId, ui::palette::nearWhite);
    addAndMakeVisible(textLabel);
}

void GetStartedGuideBaseComponent::setText(const juce::String& text) {
    textLabel.setText(text, juce::dontSendNotification);
}

void GetStartedGuideBaseComponent::resized() {
    const int w = getWidth();
    const int h = getHeight();
    // At 400 by 500 the text spans y 50 to 150 and the picture y 190 to 440. The 40 pixel gap
    // doesn't scale, so the picture fits only from a height of 200 up.
    textLabel.setBounds(10, static_cast<int>(0.1 * h), w - 20, static_cast<int>(0.2 * h));
    if (pictureComponent != nullptr)
        pictureComponent->setBounds(10, textLabel.getBottom() + 40, w - 20, static_cast<int>(0.5 * h));
}

}  // namespace librarian
