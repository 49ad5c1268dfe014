#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace ui::editor {

// One control of the current product's front panel as the modifier panel
// draws it. kind: 0 or 2 a control with a modifier, 1 one without.
struct FrontPanelControl {
    int x = 0;
    int y = 0;
    int kind = 0;
};

// What the modifier views read and write of the modifiers of the SonoCraft
// in the current slot. Curves are indexed 0 to 2, targets are 1-based
// ordinals over the modifiable parameters (0: none), curve values are
// fractions of the target's range. Message thread only.
class ModifierModelIf {
public:
    virtual ~ModifierModelIf() = default;

    // Curve 0, 1 and 2 laid end to end, each as many points as the modifier has.
    virtual juce::Array<float> getModifierCurvePoints(const juce::String& id) const = 0;
    virtual void setModifierTargetParameter(const juce::String& id, int curve, int target) = 0;
    virtual int getModifierTargetIndex(const juce::String& id, int curve) const = 0;
    // Nothing changes when the text names no value of the target.
    virtual void setModifierRangeFromText(const juce::String& id, int curve, int point, const juce::String& text) = 0;
    virtual float getModifierRangeValue(const juce::String& id, int curve, int point) const = 0;
    virtual juce::StringArray getModifierCurvePointTexts(const juce::String& id, int curve) const = 0;
    // Display texts of the target's range ends; empty without a target.
    virtual juce::String getModifierTargetMinimumText(const juce::String& id, int curve) const = 0;
    virtual juce::String getModifierTargetMaximumText(const juce::String& id, int curve) const = 0;

    virtual float getModifierPotPosition(const juce::String& id) const = 0;
    virtual int getModifierCurvePointCount(const juce::String& id) const = 0;
    virtual juce::String getModifierName(int group, int position) const = 0;
    // Set for a modifier drawn as a toggle switch.
    virtual bool getModifierStyleFlag(const juce::String& name) const = 0;
    virtual std::vector<FrontPanelControl> getFrontPanelLayout() const = 0;
    virtual juce::String getModifierKnobName(int entry) const = 0;

    virtual bool currentEffectSupportsSqueezeSwitch() const = 0;
    virtual bool isSqueezeModeOn() const = 0;
    virtual bool currentProductHasExpressionPedal() const = 0;
    virtual int getExpressionPedalSense() const = 0;
};

}  // namespace ui::editor
