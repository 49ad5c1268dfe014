/*
 * Reads and edits the modifiers of the current slot's preset and turns a control position into
 * parameter values. No preset pointer is kept between calls: the slot or modifier is fetched again
 * through productStates and targets, and a missing one gives an empty result, 0 or no change.
 * Curve reads go through ModifierTargets::getModifierCurveNormalised, which lays the fractions of
 * the rows end to end, while edits reach ModifierTargets::setModifierCurvePoint as raw values.
 * applyModifierAt joins the two sides: it resolves a row's target, evaluates the row's curve and
 * writes the result through productStates.
 */
#include "model/ModifierCurves.h"

#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/ProductModelTable.h"

#include <algorithm>
#include <cmath>

namespace model {

ModifierCurves::ModifierCurves(ProductStateList& states, ModifierTargets& modifierTargets)
    : productStates(states), targets(modifierTargets), access(states) {}

juce::StringArray ModifierCurves::getModifierNames() const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr ? slot->getModifierNames() : juce::StringArray();
}

int ModifierCurves::getModifierCount() const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr ? slot->modifiers.size() : 0;
}

juce::String ModifierCurves::getModifierName(int group, int position) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr || !juce::isPositiveAndBelow(group, slot->modifierGroups.size()))
        return {};
    const auto& modifiers = slot->modifierGroups.getReference(group).modifiers;
    return juce::isPositiveAndBelow(position, modifiers.size()) ? modifiers.getReference(position).name
                                                                : juce::String();
}

// The caption for the current effect type wins over the knob's plain name, but only on a
// multi-effect product and only when it is present and not empty; otherwise entry.name is
// returned. The layout is looked up by the product id of the current product state, not by the
// connected id.
juce::String ModifierCurves::getModifierKnobName(int knob) const {
    const int productId = productStates.getConnectedProductId();
    const auto* state = productStates.getCurrentProductState();
    if (productId == ProductStateList::kNoProduct || state == nullptr)
        return {};
    const auto* definition = catalogue::products::findProductModel(static_cast<int>(state->productId));
    if (definition == nullptr || !juce::isPositiveAndBelow(knob, definition->knobLayout.size()))
        return {};
    const auto& entry = definition->knobLayout[static_cast<size_t>(knob)];
    if (productId != 0 && catalogue::effects::isMultiEffectProduct(productId) && !entry.labelByEffectType.empty()) {
        const auto caption = entry.labelByEffectType.find(productStates.getCurrentEffectName().toStdString());
        if (caption != entry.labelByEffectType.end() && !caption->second.empty())
            return juce::String::fromUTF8(caption->second.c_str());
    }
    return juce::String::fromUTF8(entry.name.c_str());
}

int ModifierCurves::getModifierCurvePointCount(const juce::String& name) const {
    const auto* modifier = targets.findModifier(name);
    return modifier != nullptr ? modifier->curvePointCount : 0;
}

float ModifierCurves::getModifierRangeValue(const juce::String& name, int row, int point) const {
    const auto curve = targets.getModifierCurveNormalised(name);
    const int curvePoints = getModifierCurvePointCount(name);
    if (!juce::isPositiveAndBelow(point, curvePoints))
        return 0.0f;
    // Rows follow each other without their target entries: with 5 points per row, point 2 of row 1
    // is at 1 * 5 + 2 = 7. A row past the end reads as 0, since juce::Array's operator[] returns a
    // default value outside its bounds; a row without a usable target reads as -1.
    return curve[row * curvePoints + point];
}

void ModifierCurves::setModifierCurvePoint(const juce::String& name, int row, int point, float fraction) {
    const auto* modifier = targets.findModifier(name);
    if (modifier == nullptr)
        return;
    int minimum = 0;
    int maximum = 0;
    // The fraction can only be converted against the range of the row's target, so the range is
    // fetched first; minimum and maximum are not used when that fails.
    const bool targeted = targets.getRowRange(*modifier, row, minimum, maximum);
    targets.setModifierCurvePoint(name, row, point,
                                  targeted ? ModifierTargets::fractionToRaw(fraction, minimum, maximum) : -1);
}

void ModifierCurves::setModifierRangeFromText(const juce::String& name, int row, int point, const juce::String& text) {
    const auto* modifier = targets.findModifier(name);
    int s = 0;
    int p = 0;
    int raw = 0;
    // The order of the conditions matters: getRowTarget fills the s and p that the parser needs,
    // and a failure at any step leaves the stored point alone.
    if (modifier != nullptr && targets.getRowTarget(*modifier, row, s, p) && access.parseParameterText(s, p, text, raw))
        targets.setModifierCurvePoint(name, row, point, raw);
}

juce::Array<ModifierLink> ModifierCurves::getModifierLinks() const {
    juce::Array<ModifierLink> links;
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr)
        return links;
    for (const auto& modifier : slot->modifiers) {
        for (int row = 0; row < ModifierTargets::getRowCount(modifier); ++row) {
            ModifierLink link{modifier.name, -1, -1};
            // A row whose target is unassigned or currently not modifiable gives no link, so the
            // list can be shorter than the number of rows. Links come in modifier order, then row
            // order, which the backward search in getModifierRowForParameter relies on.
            if (targets.getRowTarget(modifier, row, link.section, link.position))
                links.add(link);
        }
    }
    return links;
}

int ModifierCurves::getModifierRowForParameter(int section, int position) const {
    const auto links = getModifierLinks();
    for (int l = links.size(); --l >= 0;) {
        const auto& link = links.getReference(l);
        const auto* modifier =
            link.section == section && link.position == position ? targets.findModifier(link.modifierName) : nullptr;
        if (modifier == nullptr)
            continue;
        // The link does not carry its row number, so the rows are searched again, from the last
        // one, to let the highest matching row win. A result of 0 can mean row 0 as well as no
        // row; callers that must tell them apart need getModifierLinks.
        for (int row = ModifierTargets::getRowCount(*modifier); --row >= 0;) {
            int s = 0;
            int p = 0;
            if (targets.getRowTarget(*modifier, row, s, p) && s == section && p == position)
                return row;
        }
    }
    return 0;
}

// Recomputes the modifier's whole normalised curve by name and cuts out one row, so the result has
// curvePointCount entries even for a row that does not exist, which reads as zeros.
juce::Array<float> ModifierCurves::rowFractions(const ModifierModel& modifier, int row) const {
    const auto curve = targets.getModifierCurveNormalised(modifier.name);
    juce::Array<float> fractions;
    for (int j = 0; j < modifier.curvePointCount; ++j)
        fractions.add(curve[row * modifier.curvePointCount + j]);
    return fractions;
}

float ModifierCurves::curveExtreme(int section, int position, const juce::String& name, bool maximum) const {
    const auto links = getModifierLinks();
    const bool linked = std::any_of(links.begin(), links.end(), [&](const ModifierLink& link) {
        return link.modifierName == name && link.section == section && link.position == position;
    });
    const auto* modifier = linked ? targets.findModifier(name) : nullptr;
    if (modifier == nullptr)
        return 0.0f;
    juce::Array<float> fractions;
    for (int row = 0; row < ModifierTargets::getRowCount(*modifier); ++row) {
        int s = 0;
        int p = 0;
        // No break here: a later row with the same target replaces the fractions of an earlier
        // one, so the extremes come from one row and are not merged across rows.
        if (targets.getRowTarget(*modifier, row, s, p) && s == section && p == position)
            fractions = rowFractions(*modifier, row);
    }
    if (fractions.isEmpty())
        return 0.0f;
    // Sorting a local copy puts the smallest fraction first and the largest last; the stored point
    // order is untouched.
    std::sort(fractions.begin(), fractions.end());
    return maximum ? fractions.getLast() : fractions.getFirst();
}

float ModifierCurves::getModifierCurveMaximum(int section, int position, const juce::String& name) const {
    return curveExtreme(section, position, name, true);
}

float ModifierCurves::getModifierCurveMinimum(int section, int position, const juce::String& name) const {
    return curveExtreme(section, position, name, false);
}

float ModifierCurves::evaluateModifierCurve(float x, int w, int h, const juce::String& name, int row) const {
    const auto* modifier = targets.findModifier(name);
    const int n = modifier != nullptr ? modifier->curvePointCount : 0;
    if (n < 2)
        return 0.0f;
    // n points span n - 1 segments: 5 points on a width of 10000 give segments of 2500. d keeps
    // the exact width for finding the segment, while step is the whole-number width used for
    // interpolating.
    const float d = static_cast<float>(w) / static_cast<float>(n - 1);
    const int step = static_cast<int>(d);
    // A grid narrower than the segments would divide by zero.
    if (step <= 0)
        return 0.0f;
    const auto fractions = rowFractions(*modifier, row);
    for (int i = 1; i < n; ++i) {
        // Both ends are inclusive and the first match returns, so an x on a shared point belongs
        // to the segment on its left: with segments of 2500, x = 5000 is handled with i = 2.
        if (static_cast<float>(i - 1) * d <= x && x <= static_cast<float>(i) * d) {
            // Heights are flipped because y counts down from the top: on h = 10000 a fraction of
            // 0.25 becomes 7500. With a first point of 0 and a second of 0.25, x = 1250 gives
            // 10000 + (7500 - 10000) / 2500 * 1250 = 8750.
            const int y0 = static_cast<int>((1.0f - fractions[i - 1]) * static_cast<float>(h));
            const int y1 = static_cast<int>((1.0f - fractions[i]) * static_cast<float>(h));
            const int xa = step * (i - 1);
            const int xb = step * i;
            return static_cast<float>(y0) +
                   static_cast<float>(y1 - y0) / static_cast<float>(xb - xa) * (x - static_cast<float>(xa));
        }
    }
    return 0.0f;
}

juce::StringArray ModifierCurves::getModifiersSharingTargets(const juce::String& name) const {
    juce::StringArray names;
    // Targets are compared by ordinal, which is the same for two rows exactly when they drive the
    // same modifiable parameter.
    const int own[] = {targets.getModifierTargetIndex(name, 0), targets.getModifierTargetIndex(name, 1),
                       targets.getModifierTargetIndex(name, 2)};
    for (const auto& other : getModifierNames()) {
        if (other == name)
            continue;
        for (int row = 0; row < 3; ++row) {
            const int ordinal = targets.getModifierTargetIndex(other, row);
            // Ordinal 0 means no usable target, so two unassigned rows must not count as sharing
            // one.
            for (const int t : own)
                if (t != 0 && t == ordinal)
                    names.add(other);
        }
    }
    return names;
}

juce::Array<int> ModifierCurves::applyModifierAt(const juce::String& name, float position) {
    juce::Array<int> pairs;
    for (int row = 0; row < 3; ++row) {
        int s = 0;
        int p = 0;
        // Going through the ordinal filters out rows without a usable target, since 0 is never
        // found. Each row is resolved after the previous row's write, so it sees the state that
        // write left.
        if (!targets.findTargetOfOrdinal(targets.getModifierTargetIndex(name, row), s, p))
            continue;
        // The pair is reported before the entry is looked up, so a target can be in the result
        // although no value was written to it.
        pairs.add(s);
        pairs.add(p);
        const auto* slot = productStates.getCurrentSlotPresetModel();
        const auto* section = slot != nullptr ? slot->getCurrentEffectSection(s) : nullptr;
        const auto* entry = section != nullptr ? section->getEntry(p) : nullptr;
        if (entry == nullptr)
            continue;
        const int minimum = productStates.getParameterMinimum(s, p);
        const int maximum = productStates.getParameterMaximum(s, p);
        const float grid = static_cast<float>(kCurveGrid);
        const float c = evaluateModifierCurve(position * grid, kCurveGrid, kCurveGrid, name, row);
        // Undoes the flipped height of evaluateModifierCurve and scales it to the range. For c =
        // 8750 and a range of 0 to 200, (10000 - 8750) / -10000 is -0.125, the cast gives -25 and
        // the value is 25. The cast drops the fraction, so the result is rounded towards the
        // minimum.
        const int value = minimum - static_cast<int>(static_cast<float>(maximum - minimum) * ((grid - c) / -grid));
        // A target can itself be a value of a modifier; that one is addressed by owner id and
        // index instead of section and position.
        if (entry->kind == ParameterValue::kEffectParameter)
            productStates.setParameterValue(s, p, value);
        else if (entry->kind == ParameterValue::kModifierValue)
            productStates.setModifierValue(entry->ownerId, entry->index, value);
    }
    return pairs;
}

}  // namespace model
