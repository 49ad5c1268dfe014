/*
 * Keeps modifier targets and range points in maps, so that what the editor writes can be read back
 * through the same interface or looked up by the test. Targets are kept by id and curve, points by
 * id, curve and point number. The remaining answers come from plain fields, and those about curve
 * points, limit texts and the pot position are the same for every modifier id.
 */
#pragma once

#include "ui/editor/ModifierModelIf.h"

#include <map>
#include <tuple>
#include <utility>

namespace ui::editor::testing {

// The modifier side of the application model with plain fields a test sets
// and the targets and points written to it.
class FakeModifierModel : public ModifierModelIf {
public:
    using Key = std::pair<juce::String, int>;

    juce::Array<float> getModifierCurvePoints(const juce::String&) const override { return curvePoints; }
    void setModifierTargetParameter(const juce::String& id, int curve, int target) override {
        targets[{id, curve}] = target;
    }
    int getModifierTargetIndex(const juce::String& id, int curve) const override {
        const auto found = targets.find({id, curve});
        // A target never written reads as 0, just like one set to 0; only a look into targets
        // tells them apart.
        return found != targets.end() ? found->second : 0;
    }
    void setModifierRangeFromText(const juce::String& id, int curve, int point, const juce::String& text) override {
        // Text holding anything but digits, dots and minus signs is dropped and the earlier point
        // stays. "50" is stored as 0.5 and "-25" as -0.25, while "50%" and empty text change
        // nothing.
        if (text.containsOnly("0123456789.-") && text.isNotEmpty())
            points[std::make_tuple(id, curve, point)] = text.getFloatValue() / 100.0f;
    }
    float getModifierRangeValue(const juce::String& id, int curve, int point) const override {
        const auto found = points.find(std::make_tuple(id, curve, point));
        // Returns the stored fraction, not the typed number: after "50" this gives 0.5.
        return found != points.end() ? found->second : 0.0f;
    }
    juce::StringArray getModifierCurvePointTexts(const juce::String&, int) const override { return pointTexts; }
    juce::String getModifierTargetMinimumText(const juce::String&, int) const override { return minimumText; }
    juce::String getModifierTargetMaximumText(const juce::String&, int) const override { return maximumText; }
    float getModifierPotPosition(const juce::String&) const override { return potPosition; }
    int getModifierCurvePointCount(const juce::String&) const override { return curvePointCount; }
    juce::String getModifierName(int group, int position) const override {
        // Builds a name that shows which arguments were passed: group 1, position 2 gives "m1.2".
        return "m" + juce::String(group) + "." + juce::String(position);
    }
    bool getModifierStyleFlag(const juce::String& name) const override { return toggleNames.contains(name); }
    std::vector<FrontPanelControl> getFrontPanelLayout() const override { return layout; }
    juce::String getModifierKnobName(int entry) const override {
        // Entries past the end of knobNames fall back to a name counted from one: with no names
        // set, entry 0 is "Knob 1".
        return juce::isPositiveAndBelow(entry, knobNames.size()) ? knobNames[entry] : "Knob " + juce::String(entry + 1);
    }
    bool currentEffectSupportsSqueezeSwitch() const override { return supportsSqueeze; }
    bool isSqueezeModeOn() const override { return squeezeModeOn; }
    bool currentProductHasExpressionPedal() const override { return hasExpressionPedal; }
    int getExpressionPedalSense() const override { return expressionPedalSense; }

    std::map<Key, int> targets;
    std::map<std::tuple<juce::String, int, int>, float> points;
    juce::Array<float> curvePoints;
    juce::StringArray pointTexts;
    juce::String minimumText;
    juce::String maximumText;
    float potPosition = 0.0f;
    // Set apart from curvePoints and pointTexts; filling those does not change this count.
    int curvePointCount = 5;
    juce::StringArray toggleNames;
    // The front panel's control names by layout entry; "Knob n" without.
    juce::StringArray knobNames;
    std::vector<FrontPanelControl> layout;
    bool supportsSqueeze = true;
    bool squeezeModeOn = false;
    bool hasExpressionPedal = true;
    int expressionPedalSense = 0;
};

}  // namespace ui::editor::testing
