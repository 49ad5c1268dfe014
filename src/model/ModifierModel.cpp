/*
 * Builds modifiers from their product definitions and keeps their flat value list in step with its
 * count. Construction, copyDefinition and setTargetRowCount all end in resetValues, which drops
 * the earlier values, while replaceValues takes a list as it is. ModifierTargets derives its row
 * count from valueCount, so code that changes values must update both.
 */
#include "model/ModifierModel.h"

namespace model {

ModifierModel::ModifierModel(const catalogue::products::ModifierDefinition& definition, int32_t modifierId)
    : label(juce::String::fromUTF8(definition.label.c_str())),
      name(juce::String::fromUTF8(definition.name.c_str())),
      id(modifierId),
      curvePointCount(definition.curvePointCount),
      targetRowCount(definition.defaultParameterCount),
      entriesPerRow(definition.curvePointCount + 2),
      hardwareInputIndex(definition.controlIndex),
      isToggleSwitch(definition.type == "ToggleSwitch"),
      isSqueezeSwitch(definition.type == "SqueezeSwitch"),
      isExpressionPedal(definition.type == "ExpressionPedal") {
    resetValues();
}

ModifierModel ModifierModel::copyDefinition(const ModifierModel* other) {
    ModifierModel copy;
    if (other == nullptr) {
        // One counted value over the default two entries per row still divides to zero rows in
        // ModifierTargets::getRowCount, so row loops never reach into the empty list.
        copy.valueCount = 1;
        return copy;
    }
    copy.label = other->label;
    copy.name = other->name;
    copy.id = other->id;
    copy.curvePointCount = other->curvePointCount;
    copy.targetRowCount = other->targetRowCount;
    copy.entriesPerRow = other->entriesPerRow;
    copy.hardwareInputIndex = other->hardwareInputIndex;
    copy.isToggleSwitch = other->isToggleSwitch;
    copy.isSqueezeSwitch = other->isSqueezeSwitch;
    copy.isExpressionPedal = other->isExpressionPedal;
    // Must follow the copied counts and id, because the list's size and each entry's ownerId come
    // from them.
    copy.resetValues();
    return copy;
}

void ModifierModel::resetValues() {
    values.clearQuick();
    // With 5 curve points and 2 rows this is (5 + 2) * 2 = 14 entries, 7 per row.
    const int total = juce::jmax(0, (curvePointCount + 2) * targetRowCount);
    values.ensureStorageAllocated(total);
    for (int i = 0; i < total; ++i) {
        ParameterValue entry;
        entry.kind = ParameterValue::kModifierValue;
        entry.ownerId = static_cast<uint8_t>(id);
        entry.index = static_cast<uint8_t>(i);
        entry.value = -1;
        values.add(entry);
    }
    valueCount = values.size();
}

void ModifierModel::setTargetRowCount(int32_t rows) {
    targetRowCount = rows;
    resetValues();
}

// The layout is not checked against entriesPerRow, and targetRowCount stays as it was.
void ModifierModel::replaceValues(const juce::Array<ParameterValue>& list) {
    values = list;
    valueCount = values.size();
}

ParameterValue ModifierModel::getValue(int n) const {
    const auto* entry = const_cast<ModifierModel*>(this)->getEntry(n);
    return entry != nullptr ? *entry : ParameterValue{};
}

}  // namespace model
