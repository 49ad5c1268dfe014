/*
 * Draws a switch whose position mirrors a state set from outside. The owner sets the state and
 * then calls animateThumb, which slides the thumb to its new place. A change of size computes the
 * geometry again and places the thumb at once.
 */
#include "ui/editor/DipSwitch.h"

#include "ui/editor/VirtualDipSwitch.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui::editor {

void uiControlComponentDipSwitchThumb::paint(juce::Graphics& g) {
    paintDipSwitchThumb(g, getLocalBounds(), palette::dark, palette::greyBlue);
}

DipSwitch::DipSwitch() {
    setUpDipSwitchLabel(*this, upperLabel);
    setUpDipSwitchLabel(*this, lowerLabel);
    setUpDipSwitchLabel(*this, noteLabel);
    noteLabel.setText(kNote, juce::dontSendNotification);
    noteLabel.setColour(juce::Label::textColourId, palette::grey);
    noteLabel.setFont(makeSansFont14());
    addAndMakeVisible(thumb);
    // Lets the pointer through to the switch, whose tooltip would otherwise not show over the
    // thumb.
    thumb.setInterceptsMouseClicks(false, false);
    // The switch itself answers the pointer, for its tooltip; a click does nothing.
    setInterceptsMouseClicks(true, false);
    setTooltip(kTooltip);
}

void DipSwitch::setCaptions(const juce::String& upper, const juce::String& lower) {
    upperLabel.setText(upper, juce::dontSendNotification);
    lowerLabel.setText(lower, juce::dontSendNotification);
}

void DipSwitch::animateThumb() {
    // Qualified because the member of the same name hides the free function.
    ui::editor::animateThumb(animator, thumb, getThumbTarget());
}

void DipSwitch::resized() {
    geometry = DipSwitchGeometry::compute(getWidth(), getHeight());
    upperLabel.setBounds(geometry.upperLabel);
    lowerLabel.setBounds(geometry.lowerLabel);
    // The note takes the width left after a gap of 16: with the label ending at 100 in a width of
    // 110, jmax gives 0 instead of -6.
    const int noteX = geometry.upperLabel.getRight() + 16;
    noteLabel.setBounds(noteX, DipSwitchGeometry::kTrackTop, juce::jmax(0, getWidth() - noteX), geometry.trackLength);
    // A running slide would otherwise carry the thumb on to a target from the old geometry.
    animator.cancelAnimation(&thumb, false);
    thumb.setBounds(getThumbTarget());
}

void DipSwitch::paint(juce::Graphics& g) {
    g.setColour(palette::greyBlue);
    g.fillRoundedRectangle(geometry.track().toFloat(), 6.0f);
}

}  // namespace ui::editor
