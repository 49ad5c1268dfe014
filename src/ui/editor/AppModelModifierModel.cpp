/*
 * Serves the modifier views by passing each question or change to the part of the application's
 * model that holds it: targets, curves, knob input mapping or switch state. Nothing is kept
 * between calls, so a view that wants new values has to ask again. The front panel layout is the
 * one answer put together here, from the current product's entry in the catalogue.
 */
#include "ui/editor/AppModelModifierModel.h"

#include "catalogue/products/ProductModelTable.h"

namespace ui::editor {

// These points come from the targets part in normalised form, while getModifierRangeValue reads
// single points from the curves part.
juce::Array<float> AppModelModifierModel::getModifierCurvePoints(const juce::String& id) const {
    return appModel.getModifierTargets().getModifierCurveNormalised(id);
}

void AppModelModifierModel::setModifierTargetParameter(const juce::String& id, int curve, int target) {
    appModel.getModifierTargets().setModifierTargetParameter(id, curve, target);
}

int AppModelModifierModel::getModifierTargetIndex(const juce::String& id, int curve) const {
    return appModel.getModifierTargets().getModifierTargetIndex(id, curve);
}

// The text goes on as typed; any parsing is left to the curves part.
void AppModelModifierModel::setModifierRangeFromText(const juce::String& id, int curve, int point,
                                                     const juce::String& text) {
    appModel.getModifierCurves().setModifierRangeFromText(id, curve, point, text);
}

float AppModelModifierModel::getModifierRangeValue(const juce::String& id, int curve, int point) const {
    return appModel.getModifierCurves().getModifierRangeValue(id, curve, point);
}

juce::StringArray AppModelModifierModel::getModifierCurvePointTexts(const juce::String& id, int curve) const {
    return appModel.getModifierTargets().getModifierCurvePointTexts(id, curve);
}

juce::String AppModelModifierModel::getModifierTargetMinimumText(const juce::String& id, int curve) const {
    // The call fills both a number and a text. The number is needed only to make the call and is
    // dropped. If the call leaves the text alone, the result is empty.
    int value = 0;
    juce::String text;
    appModel.getModifierTargets().getModifierTargetMinimum(id, curve, value, text);
    return text;
}

juce::String AppModelModifierModel::getModifierTargetMaximumText(const juce::String& id, int curve) const {
    // Dropped after the call, as for the minimum.
    int value = 0;
    juce::String text;
    appModel.getModifierTargets().getModifierTargetMaximum(id, curve, value, text);
    return text;
}

float AppModelModifierModel::getModifierPotPosition(const juce::String& id) const {
    return appModel.getKnobInputMapping().getModifierPotPosition(id);
}

int AppModelModifierModel::getModifierCurvePointCount(const juce::String& id) const {
    return appModel.getModifierCurves().getModifierCurvePointCount(id);
}

juce::String AppModelModifierModel::getModifierName(int group, int position) const {
    return appModel.getModifierCurves().getModifierName(group, position);
}

bool AppModelModifierModel::getModifierStyleFlag(const juce::String& name) const {
    // The comparison is exact and case-sensitive: "ToggleSwitch" gives true, and another type
    // name, or an empty one, gives false.
    return appModel.getModifierTargets().getModifierTypeName(name) == "ToggleSwitch";
}

std::vector<FrontPanelControl> AppModelModifierModel::getFrontPanelLayout() const {
    std::vector<FrontPanelControl> controls;
    const auto* state = appModel.getCurrentProductState();
    // The product id leads to the definition. Without a current product the lookup is skipped and
    // the definition stays null.
    const auto* definition =
        state != nullptr ? catalogue::products::findProductModel(static_cast<int>(state->productId)) : nullptr;
    // Without a definition the list stays empty. Otherwise it follows the order of knobLayout, so
    // three entries give three controls with the same indices.
    if (definition != nullptr)
        for (const auto& entry : definition->knobLayout)
            controls.push_back({entry.x, entry.y, entry.kind});
    return controls;
}

juce::String AppModelModifierModel::getModifierKnobName(int entry) const {
    return appModel.getModifierCurves().getModifierKnobName(entry);
}

bool AppModelModifierModel::currentEffectSupportsSqueezeSwitch() const {
    return appModel.getKnobInputMapping().currentEffectSupportsSqueezeSwitch();
}

bool AppModelModifierModel::isSqueezeModeOn() const {
    return appModel.getKnobInputMapping().isSqueezeModeOn();
}

bool AppModelModifierModel::currentProductHasExpressionPedal() const {
    return appModel.currentProductHasExpressionPedal();
}

int AppModelModifierModel::getExpressionPedalSense() const {
    return appModel.getSwitchState().getExpressionPedalSense();
}

}  // namespace ui::editor
