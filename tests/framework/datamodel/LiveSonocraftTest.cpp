/*
 * Checks the in-memory containers of a live preset: finding and creating layers, merging received
 * sections into them, recording changes, and converting to and from words and bytes. The cases sit
 * in one table of named lambdas that a single test runs in turn. Each lambda builds its own
 * objects, so no case depends on another. Many of them clear the layer's changed flag between two
 * calls, to show whether the second call sets it again.
 */
#include "framework/datamodel/Artist.h"
#include "framework/datamodel/LiveSonocraft.h"
#include "framework/datamodel/Optional.h"
#include "framework/datamodel/SonocraftData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace framework::datamodel {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Keeps the list order, so a matcher on the result checks the order of the parameters as well as
// their ids.
std::vector<int32_t> ids(const std::vector<SonocraftParameter>& parameters) {
    std::vector<int32_t> result;
    for (const SonocraftParameter& p : parameters)
        result.push_back(p.id);
    return result;
}

std::vector<int32_t> values(const std::vector<SonocraftParameter>& parameters) {
    std::vector<int32_t> result;
    for (const SonocraftParameter& p : parameters)
        result.push_back(p.value);
    return result;
}

// Ids are widened to 64 bits so that sections with signed ids and parameters with unsigned ids go
// through the same helper without a sign mismatch.
template <typename Section>
std::vector<int64_t> sectionIds(const std::vector<Section>& sections) {
    std::vector<int64_t> result;
    for (const Section& s : sections)
        result.push_back(s.id);
    return result;
}

// A layer as the constructors of a live preset make it.
LiveSonocraftLayer constructedLayer() {
    // getLayer() returns a reference into the temporary preset; returning by value copies the
    // layer before that preset is destroyed.
    return LiveSonocraft().getLayer(kLayer1);
}

// The lambdas return void, which the ASSERT macros require. A failed ASSERT leaves only its own
// lambda, so the cases after it still run.
struct ContainerCase {
    const char* name;
    std::function<void()> check;
};

const ContainerCase kContainerCases[] = {
    {"getLayer of a missing key is the empty layer; the constructed layers exist",
     [] {
         const LiveSonocraft live;
         // Comparing addresses shows that a miss gives a reference to the preset's own emptyLayer
         // and not a copy or a new entry.
         EXPECT_EQ(&live.getLayer(static_cast<PersistenceLayer>(3)), &live.emptyLayer);
         EXPECT_TRUE(live.hasLayer(kLayer1));
         EXPECT_TRUE(live.hasLayer(kLayer2));
         // hasLayer() asks whether the key exists, hasLayerContent() whether the layer holds
         // sections. Both constructed layers exist but are empty.
         EXPECT_FALSE(live.hasLayerContent(kLayer1));
         EXPECT_EQ(live.getLayer(kLayer2).curvepoints, 5u);
         // Seven words per modifier are the effect id, the parameter id and the five curve points.
         EXPECT_EQ(live.getLayer(kLayer2).parmsPerModif, 7u);
         EXPECT_EQ(live.getLayer(kLayer2).modifPerSection, 3u);
         EXPECT_EQ(live.getLayer(kLayer2).persistence, kUnplacedLayer);
         EXPECT_EQ(live.layers.size(), 2u);
     }},
    {"getOrCreateLayer(-1) picks layer 2 when both are empty, else the first with sections",
     [] {
         LiveSonocraft empty;
         // The unplaced key creates no entry of its own. It selects one of the existing layers,
         // whose persistence then changes from kUnplacedLayer to the key it is stored under.
         LiveSonocraftLayer& chosen = empty.getOrCreateLayer(kUnplacedLayer);
         EXPECT_EQ(&chosen, &empty.layers[kLayer2]);
         EXPECT_EQ(chosen.persistence, kLayer2);

         LiveSonocraft withLayer1;
         // A single effect section is enough to make layer 1 win over the empty layer 2.
         withLayer1.layers[kLayer1].effects.emplace_back(1);
         EXPECT_EQ(&withLayer1.getOrCreateLayer(kUnplacedLayer), &withLayer1.layers[kLayer1]);
         EXPECT_EQ(withLayer1.layers[kLayer1].persistence, kLayer1);

         LiveSonocraft none;
         none.layers.clear();
         LiveSonocraftLayer& created = none.getOrCreateLayer(kLayer1);
         EXPECT_EQ(created.persistence, kLayer1);
         // A layer created on demand has curve length 0, unlike the ones the preset's constructor
         // makes, which have 5.
         EXPECT_EQ(created.curvepoints, 0u);
     }},
    {"an effect section merges in id order and records each changed value",
     [] {
         LiveSonocraftLayer layer;
         // The ids arrive as 3, 1. The merged list is sorted to 1, 3, but the change entries keep
         // the order of arrival: (3, 10), then (1, 20).
         const SonocraftEffectSection received(7, {{3, 10}, {1, 20}});
         EXPECT_TRUE(layer.applyEffectSection(received));
         EXPECT_TRUE(layer.changed);
         ASSERT_NE(layer.findEffectSection(7), nullptr);
         EXPECT_THAT(ids(layer.findEffectSection(7)->presetParameters), ElementsAre(1, 3));
         EXPECT_THAT(values(layer.findEffectSection(7)->presetParameters), ElementsAre(20, 10));
         EXPECT_THAT(layer.presetParameterChanges.at(7), ElementsAre(Pair(3, 10), Pair(1, 20)));

         layer.changed = false;
         // Merging the same values again returns false, leaves the flag alone and adds no entry,
         // so the list stays at two.
         EXPECT_FALSE(layer.applyEffectSection(received));
         EXPECT_FALSE(layer.changed);
         EXPECT_EQ(layer.presetParameterChanges.at(7).size(), 2u);
     }},
    {"a value changed in a section that already has change entries still reports the change",
     [] {
         LiveSonocraftLayer layer;
         layer.applyEffectSection(SonocraftEffectSection(7, {{1, 20}}));
         layer.changed = false;
         SonocraftEffectSection status(7);
         status.statusParameters = {{4, 9}};
         EXPECT_TRUE(layer.applyEffectSection(status));
         EXPECT_TRUE(layer.applyEffectSection(SonocraftEffectSection(7, {{1, 21}})));
         EXPECT_TRUE(layer.changed);
         // Entries pile up and are not replaced: parameter 1 first went to 20 and then to 21, and
         // both remain. Status changes are kept in a separate map under the same section id.
         EXPECT_THAT(layer.presetParameterChanges.at(7), ElementsAre(Pair(1, 20), Pair(1, 21)));
         EXPECT_THAT(layer.statusParameterChanges.at(7), ElementsAre(Pair(4, 9)));
     }},
    {"merging -1 into a missing parameter inserts it and records nothing",
     [] {
         LiveSonocraftLayer layer;
         // A missing parameter is created with value -1, so a received -1 equals it and does not
         // count as a change. The section and the parameter are inserted all the same.
         EXPECT_FALSE(layer.applyEffectSection(SonocraftEffectSection(2, {{5, -1}})));
         ASSERT_NE(layer.findEffectSection(2), nullptr);
         ASSERT_NE(layer.findEffectSection(2)->findPresetParameter(5), nullptr);
         EXPECT_EQ(layer.findEffectSection(2)->findPresetParameter(5)->value, -1);
         EXPECT_TRUE(layer.presetParameterChanges.empty());
         EXPECT_FALSE(layer.changed);
     }},
    {"setEffectParameterValues sets by position, or renumbers on another length",
     [] {
         LiveSonocraftLayer layer;
         layer.effects.push_back(SonocraftEffectSection(1, {{7, 5}, {9, 0}}));
         // The values go to positions 0 and 1, whatever the ids there. Position 0 already holds 5,
         // so only the second value changes, from 0 to 6, and ids 7 and 9 stay.
         EXPECT_TRUE(layer.setEffectParameterValues(1, {5, 6}));
         EXPECT_THAT(ids(layer.effects[0].presetParameters), ElementsAre(7, 9));
         EXPECT_THAT(values(layer.effects[0].presetParameters), ElementsAre(5, 6));
         layer.changed = false;
         EXPECT_FALSE(layer.setEffectParameterValues(1, {5, 6}));
         EXPECT_FALSE(layer.changed);
         // Three values do not fit two parameters, so the list is rebuilt with the positions 0, 1,
         // 2 as ids, and the old ids 7 and 9 are lost.
         EXPECT_TRUE(layer.setEffectParameterValues(1, {5, 6, 7}));
         EXPECT_THAT(ids(layer.effects[0].presetParameters), ElementsAre(0, 1, 2));
         EXPECT_THAT(values(layer.effects[0].presetParameters), ElementsAre(5, 6, 7));
         EXPECT_TRUE(layer.changed);
         // A missing section is created even when there are no values to set, yet the result is
         // false because no value changed.
         EXPECT_FALSE(layer.setEffectParameterValues(4, {}));
         EXPECT_NE(layer.findEffectSection(4), nullptr);
         // Setting by position raises the changed flag but leaves no change entries, unlike
         // merging a section.
         EXPECT_TRUE(layer.presetParameterChanges.empty());
     }},
    {"setModifierParametersFromData fills whole blocks only",
     [] {
         std::vector<int32_t> words;
         for (int32_t i = 0; i < 20; ++i)
             words.push_back(100 + i);
         // At 7 words a block, 14 words make exactly two blocks. 20 words make two as well, and
         // the 6 left over are dropped.
         for (const size_t count : {size_t(14), size_t(20)}) {
             LiveSonocraftLayer layer = constructedLayer();
             layer.setModifierParametersFromData(3, std::vector<int32_t>(words.begin(), words.begin() + long(count)));
             ASSERT_NE(layer.findModifierSection(3), nullptr);
             const auto& parameters = layer.findModifierSection(3)->parameters;
             ASSERT_EQ(parameters.size(), 2u) << count;
             EXPECT_EQ(parameters[0].id, 0u);
             EXPECT_EQ(parameters[0].effectId, 100);
             EXPECT_EQ(parameters[0].parameterId, 101);
             EXPECT_THAT(parameters[0].curvepoints, ElementsAre(102, 103, 104, 105, 106));
             EXPECT_EQ(parameters[1].id, 1u);
             // The second block starts at word 7: 107 is the effect id, 108 the parameter id and
             // 109 to 113 the curve. Its parameter id is its block number, 1.
             EXPECT_EQ(parameters[1].effectId, 107);
             EXPECT_THAT(parameters[1].curvepoints, ElementsAre(109, 110, 111, 112, 113));
             EXPECT_THAT(parameters[1].parameterValue, ElementsAre(-1));
             EXPECT_TRUE(layer.changed);
             EXPECT_TRUE(layer.modifierChanges.empty());
         }
     }},
    {"setModifierParametersFromData changes nothing without a whole block or with unusable counts",
     [] {
         struct Counts {
             uint32_t parmsPerModif;
             uint32_t curvepoints;
             size_t words;
         };
         // In order: a block size of zero; 6 words where a block needs 7; a block of 7 that cannot
         // hold two ids and 6 points, which need 8; and a block of 1 that cannot hold even the two
         // ids.
         for (const Counts c : {Counts{0, 0, 14}, Counts{7, 5, 6}, Counts{7, 6, 14}, Counts{1, 0, 14}}) {
             LiveSonocraftLayer layer;
             layer.parmsPerModif = c.parmsPerModif;
             layer.curvepoints = c.curvepoints;
             layer.setModifierParametersFromData(3, std::vector<int32_t>(c.words, 1));
             // Not even an empty section 3 may be left behind when the data is rejected.
             EXPECT_TRUE(layer.modifiers.empty()) << c.parmsPerModif << "/" << c.curvepoints << "/" << c.words;
             EXPECT_FALSE(layer.changed);
         }
     }},
    {"toPresetData of an empty layer is six words -1; sections follow in list order",
     [] {
         EXPECT_THAT(LiveSonocraftLayer().toPresetData(), ElementsAre(-1, -1, -1, -1, -1, -1));
         LiveSonocraftLayer layer;
         SonocraftEffectSection effect(2, {{0, 10}, {1, 11}});
         effect.statusParameters = {{0, 99}};
         // Section 2 stands before section 1 on purpose: the output follows the list and not the
         // ids, giving 10, 11 and then 12.
         layer.effects = {effect, SonocraftEffectSection(1, {{0, 12}})};
         SonocraftModifiableParameter steered(0, 4, 2, {1, 2, 3});
         steered.parameterValue = {77};
         layer.modifiers = {SonocraftModifierSection(0, {steered})};
         // After the six words come the preset values, then effect id 4, parameter id 2 and the
         // curve 1, 2, 3. The status value 99 and the parameterValue 77 are left out.
         EXPECT_THAT(layer.toPresetData(), ElementsAre(-1, -1, -1, -1, -1, -1, 10, 11, 12, 4, 2, 1, 2, 3));
     }},
    {"decodeBigEndianInt32s takes whole words, most significant byte first",
     [] {
         // The first four bytes make 0x00000102, which is 258, the next four make -2 in two's
         // complement, and the ninth byte is dropped as an incomplete word.
         const uint8_t bytes[] = {0x00, 0x00, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFE, 0x07};
         EXPECT_THAT(decodeBigEndianInt32s(bytes, sizeof bytes), ElementsAre(258, -2));
         EXPECT_TRUE(decodeBigEndianInt32s(bytes, 3).empty());
         // A null pointer gives an empty result even when the length claims 8 bytes.
         EXPECT_TRUE(decodeBigEndianInt32s(nullptr, 8).empty());
     }},
    {"encodeBigEndianInt32s writes 4 bytes a word, most significant first, and round-trips",
     [] {
         EXPECT_THAT(encodeBigEndianInt32s({1, -1}), ElementsAre(0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF));
         EXPECT_TRUE(encodeBigEndianInt32s({}).empty());
         // The two extremes and the negative word show that the sign bit survives both directions.
         const std::vector<int32_t> words = {0, 258, -2, INT32_MIN, INT32_MAX};
         const auto bytes = encodeBigEndianInt32s(words);
         EXPECT_EQ(decodeBigEndianInt32s(bytes.data(), bytes.size()), words);
     }},
    {"keep-only leaves the one id, or nothing when it is missing",
     [] {
         LiveSonocraftLayer layer;
         layer.effects = {SonocraftEffectSection(1), SonocraftEffectSection(4), SonocraftEffectSection(9)};
         layer.keepOnlyEffectSection(4);
         EXPECT_THAT(sectionIds(layer.effects), ElementsAre(4));
         // Without the wanted id the list ends up empty; the other sections are not kept as a
         // fallback.
         layer.effects = {SonocraftEffectSection(1), SonocraftEffectSection(9)};
         layer.keepOnlyEffectSection(4);
         EXPECT_TRUE(layer.effects.empty());

         layer.modifiers = {SonocraftModifierSection(0, {}), SonocraftModifierSection(2, {})};
         layer.keepOnlyModifierSection(2);
         EXPECT_THAT(sectionIds(layer.modifiers), ElementsAre(2));

         SonocraftEffectSection section(1, {{1, 1}, {2, 2}});
         section.keepOnlyPresetParameter(2);
         EXPECT_THAT(ids(section.presetParameters), ElementsAre(2));

         SonocraftModifierSection modifier(1, {SonocraftModifiableParameter(0), SonocraftModifiableParameter(5)});
         modifier.keepOnlyParameter(0);
         EXPECT_THAT(sectionIds(modifier.parameters), ElementsAre(0));
     }},
    {"find-or-insert keeps lists ascending and finds in unsorted lists",
     [] {
         LiveSonocraftLayer layer;
         // The list is unsorted on purpose. Section 2 is found behind the larger 9, so the search
         // may not stop at the first greater id.
         layer.effects = {SonocraftEffectSection(9), SonocraftEffectSection(2)};
         EXPECT_EQ(&layer.findOrInsertEffectSection(2), &layer.effects[1]);
         layer.findOrInsertEffectSection(5);
         // A new section goes in front of the first one with a greater id: 5 lands before 9. The
         // existing order is not repaired, so a list stays ascending only if it was ascending
         // before.
         EXPECT_THAT(sectionIds(layer.effects), ElementsAre(5, 9, 2));

         SonocraftModifierSection modifier;
         modifier.findOrInsertParameter(4);
         modifier.findOrInsertParameter(1);
         // The reference is taken from the last insertion, because another insertion into the list
         // could move the elements and leave it dangling.
         SonocraftModifiableParameter& fresh = modifier.findOrInsertParameter(2);
         EXPECT_THAT(sectionIds(modifier.parameters), ElementsAre(1, 2, 4));
         EXPECT_FALSE(fresh.active);
         EXPECT_EQ(fresh.effectId, -1);
         EXPECT_EQ(fresh.parameterId, -1);
         // A parameter inserted this way starts with five zero points and one value of -1, whereas
         // a default-constructed one has both lists empty.
         EXPECT_THAT(fresh.curvepoints, ElementsAre(0, 0, 0, 0, 0));
         EXPECT_THAT(fresh.parameterValue, ElementsAre(-1));

         SonocraftEffectSection section;
         section.findOrInsertStatusParameter(3).value = 8;
         EXPECT_EQ(section.findOrInsertStatusParameter(0).value, -1);
         EXPECT_THAT(ids(section.statusParameters), ElementsAre(0, 3));
         // The plain find returns null for a missing id and inserts nothing.
         EXPECT_EQ(section.findStatusParameter(7), nullptr);
     }},
    {"a modifier section merges its control position and curves into layers of five points",
     [] {
         LiveSonocraftLayer layer = constructedLayer();
         SonocraftModifierSection received(1, {SonocraftModifiableParameter(0, 4, 2, {0, 25, 50, 75, 100})});
         received.potmeterValue.set(64);
         received.previousPotmeterValue.set(12);
         EXPECT_TRUE(layer.applyModifierSection(received));
         EXPECT_TRUE(layer.changed);
         const SonocraftModifierSection& merged = *layer.findModifierSection(1);
         EXPECT_EQ(merged.potmeterValue.get(), 64u);
         // The received previous position, 12, is not copied into the merged section.
         EXPECT_FALSE(merged.previousPotmeterValue.hasValue());
         EXPECT_THAT(merged.parameters[0].curvepoints, ElementsAre(0, 25, 50, 75, 100));
         // The outer keys are the section id and the parameter id. In each pair the first number
         // is the word's place in the block: 0 for the effect id, 1 for the parameter id, 2 + i
         // for curve point i. Point 0 stays at 0, so place 2 is missing, and 25 appears at place
         // 3.
         EXPECT_THAT(layer.modifierChanges.at(1).at(0),
                     ElementsAre(Pair(0, 4), Pair(1, 2), Pair(3, 25), Pair(4, 50), Pair(5, 75), Pair(6, 100)));

         layer.changed = false;
         SonocraftModifierSection same = received;
         same.potmeterValue.clear();
         // Here the result is true although nothing differs, so it cannot stand in for the changed
         // flag, which stays false.
         EXPECT_TRUE(layer.applyModifierSection(same));
         EXPECT_FALSE(layer.changed);
     }},
    {"a received curve shorter than the layer's is compared only where both have points",
     [] {
         LiveSonocraftLayer layer = constructedLayer();
         layer.findOrInsertModifierSection(1).findOrInsertParameter(0);
         // Both ids are -1, as in the inserted parameter, so only the curve can differ. Points 0
         // and 1 become 9 and 8, and the other three keep their zeros.
         EXPECT_TRUE(layer.applyModifiableParameter(SonocraftModifiableParameter(0, -1, -1, {9, 8}), 1));
         EXPECT_THAT(layer.findModifierSection(1)->parameters[0].curvepoints, ElementsAre(9, 8, 0, 0, 0));
         // An empty curve leaves no points to compare, so there is no change to report.
         EXPECT_FALSE(layer.applyModifiableParameter(SonocraftModifiableParameter(0, -1, -1, {}), 1));
     }},
    {"curves are not merged into a layer read from the wire (curve length 0)",
     [] {
         LiveSonocraftLayer layer;
         EXPECT_TRUE(layer.applyModifiableParameter(SonocraftModifiableParameter(0, 3, -1, {9, 9, 9, 9, 9}), 1));
         // The five zeros come from inserting the parameter and not from the received curve. Only
         // the effect id 3 differs from its starting -1, which leaves the single entry (0, 3).
         EXPECT_THAT(layer.findModifierSection(1)->parameters[0].curvepoints, ElementsAre(0, 0, 0, 0, 0));
         EXPECT_THAT(layer.modifierChanges.at(1).at(0), ElementsAre(Pair(0, 3)));
     }},
    {"a live update made from one section holds it in both layers",
     [] {
         const LiveSonocraft fromEffect(SonocraftEffectSection(2, {{0, 5}}));
         for (const PersistenceLayer key : liveSonocraftLayerIds) {
             ASSERT_NE(fromEffect.getLayer(key).findEffectSection(2), nullptr);
             EXPECT_TRUE(fromEffect.getLayer(key).changed);
             EXPECT_EQ(fromEffect.getLayer(key).curvepoints, 5u);
         }
         // Both layers hold the section, and the lookup returns the first of them. With no
         // modifier section in either layer, the modifier lookup falls back to emptyLayer.
         EXPECT_EQ(&fromEffect.getEffectLayer(), &fromEffect.layers.at(kLayer1));
         EXPECT_EQ(&fromEffect.getModifierLayer(), &fromEffect.emptyLayer);

         const LiveSonocraft fromModifier(SonocraftModifierSection(0, {SonocraftModifiableParameter(0)}));
         EXPECT_TRUE(fromModifier.hasLayerContent(kLayer2));
         EXPECT_EQ(&fromModifier.getModifierLayer(), &fromModifier.layers.at(kLayer1));
         EXPECT_EQ(fromModifier.effectId, LiveSonocraft::kUnknownId);
         EXPECT_EQ(fromModifier.productId, LiveSonocraft::kUnknownId);
     }},
    {"the lookups find the later layer when only it has sections; removeLayersExcept prunes",
     [] {
         LiveSonocraft live;
         live.layers[kLayer2].modifiers.emplace_back();
         live.layers[kLayer2].effects.emplace_back();
         EXPECT_EQ(&live.getEffectLayer(), &live.layers.at(kLayer2));
         EXPECT_EQ(&live.getModifierLayer(), &live.layers.at(kLayer2));
         // Indexing the map creates an entry under key 5, outside the two layers a preset is built
         // with.
         live.layers[static_cast<PersistenceLayer>(5)];
         live.removeLayersExcept(kLayer2);
         EXPECT_FALSE(live.hasLayer(kLayer1));
         EXPECT_TRUE(live.hasLayer(kLayer2));
         // Pruning touches only layers 1 and 2; another key such as 5 survives. With
         // kUnplacedLayer neither of the two is spared, so key 5 is the one entry left.
         EXPECT_TRUE(live.hasLayer(static_cast<PersistenceLayer>(5)));
         live.removeLayersExcept(kUnplacedLayer);
         EXPECT_EQ(live.layers.size(), 1u);
     }},
    {"defaults: parameters start at zero, modifiable parameters are active only when assigned",
     [] {
         const SonocraftParameter parameter;
         EXPECT_EQ(parameter.id, 0);
         EXPECT_EQ(parameter.value, 0);
         EXPECT_TRUE(SonocraftModifiableParameter(0, 1, 2, {}).active);
         // One unassigned id, given as -1, is enough to make the parameter inactive, whichever of
         // the two it is.
         EXPECT_FALSE(SonocraftModifiableParameter(0, -1, 2, {}).active);
         EXPECT_FALSE(SonocraftModifiableParameter(0, 1, -1, {}).active);
         EXPECT_TRUE(SonocraftModifiableParameter(0, 1, 2, {}).parameterValue.empty());
         const SonocraftModifiableParameter unassigned;
         EXPECT_TRUE(unassigned.curvepoints.empty());
         EXPECT_TRUE(unassigned.parameterValue.empty());
         EXPECT_EQ(unassigned.effectId, -1);
     }},
    {"Optional holds at most what was set and shares one default",
     [] {
         Optional<Artist> artist;
         EXPECT_FALSE(artist.hasValue());
         // Two separate empty objects return the same address, so the default is shared and does
         // not live inside the temporary.
         EXPECT_EQ(&artist.get(), &Optional<Artist>().get());
         EXPECT_EQ(artist.get().id, "");
         artist.push_back(Artist{"a", "b"});
         // Setting replaces the element pushed before, so the size stays 1 and the name is "d" and
         // not "b".
         artist.set(Artist{"c", "d"});
         ASSERT_EQ(artist.size(), 1u);
         EXPECT_EQ(artist.get().name, "d");
     }},
};

TEST(LiveSonocraftTest, ContainerOperations) {
    for (const ContainerCase& c : kContainerCases) {
        // Adds the case name to failure messages raised inside the lambda; the scope ends with
        // each pass of the loop, so names do not mix.
        SCOPED_TRACE(c.name);
        c.check();
    }
}

}  // namespace
}  // namespace framework::datamodel
