// The steps that remove, insert, swap or add whole sections and modifiers,
// move modifier settings into parameters and re-point or drop assignments.
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ConversionStepContext.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <cstring>
#include <functional>
#include <utility>

namespace conversion {

namespace {

namespace dm = framework::datamodel;
using namespace valuelists;

const ValueList kInactiveModifier = {-1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0};

// The fixed modifiers of the harmonizer and the pitch shifter were made for
// parameter lists whose positions 13 and 24, 21 and 32, 1 and 2, 12 and 19
// hold parameters of those curves' ranges. The catalogue's lists hold other
// parameters there (an on/off formant switch, a glide time, a cut frequency,
// a drop amount; the mix, the key, a pan, a delay): sweeping them would drive
// unrelated parameters, so every slot starts unassigned.
const ValueLists kHarmonyAndPitchModifiers = {kInactiveModifier, kInactiveModifier, kInactiveModifier};

// A section a step adds: each parameter of D's section by name, with its value.
using SectionTemplate = std::vector<std::pair<const char*, int32_t>>;

// clang-format off
const SectionTemplate kInactiveTapeDelay = {
    {"Enable", 0}, {"Delay", 663}, {"Delay 2", 663}, {"Wow", 60}, {"Flutter", 70}, {"LoCut Freq", 6},
    {"LoCut Q", 70}, {"HiCut Freq", 54}, {"HiCut Q", 140}, {"Filter Routing", 1}, {"Clip Type", 10},
    {"Clip Drive", 13}, {"Clip Symmetry", -12}, {"Feedback", 0}, {"Feedback 2", 0}, {"Tape Inertia", 58},
    {"Inertia Type", 1}, {"Subdiv", 2}, {"Subdiv Mid", 5}, {"Subdiv Down", 9}};
const SectionTemplate kInactiveAdvancedOctaver = {
    {"Input Filter First", 0}, {"Input Filter Spacing", 32}, {"Input Filter Count", 80}, {"Input Filter Q", 200},
    {"Input Filter Q Tilt", 0}, {"Q Output Rel Up", 1}, {"FX Level Up", -100}, {"Dry Level", -100},
    {"Output HiCut Freq", 51}, {"Drive", 0}, {"Enable", 0}};
const SectionTemplate kInactiveOctaver = {
    {"Input Filter First", 0}, {"Input Filter Spacing", 32}, {"Input Filter Count", 80}, {"Input Filter Q", 200},
    {"Input Filter Q Tilt", 0}, {"Q Output Rel Up", 1}, {"FX Level Up", -100}, {"Dry Level", -100},
    {"Output HiCut Freq", 51}, {"Drive", 0}};
// The looper has no switch of its own: a new one plays at its full level.
const SectionTemplate kLooper = {{"Looper Level", 0}};
// clang-format on

ValueList fxLevelModifier(int32_t parameter) {
    return {0, parameter, -79, -12, -6, -3, 0, -1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1};
}

ValueLists& sections(StepContext& c) {
    return c.data.sectionValues;
}

ValueLists& modifiers(StepContext& c) {
    return c.data.modifierValues;
}

bool hasTemplate(const catalogue::effects::EffectSectionDefinition& section, const SectionTemplate& added) {
    if (section.parameters == nullptr || static_cast<size_t>(section.parameterCount) != added.size())
        return false;
    for (size_t p = 0; p < added.size(); ++p)
        if (std::strcmp(section.parameters[p].name, added[p].first) != 0)
            return false;
    return true;
}

// Inserts the section at argument 0 when D's first section of that name lists the template's parameters.
void addSection(StepContext& c, const std::string& sectionName, const SectionTemplate& added) {
    int32_t position = 0;
    if (!c.step.argument(0, position))
        return;
    const auto* section = sectionAt(c.destination, findSectionIndex(c.destination, sectionName));
    if (section == nullptr || !hasTemplate(*section, added))
        return;
    ValueList values;
    for (const auto& parameter : added)
        values.push_back(parameter.second);
    if (c.layouts != nullptr) {
        const bool before = contains(sections(c), position) && static_cast<size_t>(position) < c.layouts->size();
        c.layouts->insert(before ? c.layouts->begin() + position : c.layouts->end(), section);
    }
    insertList(sections(c), position, std::move(values));
}

void removeEffect(StepContext& c) {
    int32_t a = 0;
    if (!c.step.argument(0, a))
        return;
    if (c.layouts != nullptr && contains(sections(c), a) && static_cast<size_t>(a) < c.layouts->size())
        c.layouts->erase(c.layouts->begin() + a);
    removeList(sections(c), a);
}

void removeModifier(StepContext& c) {
    int32_t a = 0;
    if (c.step.argument(0, a))
        removeList(modifiers(c), a);
}

void swapModifiers(StepContext& c) {
    int32_t a = 0;
    int32_t b = 0;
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

// Appends the switch D's octaver has and O's lacks; the octaver stays on.
void addOctaverEnable(StepContext& c) {
    if (c.destination == nullptr)
        return;
    for (const auto& section : c.destination->sections) {
        if (section.name != "Octaver" || !contains(sections(c), section.index))
            continue;
        const auto at = static_cast<size_t>(section.index);
        auto& values = sections(c)[at];
        values.push_back(1);
        const bool completes = static_cast<int>(values.size()) == section.parameterCount &&
                               findParameterIndex(section, "Enable") == section.parameterCount - 1;
        if (completes && c.layouts != nullptr && at < c.layouts->size())
            (*c.layouts)[at] = &section;
    }
}

// The FX level modifier drives D's router level: the "FX Level" parameter
// where D's router has one, else the parameter the step names (8 when negative).
void addFxLevelModifier(StepContext& c) {
    int32_t p = 0;
    if (!c.step.argument(0, p))
        return;
    const auto* router = sectionAt(c.destination, findSectionIndex(c.destination, "Router"));
    const int level = router != nullptr ? findParameterIndex(*router, "FX Level") : -1;
    modifiers(c).push_back(fxLevelModifier(level >= 0 ? level : p >= 0 ? p : 8));
}

void replaceParametersWithMidSettings(StepContext& c) {
    int32_t m = 0;
    if (!c.step.argument(0, m))
        return;
    const ValueList modifier = listAt(modifiers(c), m);
    for (int k = 0; k < kSlotCount; ++k) {
        const int32_t s = valueAt(modifier, kSlotSize * k);
        const int32_t q = valueAt(modifier, kSlotSize * k + 1);
        // A slot aimed outside the sections would grow the data: nothing to carry over.
        if (!contains(sections(c), s) || q < 0 || static_cast<size_t>(q) >= sections(c)[static_cast<size_t>(s)].size())
            continue;
        sections(c)[static_cast<size_t>(s)][static_cast<size_t>(q)] = valueAt(modifier, kSlotSize * k + 4);
    }
}

void changeModifierFxId(StepContext& c) {
    int32_t m = 0;
    int32_t from = 0;
    int32_t to = 0;
    if (!c.step.argument(0, m) || !c.step.argument(1, from) || !c.step.argument(2, to) || !contains(modifiers(c), m))
        return;
    auto& modifier = modifiers(c)[static_cast<size_t>(m)];
    for (int k = 0; k < kSlotCount; ++k)
        if (static_cast<size_t>(kSlotSize * k) < modifier.size() &&
            modifier[static_cast<size_t>(kSlotSize * k)] == from)
            modifier[static_cast<size_t>(kSlotSize * k)] = to;
}

// A mask the catalogue lacks, or a position beyond it, counts as hidden: the
// validator would refuse such an assignment on the destination.
void removeMappingsToHiddenParameters(StepContext& c) {
    const int destinationProduct = c.step.destinationProductId;
    const std::string destinationEffect = c.step.destinationEffectName.toStdString();
    for (size_t j = 0; j < modifiers(c).size(); ++j) {
        auto& modifier = modifiers(c)[j];
        const int curvePoints = catalogue::effects::getModifierCurvePointCount(c.step.originProductId, int(j));
        if (curvePoints < 0)
            continue;
        for (int k = 0; k < kSlotCount; ++k) {
            const int base = k * (curvePoints + 2);
            const int32_t s = valueAt(modifier, base);
            const int32_t q = valueAt(modifier, base + 1);
            if (s == -1 || q == -1)
                continue;
            const auto* mask = catalogue::effects::getProductParameterMask(s, destinationProduct, destinationEffect);
            const bool shown =
                mask != nullptr && q >= 0 && static_cast<size_t>(q) < mask->size() && (*mask)[static_cast<size_t>(q)];
            if (!shown) {
                modifier.assign(modifier.size(), -1);
                break;
            }
        }
    }
}

}  // namespace

const ConversionStepTable& sectionAndModifierSteps() {
    static const ConversionStepTable table = {
        {dm::kRemoveEffectStep, removeEffect},
        {dm::kRemoveModifierStep, removeModifier},
        {dm::kSwapModifierIndexesStep, swapModifiers},
        {dm::kInsertInactiveModifierStep, insertInactiveModifier},
        {dm::kAddParsecModifiersStep, [](StepContext& c) { appendModifiers(c, kHarmonyAndPitchModifiers); }},
        {dm::kAddZenithModifiersStep, [](StepContext& c) { appendModifiers(c, kHarmonyAndPitchModifiers); }},
        {dm::kAddOctaverEnableParameterStep, addOctaverEnable},
        {dm::kAddFxLevelModifierStep, addFxLevelModifier},
        {dm::kReplaceParametersWithMidSettingsStep, replaceParametersWithMidSettings},
        {dm::kAddInactiveTapeDelayStep, [](StepContext& c) { addSection(c, "Tape Delay", kInactiveTapeDelay); }},
        {dm::kAddInactiveAdvancedOctaverUpStep,
         [](StepContext& c) { addSection(c, "Octaver", kInactiveAdvancedOctaver); }},
        {dm::kAddInactiveOctaverUpStep, [](StepContext& c) { addSection(c, "Octaver", kInactiveOctaver); }},
        {dm::kAddLooperStep, [](StepContext& c) { addSection(c, "Looper", kLooper); }},
        {dm::kChangeModifierFxIdStep, changeModifierFxId},
        {dm::kRemoveHiddenParameterMappingsStep, removeMappingsToHiddenParameters},
    };
    return table;
}

}  // namespace conversion
