#include "conversion/RandomPresets.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/PresetConverter.h"
#include "conversion/PresetConverterTable.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace ce = catalogue::effects;
using Sections = std::vector<std::vector<int32_t>>;

namespace {

// Where one destination parameter gets its value when it does not come from
// the origin parameter of the same name: another origin parameter, or a set value.
struct Exception {
    int section;
    const char* parameter;
    const char* origin;  // null: the set value
    int32_t value;
};

Exception takes(int section, const char* parameter, const char* origin) {
    return {section, parameter, origin, 0};
}

Exception holds(int section, const char* parameter, int32_t value) {
    return {section, parameter, nullptr, value};
}

// One converter that does its own steps: for each destination section the
// origin section it comes from (-1 for a section the converter adds; empty
// list: the same positions), and the parameters that break the same-name rule.
// Of an added section only the parameters listed are checked.
struct RowCase {
    const char* origin;
    const char* destination;
    std::vector<int> sectionOrigins;
    std::vector<Exception> exceptions;
};

std::vector<Exception> operator+(std::vector<Exception> a, const std::vector<Exception>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first-generation router of a pedal: one input and one output gain for both bypass states.
std::vector<Exception> oldRouterInto(const char* inLevelBypassed, const char* killDry) {
    return {takes(0, inLevelBypassed, "Input Gain"),
            takes(0, "Out Level Bypassed", "Output Gain"),
            holds(0, "FX Chain Mix Bypassed", 0),
            takes(0, "Input Level", "Input Gain"),
            takes(0, "Output Level", "Output Gain"),
            holds(0, "FX Chain Mix", 100),
            takes(0, killDry, "Kill Dry")};
}

const std::vector<Exception> kRouterSends = {holds(0, "Octaver to FX", -100),     holds(0, "Input to Effect", 0),
                                             holds(0, "Effect to Octaver", -100), holds(0, "Input to Octaver", -100),
                                             holds(0, "Octaver Out", -100),       holds(0, "Effect Out", 0)};

const std::vector<Exception> kOldDelay = {takes(1, "Enable", "Delay Enable"),
                                          takes(1, "Delay 1", "Delay"),
                                          takes(1, "Output Level", "Delay Level"),
                                          holds(1, "Feedback EQ Type", 0),
                                          holds(1, "Feedback EQ Freq", 0),
                                          holds(1, "Feedback EQ Gain", 0),
                                          holds(1, "Feedback EQ BW", 536),
                                          holds(1, "Feedback EQ Slope", 0),
                                          holds(1, "Feedback EQ Cut Order", 1),
                                          holds(1, "(reserved)", 0),
                                          holds(1, "Reverse Delay", 500),
                                          holds(1, "Subdiv Mid", 3),
                                          holds(1, "Subdiv Down", 8),
                                          holds(2, "Enable", 0)};  // the added tape delay is off

const std::vector<Exception> kOldReverb = {takes(1, "Enable", "Reverb Enable"), holds(1, "Freeze", 0)};

const std::vector<Exception> kNewRouterIntoBoard = {takes(0, "Input Level Bypassed", "In Level Bypassed"),
                                                    takes(0, "Kill Dry", "Kill Dry Always")};

const std::vector<RowCase>& rowCases() {
    static const std::vector<RowCase> cases = {
        {"Marlin 2 Delay", "Lantern Marlin 2 Delay", {}, kNewRouterIntoBoard},
        {"Parsec Pitch Shifter", "Lantern Parsec Pitch Shifter", {}, {}},
        {"Halcyon Mini Chorus", "Lantern Halcyon Chorus", {}, oldRouterInto("In Level Bypassed", "Kill Dry")},
        {"Cobalt Hall 2 Reverb", "Lantern CBH 2 Reverb", {}, kNewRouterIntoBoard + std::vector{holds(3, "Enable", 1)}},
        {"Monolith Mini Compressor", "Lantern Monolith Compressor", {}, {}},
        {"Trellis Tap Tremolo", "Lantern Trellis Tremolo", {}, {}},
        {"Zenith Harmony", "Lantern Zenith Harmonizer", {}, {}},
        {"Garnet Noise Gate", "Lantern Garnet Noise Gate", {}, {}},
        {"Willow Mini Vibrato", "Lantern Willow Vibrato", {}, oldRouterInto("In Level Bypassed", "Kill Dry")},
        {"Kismet Mini Octaver", "Lantern Kismet Octaver", {}, {}},
        {"Juniper Mini Flanger", "Lantern Juniper Flanger", {}, oldRouterInto("In Level Bypassed", "Kill Dry")},
        {"Halcyon Chorus", "Halcyon Mini Chorus", {}, {}},
        {"Willow Vibrato", "Willow Mini Vibrato", {}, {}},
        {"Juniper Flanger", "Juniper Mini Flanger", {}, {}},
        {"Cobalt Hall Reverb",
         "Cobalt Hall 2 Reverb",
         {0, 1, 2, -1},
         oldRouterInto("In Level Bypassed", "Kill Dry Always") + kRouterSends + kOldReverb +
             std::vector{holds(3, "FX Level Up", -100)}},  // the added octaver is silent
        {"Kismet Octaver", "Kismet Mini Octaver", {}, {holds(1, "Level Sub2", -100)}},
        {"Monolith Compressor", "Monolith Mini Compressor", {}, {}},
        {"Marlin Delay",
         "Marlin 2 Delay",
         {0, 1, -1, 2, -1, -1},
         oldRouterInto("In Level Bypassed", "Kill Dry Always") + kRouterSends + kOldDelay +
             std::vector{holds(4, "Enable", 0), holds(5, "Looper Level", 0)}},
    };
    return cases;
}

const RowCase* findCase(const juce::String& origin, const juce::String& destination) {
    for (const auto& c : rowCases())
        if (origin == c.origin && destination == c.destination)
            return &c;
    return nullptr;
}

// A value and the parameter definition whose range it is in.
struct Expected {
    int32_t value = 0;
    const ce::EffectParameterDefinition* range = nullptr;
};
using ExpectedSections = std::vector<std::vector<std::optional<Expected>>>;

// A value carried into a parameter whose range does not hold its own range
// lands on the same fraction of the new range.
int32_t carried(const Expected& from, const ce::EffectParameterDefinition& to) {
    const auto& r = *from.range;
    if (r.min >= to.min && r.max <= to.max)
        return from.value;
    const float fraction = static_cast<float>((from.value - double(r.min)) / ((double(r.max) - r.min) / 100.0));
    return static_cast<int32_t>(std::nearbyint(to.min + fraction * ((double(to.max) - to.min) / 100.0)));
}

// What one converter's own steps make of the values, by its case.
ExpectedSections applyCase(const RowCase& rowCase, const ExpectedSections& origin) {
    const auto* from = ce::findEffectType(rowCase.origin);
    const auto* to = ce::findEffectType(rowCase.destination);
    ExpectedSections result;
    for (size_t d = 0; d < to->sections.size(); ++d) {
        const auto& section = to->sections[d];
        const int o = rowCase.sectionOrigins.empty() ? static_cast<int>(d) : rowCase.sectionOrigins[d];
        std::vector<std::optional<Expected>> values;
        for (int p = 0; p < section.parameterCount; ++p) {
            const auto& parameter = section.parameters[p];
            const char* originName = o >= 0 ? parameter.name : nullptr;
            std::optional<Expected> value;
            for (const auto& e : rowCase.exceptions)
                if (e.section == static_cast<int>(d) && std::strcmp(e.parameter, parameter.name) == 0) {
                    originName = e.origin;
                    if (e.origin == nullptr)
                        value = Expected{e.value, &parameter};
                }
            if (originName != nullptr && o >= 0) {
                const int q = conversion::findParameterIndex(from->sections[static_cast<size_t>(o)], originName);
                const auto& source = origin[static_cast<size_t>(o)];
                if (q >= 0 && source[static_cast<size_t>(q)])
                    value = Expected{carried(*source[static_cast<size_t>(q)], parameter), &parameter};
            }
            values.push_back(value);
        }
        result.push_back(std::move(values));
    }
    return result;
}

// The converters a row runs, in order: itself, or those it names.
std::vector<const RowCase*> stagesOf(const conversion::PresetConverterDefinition& converter) {
    std::vector<const RowCase*> stages;
    bool chained = false;
    for (const auto& step : converter.steps)
        if (step.name == juce::String(framework::datamodel::kUseAlternativeConverterStep)) {
            chained = true;
            const auto named = conversion::findPresetConverter(step.textArgument);
            stages.push_back(findCase(named.originEffectName, named.destinationEffectName));
        }
    if (!chained)
        stages.push_back(findCase(converter.originEffectName, converter.destinationEffectName));
    return stages;
}

// Every parameter of the origin at its own recognisable value within its
// range; each shift moves every value (an on/off switch flips), so a value
// that lands in the wrong parameter shows in one of a few shifts.
Sections distinctValues(const ce::EffectTypeDefinition& type, int32_t shift) {
    Sections sections;
    int32_t k = shift;
    for (const auto& section : type.sections) {
        std::vector<int32_t> values;
        for (int p = 0; p < section.parameterCount; ++p, ++k) {
            const auto& parameter = section.parameters[p];
            const int64_t width = int64_t(parameter.max) - parameter.min + 1;
            values.push_back(static_cast<int32_t>(parameter.min + (int64_t(k) * 7919 + 13) % width));
        }
        sections.push_back(std::move(values));
    }
    return sections;
}

}  // namespace

// Each converter carries every parameter of a preset into the destination
// parameter it belongs to (or sets the value the converter defines), with
// nothing to fit afterwards.
TEST(ConverterRowTable, EveryDestinationParameterTakesItsOwnOriginValue) {
    const auto& table = conversion::presetConverterTable();
    ASSERT_EQ(table.size(), 25u);
    for (const auto& converter : table)
        for (const int32_t shift : {0, 1, 2}) {
            SCOPED_TRACE(converter.originEffectName + " -> " + converter.destinationEffectName + ", shift " +
                         juce::String(shift));
            const auto stages = stagesOf(converter);
            ASSERT_FALSE(stages.empty());
            for (const auto* stage : stages)
                ASSERT_NE(stage, nullptr) << "no case for a stage of " << converter.id;

            const std::string originName = converter.originEffectName.toStdString();
            const auto* origin = ce::findEffectType(originName);
            ASSERT_NE(origin, nullptr);
            auto values = conversiontest::minimalValues(converter.originProductId, originName);
            values.sections = distinctValues(*origin, shift);
            const auto preset = conversiontest::makePreset(converter.originProductId, originName, values);

            ExpectedSections expected;
            for (size_t s = 0; s < origin->sections.size(); ++s) {
                std::vector<std::optional<Expected>> section;
                for (int p = 0; p < origin->sections[s].parameterCount; ++p)
                    section.push_back(
                        Expected{values.sections[s][static_cast<size_t>(p)], &origin->sections[s].parameters[p]});
                expected.push_back(std::move(section));
            }
            for (const auto* stage : stages)
                expected = applyCase(*stage, expected);

            const int contentProduct = ce::getCmsProductId(converter.destinationProductId);
            const auto result = conversion::PresetConverter::convert(converter.destinationProductId, contentProduct,
                                                                     converter.destinationEffectName, preset);
            ASSERT_NE(result.sonocraft, nullptr);
            for (const auto& adjustment : result.adjustments)
                ADD_FAILURE() << "adjusted: " << conversiontest::describe(adjustment);
            conversion::SonocraftValidator validator;
            EXPECT_TRUE(validator.validateSonocraft(*result.sonocraft, true)) << validator.getLastIssueText();

            const conversion::ParsedSonocraftData parsed(*result.sonocraft);
            ASSERT_TRUE(parsed.isParsed());
            const auto* destination = ce::findEffectType(converter.destinationEffectName.toStdString());
            ASSERT_EQ(parsed.sectionValues.size(), destination->sections.size());
            for (size_t s = 0; s < expected.size(); ++s) {
                const auto& section = destination->sections[s];
                for (size_t p = 0; p < expected[s].size(); ++p) {
                    if (expected[s][p])
                        EXPECT_EQ(parsed.sectionValues[s][p], expected[s][p]->value)
                            << section.name << " / " << section.parameters[p].name;
                    else  // only a section the converter adds has values of its own
                        EXPECT_TRUE(section.name == "Tape Delay" || section.name == "Octaver" ||
                                    section.name == "Looper")
                            << "no source for " << section.name << " / " << section.parameters[p].name;
                }
            }
        }
}

namespace {

// A modifier slot by the names of its section and parameter; no parameter: unassigned.
struct SlotTarget {
    const char* section;
    const char* parameter;
};

struct ModifierCase {
    int originProduct;
    const char* origin;
    int destinationProduct;
    const char* destination;
    std::vector<SlotTarget> before;  // the slots of the origin's first modifier
    std::vector<SlotTarget> after;   // the same modifier's slots in the converted preset
};

int sectionIndex(const ce::EffectTypeDefinition& type, const char* name) {
    for (size_t s = 0; s < type.sections.size(); ++s)
        if (type.sections[s].name == name)
            return static_cast<int>(s);
    return -1;
}

}  // namespace

// A modifier aimed at a parameter follows it to the parameter that took its
// value, and is freed when the destination has no place for the value.
TEST(ConverterRowTable, ModifiersFollowTheirParameter) {
    const std::vector<ModifierCase> cases = {
        {10,
         "Halcyon Mini Chorus",
         52,
         "Lantern Halcyon Chorus",
         {{"Router", "FX Level"}, {"Router", "Dry Level"}, {"Router", "Kill Dry"}},
         {{"Router", "FX Level"}, {"", nullptr}, {"Router", "Kill Dry"}}},
        {33,
         "Cobalt Hall 2 Reverb",
         52,
         "Lantern CBH 2 Reverb",
         {{"Router", "Input Level"}, {"Router", "Kill Dry Always"}, {"Reverb", "Tone"}},
         {{"Router", "Input Level"}, {"Router", "Kill Dry"}, {"Reverb", "Tone"}}},
        {107,
         "Cobalt Hall Reverb",
         33,
         "Cobalt Hall 2 Reverb",
         {{"Reverb", "Reverb Enable"}, {"Reverb", "Early Level"}, {"Reverb", "Spillover"}},
         {{"Reverb", "Enable"}, {"Reverb", "Early Level"}, {"", nullptr}}},
        {103,
         "Marlin Delay",
         35,
         "Marlin 2 Delay",
         {{"Delay", "Saturation"}, {"Delay", "Delay Level"}, {"Router", "Input Gain"}},
         {{"Delay", "Saturation"}, {"Delay", "Output Level"}, {"Router", "Input Level"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juce::String(c.origin) + " -> " + c.destination);
        const auto* origin = ce::findEffectType(c.origin);
        const auto* destination = ce::findEffectType(c.destination);
        auto values = conversiontest::minimalValues(c.originProduct, c.origin);
        values.sections = distinctValues(*origin, 0);
        ASSERT_FALSE(values.modifiers.empty());
        auto& modifier = values.modifiers.front();
        for (size_t k = 0; k < c.before.size(); ++k) {
            const int s = sectionIndex(*origin, c.before[k].section);
            ASSERT_GE(s, 0);
            const auto& section = origin->sections[static_cast<size_t>(s)];
            const int p = conversion::findParameterIndex(section, c.before[k].parameter);
            ASSERT_GE(p, 0) << c.before[k].parameter;
            modifier[7 * k] = s;
            modifier[7 * k + 1] = p;
            for (size_t l = 2; l < 7; ++l)
                modifier[7 * k + l] = section.parameters[p].min;
        }
        const auto result = conversion::PresetConverter::convert(
            c.destinationProduct, ce::getCmsProductId(c.destinationProduct), c.destination,
            conversiontest::makePreset(c.originProduct, c.origin, values));
        ASSERT_NE(result.sonocraft, nullptr);
        for (const auto& adjustment : result.adjustments)
            ADD_FAILURE() << "adjusted: " << conversiontest::describe(adjustment);

        const conversion::ParsedSonocraftData parsed(*result.sonocraft);
        ASSERT_TRUE(parsed.isParsed());
        const auto& converted = parsed.modifierValues.front();
        for (size_t k = 0; k < c.after.size(); ++k) {
            int32_t section = -1;
            int32_t parameter = -1;
            if (c.after[k].parameter != nullptr) {
                section = sectionIndex(*destination, c.after[k].section);
                ASSERT_GE(section, 0);
                parameter = conversion::findParameterIndex(destination->sections[static_cast<size_t>(section)],
                                                           c.after[k].parameter);
            }
            EXPECT_EQ(converted[7 * k], section) << "slot " << k;
            EXPECT_EQ(converted[7 * k + 1], parameter) << "slot " << k;
        }
    }
}
