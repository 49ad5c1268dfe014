/*
 * Answers the editor's questions about the SonoCraft in the current slot and records edits to it.
 * The methods that need the slot fetch it on each call instead of keeping it, so they follow a
 * slot change, and they return a fallback when there is none. Modifier names and colours depend on
 * both the connected product and the current effect. Writing a curve ends in noteEdit(), which
 * marks the slot as unsaved and tells the listeners.
 */
#include "ui/editor/EditorModel.h"

#include "catalogue/effects/ModelRegistry.h"

namespace ui::editor {

// curves is built from targets, so keep targets declared before it: members are initialised in
// declaration order, not in the order of this list.
EditorModel::EditorModel(model::ProductStateList& states, EditorHostIf& editorHost)
    : productStates(states), host(editorHost), access(states), targets(states), curves(states, targets) {}

int EditorModel::getSectionCount() const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr ? slot->getCurrentEffectSectionCount() : 0;
}

int EditorModel::getSectionParameterCount(int s) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    // Without a slot the count is -1, so callers have to test for <= 0 and not only for 0.
    return slot != nullptr ? slot->getSectionParameterCount(s) : -1;
}

bool EditorModel::isParameterVisible(int s, int p) const {
    return access.isParameterExposed(s, p);
}

juce::StringArray EditorModel::getModifiableParameterNames() const {
    juce::StringArray names;
    targets.getModifiableParameterNames(names);
    return names;
}

juce::StringArray EditorModel::getModifierNamesForEffect() const {
    juce::StringArray names;
    for (const auto& name :
         catalogue::effects::getApplyingModifierNames(getConnectedProductId(), getCurrentEffectName().toStdString()))
        names.add(juce::String(name));
    return names;
}

juce::uint32 EditorModel::getModifierColour(const juce::String& modifierId) const {
    return catalogue::effects::getModifierColour(getConnectedProductId(), modifierId.toStdString(),
                                                 getCurrentEffectName().toStdString());
}

// Writes one of three curves, which lie one after the other in points. With 8 points per curve,
// point 2 of curve 1 is read from index 1 * 8 + 2 = 10. Returns 0 for an unknown curve or a
// modifier without points.
int EditorModel::commitModifierCurve(const juce::String& id, int curve, const juce::Array<float>& points) {
    constexpr int kCurveCount = 3;
    const int count = curves.getModifierCurvePointCount(id);
    if (count <= 0 || !juce::isPositiveAndBelow(curve, kCurveCount))
        return 0;
    int written = 0;
    for (int k = 0; k < count; ++k) {
        const int index = curve * count + k;
        // An index beyond the array counts as 0.0, which is in range and gets written. A value
        // outside 0 to 1 is skipped, and the slot keeps its old point.
        const float value = juce::isPositiveAndBelow(index, points.size()) ? points[index] : 0.0f;
        if (value < 0.0f || value > 1.0f)
            continue;
        curves.setModifierCurvePoint(id, curve, k, value);
        ++written;
    }
    // Called once after the loop, so a whole curve counts as one edit. Rewriting equal values
    // counts as well.
    noteEdit(written > 0);
    return written;
}

bool EditorModel::hasUnsavedEdits() const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr && slot->hasUnsavedEdits;
}

// Passes its argument through, so a caller can return the result directly. Listeners hear only the
// change from saved to unsaved; further edits are silent while the flag is set.
bool EditorModel::noteEdit(bool changed) {
    auto* slot = productStates.getCurrentSlotPresetModel();
    if (changed && slot != nullptr && !slot->hasUnsavedEdits) {
        // Set before the call, so a listener that asks hasUnsavedEdits() already gets true.
        slot->hasUnsavedEdits = true;
        editListeners.call([](EditListener& listener) { listener.sonocraftEdited(); });
    }
    return changed;
}

}  // namespace ui::editor
