#pragma once

#include "model/ModifierTargets.h"
#include "model/ParameterAccess.h"

#include <juce_core/juce_core.h>

namespace model {

// A modifier row that currently drives a parameter of the edited effect.
struct ModifierLink {
    juce::String modifierName;
    int section = -1;
    int position = -1;
};

// What the modifier views and the knob mapping do with modifiers beyond their
// targets: captions, single curve points, links from parameters back to the
// rows driving them, curve evaluation at a hardware position and re-applying
// a modifier to its targets.
class ModifierCurves {
public:
    // Evaluations run on a grid of this many steps per side.
    static constexpr int kCurveGrid = 10000;

    ModifierCurves(ProductStateList& productStates, ModifierTargets& targets);

    juce::StringArray getModifierNames() const;
    int getModifierCount() const;
    // Name of the modifier at that position of that group; empty when absent.
    juce::String getModifierName(int group, int position) const;
    // Caption of a front-panel knob for the current effect; empty while no
    // product is connected or for a knob the product does not have.
    juce::String getModifierKnobName(int knob) const;
    int getModifierCurvePointCount(const juce::String& name) const;

    // Fraction of curve point `point` of `row`; 0 when there is none.
    float getModifierRangeValue(const juce::String& name, int row, int point) const;
    // Stores the one curve point from a fraction of the target's range (-1 on
    // an unassigned row); the other points keep their exact raw values.
    void setModifierCurvePoint(const juce::String& name, int row, int point, float fraction);
    // Parses the text as a value of the row's target into that curve point;
    // nothing changes when the row has no target or the text names no value.
    void setModifierRangeFromText(const juce::String& name, int row, int point, const juce::String& text);

    juce::Array<ModifierLink> getModifierLinks() const;
    // The last row of the last linked modifier that drives the parameter; 0 when none.
    int getModifierRowForParameter(int section, int position) const;
    // Largest and smallest fraction of the last row driving the parameter; 0 when none.
    float getModifierCurveMaximum(int section, int position, const juce::String& name) const;
    float getModifierCurveMinimum(int section, int position, const juce::String& name) const;

    // Height of the row's curve at x on a w by h grid, measured from the top
    // (a curve at full height gives 0); 0 when x lies on no segment, the curve
    // has fewer than two points or the grid is narrower than its segments.
    float evaluateModifierCurve(float x, int w, int h, const juce::String& name, int row) const;
    // Names of the other modifiers whose rows 0 to 2 share a target with rows
    // 0 to 2 of this one, once per shared row.
    juce::StringArray getModifiersSharingTargets(const juce::String& name) const;
    // Writes the values rows 0 to 2 give their targets at the position (0 to
    // 1) into the slot; returns the (section, position) pair of every target.
    juce::Array<int> applyModifierAt(const juce::String& name, float position);

private:
    juce::Array<float> rowFractions(const ModifierModel& modifier, int row) const;
    float curveExtreme(int section, int position, const juce::String& name, bool maximum) const;

    ProductStateList& productStates;
    ModifierTargets& targets;
    ParameterAccess access;
};

}  // namespace model
