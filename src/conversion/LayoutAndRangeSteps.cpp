// The steps that carry values from one section layout into another and fit
// single parameters (and the curve points aimed at them) into a new range.
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ConversionLayouts.h"
#include "conversion/ConversionStepContext.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <cmath>
#include <functional>

namespace conversion {

namespace {

namespace dm = framework::datamodel;
using namespace valuelists;

constexpr int kUnassign = -2;  // in a re-pointing table: the slot controls nothing afterwards

using layouts::Layout;

// The new section values from the old ones (o[n] is 0 beyond the old list).
using Rewrite = ValueList (*)(const ValueList& o);

ValueList rewriteRouter(const ValueList& o) {
    const auto at = [&o](int n) { return valueAt(o, n); };
    return {at(0), at(1), at(3), at(4), at(5), at(7), 0, -100, 0, -100, -100, -100, 0, at(2)};
}

ValueList rewriteDelay(const ValueList& o) {
    const auto at = [&o](int n) { return valueAt(o, n); };
    const int32_t subtype = at(0) == 6 ? 2 : at(0) == 8 ? 3 : 0;
    return {subtype, at(1), at(2),  at(3),  at(4),  at(5), at(6),  at(7),  at(8),  0,      0, 0, 536, 0,
            1,       at(9), at(10), at(12), at(13), 0,     at(15), at(16), at(17), at(18), 1, 3, 8};
}

ValueList rewriteChorus(const ValueList& o) {
    ValueList values;
    for (int n = 0; n <= 18; ++n)
        values.push_back(valueAt(o, n));
    return values;
}

ValueList rewriteReverb(const ValueList& o) {
    ValueList values;
    for (int n = 0; n <= 6; ++n)
        values.push_back(valueAt(o, n));
    for (int n = 8; n <= 19; ++n)
        values.push_back(valueAt(o, n));
    values.push_back(0);
    return values;
}

void rewriteSection(StepContext& c, const std::string& name, const Layout& from, const Layout& to, Rewrite rewrite) {
    const int io = findSectionIndex(c.origin, name);
    const int id = findSectionIndex(c.destination, name);
    if (io < 0 || id < 0 || !sectionHasLayout(c.origin, io, from) || !sectionHasLayout(c.destination, id, to))
        return;
    const int i = findReplacedSectionIndex(c.origin, c.destination, name, name);
    storeList(c.data.sectionValues, i, rewrite(listAt(c.data.sectionValues, i)));
}

// Old parameter index to new one, or kUnassign; indices not listed stay.
using Repointing = std::map<int32_t, int32_t>;

const Repointing kRouterRepointing = {{2, kUnassign}, {3, 2}, {4, 3}, {5, 4}, {6, kUnassign}, {7, 5}, {8, kUnassign}};
const Repointing kDelayRepointing = {{9, 15},  {10, 16},        {11, kUnassign}, {12, kUnassign},
                                     {13, 18}, {14, kUnassign}, {15, 20},        {16, 21},
                                     {17, 22}, {18, 23},        {19, kUnassign}};
const Repointing kReverbRepointing = {{7, kUnassign}, {8, 7},   {9, 8},   {10, 9},  {11, 10}, {12, 11}, {13, 12},
                                      {14, 13},       {15, 14}, {16, 15}, {17, 16}, {18, 17}, {19, 18}};

void repointModifier(StepContext& c, const std::string& name, const Layout& from, const Layout& to,
                     const Repointing& table) {
    int32_t m = 0;
    // A modifier that is not there stays absent: storing an empty copy would add one.
    if (!c.step.argument(0, m) || !contains(c.data.modifierValues, m))
        return;
    const int originSection = findSectionIndex(c.origin, name);
    if (!sectionHasLayout(c.origin, originSection, from) ||
        !sectionHasLayout(c.destination, findSectionIndex(c.destination, name), to))
        return;

    auto& modifier = c.data.modifierValues[static_cast<size_t>(m)];
    for (int k = 0; k < kSlotCount; ++k) {
        const size_t at = static_cast<size_t>(kSlotSize * k);
        if (at + 1 >= modifier.size() || modifier[at] != originSection)
            continue;
        const auto found = table.find(modifier[at + 1]);
        if (found == table.end())
            continue;
        if (found->second == kUnassign) {
            modifier[at] = -1;
            modifier[at + 1] = -1;
        } else {
            modifier[at + 1] = found->second;
        }
    }
}

void muteOctaverSub2(StepContext& c) {
    const int io = findSectionIndex(c.origin, "Octaver");
    const int id = findSectionIndex(c.destination, "Octaver");
    if (!sectionHasLayout(c.origin, io, layouts::kMultiOctaver) ||
        !sectionHasLayout(c.destination, id, layouts::kMultiOctaver))
        return;
    ValueList section = listAt(c.data.sectionValues, io);
    writeValue(section, 9, -100);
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
    const double a = from->min;
    const double b = from->max;
    const double lo = to->min;
    const double hi = to->max;
    convertParameter(c, r.p, r.s, [=](int32_t v) {
        const float fraction = static_cast<float>((v - a) / ((b - a) / 100.0));
        const double w = fraction * ((hi - lo) / 100.0);
        const double result = std::nearbyint(lo + w);  // ties to even in the default rounding mode
        return static_cast<int32_t>(std::fmax(-2147483648.0, std::fmin(2147483647.0, result)));
    });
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
    using namespace layouts;
    static const ConversionStepTable table = {
        {dm::kReplaceRouterStep,
         [](StepContext& c) { rewriteSection(c, "Router", kOldRouter, kAdvancedRouter, rewriteRouter); }},
        {dm::kReplaceDelayStep, [](StepContext& c) { rewriteSection(c, "Delay", kOldDelay, kNewDelay, rewriteDelay); }},
        {dm::kReplaceChorusStep,
         [](StepContext& c) { rewriteSection(c, "Modulation", kChorus, kModulation, rewriteChorus); }},
        {dm::kReplaceReverbStep,
         [](StepContext& c) { rewriteSection(c, "Reverb", kOldReverb, kNewReverb, rewriteReverb); }},
        {dm::kModifyModifierToAdvancedRouterStep,
         [](StepContext& c) { repointModifier(c, "Router", kOldRouter, kAdvancedRouter, kRouterRepointing); }},
        {dm::kModifyModifierToNewDelayStep,
         [](StepContext& c) { repointModifier(c, "Delay", kOldDelay, kNewDelay, kDelayRepointing); }},
        {dm::kModifyModifierToNewReverbStep,
         [](StepContext& c) { repointModifier(c, "Reverb", kOldReverb, kNewReverb, kReverbRepointing); }},
        {dm::kChangeOctaverWetLevelSub2Step, muteOctaverSub2},
        {dm::kAdaptParameterRangeStep, adaptRange},
        {dm::kForceParameterWithinRangeStep, forceRange},
    };
    return table;
}

}  // namespace conversion
