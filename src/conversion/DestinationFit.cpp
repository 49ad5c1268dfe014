/*
 * Clamps section values and modifier curve points to the limits of the destination effect type and
 * unassigns the modifier slots that fail the product's check. It edits the data in place and
 * records each change as an adjustment. Sections go first because the slot check reads the section
 * values and has to see them already fitted.
 */
#include "conversion/DestinationFit.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/ParameterChecks.h"
#include "conversion/ConversionStepContext.h"

#include <algorithm>

namespace conversion {

namespace ce = catalogue::effects;

void fitToDestination(ParsedSonocraftData& data, int productId, const std::string& effectTypeName,
                      ValueAdjustments& adjustments) {
    const auto* effectType = ce::findEffectType(effectTypeName);
    if (effectType == nullptr || data.sectionValues.size() != effectType->sections.size())
        return;

    for (size_t s = 0; s < data.sectionValues.size(); ++s) {
        const auto& section = effectType->sections[s];
        auto& values = data.sectionValues[s];
        // The loop stops at the shorter of the two: surplus values stay as they are, and a short
        // list is not extended.
        for (size_t p = 0; p < values.size() && static_cast<int>(p) < section.parameterCount; ++p) {
            // With limits 0 to 100, a value of 120 becomes 100 and is recorded with before 120 and
            // after 100. The three -1 fields say that no modifier, slot or curve point is
            // involved.
            const int32_t fitted = std::clamp(values[p], section.parameters[p].min, section.parameters[p].max);
            if (fitted != values[p])
                adjustments.push_back({static_cast<int>(s), static_cast<int>(p), -1, -1, -1, values[p], fitted});
            values[p] = fitted;
        }
    }

    for (size_t k = 0; k < data.modifierValues.size(); ++k) {
        const auto* modifier = ce::getModifierByIndex(productId, static_cast<int>(k));
        const int slots = modifier != nullptr ? modifier->getParameterCountForEffect(effectTypeName) : 0;
        const int curvePoints = ce::getModifierCurvePointCount(productId, static_cast<int>(k));
        auto& values = data.modifierValues[k];
        if (slots < 1 || curvePoints < 0)
            continue;
        // The slot size comes from the list itself: 21 values in three slots give 7, enough for
        // section, parameter and five curve points. A list too short for that is skipped, which
        // keeps the indexing below inside it.
        const size_t slotSize = values.size() / static_cast<size_t>(slots);
        if (slotSize < static_cast<size_t>(curvePoints) + 2)
            continue;

        for (int j = 0; j < slots; ++j) {
            const size_t at = static_cast<size_t>(j) * slotSize;
            ce::ModifierEntry entry{values[at], values[at + 1], {}};
            if (entry.effectId < 0 || entry.parameterId < 0)
                continue;
            // As it stands this records an unassigned slot; a clamped curve point copies it and
            // fills in the point and both values.
            const ValueAdjustment slot{entry.effectId, entry.parameterId, static_cast<int>(k), j, -1, 0, 0};
            auto curve = values.begin() + static_cast<std::ptrdiff_t>(at + 2);
            if (const auto* target = parameterAt(effectType, entry.effectId, entry.parameterId))
                for (int l = 0; l < curvePoints; ++l) {
                    const int32_t fitted = std::clamp(curve[l], target->min, target->max);
                    if (fitted != curve[l]) {
                        auto change = slot;
                        change.curvePoint = l;
                        change.before = curve[l];
                        change.after = fitted;
                        adjustments.push_back(change);
                    }
                    curve[l] = fitted;
                }
            // The check sees the clamped curve, so a point that was merely out of range does not
            // cost the slot its assignment. On refusal only section and parameter become -1; the
            // curve points stay, and the list keeps its length.
            entry.curvePoints.assign(curve, curve + curvePoints);
            if (!ce::checkModifierEntry(productId, effectTypeName, data.sectionValues, entry, curvePoints)) {
                adjustments.push_back(slot);
                values[at] = -1;
                values[at + 1] = -1;
            }
        }
    }
}

}  // namespace conversion
