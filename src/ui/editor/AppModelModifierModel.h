/*
 * Joins the modifier views to the application's model through ModifierModelIf, so the views need
 * not know which part of the model answers. It holds a reference and no values of its own. The two
 * setters change the model directly, and the getters read it afresh on each call, so a value set
 * through one view can be seen by the others once they ask.
 */
#pragma once

#include "model/AppModel.h"
#include "ui/editor/ModifierModelIf.h"

namespace ui::editor {

// The modifier views' view of the running application's model.
class AppModelModifierModel : public ModifierModelIf {
public:
    // Stores the reference only; no part of the model is read until a view asks.
    explicit AppModelModifierModel(model::AppModel& model) : appModel(model) {}

    juce::Array<float> getModifierCurvePoints(const juce::String& id) const override;
    void setModifierTargetParameter(const juce::String& id, int curve, int target) override;
    int getModifierTargetIndex(const juce::String& id, int curve) const override;
    void setModifierRangeFromText(const juce::String& id, int curve, int point, const juce::String& text) override;
    float getModifierRangeValue(const juce::String& id, int curve, int point) const override;
    juce::StringArray getModifierCurvePointTexts(const juce::String& id, int curve) const override;
    juce::String getModifierTargetMinimumText(const juce::String& id, int curve) const override;
    juce::String getModifierTargetMaximumText(const juce::String& id, int curve) const override;
    float getModifierPotPosition(const juce::String& id) const override;
    int getModifierCurvePointCount(const juce::String& id) const override;
    juce::String getModifierName(int group, int position) const override;
    bool getModifierStyleFlag(const juce::String& name) const override;
    std::vector<FrontPanelControl> getFrontPanelLayout() const override;
    juce::String getModifierKnobName(int entry) const override;
    bool currentEffectSupportsSqueezeSwitch() const override;
    bool isSqueezeModeOn() const override;
    bool currentProductHasExpressionPedal() const override;
    int getExpressionPedalSense() const override;

private:
    // Not owned: the model must outlive this object.
    model::AppModel& appModel;
};

}  // namespace ui::editor
