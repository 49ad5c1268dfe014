/*
 * Draws a sliding switch from images, with the thumb as a child component over the track. A press
 * on the thumb is handed to the switch, whose base class posts the command; the resulting state
 * change then comes back through stateToggled or stateUpdated and slides the thumb.
 */
#include "ui/editor/GenericOnOff.h"

#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui::editor {

uiControlComponentOnOffThumb::uiControlComponentOnOffThumb()
    : enabledImage(getImageResource("OnOffSwitchThumb3x_png")),
      disabledImage(getImageResource("onoffswitchthumbdisabled_png")) {}

void uiControlComponentOnOffThumb::paint(juce::Graphics& g) {
    const auto& image = isEnabled() ? enabledImage : disabledImage;
    g.drawImage(image, getLocalBounds().toFloat(), juce::RectanglePlacement::centred);
}

void uiControlComponentOnOffThumb::mouseDown(const juce::MouseEvent& event) {
    // The event is converted to the parent's coordinates before it is passed on.
    if (auto* parent = getParentComponent())
        parent->mouseDown(event.getEventRelativeTo(parent));
}

GenericOnOff::GenericOnOff(const juce::String& captionText)
    : trackImage(getImageResource("On_Off_Switch_Background3x_png")),
      offTrackImage(trackImage.createCopy()),
      disabledTrackImage(getImageResource("onoffswitchbackgrounddisabled_png")) {
    // Works on a deep copy, because plain juce::Image copies share their pixels and the on track
    // would turn grey too.
    offTrackImage.desaturate();
    caption.setText(captionText, juce::dontSendNotification);
    caption.setJustificationType(juce::Justification::centredLeft);
    caption.setEditable(false);
    caption.setColour(juce::Label::textColourId, palette::nearWhite);
    caption.setFont(makeSansFont16());
    // Clicks on the caption count as clicks on the switch.
    caption.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(caption);
    addAndMakeVisible(thumb);
}

void GenericOnOff::resized() {
    geometry = OnOffGeometry::compute(getWidth(), getHeight());
    caption.setBounds(geometry.label);
    // A slide still running would carry the thumb on to its old target, so it stops before the new
    // bounds are set.
    animator.cancelAnimation(&thumb, false);
    thumb.setBounds(getThumbTarget());
}

void GenericOnOff::animateToState() {
    animateThumb(animator, thumb, getThumbTarget());
    repaint();  // the track shows the state too
}

void GenericOnOff::paint(juce::Graphics& g) {
    // Disabled takes precedence over on and off.
    const auto& image = !isEnabled() ? disabledTrackImage : isOn ? trackImage : offTrackImage;
    g.drawImage(image, geometry.track().toFloat(), juce::RectanglePlacement::centred);
}

}  // namespace ui::editor
