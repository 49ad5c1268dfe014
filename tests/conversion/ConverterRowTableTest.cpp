/*
 * Checks the real converters against an expected result worked out separately in this file. Each
 * converter is known by its position in presetConverterTable() counted from 1, so reordering that
 * table shifts the meaning of every key in stages(), kChains and the expected messages. A preset
 * is reduced to section values and modifier values; expectedAfter applies one stage to it, and
 * expectConverts runs one stage, or a chain of stages each fed by the result before it, then
 * compares that with the output of PresetConverter::convert. The last test compares the change
 * messages a conversion reports instead of its values.
 */
#include "conversion/RandomPresets.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/PresetConverter.h"
#include "conversion/PresetConverterTable.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ce = catalogue::effects;
using ValueList = std::vector<int32_t>;
using ValueLists = std::vector<ValueList>;

// What every converter of the table makes of a preset, written out from the
// converters' steps: for each destination section where each value comes
// from, for each destination modifier where it comes from, and where each
// modifier slot of the origin ends up. A converter that chains two others
// is their two stages in turn.
namespace {

// Where one destination value comes from.
struct Source {
    enum class Kind { origin, fixed, delaySubtype, clamped, doubled };
    Kind kind = Kind::fixed;
    int section = 0;
    int parameter = 0;
    int32_t value = 0;  // fixed: the value; clamped: the lower limit
    int32_t upper = 0;  // clamped: the upper limit
};

Source o(int section, int parameter) {
    return {Source::Kind::origin, section, parameter};
}
Source v(int32_t value) {
    return {Source::Kind::fixed, 0, 0, value};
}
// 2 for a subtype of 6, 3 for 8, else 0.
Source subtypeOf(int section, int parameter) {
    return {Source::Kind::delaySubtype, section, parameter};
}
Source clamped(int section, int parameter, int32_t lower, int32_t upper) {
    return {Source::Kind::clamped, section, parameter, lower, upper};
}
// From 0..48 into 0..96: the same point of the range is twice the value.
Source doubled(int section, int parameter) {
    return {Source::Kind::doubled, section, parameter};
}

// A destination section: a whole origin section (with some positions set
// otherwise and values appended), or a list of sources.
struct SectionSpec {
    // -1 selects sources; from 0 up the origin section is copied, and only then are changed and
    // appended read.
    int copyOf = -1;
    std::vector<Source> sources;
    std::map<int, Source> changed;
    ValueList appended;
};

SectionSpec same(int section, std::map<int, Source> changed = {}, ValueList appended = {}) {
    return {section, {}, std::move(changed), std::move(appended)};
}
SectionSpec listed(std::vector<Source> sources) {
    return {-1, std::move(sources), {}, {}};
}
SectionSpec fixedSection(const ValueList& values) {
    std::vector<Source> sources;
    for (const auto value : values)
        sources.push_back(v(value));
    return listed(std::move(sources));
}

// A destination modifier: an origin modifier, or fixed values.
struct ModifierSpec {
    // -1 selects fixed, which is taken as it stands: the stage's slot rules are not applied to it.
    int fromOrigin = -1;
    ValueList fixed;
};
ModifierSpec m(int origin) {
    return {origin, {}};
}
ModifierSpec fixedModifier(ValueList values) {
    return {-1, std::move(values)};
}

// Where the slots on one parameter (or on every parameter of a section, -1)
// of an origin modifier end up: another target, or unassigned (section -1),
// and what becomes of their curve points.
struct SlotRule {
    enum class Curve { kept, clamped, doubled };
    int section;
    int parameter;
    int toSection;
    int toParameter;  // -1 with a section: the same parameter
    Curve curve = Curve::kept;
    int32_t lower = 0;
    int32_t upper = 0;
};
SlotRule moved(int section, int parameter, int toSection, int toParameter) {
    return {section, parameter, toSection, toParameter};
}
SlotRule unassigned(int section, int parameter = -1) {
    return {section, parameter, -1, -1};
}

// Sections and modifiers are listed in the destination's order, and their count is the count
// expected of the converted preset. The slot rules act only on modifiers taken from the origin,
// and a slot that matches no rule keeps its target.
struct Stage {
    std::vector<SectionSpec> sections;
    std::vector<ModifierSpec> modifiers;
    std::vector<SlotRule> slots;
    int midSettingsOf = -1;     // the origin modifier whose slots' middle points become parameter values
    bool clearsHidden = false;  // a modifier aimed at a parameter product 52 does not show is cleared
};

// clang-format off
const ValueList kUnassignedModifier = {-1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, 0};

// A modifier is three slots of seven values: section, parameter and five curve points. Slots that
// are not given are unassigned with zero points, so the result has 21 values when each slot passed
// in has seven.
ValueList threeSlots(ValueList first, ValueList second = {-1, -1, 0, 0, 0, 0, 0},
                  ValueList third = {-1, -1, 0, 0, 0, 0, 0}) {
    first.insert(first.end(), second.begin(), second.end());
    first.insert(first.end(), third.begin(), third.end());
    return first;
}

ModifierSpec inactive() { return fixedModifier(kUnassignedModifier); }
// The two spare slots are not written like those of kUnassignedModifier: the second is -1, 0 with
// zero points and the third is -1 throughout. The comparison is exact, value by value, so these
// differences must stay.
ModifierSpec fxLevel(int32_t parameter) {
    return fixedModifier({0, parameter, -79, -12, -6, -3, 0,  -1, 0, 0, 0, 0, 0, 0,  -1, -1, -1, -1, -1, -1, -1});
}

// The old router into the advanced router.
SectionSpec advancedRouterFrom(int s) {
    // The origin's parameter 2 goes last, to position 13, which pulls 3, 4 and 5 one place forward
    // and puts 7 at position 5. Parameters 6 and 8 are not read. advancedRouterSlots must describe
    // the same moves.
    return listed({o(s, 0), o(s, 1), o(s, 3), o(s, 4), o(s, 5), o(s, 7), v(0), v(-100), v(0), v(-100), v(-100),
                   v(-100), v(0), o(s, 2)});
}
// The old delay into the new delay.
SectionSpec newDelayFrom(int s) {
    // Six fixed values at positions 9 to 14 push the origin's parameter 9 to position 15.
    // Parameters 11 and 14 are left out, so 12 lands at 17 and 15 at 20. A change of this order
    // needs the same change in newDelaySlots.
    return listed({subtypeOf(s, 0), o(s, 1), o(s, 2), o(s, 3), o(s, 4), o(s, 5), o(s, 6), o(s, 7), o(s, 8),
                   v(0), v(0), v(0), v(536), v(0), v(1),
                   o(s, 9), o(s, 10), o(s, 12), o(s, 13), v(0), o(s, 15), o(s, 16), o(s, 17), o(s, 18),
                   v(1), v(3), v(8)});
}
// The chorus into the modulation.
SectionSpec modulationFrom(int s) {
    // Positions stay the same, so a slot on this section needs a new section number at most, not a
    // new parameter.
    std::vector<Source> sources;
    for (int p = 0; p <= 18; ++p)
        sources.push_back(o(s, p));
    return listed(sources);
}
// The old reverb into the new reverb, its decay forced into 1 to 100.
SectionSpec newReverbFrom(int s) {
    // Parameter 7 is skipped, so 8 to 19 land at 7 to 18 and a fixed 0 fills position 19.
    std::vector<Source> sources{clamped(s, 0, 1, 100)};
    for (int p = 1; p <= 6; ++p)
        sources.push_back(o(s, p));
    for (int p = 8; p <= 19; ++p)
        sources.push_back(o(s, p));
    sources.push_back(v(0));
    return listed(sources);
}

// A slot follows its parameter's value; one whose value has no place is unassigned.
std::vector<SlotRule> advancedRouterSlots(int s) {
    // Each rule is matched against the slot's original target, so moving 3 to 2 does not trigger
    // the rule that moves 2 to 13.
    return {moved(s, 2, s, 13), moved(s, 3, s, 2), moved(s, 4, s, 3), moved(s, 5, s, 4), unassigned(s, 6),
            moved(s, 7, s, 5), unassigned(s, 8)};
}
std::vector<SlotRule> newDelaySlots(int s) {
    return {moved(s, 9, s, 15), moved(s, 10, s, 16), unassigned(s, 11), moved(s, 12, s, 17), moved(s, 13, s, 18),
            unassigned(s, 14), moved(s, 15, s, 20), moved(s, 16, s, 21), moved(s, 17, s, 22), moved(s, 18, s, 23),
            unassigned(s, 19)};
}
// Parameters 1 to 6 keep their places and need no rule. Parameter 0 does too, but its curve points
// need the limits of the decay, which converter 22 adds as a rule of its own.
std::vector<SlotRule> newReverbSlots(int s) {
    std::vector<SlotRule> rules{unassigned(s, 7)};
    for (int p = 8; p <= 19; ++p)
        rules.push_back(moved(s, p, s, p - 1));
    return rules;
}

// The order is kept, which matters because the first matching rule wins.
std::vector<SlotRule> operator+(std::vector<SlotRule> a, const std::vector<SlotRule>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const ValueList kInactiveTapeDelay = {0, 663, 663, 60, 70, 6, 70, 54, 140, 1, 10, 13, -12, 0, 0, 58, 1, 2, 5, 9};
const ValueList kInactiveAdvancedOctaver = {0, 32, 80, 200, 0, 1, -100, -100, 51, 0, 0};
const ValueList kInactiveOctaver = {0, 32, 80, 200, 0, 1, -100, -100, 51, 0};

// Built through inactive(), which reads kUnassignedModifier, so it must stay below that constant:
// objects at namespace scope in one file are initialised in the order of their definitions.
const std::vector<ModifierSpec> kTwoInactiveAdded = {m(0), m(1), m(2), inactive(), inactive()};

// The converters that do their own steps, by their place in the table.
const std::map<int, Stage>& stages() {
    // Where a value is doubled, as in converter 3, the slots aimed at it need the doubled curve
    // too, or value and curve would be on different scales. Converters 19 to 21 swap the first two
    // modifiers and turn the middle points of another into parameter values; that modifier is then
    // missing from their list.
    static const std::map<int, Stage> table = {
        {1, {{same(0), same(1), same(2), same(3), same(4)},
             {m(0), m(1), m(2), inactive(), m(3)},
             {unassigned(5)}, -1, true}},
        {3, {{same(0), same(1, {{13, doubled(1, 13)}, {24, doubled(1, 24)}})},
             {m(0),
              fixedModifier(threeSlots({1, 13, 0, 12, 25, 38, 51})),
              fixedModifier(threeSlots({1, 24, 0, 12, 25, 38, 51})),
              inactive(),
              fixedModifier(threeSlots({1, 21, 0, 25, 50, 70, 100}, {1, 32, 0, 25, 50, 70, 100}))},
             {{1, 13, 1, 13, SlotRule::Curve::doubled}, {1, 24, 1, 24, SlotRule::Curve::doubled}}}},
        {4, {{same(0), same(1)}, kTwoInactiveAdded, {}}},
        {6, {{same(0), same(1), same(2), same(3, {}, {1})},
             {m(0), m(1), m(2), inactive(), m(3)},
             {}, -1, true}},
        {8, {{same(0), same(1), same(2)}, kTwoInactiveAdded, {}}},
        {10, {{same(0), same(1)}, kTwoInactiveAdded, {}}},
        {11, {{same(0), same(1)},
              {m(0),
               fixedModifier(threeSlots({1, 1, 0, 3, 6, 9, 11})),
               fixedModifier(threeSlots({1, 2, 0, 4, 8, 13, 17})),
               inactive(),
               fixedModifier(threeSlots({1, 12, 0, 25, 50, 70, 100}, {1, 19, 0, 25, 50, 70, 100}))},
              {}}},
        {12, {{same(0), same(1), same(2)}, kTwoInactiveAdded, {}}},
        {13, {{same(0), same(1)}, kTwoInactiveAdded, {}}},
        {15, {{same(0), same(1), same(2)}, kTwoInactiveAdded, {}}},
        {17, {{same(0), same(1)}, kTwoInactiveAdded, {}}},
        {19, {{same(0), same(1)}, {m(1), m(0), fxLevel(8)}, {}, 2}},
        {20, {{same(0), same(1)}, {m(1), m(0), m(2)}, {}, 3}},
        {21, {{same(0), same(1)}, {m(1), m(0), m(2)}, {}, 3}},
        {22, {{advancedRouterFrom(0), newReverbFrom(1), modulationFrom(2), fixedSection(kInactiveOctaver)},
              {m(0), m(1), fxLevel(6), inactive()},
              advancedRouterSlots(0) + newReverbSlots(1) +
                  std::vector<SlotRule>{{1, 0, 1, 0, SlotRule::Curve::clamped, 1, 100}}}},
        {23, {{same(0), same(1, {{9, v(-100)}}), same(2)}, {m(0), m(2), m(1)}, {}}},
        {24, {{same(0), same(1), same(2)}, {m(0), m(2), m(1)}, {}}},
        {25, {{advancedRouterFrom(0), newDelayFrom(1), fixedSection(kInactiveTapeDelay), modulationFrom(2),
               fixedSection(kInactiveAdvancedOctaver), fixedSection({0})},
              {m(0), m(1), fxLevel(6), inactive()},
              advancedRouterSlots(0) + newDelaySlots(1) +
                  std::vector<SlotRule>{moved(2, -1, 3, -1), unassigned(3), unassigned(4)}}},
    };
    return table;
}

// The converters that chain two others.
const std::map<int, std::vector<int>> kChains = {
    {2, {25, 1}}, {5, {19, 4}}, {7, {22, 6}}, {9, {24, 8}}, {14, {20, 13}}, {16, {23, 15}}, {18, {21, 17}},
};
// clang-format on

struct Preset {
    // One list per section, and one per modifier with its slots of seven values in a row.
    ValueLists sections;
    ValueLists modifiers;
};

// Evaluates one source against the origin's sections.
int32_t valueOf(const Source& source, const ValueLists& sections) {
    // A position past the end of the origin reads as 0 instead of running out of bounds.
    const auto at = [&sections](int s, int p) {
        return s < static_cast<int>(sections.size()) && p < static_cast<int>(sections[s].size()) ? sections[s][p] : 0;
    };
    // Read for a fixed source as well, whose section and parameter are 0; the result is then
    // ignored.
    const int32_t value = at(source.section, source.parameter);
    switch (source.kind) {
        case Source::Kind::origin:
            return value;
        case Source::Kind::fixed:
            return source.value;
        case Source::Kind::delaySubtype:
            // The distinct value 2001 of section 1, parameter 0 is neither 6 nor 8 and so becomes
            // 0.
            return value == 6 ? 2 : value == 8 ? 3 : 0;
        case Source::Kind::clamped:
            // Lifted to the lower limit first, then cut to the upper one: with 1 to 100, 0 becomes
            // 1 and 2001 becomes 100.
            return std::min(std::max(value, source.value), source.upper);
        case Source::Kind::doubled:
            return 2 * value;
    }
    // Reached only by a kind outside the enumeration; each listed kind returns above.
    return 0;
}

// The modifier slot after the stage's rules.
void applyRules(const std::vector<SlotRule>& rules, ValueList& modifier) {
    // Steps through whole slots only; a remainder shorter than seven values is left untouched.
    for (size_t at = 0; at + 7 <= modifier.size(); at += 7) {
        const int s = modifier[at];
        const int p = modifier[at + 1];
        // An unassigned slot keeps its points. One negative number is enough, which covers the -1,
        // 0 slot of fxLevel when a chain passes it on to a second stage.
        if (s < 0 || p < 0)
            continue;
        for (const auto& rule : rules) {
            // A rule with parameter -1 matches every parameter of its section.
            if (rule.section != s || (rule.parameter >= 0 && rule.parameter != p))
                continue;
            modifier[at] = rule.toSection;
            // Unassigning sets both numbers to -1. A move without a parameter changes the section
            // alone: under converter 25 a slot on section 2, parameter 5 ends up on section 3,
            // parameter 5.
            modifier[at + 1] = rule.toSection < 0 ? -1 : rule.toParameter < 0 ? p : rule.toParameter;
            // The points stay as they are unless the rule says otherwise, even for a slot that was
            // just unassigned. A doubled slot on section 1, parameter 13 turns its first point
            // from 20142 into 40284.
            for (size_t l = at + 2; l < at + 7; ++l)
                if (rule.curve == SlotRule::Curve::clamped)
                    modifier[l] = std::min(std::max(modifier[l], rule.lower), rule.upper);
                else if (rule.curve == SlotRule::Curve::doubled)
                    modifier[l] *= 2;
            // One rule per slot: a later match would test the old target but overwrite the new
            // one.
            break;
        }
    }
}

// A section without a mask, or a parameter outside it, counts as not shown.
bool shownOnBoard(int section, int parameter, const std::string& effect) {
    const auto* mask = ce::getProductParameterMask(section, 52, effect);
    return mask != nullptr && parameter >= 0 && parameter < static_cast<int>(mask->size()) && (*mask)[parameter];
}

// Works out the preset one stage should produce. The name of the destination is needed only by
// stages that clear hidden modifiers.
Preset expectedAfter(const Stage& stage, const Preset& before, const std::string& destination) {
    // A copy, so that the middle points written below reach the section values while the modifiers
    // are still taken from the untouched preset.
    ValueLists origin = before.sections;
    // The middle point is the third of five, at offset 4 of the slot. A slot on section 1,
    // parameter 3 with points 20042 to 20046 sets that parameter to 20044. Unassigned slots set
    // nothing, and if two slots share a target the later one wins.
    if (stage.midSettingsOf >= 0)
        for (size_t at = 0; at + 7 <= before.modifiers[stage.midSettingsOf].size(); at += 7) {
            const auto& slot = before.modifiers[stage.midSettingsOf];
            if (slot[at] >= 0 && slot[at + 1] >= 0)
                origin[slot[at]][slot[at + 1]] = slot[at + 4];
        }

    Preset after;
    for (const auto& spec : stage.sections) {
        ValueList values;
        // Changed positions count from the start of the copied section and must exist in it. Their
        // sources read the origin, not the list being built, so one change cannot affect another.
        if (spec.copyOf >= 0) {
            values = origin[spec.copyOf];
            for (const auto& [position, source] : spec.changed)
                values[position] = valueOf(source, origin);
            // Appending comes last, so it cannot shift the changed positions.
            values.insert(values.end(), spec.appended.begin(), spec.appended.end());
        } else {
            for (const auto& source : spec.sources)
                values.push_back(valueOf(source, origin));
        }
        after.sections.push_back(values);
    }
    for (const auto& spec : stage.modifiers) {
        // Fixed modifiers skip the rules and the hidden check. In converter 3 their points 0 to 51
        // are therefore not doubled a second time.
        if (spec.fromOrigin < 0) {
            after.modifiers.push_back(spec.fixed);
            continue;
        }
        auto modifier = before.modifiers[spec.fromOrigin];
        // Has to come before the hidden check, which judges a slot by its target in the
        // destination.
        applyRules(stage.slots, modifier);
        if (stage.clearsHidden)
            for (size_t at = 0; at + 7 <= modifier.size(); at += 7)
                if (modifier[at] != -1 && modifier[at + 1] != -1 &&
                    !shownOnBoard(modifier[at], modifier[at + 1], destination)) {
                    // One hidden target clears the whole modifier, its other slots and all curve
                    // points included. The points become -1 here, unlike in kUnassignedModifier,
                    // where they are 0. Nothing is left to check after that.
                    modifier.assign(modifier.size(), -1);
                    break;
                }
        after.modifiers.push_back(modifier);
    }
    return after;
}

// Every parameter at a value no other parameter has; every modifier slot unassigned.
Preset distinctValues(int productId, const std::string& effect) {
    // The value tells where it came from: section 1, parameter 0 holds 2001, and section 0,
    // parameter 6 holds 1007. This stays unique while a section has fewer than 1000 parameters.
    // The values ignore the parameters' ranges, since the tests ask where a value goes and not
    // whether it is valid.
    Preset preset;
    const auto* type = ce::findEffectType(effect);
    for (size_t s = 0; s < type->sections.size(); ++s) {
        ValueList values;
        for (int p = 0; p < type->sections[s].parameterCount; ++p)
            values.push_back(static_cast<int32_t>(1000 * (s + 1) + p + 1));
        preset.sections.push_back(values);
    }
    for (int j = 0; j < ce::getModifierCountForEffect(productId, effect); ++j)
        preset.modifiers.push_back(kUnassignedModifier);
    return preset;
}

// Presets with the distinct values whose modifier slots, taken together, aim
// at every parameter of the origin once; each slot's curve points are its own.
std::vector<Preset> slotOnEveryParameter(int productId, const std::string& effect) {
    const auto* type = ce::findEffectType(effect);
    // Section by section, in the order in which the slots below are filled.
    std::vector<std::pair<int, int>> targets;
    for (size_t s = 0; s < type->sections.size(); ++s)
        for (int p = 0; p < type->sections[s].parameterCount; ++p)
            targets.emplace_back(static_cast<int>(s), p);

    std::vector<Preset> presets;
    size_t next = 0;
    // Each round fills every slot of one preset and moves on through the targets, so the loop
    // relies on the effect having at least one modifier. Slots left over in the last preset stay
    // unassigned.
    while (next < targets.size()) {
        auto preset = distinctValues(productId, effect);
        for (auto& modifier : preset.modifiers)
            for (size_t at = 0; at + 7 <= modifier.size() && next < targets.size(); at += 7, ++next) {
                const auto [s, p] = targets[next];
                modifier[at] = s;
                modifier[at + 1] = p;
                // Ten times the parameter's own value plus the index within the slot: for section
                // 0, parameter 6 the points are 10072 to 10076, so a misplaced point can be traced
                // to its slot and position.
                for (size_t l = 2; l < 7; ++l)
                    modifier[at + l] = static_cast<int32_t>(10 * (1000 * (s + 1) + p + 1) + l);
            }
        presets.push_back(preset);
    }
    return presets;
}

// Keeps just the sections and modifiers, so the header and block bytes take no part in the
// comparison.
Preset parse(const appdatabase::BE_Sonocraft& sonocraft) {
    const conversion::ParsedSonocraftData parsed(sonocraft);
    return {parsed.sectionValues, parsed.modifierValues};
}

// The number is the converter's position in the table counted from 1, and it must have an entry in
// stages() or kChains.
void expectConverts(const conversion::PresetConverterDefinition& converter, int number, const Preset& preset) {
    Preset expected = preset;
    const auto chain = kChains.find(number);
    // A converter without a chain is its own single stage. Number 2 runs stage 25 and then stage 1
    // on the result of 25.
    for (const int stage : chain != kChains.end() ? chain->second : std::vector<int>{number}) {
        const auto& definition = conversion::presetConverterTable()[static_cast<size_t>(stage - 1)];
        // Uses the destination of the stage, not of the whole chain, because the hidden check
        // looks up the mask of the effect that stage produces.
        expected = expectedAfter(stages().at(stage), expected, definition.destinationEffectName.toStdString());
    }

    const std::string origin = converter.originEffectName.toStdString();
    const auto result = conversion::PresetConverter::convert(
        converter.destinationProductId, ce::getCmsProductId(converter.destinationProductId),
        converter.destinationEffectName,
        conversiontest::makePreset(converter.originProductId, origin, {preset.sections, preset.modifiers}));
    // Leaves only this function; the calling test goes on with its next preset.
    ASSERT_NE(result.sonocraft, nullptr);
    // A chained converter reports its own number, not that of its last stage.
    EXPECT_EQ(result.converterNumber, number);
    const auto converted = parse(*result.sonocraft);
    // The counts are settled first so that the indexing below stays in range.
    ASSERT_EQ(converted.sections.size(), expected.sections.size());
    for (size_t s = 0; s < expected.sections.size(); ++s)
        EXPECT_EQ(converted.sections[s], expected.sections[s]) << "section " << s;
    ASSERT_EQ(converted.modifiers.size(), expected.modifiers.size());
    for (size_t j = 0; j < expected.modifiers.size(); ++j)
        EXPECT_EQ(converted.modifiers[j], expected.modifiers[j]) << "modifier " << j;
}

}  // namespace

// Each of the 25 converters, on a preset with its own value in every
// parameter, and on presets with a modifier slot on every parameter: every
// converted value and slot is where the converter's steps put it.
TEST(ConverterRowTable, EveryRowPutsEveryValueAndSlotWhereItsStepsSay) {
    const auto& table = conversion::presetConverterTable();
    // A converter added to the table fails here until its steps are written down above.
    ASSERT_EQ(table.size(), 25u);
    for (size_t n = 0; n < table.size(); ++n) {
        const auto& converter = table[n];
        const int number = static_cast<int>(n) + 1;
        SCOPED_TRACE("converter " + juce::String(number) + ": " + converter.originEffectName + " -> " +
                     converter.destinationEffectName);
        // Exactly one of the two maps must know the number. With neither, the lookup in stages()
        // would throw; with both, the chain would hide the stage.
        ASSERT_TRUE(stages().count(number) + kChains.count(number) == 1);
        const std::string origin = converter.originEffectName.toStdString();
        expectConverts(converter, number, distinctValues(converter.originProductId, origin));
        const auto withSlots = slotOnEveryParameter(converter.originProductId, origin);
        // Without presets the loop below would pass with nothing checked.
        ASSERT_FALSE(withSlots.empty());
        for (size_t k = 0; k < withSlots.size(); ++k) {
            SCOPED_TRACE("slot preset " + juce::String(static_cast<int>(k)));
            expectConverts(converter, number, withSlots[k]);
        }
    }
}

// On a preset without modifier slots the changes are the dropped sections,
// the forced decay and the old values the new router and delay have no place
// for; every other converter carries each value as it is.
TEST(ConverterRowTable, ChangesOfAPresetWithoutSlots) {
    // The numbers in the messages are the distinct values: 1007 is section 0, parameter 6, which
    // advancedRouterFrom does not read.
    const juce::StringArray killDry{
        "dropped Router / Kill dry (while effect is engaged): Marlin 2 Delay keeps one "
        "kill-dry for both states, the bypassed one (it was 1007)"};
    // 2012 and 2015 are parameters 11 and 14 of section 1, the ones newDelayFrom leaves out.
    const juce::StringArray oldDelay{
        "dropped Delay / Subtype: Marlin 2 Delay has no such subtype and plays it digital (it was 2001)",
        "dropped Delay / Mix: Marlin 2 Delay has no place for it (it was 2012)",
        "dropped Delay / Offset: Marlin 2 Delay has no place for it (it was 2015)", "dropped section Looper",
        "dropped section Audio tapping"};
    const juce::StringArray reverb{
        "dropped Router / Kill dry (while effect is engaged): Cobalt Hall 2 Reverb keeps "
        "one kill-dry for both states, the bypassed one (it was 1007)",
        "clamped Reverb / Decay into 1 to 100 (2001 became 100)"};
    // Takes its first list by value, so killDry can be used for two converters.
    const auto joined = [](juce::StringArray a, const juce::StringArray& b) {
        a.addArray(b);
        return a;
    };
    // Chains 2 and 7 are expected to report the same as their first stages, 25 and 22.
    const std::map<int, juce::StringArray> told = {
        {1, {"dropped section Looper"}}, {2, joined(killDry, oldDelay)}, {7, reverb}, {22, reverb},
        {25, joined(killDry, oldDelay)},
    };
    const auto& table = conversion::presetConverterTable();
    for (size_t n = 0; n < table.size(); ++n) {
        const auto& converter = table[n];
        const int number = static_cast<int>(n) + 1;
        const std::string origin = converter.originEffectName.toStdString();
        const auto preset = distinctValues(converter.originProductId, origin);
        const auto result = conversion::PresetConverter::convert(
            converter.destinationProductId, ce::getCmsProductId(converter.destinationProductId),
            converter.destinationEffectName,
            conversiontest::makePreset(converter.originProductId, origin, {preset.sections, preset.modifiers}));
        ASSERT_NE(result.sonocraft, nullptr);
        juce::StringArray changes;
        for (const auto& change : result.changes)
            changes.add(change.describe());
        // A converter missing from the map must report nothing; this includes converter 3,
        // although it doubles two values. The order of the messages counts as well.
        const auto expected = told.find(number);
        EXPECT_EQ(changes, expected != told.end() ? expected->second : juce::StringArray()) << "converter " << number;
    }
}
