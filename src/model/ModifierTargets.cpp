/*
 * Resolves which effect parameters the modifier rows drive and converts their curve points between
 * raw values, fractions and text. A row stores its target as a section and position, while callers
 * may name a target by ordinal, a count from 1 over the parameters that can be modified at that
 * moment. Row access runs through rowEntry for bounds and getRowTarget for whether the target is
 * usable now. Edits change the entries of the current slot's preset in place and then call
 * noteEdit on productStates.
 */
#include "model/ModifierTargets.h"

#include "framework/values/ParameterValueText.h"

#include <cmath>
#include <string>

namespace model {

ModifierTargets::ModifierTargets(ProductStateList& states) : productStates(states) {}

ModifierModel* ModifierTargets::findModifier(const juce::String& name) const {
    auto* slot = productStates.getCurrentSlotPresetModel();
    return slot != nullptr ? slot->findModifier(name) : nullptr;
}

// A section without a complete switch reference, either index being negative, is eligible at any
// time; one with a switch only while productStates reports it active. Target ordinals depend on
// this, so they shift when a section is switched.
bool ModifierTargets::isSectionEligible(int s) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    const auto* section = slot != nullptr ? slot->getCurrentEffectSection(s) : nullptr;
    if (section == nullptr)
        return false;
    return section->switchSection < 0 || section->switchParameter < 0 || productStates.isSectionActive(s);
}

bool ModifierTargets::isModifiable(const SlotPresetModel& slot, int s, int p) const {
    return slot.isParameterVisible(s, p) && isSectionEligible(s);
}

void ModifierTargets::getExposedParameterNames(int s, juce::StringArray& list) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    const auto* section = slot != nullptr ? slot->getCurrentEffectSection(s) : nullptr;
    if (section == nullptr)
        return;
    for (int p = 0; p < section->parameterCount; ++p)
        if (section->parameters.getReference(p).exposed != 0)
            list.add(productStates.getParameterName(s, p));
}

// Names are filtered by the exposed flag, while findTargetOfOrdinal counts by isParameterVisible.
// Item k of this list stands for ordinal k + 1 only as long as the two tests agree, so change them
// together.
void ModifierTargets::getModifiableParameterNames(juce::StringArray& list) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr)
        return;
    for (int s = 0; s < slot->getCurrentEffectSectionCount(); ++s) {
        if (!isSectionEligible(s))
            continue;
        juce::StringArray names;
        getExposedParameterNames(s, names);
        for (const auto& name : names)
            list.add(slot->getSectionName(s) + " - " + name);
    }
}

// Ordinals run through the sections in order and skip ineligible ones. With 3 visible parameters
// in section 0 and section 1 switched off, ordinal 4 is the first visible parameter of section 2.
// The outputs are written only on success.
bool ModifierTargets::findTargetOfOrdinal(int ordinal, int& section, int& position) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr || ordinal <= 0)
        return false;
    int count = 0;
    for (int s = 0; s < slot->getCurrentEffectSectionCount(); ++s) {
        if (!isSectionEligible(s))
            continue;
        for (int p = 0; p < slot->getSectionParameterCount(s); ++p) {
            if (slot->isParameterVisible(s, p) && ++count == ordinal) {
                section = s;
                position = p;
                return true;
            }
        }
    }
    return false;
}

// The inverse of findTargetOfOrdinal; both must count the same parameters in the same order, or a
// row would be shown with one target and applied to another.
int ModifierTargets::ordinalOf(int s, int p) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (slot == nullptr || !isModifiable(*slot, s, p))
        return 0;
    // Starting at 1 leaves 0 free to mean no target.
    int ordinal = 1;
    for (int before = 0; before < s; ++before)
        if (isSectionEligible(before))
            for (int q = 0; q < slot->getSectionParameterCount(before); ++q)
                ordinal += slot->isParameterVisible(before, q) ? 1 : 0;
    for (int q = 0; q < p; ++q)
        ordinal += slot->isParameterVisible(s, q) ? 1 : 0;
    return ordinal;
}

// Derived from the values present, not from targetRowCount: 14 values at 7 per row make 2 rows.
// The division drops an incomplete last row.
int ModifierTargets::getRowCount(const ModifierModel& modifier) {
    return modifier.entriesPerRow > 0 ? modifier.valueCount / modifier.entriesPerRow : 0;
}

// Entry 0 of a row is the target section, 1 the target position and 2 onwards the curve points;
// with 7 entries per row, entry 2 of row 1 is value 9. The const_cast gives the setters a writable
// entry from a const modifier, so a pointer from here changes the preset itself.
ParameterValue* ModifierTargets::rowEntry(const ModifierModel& modifier, int row, int entry) const {
    if (!juce::isPositiveAndBelow(row, getRowCount(modifier)) ||
        !juce::isPositiveAndBelow(entry, modifier.entriesPerRow))
        return nullptr;
    return const_cast<ModifierModel&>(modifier).getEntry(row * modifier.entriesPerRow + entry);
}

// A stored target is refused while its section is ineligible, but its entries stay as they are, so
// the row works again once the section is back. The outputs are left untouched on failure.
bool ModifierTargets::getRowTarget(const ModifierModel& modifier, int row, int& section, int& position) const {
    const auto* sectionEntry = rowEntry(modifier, row, 0);
    const auto* positionEntry = rowEntry(modifier, row, 1);
    const auto* slot = productStates.getCurrentSlotPresetModel();
    if (sectionEntry == nullptr || positionEntry == nullptr || slot == nullptr ||
        !isModifiable(*slot, sectionEntry->value, positionEntry->value))
        return false;
    section = sectionEntry->value;
    position = positionEntry->value;
    return true;
}

bool ModifierTargets::getRowRange(const ModifierModel& modifier, int row, int& minimum, int& maximum) const {
    int s = 0;
    int p = 0;
    if (!getRowTarget(modifier, row, s, p))
        return false;
    minimum = productStates.getParameterMinimum(s, p);
    maximum = productStates.getParameterMaximum(s, p);
    return true;
}

// Lists the stored values without asking whether the target is usable, so unassigned rows appear
// as -1 and indices match row numbers. The same holds for getModifierTargetParameters.
juce::Array<int> ModifierTargets::getModifierTargetSections(const juce::String& name) const {
    juce::Array<int> sections;
    if (const auto* modifier = findModifier(name))
        for (int row = 0; row < getRowCount(*modifier); ++row)
            sections.add(rowEntry(*modifier, row, 0)->value);
    return sections;
}

juce::Array<int> ModifierTargets::getModifierTargetParameters(const juce::String& name) const {
    juce::Array<int> parameters;
    if (const auto* modifier = findModifier(name))
        for (int row = 0; row < getRowCount(*modifier); ++row)
            parameters.add(rowEntry(*modifier, row, 1)->value);
    return parameters;
}

int ModifierTargets::getModifierTargetIndex(const juce::String& name, int row) const {
    const auto* modifier = findModifier(name);
    int s = 0;
    int p = 0;
    return modifier != nullptr && getRowTarget(*modifier, row, s, p) ? ordinalOf(s, p) : 0;
}

// Only the two target entries change. The curve points keep their raw values, which are then read
// against the range of the new target. An ordinal beyond the last modifiable parameter changes
// nothing.
void ModifierTargets::setModifierTargetParameter(const juce::String& name, int row, int ordinal) {
    const auto* modifier = findModifier(name);
    auto* sectionEntry = modifier != nullptr ? rowEntry(*modifier, row, 0) : nullptr;
    auto* positionEntry = modifier != nullptr ? rowEntry(*modifier, row, 1) : nullptr;
    if (sectionEntry == nullptr || positionEntry == nullptr)
        return;
    int s = -1;
    int p = -1;
    // Ordinal 0 unassigns only when the effect has a modifiable parameter at all.
    if (!findTargetOfOrdinal(juce::jmax(1, ordinal), s, p))
        return;
    // For ordinal 0 the lookup above ran with 1 merely as a check, and its result is replaced by
    // the unassigned pair.
    if (ordinal == 0)
        s = p = -1;
    sectionEntry->value = s;
    positionEntry->value = p;
    productStates.noteEdit();
}

bool ModifierTargets::getTargetBound(const juce::String& name, int row, bool maximum, int& bound,
                                     juce::String& text) const {
    const auto* modifier = findModifier(name);
    int s = 0;
    int p = 0;
    if (modifier == nullptr || !getRowTarget(*modifier, row, s, p))
        return false;
    bound = maximum ? productStates.getParameterMaximum(s, p) : productStates.getParameterMinimum(s, p);
    text = formatTargetValue(s, p, bound);
    return true;
}

bool ModifierTargets::getModifierTargetMaximum(const juce::String& name, int row, int& maximum,
                                               juce::String& text) const {
    return getTargetBound(name, row, true, maximum, text);
}

bool ModifierTargets::getModifierTargetMinimum(const juce::String& name, int row, int& minimum,
                                               juce::String& text) const {
    return getTargetBound(name, row, false, minimum, text);
}

juce::String ModifierTargets::formatTargetValue(int s, int p, int raw) const {
    const auto* slot = productStates.getCurrentSlotPresetModel();
    const auto* definition = slot != nullptr ? slot->getParameterDefinition(s, p) : nullptr;
    std::string formatted;
    if (definition != nullptr)
        framework::values::formatParameterValueText(*definition, raw, formatted);
    return juce::String::fromUTF8(formatted.c_str());
}

// Returns one text per curve point even for a row without a usable target, so that text j belongs
// to point j; those texts are empty.
juce::StringArray ModifierTargets::getModifierCurvePointTexts(const juce::String& name, int row) const {
    juce::StringArray texts;
    const auto* modifier = findModifier(name);
    if (modifier == nullptr)
        return texts;
    int s = 0;
    int p = 0;
    const bool targeted = getRowTarget(*modifier, row, s, p);
    for (int j = 0; j < modifier->curvePointCount; ++j) {
        const auto* point = rowEntry(*modifier, row, 2 + j);
        texts.add(targeted && point != nullptr ? formatTargetValue(s, p, point->value) : juce::String());
    }
    return texts;
}

int ModifierTargets::fractionToRaw(double fraction, int minimum, int maximum) {
    double value = fraction * (static_cast<double>(maximum) - minimum) + minimum;
    // Half a unit away from zero before the truncation rounds to the nearest integer on both
    // sides: 0.25 of 0 to 1023 is 255.75, then 256.25, then 256, and -2.5 becomes -3.
    value += value < 0.0 ? -0.5 : 0.5;
    // The limit is that of int, not of the target: converting a double outside int's range is
    // undefined in C++. A fraction outside 0 to 1 therefore gives a value outside minimum to
    // maximum.
    return static_cast<int>(std::trunc(juce::jlimit(-2147483648.0, 2147483647.0, value)));
}

float ModifierTargets::rawToFraction(int raw, int minimum, int maximum) {
    // A single-value range has no fractions; 0 keeps NaN out of the curves.
    if (maximum == minimum)
        return 0.0f;
    // Subtracting in 64 bits keeps extreme values from overflowing int. The result is not limited
    // to 0 to 1: a raw -1 in a range of 0 to 100 gives -0.01.
    const auto difference = static_cast<int64_t>(raw) - minimum;
    return static_cast<float>(static_cast<double>(difference) / (static_cast<double>(maximum) - minimum));
}

juce::Array<float> ModifierTargets::getModifierCurveNormalised(const juce::String& name) const {
    juce::Array<float> curve;
    const auto* modifier = findModifier(name);
    if (modifier == nullptr)
        return curve;
    for (int row = 0; row < getRowCount(*modifier); ++row) {
        int minimum = 0;
        int maximum = 0;
        const bool targeted = getRowRange(*modifier, row, minimum, maximum);
        for (int j = 0; j < modifier->curvePointCount; ++j) {
            const auto* point = rowEntry(*modifier, row, 2 + j);
            // Rows without a usable target still add their points, as -1, because readers find
            // point j of a row at row * curvePointCount + j and a skipped row would shift all rows
            // after it.
            curve.add(targeted && point != nullptr ? rawToFraction(point->value, minimum, maximum) : -1.0f);
        }
    }
    return curve;
}

// Expects the layout getModifierCurveNormalised returns. A row without a usable target has its
// points overwritten with -1, whatever the curve holds there.
void ModifierTargets::setModifierCurveFromNormalised(const juce::String& name, const juce::Array<float>& curve) {
    const auto* modifier = findModifier(name);
    if (modifier == nullptr)
        return;
    // The points up to the curve's end (or a row without that point) are written.
    [&] {
        // Runs on across rows and is not reset, which matches the end-to-end layout of the curve.
        int index = 0;
        for (int row = 0; row < getRowCount(*modifier); ++row) {
            int minimum = 0;
            int maximum = 0;
            const bool targeted = getRowRange(*modifier, row, minimum, maximum);
            for (int j = 0; j < modifier->curvePointCount; ++j, ++index) {
                auto* point = rowEntry(*modifier, row, 2 + j);
                // Returning from the lambda leaves both loops at once but still reaches noteEdit,
                // so points written before a short curve ended are reported as an edit.
                if (index >= curve.size() || point == nullptr)
                    return;
                point->value = targeted ? fractionToRaw(curve[index], minimum, maximum) : -1;
            }
        }
    }();
    productStates.noteEdit();
}

void ModifierTargets::setModifierCurvePoint(const juce::String& name, int row, int point, int value) {
    // The point is checked before 2 is added: a point of -1 would otherwise become entry 1 and
    // overwrite the target position. The value itself is stored as given, without a look at the
    // target's range.
    const auto* modifier = findModifier(name);
    auto* entry = modifier != nullptr && juce::isPositiveAndBelow(point, modifier->curvePointCount)
                      ? rowEntry(*modifier, row, 2 + point)
                      : nullptr;
    if (entry == nullptr)
        return;
    entry->value = value;
    productStates.noteEdit();
}

// The ModifierModel constructor compares a single type text, so at most one flag is set there and
// the order of the tests does not matter for such modifiers. Any other type text ends up as
// Potentiometer; the first three names match the spelling the constructor compares with.
juce::String ModifierTargets::getModifierTypeName(const juce::String& name) const {
    const auto* modifier = findModifier(name);
    if (modifier == nullptr)
        return {};
    if (modifier->isSqueezeSwitch)
        return "SqueezeSwitch";
    if (modifier->isToggleSwitch)
        return "ToggleSwitch";
    if (modifier->isExpressionPedal)
        return "ExpressionPedal";
    return "Potentiometer";
}

}  // namespace model
