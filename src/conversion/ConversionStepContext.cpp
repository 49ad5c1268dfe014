/*
 * Gives the conversion steps their common ground: bounds-checked access to value lists and
 * catalogue definitions, tests on what a section contains or plays, and the lookup that runs a
 * step by name. Position ties the two sides together: value n of a section's list belongs to
 * parameter n of its definition, so lists and effect type must describe the same stage of the
 * conversion. Reads out of range give null, -1, 0 or an empty list, which lets calls be chained
 * without checks between them.
 */
#include "conversion/ConversionStepContext.h"

#include "catalogue/effects/ModelRegistry.h"
#include "framework/values/LabelList.h"
#include "framework/values/Unit.h"
#include "framework/values/ValueDescriptor.h"
#include "framework/values/ValueKind.h"
#include "framework/values/ValueMapping.h"
#include "framework/values/ValueStatus.h"

#include <cstring>
#include <utility>

namespace conversion {

// Restarts the section list with one entry per origin position, but keeps the changes gathered so
// far. A position the origin doesn't define, or a null origin, still gets an entry, named for
// example "section 3", so the list has sectionCount entries either way.
void ConversionTrace::startConverter(const catalogue::effects::EffectTypeDefinition* origin, size_t sectionCount) {
    sections.clear();
    for (size_t n = 0; n < sectionCount; ++n) {
        const auto* section = sectionAt(origin, static_cast<int>(n));
        sections.push_back(
            {static_cast<int>(n), section != nullptr ? juce::String(section->name) : "section " + juce::String(n)});
    }
}

void ConversionTrace::add(ConversionChange::Kind kind, const juce::String& summary, int32_t before, int32_t after) {
    changes.push_back({kind, summary, before, after});
}

namespace valuelists {

int32_t valueAt(const ValueList& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
}

// An index past the end appends one value and leaves no gap: writing at 5 in a list of 3 puts the
// value at 3. New values must therefore be written in ascending order to land where intended.
void writeValue(ValueList& list, int i, int32_t value) {
    if (i < 0)
        return;
    if (static_cast<size_t>(i) < list.size())
        list[static_cast<size_t>(i)] = value;
    else
        list.push_back(value);
}

bool contains(const ValueLists& lists, int i) {
    return i >= 0 && static_cast<size_t>(i) < lists.size();
}

// Returns a copy, so a changed list has to go back through storeList to take effect.
ValueList listAt(const ValueLists& lists, int i) {
    return contains(lists, i) ? lists[static_cast<size_t>(i)] : ValueList();
}

void storeList(ValueLists& lists, int i, ValueList list) {
    if (i < 0)
        return;
    if (contains(lists, i))
        lists[static_cast<size_t>(i)] = std::move(list);
    else
        lists.push_back(std::move(list));
}

// Later lists move up by one, so indexes found earlier are stale afterwards. Unlike storeList, a
// negative index appends here instead of being ignored.
void insertList(ValueLists& lists, int i, ValueList list) {
    if (contains(lists, i))
        lists.insert(lists.begin() + i, std::move(list));
    else
        lists.push_back(std::move(list));
}

void removeList(ValueLists& lists, int i) {
    if (contains(lists, i))
        lists.erase(lists.begin() + i);
}

}  // namespace valuelists

int findSectionIndex(const catalogue::effects::EffectTypeDefinition* effectType, const std::string& sectionName) {
    if (effectType == nullptr)
        return -1;
    for (size_t n = 0; n < effectType->sections.size(); ++n)
        if (effectType->sections[n].name == sectionName)
            return static_cast<int>(n);
    return -1;
}

// Gives the origin section's own index field, not its position in the loop, and the last match
// wins where findSectionIndex takes the first. The result is -1 unless both effect types have
// their named section.
int findReplacedSectionIndex(const catalogue::effects::EffectTypeDefinition* origin,
                             const catalogue::effects::EffectTypeDefinition* destination,
                             const std::string& originSectionName, const std::string& destinationSectionName) {
    if (findSectionIndex(destination, destinationSectionName) < 0 || origin == nullptr)
        return -1;
    int index = -1;
    for (const auto& section : origin->sections)
        if (section.name == originSectionName)
            index = section.index;
    return index;
}

const catalogue::effects::EffectSectionDefinition* sectionAt(const catalogue::effects::EffectTypeDefinition* effectType,
                                                             int n) {
    if (effectType == nullptr || n < 0 || static_cast<size_t>(n) >= effectType->sections.size())
        return nullptr;
    return &effectType->sections[static_cast<size_t>(n)];
}

const catalogue::effects::EffectParameterDefinition* parameterAt(
    const catalogue::effects::EffectTypeDefinition* effectType, int section, int parameter) {
    if (effectType == nullptr || section < 0 || static_cast<size_t>(section) >= effectType->sections.size())
        return nullptr;
    const auto& definition = effectType->sections[static_cast<size_t>(section)];
    if (parameter < 0 || parameter >= definition.parameterCount || definition.parameters == nullptr)
        return nullptr;
    return &definition.parameters[parameter];
}

// Names must match in count, order and exact spelling; an empty parameter list matches nothing,
// not even an empty list of names.
bool hasLayout(const catalogue::effects::EffectSectionDefinition* section, const std::vector<const char*>& names) {
    if (section == nullptr || section->parameters == nullptr || section->parameterCount < 1 ||
        static_cast<size_t>(section->parameterCount) != names.size())
        return false;
    for (size_t n = 0; n < names.size(); ++n)
        if (section->parameters[n].name == nullptr || std::strcmp(section->parameters[n].name, names[n]) != 0)
            return false;
    return true;
}

namespace {

// An enumeration whose raw value 0 reads "Off".
bool isOffAtZero(const catalogue::effects::EffectParameterDefinition& parameter) {
    if (parameter.kind != &framework::values::kKindEnumeration || parameter.labels == nullptr)
        return false;
    const char* line =
        framework::values::findLabelLine(parameter.labels, framework::values::indexOfRawValue(parameter, 0));
    // The label is cut to its line length before comparing, since the pointer leads into the whole
    // label list.
    return line != nullptr && juce::String(line, framework::values::labelLineLength(line)) == "Off";
}

// The pedals mute a level set this low or lower.
constexpr double kMutedLevelDb = -100.0;

// A level in decibels held at its least, where that least mutes it.
bool isMutedLevel(const catalogue::effects::EffectParameterDefinition& parameter, int32_t value) {
    namespace fv = framework::values;
    // Being at the minimum is not enough: a level whose minimum maps to -60 dB is still audible,
    // so the mapped value must also reach -100 dB or lower.
    if (parameter.kind != &fv::kKindLinear || parameter.unit != &fv::kUnitDbGain || value != parameter.min)
        return false;
    double level = 0.0;
    int32_t index = fv::indexOfRawValue(parameter, value);
    return fv::mapLinear(parameter, fv::kMapToExactValue, level, index) == fv::kStatusOk && level <= kMutedLevelDb;
}

bool isAllMuted(const catalogue::effects::EffectSectionDefinition& section, const ValueList& values) {
    // Without this check a section with no parameters would pass the loop and count as muted; a
    // value list that is too short can't prove silence either.
    if (section.parameterCount < 1 || values.size() < static_cast<size_t>(section.parameterCount))
        return false;
    for (int32_t p = 0; p < section.parameterCount; ++p)
        if (!isMutedLevel(section.parameters[p], values[static_cast<size_t>(p)]))
            return false;
    return true;
}

}  // namespace

// A section is silent in one of two ways: every parameter is a level held at its muting minimum,
// or one parameter set to "Off" switches off all the others. A section whose only parameter reads
// "Off" at 0 meets the second rule, as no others remain to check.
bool playsNothing(const catalogue::effects::EffectSectionDefinition* section, const ValueList& values) {
    if (section == nullptr || section->parameters == nullptr)
        return false;
    if (isAllMuted(*section, values))
        return true;
    for (int32_t p = 0; p < section->parameterCount; ++p) {
        if (static_cast<size_t>(p) >= values.size() || values[static_cast<size_t>(p)] != 0 ||
            !isOffAtZero(section->parameters[p]))
            continue;
        bool turnsAllOff = true;
        for (int32_t other = 0; other < section->parameterCount && turnsAllOff; ++other)
            turnsAllOff = other == p || section->isSwitchedOff(other, values);
        if (turnsAllOff)
            return true;
    }
    return false;
}

juce::String parameterLabel(const catalogue::effects::EffectTypeDefinition* effectType, int section, int parameter) {
    const auto* definition = sectionAt(effectType, section);
    const auto* value = parameterAt(effectType, section, parameter);
    if (definition == nullptr || value == nullptr || value->name == nullptr)
        return "section " + juce::String(section) + " / parameter " + juce::String(parameter);
    return juce::String(definition->name) + " / " + juce::String::fromUTF8(value->name);
}

// A slot takes curvePoints + 2 values, the section and parameter first. With 3 curve points the
// slots start at 0, 5 and 10, up to kSlotCount of them. A slot is visited only if both leading
// values exist and neither is negative. The size and values are read afresh for each slot, so the
// visitor may overwrite the slot it is given.
void forEachAssignedSlot(const ValueList& modifier, int curvePoints, const std::function<void(int at)>& visit) {
    if (curvePoints < 0)
        return;
    for (int k = 0; k < kSlotCount; ++k) {
        const int at = k * (curvePoints + 2);
        if (static_cast<size_t>(at) + 1 < modifier.size() && modifier[static_cast<size_t>(at)] >= 0 &&
            modifier[static_cast<size_t>(at) + 1] >= 0)
            visit(at);
    }
}

// Section numbers in the slots are looked up in the destination, so the data must already be in
// the destination's section order when this runs.
void unassignSlotsOnSwitchedOffSections(ParsedSonocraftData& data,
                                        const catalogue::effects::EffectTypeDefinition* destination,
                                        int destinationProductId, ConversionTrace& trace) {
    using namespace valuelists;
    for (size_t j = 0; j < data.modifierValues.size(); ++j) {
        auto& modifier = data.modifierValues[j];
        const int curvePoints =
            catalogue::effects::getModifierCurvePointCount(destinationProductId, static_cast<int>(j));
        forEachAssignedSlot(modifier, curvePoints, [&](int at) {
            const int32_t s = modifier[static_cast<size_t>(at)];
            const auto* section = sectionAt(destination, s);
            if (section == nullptr || !section->hasVisibilityController())
                return;
            const int32_t cs = section->visibilitySectionIndex;
            const int32_t cp = section->visibilityParameterIndex;
            // A controlling value that is missing reads as 0 and so counts as off, which unassigns
            // the slot.
            if (valueAt(listAt(data.sectionValues, cs), cp) != 0)
                return;
            // The trace entry comes before the writes because its label needs the parameter number
            // that they replace with -1.
            trace.add(ConversionChange::Kind::unassignedSlot,
                      "unassigned a modifier slot on " +
                          parameterLabel(destination, s, modifier[static_cast<size_t>(at) + 1]) + " (" +
                          parameterLabel(destination, cs, cp) + " is off: " + juce::String(destination->fullName) +
                          " hides " + juce::String(section->name) + ")");
            writeValue(modifier, at, -1);
            writeValue(modifier, at + 1, -1);
        });
    }
}

// The tables are searched in order, so a name present in both runs the section and modifier step.
// False means no step has that name and nothing was run.
bool applyConversionStep(StepContext& context) {
    for (const auto* table : {&sectionAndModifierSteps(), &layoutAndRangeSteps()}) {
        const auto found = table->find(context.step.name);
        if (found != table->end()) {
            found->second(context);
            return true;
        }
    }
    return false;
}

}  // namespace conversion
