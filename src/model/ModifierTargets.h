#pragma once

#include "model/ProductStateList.h"

#include <juce_core/juce_core.h>

namespace model {

// The target rows and curves of the current slot's modifiers in the terms of
// the modifier editor: targets as 1-based ordinals over the modifiable
// parameters (the exposed parameters of every eligible section of the current
// effect, in order; 0 is no target) and curves as fractions between 0 and 1
// of the target's range.
//
// A row counts as targeted only when its section and parameter name an
// exposed parameter of an eligible section; anything else a load may have
// stored is treated as unassigned and never used as an index.
class ModifierTargets {
public:
    explicit ModifierTargets(ProductStateList& productStates);

    // A section is eligible when it has no switch or its switch is on.
    bool isSectionEligible(int s) const;
    void getExposedParameterNames(int s, juce::StringArray& list) const;
    // "Section - Parameter" per modifiable parameter, in ordinal order.
    void getModifiableParameterNames(juce::StringArray& list) const;
    // Section and position of the parameter with that ordinal; false when none.
    bool findTargetOfOrdinal(int ordinal, int& section, int& position) const;

    juce::Array<int> getModifierTargetSections(const juce::String& name) const;
    juce::Array<int> getModifierTargetParameters(const juce::String& name) const;
    int getModifierTargetIndex(const juce::String& name, int row) const;
    // Ordinal 0 unassigns the row; an ordinal past the list changes nothing.
    void setModifierTargetParameter(const juce::String& name, int row, int ordinal);
    // The target's range end and its display text; false (outputs untouched)
    // for an unassigned row.
    bool getModifierTargetMaximum(const juce::String& name, int row, int& maximum, juce::String& text) const;
    bool getModifierTargetMinimum(const juce::String& name, int row, int& minimum, juce::String& text) const;
    juce::StringArray getModifierCurvePointTexts(const juce::String& name, int row) const;

    // curvePointCount fractions per row, rows in order; -1 for an unassigned
    // row, 0 for a target whose range is a single value.
    juce::Array<float> getModifierCurveNormalised(const juce::String& name) const;
    // The reverse; reads no further than the curve given.
    void setModifierCurveFromNormalised(const juce::String& name, const juce::Array<float>& curve);
    // Stores one curve point as it is (no clamping).
    void setModifierCurvePoint(const juce::String& name, int row, int point, int value);
    juce::String getModifierTypeName(const juce::String& name) const;

    // Helpers for the curve and knob operations built on these.
    ModifierModel* findModifier(const juce::String& name) const;
    static int getRowCount(const ModifierModel& modifier);
    // The row's target when it is a modifiable parameter.
    bool getRowTarget(const ModifierModel& modifier, int row, int& section, int& position) const;
    // The target's definition range; false for an unassigned row.
    bool getRowRange(const ModifierModel& modifier, int row, int& minimum, int& maximum) const;
    // Raw value of a fraction of [minimum, maximum], halves away from zero.
    static int fractionToRaw(double fraction, int minimum, int maximum);
    static float rawToFraction(int raw, int minimum, int maximum);

private:
    bool isModifiable(const SlotPresetModel& slot, int s, int p) const;
    // Ordinal of (s, p) counted over the modifiable parameters; 0 when it is none of them.
    int ordinalOf(int s, int p) const;
    ParameterValue* rowEntry(const ModifierModel& modifier, int row, int entry) const;
    bool getTargetBound(const juce::String& name, int row, bool maximum, int& bound, juce::String& text) const;
    juce::String formatTargetValue(int s, int p, int raw) const;

    ProductStateList& productStates;
};

}  // namespace model
