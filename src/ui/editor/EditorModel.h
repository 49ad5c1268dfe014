#pragma once

#include "model/ModifierCurves.h"
#include "model/ModifierTargets.h"
#include "model/ParameterAccess.h"
#include "model/ProductStateList.h"
#include "ui/editor/EditorHostIf.h"

#include <juce_core/juce_core.h>

namespace ui::editor {

// Everything the editor page reads and writes of the SonoCraft in the current
// slot of the current product, by section index and parameter position.
// Answers are neutral (0, empty, false) while there is no current slot.
// Message thread only; the model's own locks are taken by the model.
class EditorModel {
public:
    EditorModel(model::ProductStateList& productStates, EditorHostIf& host);

    EditorHostIf& getHost() const { return host; }
    model::ProductStateList& getProductStates() const { return productStates; }

    // --- structure of the current effect --------------------------------------
    int getSectionCount() const;
    int getSectionParameterCount(int s) const;  // -1 when absent
    bool isParameterVisible(int s, int p) const;
    juce::String getSectionName(int s) const { return productStates.getSectionName(s); }
    int getSubsectionCount(int s) const { return access.getParameterSubsectionCount(s); }
    juce::String getSubsectionName(int s, int k) const { return access.getParameterSubsectionName(s, k); }
    int getSubsectionParameterCount(int s, int k) const { return access.getParameterSubsectionSize(s, k); }
    int getSubsectionParameter(int s, int k, int j) const { return access.getParameterSubsectionParameter(s, k, j); }
    bool isSectionSwitchable(int s) const { return access.hasSectionSwitch(s); }
    bool isSectionSwitchedOn(int s) const { return productStates.isSectionActive(s); }
    bool sectionShowsSliderPopup(int s) const { return access.hasLinkedParameter(s); }
    int getSliderPopupType(int s) const { return access.getLinkedParameter(s); }
    int getControlType(int s, int p) const { return access.getControlType(s, p); }
    juce::String getParameterName(int s, int p) const { return productStates.getParameterName(s, p); }
    int getSpecialTabCount() const { return access.getSpecialTabCount(); }
    int getSpecialTabKind(int i) const { return access.getSpecialTabKind(i); }
    int getStatusParameterCount() const { return productStates.getStatusParameterCount(); }
    int getConnectedProductId() const { return productStates.getConnectedProductId(); }
    juce::String getCurrentEffectName() const { return productStates.getCurrentEffectName(); }

    // --- values ---------------------------------------------------------------
    int getParameterValue(int s, int p) const { return access.getParameterValue(s, p); }
    int getParameterMinimum(int s, int p) const { return productStates.getParameterMinimum(s, p); }
    int getParameterMaximum(int s, int p) const { return productStates.getParameterMaximum(s, p); }
    // Stores v clamped to the parameter's range; true when the value changed.
    // A change is the user's edit: the SonoCraft has unsaved edits from then on.
    bool setParameterValue(int s, int p, int v) { return noteEdit(productStates.setParameterValue(s, p, v)); }
    bool setParameterValueFromText(int s, int p, const juce::String& text) {
        return noteEdit(access.setParameterValueFromText(s, p, text));
    }

    // --- edited state ---------------------------------------------------------
    // Whether the user changed the current slot's SonoCraft since it was loaded or saved.
    bool hasUnsavedEdits() const;
    class EditListener {
    public:
        virtual ~EditListener() = default;
        // The SonoCraft has just got its first unsaved edit.
        virtual void sonocraftEdited() = 0;
    };
    void addEditListener(EditListener* listener) { editListeners.add(listener); }
    void removeEditListener(EditListener* listener) { editListeners.remove(listener); }
    class DeliveryListener {
    public:
        virtual ~DeliveryListener() = default;
        // Every edit so far has been sent to a pedal that never answers one:
        // nothing more will tell that the pedal has it.
        virtual void editsDelivered() = 0;
    };
    void addDeliveryListener(DeliveryListener* listener) { deliveryListeners.add(listener); }
    void removeDeliveryListener(DeliveryListener* listener) { deliveryListeners.remove(listener); }
    void noteEditsDelivered() {
        deliveryListeners.call([](DeliveryListener& listener) { listener.editsDelivered(); });
    }
    void formatParameterValue(int s, int p, int v, juce::String& valueText, juce::String& unitText) const {
        access.formatParameterValueStrings(s, p, v, valueText, unitText);
    }
    bool isParameterSwitchedOff(int s, int p) const { return access.isParameterSwitchedOff(s, p); }
    bool controlsVisibilityOfOthers(int s, int p) const { return access.controlsVisibilityOfOthers(s, p); }

    // --- modifiers ------------------------------------------------------------
    juce::StringArray getModifiableParameterNames() const;
    juce::Array<model::ModifierLink> getModifierLinks() const { return curves.getModifierLinks(); }
    // Names of the connected product's modifiers that apply to the current effect.
    juce::StringArray getModifierNamesForEffect() const;
    juce::uint32 getModifierColour(const juce::String& modifierId) const;
    int getModifierTargetRowOfParameter(int s, int p) const { return curves.getModifierRowForParameter(s, p); }
    float getModifierCurveMinimum(int s, int p, const juce::String& id) const {
        return curves.getModifierCurveMinimum(s, p, id);
    }
    float getModifierCurveMaximum(int s, int p, const juce::String& id) const {
        return curves.getModifierCurveMaximum(s, p, id);
    }
    float getModifierRangeValue(const juce::String& id, int curve, int point) const {
        return curves.getModifierRangeValue(id, curve, point);
    }
    // Writes one curve (0 to 2) of the modifier from a view's three curves laid
    // end to end, a missing point as 0. No curve selected (outside 0 to 2) or
    // a modifier the slot does not have writes nothing; a point outside 0 to 1
    // (-1: the curve has no target) is left as it is. Returns the points written.
    int commitModifierCurve(const juce::String& id, int curve, const juce::Array<float>& points);

private:
    // Marks the current slot as edited when `changed`; answers `changed`.
    bool noteEdit(bool changed);

    model::ProductStateList& productStates;
    EditorHostIf& host;
    juce::ListenerList<EditListener> editListeners;
    juce::ListenerList<DeliveryListener> deliveryListeners;
    model::ParameterAccess access;
    model::ModifierTargets targets;
    model::ModifierCurves curves;
};

}  // namespace ui::editor
