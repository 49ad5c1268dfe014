/*
 * Puts two captions beside a vertical track with a sliding thumb. Layout is computed in resized
 * and kept in geometry, which paint reads for the track, so painting relies on a size having been
 * set. The track is painted by the switch itself and the thumb is a child, which JUCE draws on
 * top.
 */
#include "ui/editor/VirtualDipSwitch.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui::editor {

void setUpDipSwitchLabel(juce::Component& owner, juce::Label& label) {
    label.setColour(juce::Label::textColourId, palette::nearWhite);
    label.setFont(makeSansFont16());
    label.setJustificationType(juce::Justification::centredLeft);
    label.setEditable(false);
    // Lets a click on a caption reach the owner, so the text works as part of the switch.
    label.setInterceptsMouseClicks(false, false);
    owner.addAndMakeVisible(label);
}

void uiControlComponentDipSwitchThumbActive::paint(juce::Graphics& g) {
    paintDipSwitchThumb(g, getLocalBounds(), palette::nearWhite, palette::darkest);
}

VirtualDipSwitch::VirtualDipSwitch(const juce::String& upper, const juce::String& lower)
    : upperCaption(upper), lowerCaption(lower) {
    setUpDipSwitchLabel(*this, upperLabel);
    setUpDipSwitchLabel(*this, lowerLabel);
    // The thumb takes no clicks of its own: a press on it is a press on the switch.
    thumb.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(thumb);
    setCaptionTexts();
}

void VirtualDipSwitch::setCaptionTexts() {
    upperLabel.setText(upperCaption, juce::dontSendNotification);
    lowerLabel.setText(lowerCaption, juce::dontSendNotification);
}

void VirtualDipSwitch::resized() {
    geometry = DipSwitchGeometry::compute(getWidth(), getHeight());
    upperLabel.setBounds(geometry.upperLabel);
    lowerLabel.setBounds(geometry.lowerLabel);
    // A running animation would go on moving the thumb to a target from the old size; false stops
    // it where it is, and the next line places it.
    animator.cancelAnimation(&thumb, false);
    thumb.setBounds(getThumbTarget());
}

void VirtualDipSwitch::animateToState() {
    animateThumb(animator, thumb, getThumbTarget());
}

void VirtualDipSwitch::paint(juce::Graphics& g) {
    g.setColour(palette::darkest);
    g.fillRoundedRectangle(geometry.track().toFloat(), 6.0f);
}

}  // namespace ui::editor
