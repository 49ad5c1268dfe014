/*
 * Checks stores that are built from plain values and keep their data in memory, with no database
 * behind them. The settings and mapping stores fill an object supplied by the caller, either
 * merging into it or replacing its content. The live preset store is addressed by slot, layer and
 * section, and changes only entries it already holds. Each test writes through one operation and
 * reads back through another, so both have to agree on the same stored state.
 */
#include "framework/database/LivePresetStore.h"
#include "framework/database/MidiCCMappingStore.h"
#include "framework/database/SettingsTextStore.h"
#include "framework/database/SettingsValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framework::database {
namespace {

using datamodel::LiveSonocraft;
using datamodel::SettingsGroup;
using datamodel::SonocraftEffectSection;
using datamodel::SonocraftModifiableParameter;
using datamodel::SonocraftModifierSection;
using datamodel::SonocraftParameter;
using datamodel::views::AssignedLiveSonocraft;
using ::testing::ElementsAre;

TEST(SettingsStoresTest, TextAndValueStoresFillGroupsInKeyOrder) {
    // The group already holds "zeta", so that entry keeps position 0 and takes the new value,
    // while "alpha" is new and goes behind it.
    const SettingsTextStore texts({{"zeta", "last"}, {"alpha", "first"}});
    SettingsGroup group("General", {datamodel::Setting("zeta", "old", "int", "", "", "", "", "")});
    ASSERT_TRUE(texts.getSettings(group));
    ASSERT_EQ(group.settings.size(), 2u);
    EXPECT_EQ(group.settings[0].value, "last");  // replaced in place, whole
    EXPECT_EQ(group.settings[0].type, "");
    EXPECT_EQ(group.settings[1].key, "alpha");

    SettingsValueStore values({{"kept", 4}});
    // Values are stored as integers: "12beats" keeps its leading 12, empty text becomes 0 and "
    // -7" loses its space. The keys go in as b, a, c and come back sorted, with "kept" from the
    // constructor still present.
    const SettingsGroup written(
        "General", {datamodel::Setting("b", "12beats"), datamodel::Setting("a", ""), datamodel::Setting("c", " -7")});
    ASSERT_TRUE(values.setValues(written));
    SettingsGroup read("General");
    ASSERT_TRUE(values.getValues(read));
    std::vector<std::string> pairs;
    for (const datamodel::Setting& setting : read.settings)
        pairs.push_back(setting.key + "=" + setting.value);
    EXPECT_THAT(pairs, ElementsAre("a=0", "b=12", "c=-7", "kept=4"));
}

TEST(SettingsStoresTest, CcMappingStoreHandsOutACopy) {
    datamodel::MidiCCMapping mapping;
    mapping.ccNumber = 7;
    const MidiCCMappingStore store({mapping});
    // Starts with three entries so that the final size of 1 proves the list is replaced, not
    // extended.
    std::vector<datamodel::MidiCCMapping> list(3);
    ASSERT_TRUE(store.getMappings(list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ccNumber, 7);
}

// Slot 2: layer 1 with effect section 5 (preset parameters 0 and 1, status
// parameter 9) and modifier section 1 with parameter 0.
class LivePresetStoreTest : public ::testing::Test {
protected:
    static AssignedLiveSonocraft slotTwo() {
        LiveSonocraft live("sc", "Live");
        SonocraftEffectSection effect(5, {{0, 10}, {1, 11}});
        effect.statusParameters = {{9, 90}};
        live.getOrCreateLayer(datamodel::kLayer1).effects = {effect};
        // Asking for layer 1 again has to return the layer created above; a fresh one would drop
        // the effect section just assigned.
        live.getOrCreateLayer(datamodel::kLayer1).modifiers = {
            SonocraftModifierSection(1, {SonocraftModifiableParameter(0, 5, 1, {1, 2, 3, 4, 5})})};
        return AssignedLiveSonocraft(2, live);
    }

    LivePresetStore store{{slotTwo()}};
};

// Each refused call misses at a different level: parameter 7, section 6 and slot 3 do not exist.
// The reads that follow confirm that the accepted values arrived and that the refused parameter 7
// was not added.
TEST_F(LivePresetStoreTest, ParametersChangeOnlyWhereTheyExist) {
    EXPECT_TRUE(store.setPresetParameter({1, 111}, 2, 1, 5));
    EXPECT_FALSE(store.setPresetParameter({7, 1}, 2, 1, 5));  // parameters are never added
    EXPECT_FALSE(store.setPresetParameter({1, 1}, 2, 1, 6));
    EXPECT_FALSE(store.setPresetParameter({1, 1}, 3, 1, 5));
    EXPECT_TRUE(store.setStatusParameter({9, 99}, 2, -1, 5));  // -1: the layer with sections

    SonocraftParameter read;
    ASSERT_TRUE(store.getPresetParameter(read, 2, 1, 5, 1));
    EXPECT_EQ(read.value, 111);
    ASSERT_TRUE(store.getStatusParameter(read, 2, 1, 5, 9));
    EXPECT_EQ(read.value, 99);
    EXPECT_FALSE(store.getPresetParameter(read, 2, 1, 5, 7));

    SonocraftEffectSection section;
    ASSERT_TRUE(store.getEffectSection(section, 2, 1, 5));
    EXPECT_EQ(section.presetParameters.size(), 2u);
    EXPECT_FALSE(store.getEffectSection(section, 2, 2, 5));
}

TEST_F(LivePresetStoreTest, ApplyingSectionsChangesOnlyKnownSectionsAndParameters) {
    EXPECT_FALSE(store.applyEffectSection(SonocraftEffectSection(6, {{0, 1}}), 2, 1, 6));
    // An empty section for a known id succeeds and changes nothing. In the next call parameter 0
    // becomes 20 and the unknown parameter 4 is skipped, so the result is still true and the
    // section keeps two parameters.
    EXPECT_TRUE(store.applyEffectSection(SonocraftEffectSection(5), 2, 1, 5));
    EXPECT_TRUE(store.applyEffectSection(SonocraftEffectSection(5, {{0, 20}, {4, 40}}), 2, 1, 5));

    SonocraftModifiableParameter moved(0, 5, 0, {9, 9, 9, 9, 9});
    moved.active = false;
    EXPECT_TRUE(
        store.applyModifierSection(SonocraftModifierSection(1, {moved, SonocraftModifiableParameter(3)}), 2, 1, 1));
    // Applying a section passes over the unknown parameter 3 and succeeds, but setting that same
    // parameter directly reports false.
    EXPECT_FALSE(store.setModifiableParameter(SonocraftModifiableParameter(3), 2, 1, 1));

    SonocraftModifierSection modifier;
    ASSERT_TRUE(store.getModifierSection(modifier, 2, 1, 1));
    ASSERT_EQ(modifier.parameters.size(), 1u);
    EXPECT_EQ(modifier.parameters[0].parameterId, 0);
    EXPECT_FALSE(modifier.parameters[0].active);

    SonocraftEffectSection section;
    ASSERT_TRUE(store.getEffectSection(section, 2, 1, 5));
    EXPECT_EQ(section.presetParameters[0].value, 20);
    EXPECT_EQ(section.presetParameters.size(), 2u);
}

TEST_F(LivePresetStoreTest, ApplyLivePresetGoesThroughTheStoresOwnOperations) {
    // Counts the calls that arrive through the virtual method. The count stays 0 if
    // applyLivePreset writes to the stored data without going through it, and then an override in
    // a derived store would be bypassed.
    struct CountingStore : LivePresetStore {
        using LivePresetStore::LivePresetStore;
        int presetParameters = 0;
        bool setPresetParameter(const SonocraftParameter& p, std::int32_t slot, std::int32_t layer,
                                std::int32_t effectId) override {
            ++presetParameters;
            return LivePresetStore::setPresetParameter(p, slot, layer, effectId);
        }
    };
    CountingStore counting({slotTwo()});

    LiveSonocraft update;
    update.getOrCreateLayer(datamodel::kLayer1).effects = {SonocraftEffectSection(5, {{0, 1}, {1, 2}})};
    update.getOrCreateLayer(datamodel::kLayer2).effects = {SonocraftEffectSection(5, {{0, 3}})};
    // Two parameters of layer 1 are passed on, giving a count of 2. The section that has no
    // counterpart in layer 2 is skipped without turning the result false, whereas an unknown slot
    // does.
    EXPECT_TRUE(counting.applyLivePreset(AssignedLiveSonocraft(2, update)));
    EXPECT_EQ(counting.presetParameters, 2);  // layer 2 of the stored preset has no section 5
    EXPECT_FALSE(counting.applyLivePreset(AssignedLiveSonocraft(4, update)));

    SonocraftParameter read;
    ASSERT_TRUE(counting.getPresetParameter(read, 2, 1, 5, 1));
    EXPECT_EQ(read.value, 2);
}

TEST_F(LivePresetStoreTest, LivePresetsCopyOutWholeOrByLayer) {
    AssignedLiveSonocraft preset;
    // A layer number limits the copy to that layer, and -1 copies the whole preset. Layer 2 is
    // then present although slotTwo fills only layer 1. The same object is reused, so the second
    // call also has to bring back what the first left out.
    ASSERT_TRUE(store.getLivePreset(preset, 2, 1));
    EXPECT_EQ(preset.slotNumber, 2);
    EXPECT_TRUE(preset.liveSonocraft.hasLayer(datamodel::kLayer1));
    EXPECT_FALSE(preset.liveSonocraft.hasLayer(datamodel::kLayer2));
    ASSERT_TRUE(store.getLivePreset(preset, 2, -1));
    EXPECT_TRUE(preset.liveSonocraft.hasLayer(datamodel::kLayer2));
    EXPECT_FALSE(store.getLivePreset(preset, 0, -1));

    // Filled with another name first, so the comparison fails if getDefault returns true without
    // writing to it.
    LiveSonocraft fallback("x", "not default");
    ASSERT_TRUE(store.getDefault(fallback));
    EXPECT_EQ(fallback.name, LiveSonocraft().name);  // no slot 0: a default live preset

    LivePresetStore withSlotZero({AssignedLiveSonocraft(0, LiveSonocraft("zero", "Zero"))});
    ASSERT_TRUE(withSlotZero.getDefault(fallback));
    EXPECT_EQ(fallback.name, "Zero");

    std::vector<AssignedLiveSonocraft> all;
    ASSERT_TRUE(store.getAll(all));
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace
}  // namespace framework::database
