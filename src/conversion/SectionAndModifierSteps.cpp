// The steps that remove, insert, swap or add whole sections and modifiers,
// move modifier settings into parameters and re-point or drop assignments.
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ConversionStepContext.h"
#include "conversion/SectionLayouts.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <functional>
#include <utility>

namespace conversion {

namespace {

namespace dm = framework::datamodel;
using namespace valuelists;

// clang-format off
const ValueList kInactiveModifier = {-1, -1, 0, 0, 0, 0, 0,  -1, -1, 0, 0, 0, 0, 0,  -1, -1, 0, 0, 0, 0, 0};

// Each list is one modifier of three slots, and a slot is a section, a parameter and five curve
// values. The first slot drives parameter 13 of section 1 through 0, 12, 25, 38 and 51; a pair of
// -1 marks an unassigned slot. The third modifier drives two parameters at once.
const ValueLists kParsecModifiers = {
    {1, 13, 0, 12, 25, 38, 51,   -1, -1, 0, 0, 0, 0, 0,        -1, -1, 0, 0, 0, 0, 0},
    {1, 24, 0, 12, 25, 38, 51,   -1, -1, 0, 0, 0, 0, 0,        -1, -1, 0, 0, 0, 0, 0},
    {1, 21, 0, 25, 50, 70, 100,  1, 32, 0, 25, 50, 70, 100,    -1, -1, 0, 0, 0, 0, 0}};
// Same arrangement as above, again with two assigned slots in the third modifier.
const ValueLists kZenithModifiers = {
    {1, 1, 0, 3, 6, 9, 11,       -1, -1, 0, 0, 0, 0, 0,        -1, -1, 0, 0, 0, 0, 0},
    {1, 2, 0, 4, 8, 13, 17,      -1, -1, 0, 0, 0, 0, 0,        -1, -1, 0, 0, 0, 0, 0},
    {1, 12, 0, 25, 50, 70, 100,  1, 19, 0, 25, 50, 70, 100,    -1, -1, 0, 0, 0, 0, 0}};

// addSection checks the layout against the destination's definition but not against these values,
// so their number and order must be kept in line with the layout by hand.
const ValueList kInactiveTapeDelay = {0, 663, 663, 60, 70, 6, 70, 54, 140, 1, 10, 13, -12, 0, 0, 58, 1, 2, 5, 9};
const ValueList kInactiveAdvancedOctaver = {0, 32, 80, 200, 0, 1, -100, -100, 51, 0, 0};
// One value shorter than the advanced form above, which has a further 0 at its end.
// addOctaverEnable can later append the missing switch.
const ValueList kInactiveOctaver = {0, 32, 80, 200, 0, 1, -100, -100, 51, 0};
const ValueList kLooperSection = {0};
// clang-format on

ValueList fxLevelModifier(int32_t parameter) {
    // The first slot aims at the given parameter of section 0. The second has section -1, so the 0
    // in its parameter place is not an assignment.
    return {0, parameter, -79, -12, -6, -3, 0, -1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1};
}

ValueLists& sections(StepContext& c) {
    return c.data.sectionValues;
}

ValueLists& modifiers(StepContext& c) {
    return c.data.modifierValues;
}

// The origin product's curve points of modifier j; -1 when it has no such modifier.
int curvePointsOf(const StepContext& c, size_t j) {
    return catalogue::effects::getModifierCurvePointCount(c.step.originProductId, static_cast<int>(j));
}

// Inserts the section at argument 0 when D's first section of that name has the layout.
void addSection(StepContext& c, const std::string& sectionName, const std::vector<const char*>& layout,
                const ValueList& values) {
    int32_t position = 0;
    if (!c.step.argument(0, position) ||
        !hasLayout(sectionAt(c.destination, findSectionIndex(c.destination, sectionName)), layout))
        return;
    auto& tracked = c.trace.sections;
    // Worked out before the insertion below changes the section count. The tracked list has to
    // grow at the same place as the values, or later steps would take one section for another.
    const bool before = contains(sections(c), position) && static_cast<size_t>(position) <= tracked.size();
    // An origin index of -1 marks a section with no place at the converter's start, so removing it
    // later unassigns no slots.
    tracked.insert(before ? tracked.begin() + position : tracked.end(), {-1, juce::String(sectionName)});
    insertList(sections(c), position, values);
}

// The definition the values of a tracked section follow: the origin's
// section it was, or for one a step added, the destination's of its name.
const catalogue::effects::EffectSectionDefinition* definitionOf(const StepContext& c,
                                                                const ConversionTrace::TrackedSection& section) {
    if (section.originIndex >= 0)
        return sectionAt(c.origin, section.originIndex);
    return c.destination != nullptr ? c.destination->findSection(section.name.toStdString()) : nullptr;
}

// A slot aimed at the removed section would drive whatever section moves
// into its place: it is unassigned with the section. Until a converter
// re-points them, slots name sections by their place at its start. A section
// the preset has switched off or muted plays nothing, so dropping it loses
// nothing.
void removeEffect(StepContext& c) {
    int32_t a = 0;
    if (!c.step.argument(0, a) || !contains(sections(c), a))
        return;
    auto& tracked = c.trace.sections;
    const auto removed = static_cast<size_t>(a) < tracked.size() ? tracked[static_cast<size_t>(a)]
                                                                 : ConversionTrace::TrackedSection{-1, "section"};
    // Judged while the values are still there; only the loss of a section that can be heard is
    // reported.
    if (!playsNothing(definitionOf(c, removed), sections(c)[static_cast<size_t>(a)]))
        c.trace.add(ConversionChange::Kind::droppedSection, "dropped section " + removed.name);
    // Slots are compared with the place at the converter's start, not with the current position.
    // After one section was inserted at 2, the section now at 5 has origin index 4, so the slots
    // holding 4 are cleared.
    if (removed.originIndex >= 0)
        for (size_t j = 0; j < modifiers(c).size(); ++j) {
            auto& modifier = modifiers(c)[j];
            forEachAssignedSlot(modifier, curvePointsOf(c, j), [&](int at) {
                if (modifier[static_cast<size_t>(at)] != removed.originIndex)
                    return;
                // The label needs the slot's section and parameter, so it is built before both are
                // overwritten.
                c.trace.add(ConversionChange::Kind::unassignedSlot,
                            "unassigned a modifier slot on " +
                                parameterLabel(c.origin, removed.originIndex, modifier[static_cast<size_t>(at) + 1]) +
                                " (its section was dropped)");
                writeValue(modifier, at, -1);
                writeValue(modifier, at + 1, -1);
            });
        }
    // Drops the same entry from the tracking as from the values, keeping the two lists aligned.
    if (static_cast<size_t>(a) < tracked.size())
        tracked.erase(tracked.begin() + a);
    removeList(sections(c), a);
}

// Assigned slots are reported first, since their contents are gone after the removal. Later
// modifiers then move down by one, which the positions in following steps must allow for.
void removeModifier(StepContext& c) {
    int32_t a = 0;
    if (!c.step.argument(0, a) || !contains(modifiers(c), a))
        return;
    const auto& modifier = modifiers(c)[static_cast<size_t>(a)];
    forEachAssignedSlot(modifier, curvePointsOf(c, static_cast<size_t>(a)), [&](int at) {
        c.trace.add(
            ConversionChange::Kind::unassignedSlot,
            "dropped a modifier slot on " +
                parameterLabel(c.origin, modifier[static_cast<size_t>(at)], modifier[static_cast<size_t>(at) + 1]) +
                " (its modifier was removed)");
    });
    removeList(modifiers(c), a);
}

void swapModifiers(StepContext& c) {
    int32_t a = 0;
    int32_t b = 0;
    // Whole modifiers trade places, slots included. If either position is missing, nothing
    // changes.
    if (c.step.argument(0, a) && c.step.argument(1, b) && contains(modifiers(c), a) && contains(modifiers(c), b))
        std::swap(modifiers(c)[static_cast<size_t>(a)], modifiers(c)[static_cast<size_t>(b)]);
}

void insertInactiveModifier(StepContext& c) {
    int32_t a = 0;
    if (c.step.argument(0, a))
        insertList(modifiers(c), a, kInactiveModifier);
}

void appendModifiers(StepContext& c, const ValueLists& added) {
    for (const auto& list : added)
        modifiers(c).push_back(list);
}

// Appends the switch D's octaver has and O's lacks, switched on.
void addOctaverEnable(StepContext& c) {
    if (c.destination == nullptr)
        return;
    // The destination's index is used on the preset's own list, so the octaver must already stand
    // at its destination place when this step runs.
    for (const auto& section : c.destination->sections)
        if (section.name == "Octaver" && contains(sections(c), section.index))
            sections(c)[static_cast<size_t>(section.index)].push_back(1);
}

void addFxLevelModifier(StepContext& c) {
    int32_t p = 0;
    // A negative argument selects parameter 8.
    if (c.step.argument(0, p))
        modifiers(c).push_back(fxLevelModifier(p >= 0 ? p : 8));
}

// Freezes what a modifier controls at the third of its five curve values. A slot of 1, 13, 0, 12,
// 25, 38, 51 would write 25 into parameter 13 of section 1. It must run before the modifier is
// removed.
void replaceParametersWithMidSettings(StepContext& c) {
    int32_t m = 0;
    if (!c.step.argument(0, m))
        return;
    const ValueList modifier = listAt(modifiers(c), m);
    for (int k = 0; k < kSlotCount; ++k) {
        const int32_t s = valueAt(modifier, kSlotSize * k);
        const int32_t q = valueAt(modifier, kSlotSize * k + 1);
        if (s < 0 || q < 0)
            continue;
        // The section is fetched anew for each slot, so two slots on the same section both take
        // effect.
        ValueList section = listAt(sections(c), s);
        writeValue(section, q, valueAt(modifier, kSlotSize * k + 4));
        storeList(sections(c), s, std::move(section));
    }
}

// Re-points slots after sections have moved; parameters and curves stay. With arguments 0, 2, 3,
// the slots of modifier 0 on section 2 then aim at section 3.
void changeModifierFxId(StepContext& c) {
    int32_t m = 0;
    int32_t from = 0;
    int32_t to = 0;
    if (!c.step.argument(0, m) || !c.step.argument(1, from) || !c.step.argument(2, to))
        return;
    ValueList modifier = listAt(modifiers(c), m);
    for (int k = 0; k < kSlotCount; ++k)
        if (valueAt(modifier, kSlotSize * k) == from)
            writeValue(modifier, kSlotSize * k, to);
    storeList(modifiers(c), m, std::move(modifier));
}

// A mask the catalogue lacks, or a position beyond it, counts as hidden: the
// validator refuses such an assignment on the destination.
void removeMappingsToHiddenParameters(StepContext& c) {
    const int destinationProduct = c.step.destinationProductId;
    const std::string destinationEffect = c.step.destinationEffectName.toStdString();
    for (size_t j = 0; j < modifiers(c).size(); ++j) {
        auto& modifier = modifiers(c)[j];
        const int curvePoints = curvePointsOf(c, j);
        // Without a curve point count the slot width is unknown, so the modifier is left as it is.
        if (curvePoints < 0)
            continue;
        for (int k = 0; k < kSlotCount; ++k) {
            // A slot is its curve points plus section and parameter: with five points, slots begin
            // at 0, 7 and 14.
            const int base = k * (curvePoints + 2);
            const int32_t s = valueAt(modifier, base);
            const int32_t q = valueAt(modifier, base + 1);
            if (s == -1 || q == -1)
                continue;
            // The slot's section number is looked up on the destination, so slots must already use
            // the destination's places.
            const auto* mask = catalogue::effects::getProductParameterMask(s, destinationProduct, destinationEffect);
            const bool shown =
                mask != nullptr && q >= 0 && static_cast<size_t>(q) < mask->size() && (*mask)[static_cast<size_t>(q)];
            if (shown)
                continue;
            // One hidden parameter costs the whole modifier, so its other assigned slots are
            // reported too, before they are wiped.
            forEachAssignedSlot(modifier, curvePoints, [&](int at) {
                c.trace.add(ConversionChange::Kind::unassignedSlot,
                            "unassigned a modifier slot on " +
                                parameterLabel(c.destination, modifier[static_cast<size_t>(at)],
                                               modifier[static_cast<size_t>(at) + 1]) +
                                " (its modifier drives a parameter " + destinationEffect + " does not show)");
            });
            // Keeps the list's length, which the serialised size depends on, and fills the curve
            // values with -1 as well.
            modifier.assign(modifier.size(), -1);
            break;
        }
    }
}

}  // namespace

// Maps step names to functions of one common signature; the small lambdas bind the fixed lists and
// layouts. A new step of this kind needs an entry here, because steps are found by name.
const ConversionStepTable& sectionAndModifierSteps() {
    static const ConversionStepTable table = {
        {dm::kRemoveEffectStep, removeEffect},
        {dm::kRemoveModifierStep, removeModifier},
        {dm::kSwapModifierIndexesStep, swapModifiers},
        {dm::kInsertInactiveModifierStep, insertInactiveModifier},
        {dm::kAddParsecModifiersStep, [](StepContext& c) { appendModifiers(c, kParsecModifiers); }},
        {dm::kAddZenithModifiersStep, [](StepContext& c) { appendModifiers(c, kZenithModifiers); }},
        {dm::kAddOctaverEnableParameterStep, addOctaverEnable},
        {dm::kAddFxLevelModifierStep, addFxLevelModifier},
        {dm::kReplaceParametersWithMidSettingsStep, replaceParametersWithMidSettings},
        {dm::kAddInactiveTapeDelayStep,
         [](StepContext& c) { addSection(c, "Tape Delay", layouts::kTapeDelay, kInactiveTapeDelay); }},
        {dm::kAddInactiveAdvancedOctaverUpStep,
         [](StepContext& c) { addSection(c, "Octaver", layouts::kAdvancedOctaver, kInactiveAdvancedOctaver); }},
        {dm::kAddInactiveOctaverUpStep,
         [](StepContext& c) { addSection(c, "Octaver", layouts::kOctaver, kInactiveOctaver); }},
        {dm::kAddLooperStep, [](StepContext& c) { addSection(c, "Looper", layouts::kLooper, kLooperSection); }},
        {dm::kChangeModifierFxIdStep, changeModifierFxId},
        {dm::kRemoveHiddenParameterMappingsStep, removeMappingsToHiddenParameters},
    };
    return table;
}

}  // namespace conversion
