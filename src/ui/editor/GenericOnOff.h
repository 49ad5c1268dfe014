#pragma once

#include "ui/editor/GenericControlComponentBase.h"
#include "ui/editor/SwitchGeometry.h"

namespace ui::editor {

// The thumb of the on/off slide switch; a press on it counts as a press on
// the switch.
class uiControlComponentOnOffThumb : public juce::Component {
public:
    uiControlComponentOnOffThumb();
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void enablementChanged() override { repaint(); }

private:
    juce::Image enabledImage;
    juce::Image disabledImage;
};

// An on/off slide switch under a caption.
class GenericOnOff : public GenericControlComponentBase {
public:
    explicit GenericOnOff(const juce::String& caption);

    void stateToggled() override { animateToState(); }
    void stateUpdated() override { animateToState(); }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override { repaint(); }

    const OnOffGeometry& getGeometry() const { return geometry; }
    juce::Component& getThumb() { return thumb; }
    juce::Label& getCaptionLabel() { return caption; }
    // Where the thumb goes for the current state.
    juce::Rectangle<int> getThumbTarget() const { return isOn ? geometry.thumbOn : geometry.thumbOff; }

private:
    void animateToState();

    juce::Label caption;
    juce::Image trackImage;
    // The track without its colour: a switch that is off must not read as on.
    juce::Image offTrackImage;
    juce::Image disabledTrackImage;
    uiControlComponentOnOffThumb thumb;
    juce::ComponentAnimator animator;
    OnOffGeometry geometry;
};

}  // namespace ui::editor
