// The steps that carry values from one section layout into another and fit
// single parameters (and the curve points aimed at them) into a new range.
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/ParameterChecks.h"
#include "conversion/ConversionStepContext.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <functional>

namespace conversion {

namespace {

namespace dm = framework::datamodel;
using namespace valuelists;

// The reviewed rewrite between the two sections: the table's, or position
// by position when the table is null and both list the same parameters.
std::optional<SectionCarry> carryBetween(const catalogue::effects::EffectSectionDefinition* from,
                                         const catalogue::effects::EffectSectionDefinition* to,
                                         const SectionCarryTable* table) {
    if (from == nullptr || to == nullptr)
        return std::nullopt;
    if (table != nullptr)
        return SectionCarry::byTable(*table, *from, *to);
    if (!catalogue::effects::haveSameParameterNames(from->parameters, from->parameterCount, to->parameters,
                                                    to->parameterCount))
        return std::nullopt;
    return SectionCarry::between(*from, *to);
}

// Rewrites O's section of that name into D's, when the rewrite knows both lists.
void rewriteSection(StepContext& c, const std::string& name, const SectionCarryTable* table) {
    const int id = findSectionIndex(c.destination, name);
    const auto carry =
        carryBetween(sectionAt(c.origin, findSectionIndex(c.origin, name)), sectionAt(c.destination, id), table);
    if (!carry)
        return;
    const int i = findReplacedSectionIndex(c.origin, c.destination, name, name);
    if (i < 0)
        return;
    ValueAdjustments ignored;
    storeList(
        c.data.sectionValues, i,
        carry->carryValues(listAt(c.data.sectionValues, i), i, c.adjustments != nullptr ? *c.adjustments : ignored));
    if (c.layouts != nullptr && static_cast<size_t>(i) < c.layouts->size())
        (*c.layouts)[static_cast<size_t>(i)] = sectionAt(c.destination, id);
}

// Re-aims the slots of modifier m on O's section of that name at the
// parameters that took their values; a slot on a parameter D lacks is freed.
void repointModifier(StepContext& c, const std::string& name, const SectionCarryTable& table) {
    int32_t m = 0;
    // A modifier that is not there stays absent: storing an empty copy would add one.
    if (!c.step.argument(0, m) || !contains(c.data.modifierValues, m))
        return;
    const int originSection = findSectionIndex(c.origin, name);
    const auto carry = carryBetween(sectionAt(c.origin, originSection),
                                    sectionAt(c.destination, findSectionIndex(c.destination, name)), &table);
    if (!carry)
        return;

    auto& modifier = c.data.modifierValues[static_cast<size_t>(m)];
    for (int k = 0; k < kSlotCount; ++k) {
        const size_t at = static_cast<size_t>(kSlotSize * k);
        if (at + 1 >= modifier.size() || modifier[at] != originSection)
            continue;
        const int q = carry->followingParameter(modifier[at + 1]);
        modifier[at] = q < 0 ? -1 : modifier[at];
        modifier[at + 1] = q;
    }
}

// Silences the second sub-octave of an octaver moving between two octavers of
// the same parameter list.
void muteOctaverSub2(StepContext& c) {
    const int io = findSectionIndex(c.origin, "Octaver");
    const auto* from = sectionAt(c.origin, io);
    const auto* to = sectionAt(c.destination, findSectionIndex(c.destination, "Octaver"));
    if (from == nullptr || to == nullptr ||
        !catalogue::effects::haveSameParameterNames(from->parameters, from->parameterCount, to->parameters,
                                                    to->parameterCount))
        return;
    const int level = findParameterIndex(*from, "Level Sub2");
    if (level < 0)
        return;
    ValueList section = listAt(c.data.sectionValues, io);
    writeValue(section, level, -100);
    storeList(c.data.sectionValues, io, std::move(section));
}

// Applies the conversion to parameter p of section s and to every curve point
// of a modifier slot aimed at it.
void convertParameter(StepContext& c, int32_t p, int32_t s, const std::function<int32_t(int32_t)>& convert) {
    if (!contains(c.data.sectionValues, s))
        return;
    auto& section = c.data.sectionValues[static_cast<size_t>(s)];
    if (p >= 0 && static_cast<size_t>(p) < section.size())
        section[static_cast<size_t>(p)] = convert(section[static_cast<size_t>(p)]);

    for (size_t j = 0; j < c.data.modifierValues.size(); ++j) {
        auto& modifier = c.data.modifierValues[j];
        const int e = catalogue::effects::getModifierCurvePointCount(c.step.originProductId, static_cast<int>(j));
        if (e <= 0)
            continue;
        for (int k = 0; k < kSlotCount; ++k) {
            const int base = k * (e + 2);
            if (valueAt(modifier, base) != s || valueAt(modifier, base + 1) != p)
                continue;
            for (int l = 0; l < e; ++l) {
                const size_t at = static_cast<size_t>(base + 2 + l);
                if (at < modifier.size())
                    modifier[at] = convert(modifier[at]);
            }
        }
    }
}

struct RangeArguments {
    int32_t p = 0, s = 0, q = 0, t = 0;
};

bool rangeArguments(const StepContext& c, RangeArguments& r) {
    return c.step.argument(0, r.p) && c.step.argument(1, r.s) && c.step.argument(2, r.q) && c.step.argument(3, r.t);
}

void adaptRange(StepContext& c) {
    RangeArguments r;
    if (!rangeArguments(c, r))
        return;
    const auto* from = parameterAt(c.origin, r.s, r.p);
    const auto* to = parameterAt(c.destination, r.t, r.q);
    // A zero-width origin range has no scale to carry over.
    if (from == nullptr || to == nullptr || from->max == from->min)
        return;
    convertParameter(c, r.p, r.s, [from, to](int32_t v) { return rescaleValue(v, *from, *to); });
}

void forceRange(StepContext& c) {
    RangeArguments r;
    if (!rangeArguments(c, r))
        return;
    const auto* to = parameterAt(c.destination, r.t, r.q);
    if (to == nullptr)
        return;
    const int32_t lo = to->min;
    const int32_t hi = to->max;
    convertParameter(c, r.p, r.s, [=](int32_t v) { return v < lo ? lo : v > hi ? hi : v; });
}

}  // namespace

const ConversionStepTable& layoutAndRangeSteps() {
    using namespace carrytables;
    static const ConversionStepTable table = {
        {dm::kReplaceRouterStep, [](StepContext& c) { rewriteSection(c, "Router", &kOldRouterToAdvancedRouter); }},
        {dm::kReplaceDelayStep, [](StepContext& c) { rewriteSection(c, "Delay", &kOldDelayToNewDelay); }},
        // The chorus and modulation sections list the same parameters.
        {dm::kReplaceChorusStep, [](StepContext& c) { rewriteSection(c, "Modulation", nullptr); }},
        {dm::kReplaceReverbStep, [](StepContext& c) { rewriteSection(c, "Reverb", &kOldReverbToNewReverb); }},
        {dm::kModifyModifierToAdvancedRouterStep,
         [](StepContext& c) { repointModifier(c, "Router", kOldRouterToAdvancedRouter); }},
        {dm::kModifyModifierToNewDelayStep, [](StepContext& c) { repointModifier(c, "Delay", kOldDelayToNewDelay); }},
        {dm::kModifyModifierToNewReverbStep,
         [](StepContext& c) { repointModifier(c, "Reverb", kOldReverbToNewReverb); }},
        {dm::kChangeOctaverWetLevelSub2Step, muteOctaverSub2},
        {dm::kAdaptParameterRangeStep, adaptRange},
        {dm::kForceParameterWithinRangeStep, forceRange},
    };
    return table;
}

}  // namespace conversion
