#pragma once

#include "ui/editor/GenericControlComponentBase.h"
#include "ui/editor/SwitchGeometry.h"

namespace ui::editor {

// The light thumb of a switch the user can flip.
class uiControlComponentDipSwitchThumbActive : public juce::Component {
public:
    void paint(juce::Graphics& g) override;
};

// A two-position vertical switch with a caption beside each position; up is on.
class VirtualDipSwitch : public GenericControlComponentBase {
public:
    VirtualDipSwitch(const juce::String& upperCaption, const juce::String& lowerCaption);

    void stateToggled() override { animateToState(); }
    void stateUpdated() override { animateToState(); }
    void setCaptionTexts();

    void paint(juce::Graphics& g) override;
    void resized() override;

    const DipSwitchGeometry& getGeometry() const { return geometry; }
    juce::Component& getThumb() { return thumb; }
    juce::Rectangle<int> getThumbTarget() const { return isOn ? geometry.thumbOn : geometry.thumbOff; }
    juce::Label& getUpperLabel() { return upperLabel; }
    juce::Label& getLowerLabel() { return lowerLabel; }

private:
    void animateToState();

    juce::String upperCaption;
    juce::String lowerCaption;
    juce::Label upperLabel;
    juce::Label lowerLabel;
    uiControlComponentDipSwitchThumbActive thumb;
    juce::ComponentAnimator animator;
    DipSwitchGeometry geometry;
};

// Makes a caption label of the vertical switches.
void setUpDipSwitchLabel(juce::Component& owner, juce::Label& label);

}  // namespace ui::editor
