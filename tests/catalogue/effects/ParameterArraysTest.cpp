/*
 * Walks the effect type table and the product model table and checks that their data is
 * consistent. Some tests pin totals and the exact editor data of numbered rows; others apply one
 * rule to every section, such as ids that count up from 0. forEachSection drives the table-wide
 * checks, and the last tests cross from products to effect types by name. Nothing is modified and
 * no test depends on another's result. Parameter arrays are compared by address where sharing
 * matters.
 */
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/ProductModelTable.h"
#include "framework/values/Unit.h"
#include "framework/values/ValueKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {
using namespace catalogue::effects;
using framework::values::kKindEnumeration;
using framework::values::kKindLinear;
using framework::values::kKindLog80;

// Calls visit for each section of each row, with the row's index in the table, which is the row
// number used in the expectations and failure messages below. A return or failed ASSERT inside
// visit ends only that call; the walk goes on with the next section.
template <typename Visit>
void forEachSection(Visit visit) {
    const auto& table = effectTypeTable();
    for (size_t r = 0; r < table.size(); ++r)
        for (const auto& section : table[r].sections)
            visit(static_cast<int>(r), table[r], section);
}

// Counts the labels in a newline-separated list, with or without a newline at the end: "Off\nOn"
// and "Off\nOn\n" both give 2. One trailing newline is dropped, so a second would count as an
// empty label. The pointer must not be null.
size_t labelLineCount(const char* labels) {
    std::string text(labels);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

TEST(ParameterArrays, TheRowsShare121ArraysOf1732Parameters) {
    // Keyed by address, so an array used by several sections is counted once, while two arrays
    // with equal contents count as two.
    std::map<const EffectParameterDefinition*, int32_t> arrays;
    forEachSection([&](int row, const EffectTypeDefinition&, const EffectSectionDefinition& section) {
        // Each section contributes two arrays, ordinary and status parameters, held to the same
        // rule: a length of 0 goes with a null pointer and any other length with a real array.
        for (const auto& [table, count] : {std::pair(section.parameters, section.parameterCount),
                                           std::pair(section.statusParameters, section.statusParameterCount)}) {
            if (count == 0) {
                EXPECT_EQ(table, nullptr) << "row " << row << " " << section.name;
                continue;
            }
            ASSERT_NE(table, nullptr) << "row " << row << " " << section.name;
            // emplace leaves an existing entry alone, so the iterator holds the length from the
            // first section seen with this array. If one section gave 14 and a later one 11 for
            // the same address, the comparison would fail on the later one.
            const auto [it, inserted] = arrays.emplace(table, count);
            EXPECT_EQ(it->second, count) << "array shared with another length, row " << row << " " << section.name;
        }
    });

    int32_t parameters = 0;
    for (const auto& entry : arrays)
        parameters += entry.second;
    EXPECT_EQ(arrays.size(), 121u);
    EXPECT_EQ(parameters, 1732);
}

TEST(ParameterArrays, EffectsShareTheirCommonArrays) {
    // Both lookups are dereferenced without a check, so the names passed in must exist in the
    // table. The result is the array's address, so the comparisons below are about sharing, not
    // equal contents.
    const auto sectionArray = [](const char* effectType, const char* section) {
        return findEffectType(effectType)->findSection(section)->parameters;
    };
    const auto* modulation = sectionArray("Lantern Marlin 2 Delay", "Modulation");
    for (const char* name :
         {"Lantern Tamarind Delay", "Lantern Halcyon Chorus", "Lantern Copper Vibe", "Lantern CBH 2 Reverb",
          "Lantern Willow Vibrato", "Lantern Kismet Octaver", "Lantern Juniper Flanger", "Lantern Perennial Sustainer",
          "Lantern Perennial Sustainer Reverb"})
        EXPECT_EQ(sectionArray(name, "Modulation"), modulation) << name;

    // The first group of effects shares one modulation array and this group another. Editing
    // either array changes it for each effect in its group, and merging the two would fail the
    // next check.
    const auto* pedalModulation = sectionArray("Kismet Octaver", "Modulation");
    EXPECT_NE(pedalModulation, modulation);
    for (const char* name :
         {"Cobalt Hall 2 Reverb", "Kismet Mini Octaver", "Marlin 2 Delay", "Marlin 2 V4 Delay",
          "Cobalt Hall 2 V4 Reverb", "Cobalt Hall 2 Mini Reverb", "Marlin 2 Mini Delay", "Perennial Sample Sustainer"})
        EXPECT_EQ(sectionArray(name, "Modulation"), pedalModulation) << name;

    EXPECT_EQ(sectionArray("Lantern Monolith Compressor", "Compressor"),
              sectionArray("Lantern Garnet Noise Gate", "Noise Gate"));
    const auto* pedalDynamics = sectionArray("Monolith Compressor", "Compressor");
    EXPECT_EQ(sectionArray("Garnet Noise Gate", "Noise Gate"), pedalDynamics);
    EXPECT_EQ(sectionArray("LatticeComp Bass Compressor", "Compressor"), pedalDynamics);
    EXPECT_EQ(sectionArray("Monolith Mini Compressor", "Compressor"), pedalDynamics);

    const auto& rowOne = findEffectType("Lantern Marlin 2 Delay")->sections;
    const auto& rowTwo = findEffectType("Lantern Tamarind Delay")->sections;
    ASSERT_EQ(rowOne.size(), rowTwo.size());
    // Both effects must share each array, section by section, including the status ones; two null
    // pointers also count as equal. The size check above keeps the index within both lists.
    for (size_t i = 0; i < rowOne.size(); ++i) {
        EXPECT_EQ(rowOne[i].parameters, rowTwo[i].parameters);
        EXPECT_EQ(rowOne[i].statusParameters, rowTwo[i].statusParameters);
    }
}

// Every parameter: index in its section's numbering, a range, a format that
// matches its kind, and for option lists a label for every value in range.
TEST(ParameterArrays, EveryParameterIsWellFormed) {
    forEachSection([](int row, const EffectTypeDefinition&, const EffectSectionDefinition& section) {
        // Ids run on from the ordinary parameters into the status ones. A section with 14 ordinary
        // and 11 status parameters has ids 0 to 24, with status starting at 14, and
        // parameterAt(25) must give null.
        const auto total = section.parameterCount + section.statusParameterCount;
        for (int32_t i = 0; i < total; ++i) {
            const auto* p = section.parameterAt(i);
            ASSERT_NE(p, nullptr);
            SCOPED_TRACE("row " + std::to_string(row) + " " + section.name + " " + p->name);
            EXPECT_EQ(p->id, i);
            EXPECT_LE(p->min, p->max);
            EXPECT_NE(p->unit, nullptr);
            EXPECT_NE(p->altUnit, nullptr);
            // A kind is recognised by the address of its one shared object, so a copy of a kind
            // wouldn't match here or below.
            if (p->kind == &kKindEnumeration) {
                ASSERT_NE(p->labels, nullptr);
                EXPECT_GE(p->min, 0);
                // A raw value picks a label by position, so the highest value must be below the
                // label count: "Off\nOn" has 2 labels and allows a maximum of 1. A list may hold
                // more labels than its range uses.
                EXPECT_LT(static_cast<size_t>(p->max), labelLineCount(p->labels));
                EXPECT_EQ(p->unit, &framework::values::kUnitEnum);
                EXPECT_EQ(p->flags, 0);
            } else {
                EXPECT_EQ(p->labels, nullptr);
                EXPECT_TRUE(p->kind == &kKindLinear || p->kind == &kKindLog80);
                if (p->kind == &kKindLog80) {
                    EXPECT_EQ(p->unit, &framework::values::kUnitHz);
                }
            }
        }
        EXPECT_EQ(section.parameterAt(total), nullptr);
        EXPECT_EQ(section.parameterAt(-1), nullptr);
    });
}

// Control types follow the catalogue's rules: 1 for two-label lists, 2 for
// option lists and equaliser orders, 3 for "Sharkfin", 5 for four lists.
TEST(ParameterArrays, ControlTypesFitTheirParameters) {
    const std::set<std::string> typeFiveNames{"Dynamix Mode", "Range", "Subtype", "1. Harmony"};
    forEachSection([&](int row, const EffectTypeDefinition&, const EffectSectionDefinition& section) {
        for (const auto& [index, type] : section.controlTypes) {
            const auto* p = section.parameterAt(index);
            if (p == nullptr)
                continue;  // a pair naming a missing parameter is never matched
            SCOPED_TRACE("row " + std::to_string(row) + " " + section.name + " " + p->name);
            switch (type) {
                case 1:
                    ASSERT_EQ(p->kind, &kKindEnumeration);
                    EXPECT_EQ(labelLineCount(p->labels), 2u);
                    break;
                case 2:
                    // An option list may have any number of labels here; a number qualifies only
                    // with the range 1 to 2.
                    EXPECT_TRUE(p->kind == &kKindEnumeration || (p->min == 1 && p->max == 2));
                    break;
                case 3:
                    EXPECT_STREQ(p->name, "Sharkfin");
                    EXPECT_EQ(p->min, -1000);
                    EXPECT_EQ(p->max, 0);
                    break;
                case 5:
                    EXPECT_TRUE(typeFiveNames.count(p->name) == 1);
                    EXPECT_EQ(p->kind, &kKindEnumeration);
                    break;
                // Any other type fails, so a new control type needs its own case here.
                default:
                    ADD_FAILURE() << "control type " << type;
            }
        }
    });
}

// What one section of one row should hold as editor data. Rules and types are compared by count
// alone, groups by name and order. Both pairs are compared whole: visibility is a section index
// and then a parameter index within that section, sliderPopup a type and then its argument.
struct EditorCounts {
    int row;
    const char* section;
    size_t rules;
    size_t types;
    std::vector<std::string> groups;
    std::pair<int32_t, int32_t> visibility;
    std::pair<int32_t, int32_t> sliderPopup;
};

constexpr std::pair<int32_t, int32_t> kNone{-1, -1};

TEST(ParameterArrays, EditorDataPerRow) {
    std::vector<EditorCounts> expected;
    // These rows share one layout. Delay, Modulation and Octaver are governed by parameter 1 of
    // section 1, and Tape Delay by parameter 0 of section 2. EditorDataNamesExistingParameters
    // requires each of these to be a 0 to 1 parameter named "Enable".
    for (int row : {0, 1, 42, 43, 48}) {
        expected.push_back({row, "Router", 0, 1, {}, kNone, kNone});
        expected.push_back({row, "Delay", 7, 6, {}, {1, 1}, kNone});
        expected.push_back({row, "Tape Delay", 0, 7, {}, {2, 0}, kNone});
        expected.push_back({row, "Modulation", 6, 3, {}, {1, 1}, kNone});
        expected.push_back({row, "Octaver", 1, 1, {}, {1, 1}, kNone});
    }
    const std::vector<std::string> pitchGroups{"COMMON", "VOICE 1", "VOICE 2", "SOFTCLIPPER"};
    expected.push_back({2, "Pitch Shifter", 10, 11, pitchGroups, kNone, kNone});
    expected.push_back({45, "Pitch Shifter", 10, 10, pitchGroups, kNone, kNone});
    for (int row : {3, 11, 13}) {
        expected.push_back({row, "Router", 0, 3, {}, kNone, kNone});
        expected.push_back({row, "Modulation", 6, 3, {}, kNone, kNone});
    }
    expected.push_back({4, "Phaser", 0, 7, {}, kNone, kNone});
    expected.push_back({32, "Phaser", 0, 6, {}, kNone, kNone});
    expected.push_back({5, "Vibe", 0, 4, {}, kNone, kNone});
    expected.push_back({5, "Modulation", 6, 3, {}, kNone, kNone});
    expected.push_back({6, "Router", 0, 1, {}, kNone, kNone});
    expected.push_back({6, "Reverb", 2, 2, {}, kNone, kNone});
    expected.push_back({6, "Modulation", 6, 3, {}, kNone, kNone});
    expected.push_back({6, "Octaver", 1, 1, {}, kNone, kNone});
    const std::vector<std::string> compressorGroups{"Cross Over", "Gain", "Compressor"};
    expected.push_back({7, "Compressor", 0, 1, compressorGroups, kNone, kNone});
    for (int row : {34, 36, 40})
        expected.push_back({row, "Compressor", 0, 1, compressorGroups, kNone, {2, 4}});
    const std::vector<std::string> tremoloGroups{"TREMOLO", "LFO 1", "LFO 2", "TEMPO"};
    for (int row : {8, 41})
        expected.push_back({row, "Tremolo", 3, 7, tremoloGroups, kNone, {1, 3}});
    expected.push_back({9, "Harmony", 0, 12, {}, kNone, kNone});
    expected.push_back({44, "Harmony", 0, 8, {}, kNone, kNone});
    // No rules or control types, but the groups alone are editor data, so the section must be
    // listed or the sweep at the end would fail on it.
    expected.push_back({10, "Noise Gate", 0, 0, {"Cross Over", "Noise Gate"}, kNone, kNone});
    expected.push_back({35, "Noise Gate", 0, 0, {"Cross Over", "Noise Gate"}, kNone, {2, 4}});
    for (int row : {12, 37, 39}) {
        expected.push_back({row,
                            "Octaver",
                            41,
                            17,
                            {"Octaver", "Input EQ", "Sub 2 Output EQ", "Sub Output EQ", "Up Output EQ"},
                            kNone,
                            kNone});
        expected.push_back({row, "Modulation", 6, 3, {}, kNone, kNone});
    }
    for (int row : {17, 18, 49}) {
        expected.push_back({row, "Perennial", 11, 6, {}, kNone, kNone});
        expected.push_back({row, "Modulation", 6, 5, {}, kNone, kNone});
    }
    for (int row : {18, 49})
        expected.push_back({row, "Reverb", 2, 3, {}, kNone, kNone});
    expected.push_back({49, "Router", 0, 4, {}, kNone, kNone});
    for (int row = 19; row <= 31; ++row)
        expected.push_back({row, row == 21 ? "Router 1" : "Router", 0, 1, {}, kNone, kNone});
    for (int row : {19, 20, 24, 25, 26, 27, 29, 30, 31})
        expected.push_back({row, "Modulation", 6, 3, {}, kNone, kNone});
    expected.push_back({21, "Modulation 1", 7, 3, {}, kNone, kNone});
    for (int row : {22, 23, 28, 33})
        expected.push_back({row, "Chorus", 6, 3, {}, kNone, kNone});
    expected.push_back({20, "Delay", 1, 2, {}, kNone, kNone});
    for (int row : {29, 30, 38, 46, 47})
        expected.push_back({row, "Reverb", 2, 2, {}, kNone, kNone});
    expected.push_back({31, "Audio tapping", 0, 1, {}, kNone, kNone});
    expected.push_back({33, "Copper Vibe", 1, 4, {}, kNone, kNone});
    for (int row : {38, 46, 47}) {
        expected.push_back({row, "Router", 0, 1, {}, kNone, kNone});
        expected.push_back({row, "Modulation", 6, 3, {}, kNone, kNone});
    }

    // Records which sections the list covers, so the sweep below can tell a listed section from
    // one that must carry nothing. A section that gains editor data therefore fails until it gets
    // an entry above.
    std::set<std::pair<int, std::string>> described;
    const auto& table = effectTypeTable();
    for (const auto& e : expected) {
        SCOPED_TRACE("row " + std::to_string(e.row) + " " + e.section);
        // Row numbers index the table directly, so they must be in range, and inserting or moving
        // a row means renumbering the entries above.
        const auto* section = table[static_cast<size_t>(e.row)].findSection(e.section);
        ASSERT_NE(section, nullptr);
        described.insert({e.row, e.section});
        EXPECT_EQ(section->dependencies.size(), e.rules);
        EXPECT_EQ(section->controlTypes.size(), e.types);
        std::vector<std::string> groups;
        for (const auto& group : section->subsections)
            groups.push_back(group.name);
        EXPECT_EQ(groups, e.groups);
        EXPECT_EQ(std::pair(section->visibilitySectionIndex, section->visibilityParameterIndex), e.visibility);
        EXPECT_EQ(std::pair(section->sliderPopupType, section->sliderPopupArgument), e.sliderPopup);
    }

    // Sections not named above carry no editor data.
    forEachSection([&](int row, const EffectTypeDefinition&, const EffectSectionDefinition& section) {
        if (described.count({row, section.name}) != 0)
            return;
        SCOPED_TRACE("row " + std::to_string(row) + " " + section.name);
        EXPECT_TRUE(section.dependencies.empty());
        EXPECT_TRUE(section.controlTypes.empty());
        EXPECT_TRUE(section.subsections.empty());
        EXPECT_FALSE(section.hasVisibilityController());
        EXPECT_FALSE(section.hasSliderPopup());
    });
}

// Rules, control types and groups name parameters the section has (the one
// exception is the audio-tapping control type of row 31).
TEST(ParameterArrays, EditorDataNamesExistingParameters) {
    forEachSection([](int row, const EffectTypeDefinition& effectType, const EffectSectionDefinition& section) {
        SCOPED_TRACE("row " + std::to_string(row) + " " + section.name);
        // A rule links one controlling parameter to those that depend on it. All are indexes in
        // the section's running numbering, so they may also point at status parameters.
        for (const auto& rule : section.dependencies) {
            EXPECT_NE(section.parameterAt(rule.controllingParameter), nullptr);
            for (auto index : rule.dependentParameters)
                EXPECT_NE(section.parameterAt(index), nullptr) << index;
        }
        for (const auto& group : section.subsections)
            for (auto index : group.parameterIndices)
                EXPECT_NE(section.parameterAt(index), nullptr) << index;
        for (const auto& pair : section.controlTypes) {
            if (row == 31)
                continue;
            EXPECT_NE(section.parameterAt(pair.first), nullptr) << pair.first;
        }
        if (section.hasVisibilityController()) {
            // The controller may sit in another section, so its index counts the sections of the
            // same effect type. at() throws on a bad index, which ends the test as a failure.
            const auto& controller = effectType.sections.at(static_cast<size_t>(section.visibilitySectionIndex));
            const auto* enable = controller.parameterAt(section.visibilityParameterIndex);
            ASSERT_NE(enable, nullptr);
            EXPECT_STREQ(enable->name, "Enable");
            EXPECT_EQ(enable->min, 0);
            EXPECT_EQ(enable->max, 1);
        }
    });
}

bool sectionHasParameterNamed(const EffectTypeDefinition& effectType, const std::string& label) {
    // The label names a parameter itself or a whole word run of its name ("Depth" in "Depth 1").
    for (const auto& section : effectType.sections)
        for (int32_t i = 0; i < section.parameterCount + section.statusParameterCount; ++i) {
            const std::string name = section.parameterAt(i)->name;
            // The spaces on both sides make the match fall on whole words: " Depth 1 " contains "
            // Depth " but not " Dep ".
            const auto at = (" " + name + " ").find(" " + label + " ");
            if (name == label || at != std::string::npos)
                return true;
        }
    return false;
}

// A knob of a single pedal running an effect of the same id carries that label.
bool singlePedalKnobNamed(const EffectTypeDefinition& effectType, const std::string& label) {
    for (const auto& product : catalogue::products::productModelTable()) {
        if (product.isMultiEffect() || product.effectTypeNames.size() != 1)
            continue;
        // Pedal and board may list an effect under different names, so the two are matched by
        // effect type id. A name that isn't in the table is passed over.
        const auto* own = findEffectType(product.effectTypeNames.front());
        if (own == nullptr || own->effectTypeId != effectType.effectTypeId)
            continue;
        for (const auto& knob : product.knobLayout)
            if (knob.name == label)
                return true;
    }
    return false;
}

// A board knob names the parameter it drives, or the control of that name on
// the effect's own pedal (the reverb's "Tone").
TEST(ParameterArrays, KnobLabelsNameParametersOrPedalKnobsOfTheirEffectType) {
    // Counts the labels examined, so the test can't pass merely because the layouts were empty or
    // every label was skipped.
    int checked = 0;
    for (const auto& product : catalogue::products::productModelTable())
        for (const auto& knob : product.knobLayout)
            for (const auto& [effectTypeName, label] : knob.labelByEffectType) {
                if (label.size() == 1)
                    continue;  // the generic "A", "B", "C" knobs of the one-slot pedalboard
                const auto* effectType = findEffectType(effectTypeName);
                ASSERT_NE(effectType, nullptr) << effectTypeName;
                EXPECT_TRUE(sectionHasParameterNamed(*effectType, label) || singlePedalKnobNamed(*effectType, label))
                    << effectTypeName << ": " << label;
                ++checked;
            }
    EXPECT_GT(checked, 0);
    // The sustainer's A, B and C knobs of the larger pedalboards drive its three layers.
    EXPECT_TRUE(sectionHasParameterNamed(*findEffectType("Lantern Perennial Sustainer"), "A"));
}

TEST(ParameterArrays, EveryProductMaskMatchesItsSectionLength) {
    for (const auto& product : catalogue::products::productModelTable())
        for (const auto& entry : product.effectTypeSections) {
            const auto* effectType = findEffectType(entry.effectTypeName);
            ASSERT_NE(effectType, nullptr) << entry.effectTypeName;
            ASSERT_EQ(entry.sections.size(), effectType->sections.size()) << entry.effectTypeName;
            for (size_t i = 0; i < entry.sections.size(); ++i) {
                EXPECT_EQ(entry.sections[i].sectionName, effectType->sections[i].name);
                // The mask has one entry per ordinary parameter and none for status. A section
                // with 14 ordinary and 11 status parameters needs 14 entries, not 25, and adding
                // an ordinary parameter means extending the mask in each product that lists the
                // effect.
                EXPECT_EQ(entry.sections[i].parameterMask.size(),
                          static_cast<size_t>(effectType->sections[i].parameterCount))
                    << product.productId << " " << entry.effectTypeName << " " << entry.sections[i].sectionName;
                EXPECT_NE(getProductParameterMask(static_cast<int32_t>(i), product.productId, entry.effectTypeName),
                          nullptr);
            }
        }
}

}  // namespace
