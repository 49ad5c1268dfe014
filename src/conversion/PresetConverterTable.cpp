/*
 * Holds the built-in converters as one constant table and answers lookups on it by linear search.
 * Small helpers build the rows once, on the first call of presetConverterTable, and the other
 * functions go through that accessor. Row order matters to callers: it decides which match comes
 * first, the order of the returned lists and the converter numbers shown in results. Rows refer to
 * each other by id, and those references are followed only when a row's steps are resolved, after
 * the table is complete.
 */
#include "conversion/PresetConverterTable.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <initializer_list>

namespace conversion {

namespace {

namespace dm = framework::datamodel;

// Origin and destination stay unset here because resolveSteps fills them in on its copies.
// Arguments are read by position, and an empty list makes the first lookup fail, so a step that
// needs an argument needs it written out even where the value is -1.
PresetConversionStep step(const std::string& name, std::initializer_list<int32_t> arguments) {
    PresetConversionStep result;
    result.name = name;
    result.arguments = arguments;
    return result;
}

// The id has to match a row exactly: resolveSteps adds no steps for an id it cannot find and
// reports nothing. The named row may stand further down, as row 2 does with row 25, since the
// search happens after the table has been built.
PresetConversionStep useConverter(const char* id) {
    PresetConversionStep result;
    result.name = dm::kUseAlternativeConverterStep;
    result.textArgument = id;
    return result;
}

// Arguments come in the order a row is read: origin product and effect, then destination product
// and effect. The record itself holds both products first and both effect names after them.
PresetConverterDefinition converter(const char* id, int32_t originProduct, const char* originEffect,
                                    int32_t destinationProduct, const char* destinationEffect,
                                    std::vector<PresetConversionStep> steps) {
    // This is positional initialisation, so the values are reordered to follow the member order of
    // PresetConverterDefinition. Two swapped products or two swapped names would still compile, so
    // a change to the member order must be repeated here.
    return {id, originProduct, destinationProduct, originEffect, destinationEffect, std::move(steps)};
}

// Steps run in the order written, and each position refers to the lists as the earlier steps left
// them. Row 19 reads the settings of modifier 2 before it removes that modifier; the other order
// would read a different modifier or none. Row 25 removes section 5, puts the looper at 5 and then
// removes section 6, which is the section that followed the removed one. Rows 2, 5, 7, 9, 14, 16
// and 18 are chains: the first converter's destination product and effect must be the second one's
// origin.
std::vector<PresetConverterDefinition> buildTable() {
    // Shared by the rows that leave the sections alone and only lengthen the modifier list by two,
    // such as rows 4 and 8. The lambda returns a new vector on each call, so each row owns its
    // steps.
    const auto twoInactiveModifiers = [] {
        return std::vector<PresetConversionStep>{step(dm::kInsertInactiveModifierStep, {-1}),
                                                 step(dm::kInsertInactiveModifierStep, {-1})};
    };
    // clang-format off
    return {
        /*  1 */ converter("30a10b73-1128-46b9-8739-ba593dfc3c7e", 35, "Marlin 2 Delay", 52, "Lantern Marlin 2 Delay", {
                     step(dm::kRemoveEffectStep, {5}),
                     step(dm::kRemoveHiddenParameterMappingsStep, {}),
                     step(dm::kInsertInactiveModifierStep, {3})}),
        /*  2 */ converter("bbaa4868-426f-44ef-aa80-51e6cea57ccf", 103, "Marlin Delay", 52, "Lantern Marlin 2 Delay", {
                     useConverter("d4cbb5a3-e130-49d2-aff5-7862fea18abc"),
                     useConverter("30a10b73-1128-46b9-8739-ba593dfc3c7e")}),
        /*  3 */ converter("98d1d19c-0dff-4893-a070-8a69a4f2cd77", 42, "Parsec Pitch Shifter", 52, "Lantern Parsec Pitch Shifter", {
                     step(dm::kAdaptParameterRangeStep, {13, 1, 13, 1}),
                     step(dm::kAdaptParameterRangeStep, {24, 1, 24, 1}),
                     step(dm::kRemoveModifierStep, {1}),
                     step(dm::kAddParsecModifiersStep, {-1}),
                     step(dm::kInsertInactiveModifierStep, {3})}),
        /*  4 */ converter("7d065728-0e3f-44b5-9cb1-4ebe4c6aa740", 10, "Halcyon Mini Chorus", 52, "Lantern Halcyon Chorus",
                     twoInactiveModifiers()),
        /*  5 */ converter("b69f163a-e7fe-48a0-9857-c22b6fe04d45", 104, "Halcyon Chorus", 52, "Lantern Halcyon Chorus", {
                     useConverter("3656b836-cbd6-4531-ba84-a593b569a5aa"),
                     useConverter("7d065728-0e3f-44b5-9cb1-4ebe4c6aa740")}),
        /*  6 */ converter("94b54227-128f-4784-a358-460be86cf1b0", 33, "Cobalt Hall 2 Reverb", 52, "Lantern CBH 2 Reverb", {
                     step(dm::kAddOctaverEnableParameterStep, {-1}),
                     step(dm::kRemoveHiddenParameterMappingsStep, {-1}),
                     step(dm::kInsertInactiveModifierStep, {3})}),
        /*  7 */ converter("c33d6ea2-50db-4af1-a009-82f4c69842b3", 107, "Cobalt Hall Reverb", 52, "Lantern CBH 2 Reverb", {
                     useConverter("a69606be-cc89-4c91-916b-e2fada62fdd2"),
                     useConverter("94b54227-128f-4784-a358-460be86cf1b0")}),
        /*  8 */ converter("1aa9f520-b49e-416c-aa60-2971c356fd81", 37, "Monolith Mini Compressor", 52, "Lantern Monolith Compressor",
                     twoInactiveModifiers()),
        /*  9 */ converter("363f6bd4-f1e0-4924-996e-a1ab75e5f1e9", 23, "Monolith Compressor", 52, "Lantern Monolith Compressor", {
                     useConverter("de2a4590-43c9-4594-b37e-c91a6a27b800"),
                     useConverter("1aa9f520-b49e-416c-aa60-2971c356fd81")}),
        /* 10 */ converter("a2b244f9-9191-485c-907f-340a8fb219a1", 39, "Trellis Tap Tremolo", 52, "Lantern Trellis Tremolo",
                     twoInactiveModifiers()),
        /* 11 */ converter("8529d2b2-7751-482a-934d-48a394add91a", 26, "Zenith Harmony", 52, "Lantern Zenith Harmonizer", {
                     step(dm::kRemoveModifierStep, {1}),
                     step(dm::kAddZenithModifiersStep, {-1}),
                     step(dm::kInsertInactiveModifierStep, {3})}),
        /* 12 */ converter("3c5c05c2-4932-41db-9916-a5b6abb71dd6", 25, "Garnet Noise Gate", 52, "Lantern Garnet Noise Gate",
                     twoInactiveModifiers()),
        /* 13 */ converter("1c0d21c3-2ca6-465a-ab17-8a39984d5de2", 12, "Willow Mini Vibrato", 52, "Lantern Willow Vibrato",
                     twoInactiveModifiers()),
        /* 14 */ converter("860fb66d-3858-47ac-b008-0a22616de5c7", 106, "Willow Vibrato", 52, "Lantern Willow Vibrato", {
                     useConverter("f3bab005-1b9b-4e01-9125-1c79a4803f08"),
                     useConverter("1c0d21c3-2ca6-465a-ab17-8a39984d5de2")}),
        /* 15 */ converter("7b4538e4-5397-4610-8640-32ba83d035c8", 13, "Kismet Mini Octaver", 52, "Lantern Kismet Octaver",
                     twoInactiveModifiers()),
        /* 16 */ converter("754b0e90-cd77-4698-9aeb-a49390ecc1d9", 28, "Kismet Octaver", 52, "Lantern Kismet Octaver", {
                     useConverter("629c3887-de87-4e22-ab65-3b9e676f50a7"),
                     useConverter("7b4538e4-5397-4610-8640-32ba83d035c8")}),
        /* 17 */ converter("e0c7fab2-6841-478d-a1c1-ffa151514779", 11, "Juniper Mini Flanger", 52, "Lantern Juniper Flanger",
                     twoInactiveModifiers()),
        /* 18 */ converter("d34c274f-cd70-4ca3-b6e5-eae5274339f6", 105, "Juniper Flanger", 52, "Lantern Juniper Flanger", {
                     useConverter("47c08007-a7c5-42a5-96fc-bcba588779be"),
                     useConverter("e0c7fab2-6841-478d-a1c1-ffa151514779")}),
        /* 19 */ converter("3656b836-cbd6-4531-ba84-a593b569a5aa", 104, "Halcyon Chorus", 10, "Halcyon Mini Chorus", {
                     step(dm::kReplaceParametersWithMidSettingsStep, {2}),
                     step(dm::kRemoveModifierStep, {2}),
                     step(dm::kSwapModifierIndexesStep, {0, 1}),
                     step(dm::kAddFxLevelModifierStep, {8})}),
        /* 20 */ converter("f3bab005-1b9b-4e01-9125-1c79a4803f08", 106, "Willow Vibrato", 12, "Willow Mini Vibrato", {
                     step(dm::kReplaceParametersWithMidSettingsStep, {3}),
                     step(dm::kRemoveModifierStep, {3}),
                     step(dm::kSwapModifierIndexesStep, {0, 1})}),
        /* 21 */ converter("47c08007-a7c5-42a5-96fc-bcba588779be", 105, "Juniper Flanger", 11, "Juniper Mini Flanger", {
                     step(dm::kReplaceParametersWithMidSettingsStep, {3}),
                     step(dm::kRemoveModifierStep, {3}),
                     step(dm::kSwapModifierIndexesStep, {0, 1})}),
        /* 22 */ converter("a69606be-cc89-4c91-916b-e2fada62fdd2", 107, "Cobalt Hall Reverb", 33, "Cobalt Hall 2 Reverb", {
                     step(dm::kReplaceRouterStep, {0}),
                     step(dm::kReplaceReverbStep, {1}),
                     step(dm::kReplaceChorusStep, {2}),
                     step(dm::kForceParameterWithinRangeStep, {0, 1, 0, 1}),
                     step(dm::kAddInactiveOctaverUpStep, {-1}),
                     step(dm::kModifyModifierToAdvancedRouterStep, {0}),
                     step(dm::kModifyModifierToAdvancedRouterStep, {1}),
                     step(dm::kModifyModifierToNewReverbStep, {0}),
                     step(dm::kModifyModifierToNewReverbStep, {1}),
                     step(dm::kAddFxLevelModifierStep, {6}),
                     step(dm::kInsertInactiveModifierStep, {-1})}),
        /* 23 */ converter("629c3887-de87-4e22-ab65-3b9e676f50a7", 28, "Kismet Octaver", 13, "Kismet Mini Octaver", {
                     step(dm::kChangeOctaverWetLevelSub2Step, {-1}),
                     step(dm::kRemoveModifierStep, {3}),
                     step(dm::kSwapModifierIndexesStep, {1, 2})}),
        /* 24 */ converter("de2a4590-43c9-4594-b37e-c91a6a27b800", 23, "Monolith Compressor", 37, "Monolith Mini Compressor", {
                     step(dm::kRemoveModifierStep, {3}),
                     step(dm::kSwapModifierIndexesStep, {1, 2})}),
        /* 25 */ converter("d4cbb5a3-e130-49d2-aff5-7862fea18abc", 103, "Marlin Delay", 35, "Marlin 2 Delay", {
                     step(dm::kReplaceRouterStep, {-1}),
                     step(dm::kReplaceDelayStep, {-1}),
                     step(dm::kReplaceChorusStep, {-1}),
                     step(dm::kAddInactiveTapeDelayStep, {2}),
                     step(dm::kAddInactiveAdvancedOctaverUpStep, {4}),
                     step(dm::kRemoveEffectStep, {5}),
                     step(dm::kAddLooperStep, {5}),
                     step(dm::kRemoveEffectStep, {6}),
                     step(dm::kModifyModifierToAdvancedRouterStep, {0}),
                     step(dm::kModifyModifierToAdvancedRouterStep, {1}),
                     step(dm::kModifyModifierToNewDelayStep, {0}),
                     step(dm::kModifyModifierToNewDelayStep, {1}),
                     step(dm::kChangeModifierFxIdStep, {0, 2, 3}),
                     step(dm::kChangeModifierFxIdStep, {1, 2, 3}),
                     step(dm::kAddFxLevelModifierStep, {6}),
                     step(dm::kInsertInactiveModifierStep, {-1})}),
    };
    // clang-format on
}

}  // namespace

// The reference stays valid until the program ends, so callers may keep it or pointers to its
// rows. Since C++11 the first call initialises the local static exactly once, even when several
// threads arrive together. buildTable must not call this function, because entering it again
// during initialisation is undefined.
const std::vector<PresetConverterDefinition>& presetConverterTable() {
    static const std::vector<PresetConverterDefinition> table = buildTable();
    return table;
}

// Returning by value lets a caller change the record without touching the table. A miss can be
// told by the empty id or by product ids of 0, which no row uses.
PresetConverterDefinition findPresetConverter(const juce::String& id) {
    for (const auto& converter : presetConverterTable())
        if (converter.id == id)
            return converter;
    return {};
}

// There is no early exit, so with a repeated id the last row would win here while
// findPresetConverter returns the first. The ids in the table are distinct, so both agree today.
// The "-1" for a miss is the same text that marks an unset textArgument in a step, so it can end
// up as a step's effect name and then find no effect type.
juce::String getConverterDestinationEffectName(const juce::String& id) {
    juce::String name = "-1";
    for (const auto& converter : presetConverterTable())
        if (converter.id == id)
            name = converter.destinationEffectName;
    return name;
}

// Product and effect name must both match. For product 104 with "Halcyon Chorus" rows 5 and 19
// qualify, giving "Lantern Halcyon Chorus" before "Halcyon Mini Chorus" when the catalogue knows
// both. The definitions are copied, so the result does not depend on catalogue pointers.
std::vector<catalogue::effects::EffectTypeDefinition> getConverterDestinationEffectTypes(
    int originProductId, const juce::String& originEffectName) {
    std::vector<catalogue::effects::EffectTypeDefinition> types;
    for (const auto& converter : presetConverterTable())
        if (converter.originProductId == originProductId && converter.originEffectName == originEffectName)
            if (const auto* type = catalogue::effects::findEffectType(converter.destinationEffectName.toStdString()))
                types.push_back(*type);
    return types;
}

// Rows 1 to 18 all lead to product 52, which therefore appears once and first. The later rows add
// 10, 12, 11, 33, 13, 37 and 35, so the list is not sorted by number.
juce::Array<int> getConverterDestinationProductIds() {
    juce::Array<int> ids;
    for (const auto& converter : presetConverterTable())
        ids.addIfNotAlreadyThere(converter.destinationProductId);
    return ids;
}

// Asking for product 52 with "Lantern Marlin 2 Delay" gives 35 from row 1 and 103 from row 2. The
// second is reached through a chain, which counts here like a direct converter. An unknown
// destination gives an empty array.
juce::Array<int> getConverterOriginProductIds(int destinationProductId, const juce::String& destinationEffectName) {
    juce::Array<int> ids;
    for (const auto& converter : presetConverterTable())
        if (converter.destinationProductId == destinationProductId &&
            converter.destinationEffectName == destinationEffectName)
            ids.addIfNotAlreadyThere(converter.originProductId);
    return ids;
}

// The false passed when adding makes the duplicate test case-sensitive, in line with the exact
// comparisons used for matching. For product 52, "Lantern Marlin 2 Delay" and origin 103 the
// result is just "Marlin Delay".
juce::StringArray getConverterOriginEffectNames(int destinationProductId, const juce::String& destinationEffectName,
                                                int originProductId) {
    juce::StringArray names;
    for (const auto& converter : presetConverterTable())
        if (converter.destinationProductId == destinationProductId &&
            converter.destinationEffectName == destinationEffectName && converter.originProductId == originProductId)
            names.addIfNotAlreadyThere(converter.originEffectName, false);
    return names;
}

// A product can start several rows with the same effect: 104 does so in rows 5 and 19, and
// "Halcyon Chorus" is still listed once. The destination plays no part, so a name here says only
// that some converter exists.
juce::StringArray getConverterOriginEffectNamesForProduct(int originProductId) {
    juce::StringArray names;
    for (const auto& converter : presetConverterTable())
        if (converter.originProductId == originProductId)
            names.addIfNotAlreadyThere(converter.originEffectName, false);
    return names;
}

}  // namespace conversion
