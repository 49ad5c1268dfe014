// The steps that carry values from one section layout into another, mute an
// octaver level, and fit single parameters (and the curve points aimed at
// them) into a new range.
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ConversionStepContext.h"
#include "conversion/SectionLayouts.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <cmath>
#include <functional>
#include <map>

namespace conversion {

namespace {

namespace dm = framework::datamodel;
using namespace valuelists;
using Layout = std::vector<const char*>;

// A value of the old list the new one does not carry: `lost` tells whether
// this preset loses it, `why` what the destination does instead.
struct DroppedValue {
    int position;
    bool (*lost)(const ValueList& o);
    const char* why;
};

// One of the four section rewrites: the section name O and D are searched
// for, the layouts both must have, the new list built from the old one, and
// the old values it does not carry. Reserved positions hold nothing to lose.
struct SectionRewrite {
    const char* sectionName;
    const Layout& from;
    const Layout& to;
    std::function<ValueList(const ValueList&)> build;
    std::vector<DroppedValue> dropped;
};

// One of the three modifier re-pointings: new parameter index per old one,
// -1 to unassign; an old index not listed stays. A slot follows its
// parameter's value where the new list carries it.
struct ModifierRepointing {
    const char* sectionName;
    const Layout& from;
    const Layout& to;
    std::map<int32_t, int32_t> newIndex;
};

// clang-format off
ValueList advancedRouterFrom(const ValueList& o) {
    const auto at = [&o](int n) { return valueAt(o, n); };
    return {at(0), at(1), at(3), at(4), at(5), at(7), 0, -100, 0, -100, -100, -100, 0, at(2)};
}

ValueList newDelayFrom(const ValueList& o) {
    const auto at = [&o](int n) { return valueAt(o, n); };
    const int32_t subtype = at(0) == 6 ? 2 : at(0) == 8 ? 3 : 0;
    return {subtype, at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8),
            0, 0, 0, 536, 0, 1,
            at(9), at(10), at(12), at(13), 0, at(15), at(16), at(17), at(18),
            1, 3, 8};
}

ValueList modulationFrom(const ValueList& o) {
    ValueList values;
    for (int n = 0; n <= 18; ++n)
        values.push_back(valueAt(o, n));
    return values;
}

ValueList newReverbFrom(const ValueList& o) {
    ValueList values;
    for (int n = 0; n <= 6; ++n)
        values.push_back(valueAt(o, n));
    for (int n = 8; n <= 19; ++n)
        values.push_back(valueAt(o, n));
    values.push_back(0);
    return values;
}
// clang-format on

// A value the new list has no place for is lost only when it did something: 0
// leaves the sound as the new section plays it.
template <int position>
bool setAt(const ValueList& o) {
    return valueAt(o, position) != 0;
}

// clang-format off
// The advanced router has one kill-dry for both states, taken from the bypassed one.
const SectionRewrite kRouterRewrite{"Router", layouts::kOldRouter, layouts::kAdvancedRouter, advancedRouterFrom,
    {{6, [](const ValueList& o) { return valueAt(o, 6) != valueAt(o, 2); },
      "keeps one kill-dry for both states, the bypassed one"}}};
// Only the digital, ping-pong and reverse subtypes have a new one.
const SectionRewrite kDelayRewrite{"Delay", layouts::kOldDelay, layouts::kNewDelay, newDelayFrom,
    {{0, [](const ValueList& o) { return valueAt(o, 0) != 0 && valueAt(o, 0) != 6 && valueAt(o, 0) != 8; },
      "has no such subtype and plays it digital"},
     {11, setAt<11>, "has no place for it"},
     {14, setAt<14>, "has no place for it"}}};
const SectionRewrite kChorusRewrite{"Modulation", layouts::kChorus, layouts::kModulation, modulationFrom, {}};
const SectionRewrite kReverbRewrite{"Reverb", layouts::kOldReverb, layouts::kNewReverb, newReverbFrom, {}};

const ModifierRepointing kRouterRepointing{"Router", layouts::kOldRouter, layouts::kAdvancedRouter,
    {{2, 13}, {3, 2}, {4, 3}, {5, 4}, {6, -1}, {7, 5}, {8, -1}}};
const ModifierRepointing kDelayRepointing{"Delay", layouts::kOldDelay, layouts::kNewDelay,
    {{9, 15}, {10, 16}, {11, -1}, {12, 17}, {13, 18}, {14, -1}, {15, 20}, {16, 21}, {17, 22}, {18, 23}, {19, -1}}};
const ModifierRepointing kReverbRepointing{"Reverb", layouts::kOldReverb, layouts::kNewReverb,
    {{7, -1}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}, {17, 16},
     {18, 17}, {19, 18}}};
// clang-format on

void rewriteSection(StepContext& c, const SectionRewrite& rewrite) {
    const int io = findSectionIndex(c.origin, rewrite.sectionName);
    const int id = findSectionIndex(c.destination, rewrite.sectionName);
    if (!hasLayout(sectionAt(c.origin, io), rewrite.from) || !hasLayout(sectionAt(c.destination, id), rewrite.to))
        return;
    const int i = findReplacedSectionIndex(c.origin, c.destination, rewrite.sectionName, rewrite.sectionName);
    if (i < 0)
        return;
    const ValueList old = listAt(c.data.sectionValues, i);
    for (const auto& dropped : rewrite.dropped)
        if (static_cast<size_t>(dropped.position) < old.size() && dropped.lost(old))
            c.trace.add(ConversionChange::Kind::droppedValue,
                        "dropped " + parameterLabel(c.origin, io, dropped.position) + ": " +
                            juce::String(c.destination->fullName) + " " + dropped.why,
                        valueAt(old, dropped.position));
    storeList(c.data.sectionValues, i, rewrite.build(old));
}

void repointModifier(StepContext& c, const ModifierRepointing& repointing) {
    int32_t m = 0;
    if (!c.step.argument(0, m))
        return;
    const int s = findSectionIndex(c.origin, repointing.sectionName);
    const bool layoutsMatch =
        hasLayout(sectionAt(c.origin, s), repointing.from) &&
        hasLayout(sectionAt(c.destination, findSectionIndex(c.destination, repointing.sectionName)), repointing.to);

    ValueList modifier = listAt(c.data.modifierValues, m);
    for (int k = 0; layoutsMatch && k < kSlotCount; ++k) {
        const int at = kSlotSize * k;
        if (valueAt(modifier, at) != s || at + 1 >= static_cast<int>(modifier.size()))
            continue;
        const int32_t p = valueAt(modifier, at + 1);
        const auto found = repointing.newIndex.find(p);
        if (found == repointing.newIndex.end())
            continue;
        if (found->second >= 0) {
            writeValue(modifier, at + 1, found->second);
            continue;
        }
        c.trace.add(ConversionChange::Kind::unassignedSlot,
                    "unassigned a modifier slot on " + parameterLabel(c.origin, s, p) + " (" +
                        juce::String(c.destination != nullptr ? c.destination->fullName : std::string()) +
                        " has no place for it)");
        writeValue(modifier, at, -1);
        writeValue(modifier, at + 1, -1);
    }
    storeList(c.data.modifierValues, m, std::move(modifier));
}

// The second sub-octave of an octaver moving between two multi octavers falls silent.
void muteOctaverSub2(StepContext& c) {
    constexpr int kWetLevelSub2 = 9;
    const int io = findSectionIndex(c.origin, "Octaver");
    const int id = findSectionIndex(c.destination, "Octaver");
    if (!hasLayout(sectionAt(c.origin, io), layouts::kMultiOctaver) ||
        !hasLayout(sectionAt(c.destination, id), layouts::kMultiOctaver))
        return;
    ValueList section = listAt(c.data.sectionValues, io);
    writeValue(section, kWetLevelSub2, -100);
    storeList(c.data.sectionValues, io, std::move(section));
}

struct RangeArguments {
    int32_t p = 0, s = 0, q = 0, t = 0;
    const catalogue::effects::EffectParameterDefinition* from = nullptr;  // parameter p of O's section s
    const catalogue::effects::EffectParameterDefinition* to = nullptr;    // parameter q of D's section t
};

// The four arguments, when they name a parameter of O and one of D.
bool rangeArguments(const StepContext& c, RangeArguments& r) {
    if (!c.step.argument(0, r.p) || !c.step.argument(1, r.s) || !c.step.argument(2, r.q) || !c.step.argument(3, r.t))
        return false;
    r.from = parameterAt(c.origin, r.s, r.p);
    r.to = parameterAt(c.destination, r.t, r.q);
    return r.from != nullptr && r.to != nullptr;
}

// Applies the conversion to parameter p of section s and to every curve point
// of a modifier slot aimed at it; `curvePoint` hears of each curve point changed.
void convertParameter(StepContext& c, int32_t p, int32_t s, const std::function<int32_t(int32_t)>& convert,
                      const std::function<void(int32_t before, int32_t after)>& value,
                      const std::function<void(int32_t before, int32_t after)>& curvePoint) {
    ValueList section = listAt(c.data.sectionValues, s);
    const int32_t before = valueAt(section, p);
    const int32_t after = convert(before);
    writeValue(section, p, after);
    storeList(c.data.sectionValues, s, std::move(section));
    value(before, after);

    for (size_t j = 0; j < c.data.modifierValues.size(); ++j) {
        const int e = catalogue::effects::getModifierCurvePointCount(c.step.originProductId, static_cast<int>(j));
        if (e <= 0)
            continue;
        ValueList modifier = c.data.modifierValues[j];
        bool changed = false;
        for (int k = 0; k < kSlotCount; ++k) {
            const int base = k * (e + 2);
            if (valueAt(modifier, base) != s || valueAt(modifier, base + 1) != p)
                continue;
            for (int at = base + 2; at <= base + 1 + e; ++at) {
                const int32_t point = valueAt(modifier, at);
                const int32_t converted = convert(point);
                writeValue(modifier, at, converted);
                curvePoint(point, converted);
                changed = true;
            }
        }
        if (changed)
            storeList(c.data.modifierValues, static_cast<int>(j), std::move(modifier));
    }
}

void adaptRange(StepContext& c) {
    RangeArguments r;
    // An origin range without width has no scale to carry over.
    if (!rangeArguments(c, r) || r.from->max == r.from->min)
        return;
    const auto convert = [a = r.from->min, b = r.from->max, lo = r.to->min, hi = r.to->max](int32_t v) {
        return adaptToRange(v, a, b, lo, hi);
    };
    const auto untold = [](int32_t, int32_t) {};
    convertParameter(c, r.p, r.s, convert, untold, untold);
}

void forceRange(StepContext& c) {
    RangeArguments r;
    if (!rangeArguments(c, r))
        return;
    const int32_t lo = r.to->min;
    const int32_t hi = r.to->max;
    const juce::String target =
        parameterLabel(c.destination, r.t, r.q) + " into " + juce::String(lo) + " to " + juce::String(hi);
    convertParameter(
        c, r.p, r.s, [lo, hi](int32_t v) { return v < lo   ? lo
                                                  : v > hi ? hi
                                                           : v; },
        [&c, &target](int32_t before, int32_t after) {
            if (before != after)
                c.trace.add(ConversionChange::Kind::clampedValue, "clamped " + target, before, after);
        },
        [&c, &target](int32_t before, int32_t after) {
            if (before != after)
                c.trace.add(ConversionChange::Kind::clampedCurvePoint, "clamped a curve point on " + target, before,
                            after);
        });
}

}  // namespace

int32_t adaptToRange(int32_t value, int32_t a, int32_t b, int32_t c, int32_t d) {
    const float r = static_cast<float>((static_cast<double>(value) - a) / ((static_cast<double>(b) - a) / 100.0));
    const double w = static_cast<double>(r) * ((static_cast<double>(d) - c) / 100.0);
    const double result = std::nearbyint(c + w);  // the default rounding mode sends a tie to the even integer
    return static_cast<int32_t>(std::fmax(-2147483648.0, std::fmin(2147483647.0, result)));
}

const ConversionStepTable& layoutAndRangeSteps() {
    static const ConversionStepTable table = {
        {dm::kReplaceRouterStep, [](StepContext& c) { rewriteSection(c, kRouterRewrite); }},
        {dm::kReplaceDelayStep, [](StepContext& c) { rewriteSection(c, kDelayRewrite); }},
        {dm::kReplaceChorusStep, [](StepContext& c) { rewriteSection(c, kChorusRewrite); }},
        {dm::kReplaceReverbStep, [](StepContext& c) { rewriteSection(c, kReverbRewrite); }},
        {dm::kModifyModifierToAdvancedRouterStep, [](StepContext& c) { repointModifier(c, kRouterRepointing); }},
        {dm::kModifyModifierToNewDelayStep, [](StepContext& c) { repointModifier(c, kDelayRepointing); }},
        {dm::kModifyModifierToNewReverbStep, [](StepContext& c) { repointModifier(c, kReverbRepointing); }},
        {dm::kChangeOctaverWetLevelSub2Step, muteOctaverSub2},
        {dm::kAdaptParameterRangeStep, adaptRange},
        {dm::kForceParameterWithinRangeStep, forceRange},
    };
    return table;
}

}  // namespace conversion
