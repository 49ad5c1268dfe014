#pragma once

#include "catalogue/products/ProductModelDefinition.h"
#include "model/ParameterValue.h"

#include <juce_core/juce_core.h>

namespace model {

// A control of the product (knob, footswitch, expression pedal) that drives
// parameters of the edited SonoCraft. Its values are rows of entriesPerRow
// entries: target section, target parameter (-1, -1 when unassigned), then
// the target's value at each curve point.
struct ModifierModel {
    ModifierModel() = default;
    ModifierModel(const catalogue::products::ModifierDefinition& definition, int32_t modifierId);

    // The same definition with fresh values; none given: empty texts, one value
    // counted and no values.
    static ModifierModel copyDefinition(const ModifierModel* other);

    int32_t valueCount = 0;
    juce::Array<ParameterValue> values;
    int32_t secondaryCount = 0;
    juce::Array<ParameterValue> secondaryValues;
    juce::String label;
    juce::String name;
    int32_t id = 0;
    int32_t curvePointCount = 0;
    int32_t targetRowCount = 0;
    int32_t entriesPerRow = 2;
    int32_t hardwareInputIndex = -1;
    bool isToggleSwitch = false;
    bool isSqueezeSwitch = false;
    bool isExpressionPedal = false;

    // (curvePointCount + 2) x targetRowCount values of -1; none when that is
    // not above 0. valueCount always equals the number of values.
    void resetValues();
    void setTargetRowCount(int32_t rows);
    void replaceValues(const juce::Array<ParameterValue>& list);

    ParameterValue* getEntry(int n) { return findEntry(values, secondaryValues, n); }
    // A copy of entry n; an all-zero entry when there is none.
    ParameterValue getValue(int n) const;

    int32_t getEntriesPerRow() const { return entriesPerRow; }
    const juce::String& getLabel() const { return label; }
};

struct ModifierGroupModel {
    juce::Array<ModifierModel> modifiers;
    juce::String name;
};

}  // namespace model
