/*
 * Checks a slot's preset model directly and through the product state list: fresh values, clamped
 * stores, refused indexes, loading of raw preset data, effect changes, lookups, status texts and
 * editor tabs. A test usually connects a product first and gets back the slot that later calls on
 * the list act on, so a write through the list can be read from the slot. The load tests build a
 * word list in the slot's own layout, turn it into bytes and load it. Parameter words encode their
 * section and position, so a misplaced word shows up as a wrong number.
 */
#include "model/ProductStateList.h"

#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/ProductModelTable.h"

#include "model/ProductStatesFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace model {
namespace {

using namespace model::testing;

// Preset data: the 24-byte head, then big-endian words.
std::vector<uint8_t> presetData(const std::vector<int32_t>& words) {
    // The head is 0xFF rather than zero, so a loader that read its words from offset 0 would get
    // -1 for the first six instead of the values the tests expect.
    std::vector<uint8_t> data(SlotPresetModel::kPresetDataHeadSize, 0xFF);
    for (const int32_t word : words) {
        // Unsigned, so that the shifts only move bits: -1 goes out as FF FF FF FF and 204 as 00 00
        // 00 CC.
        const auto value = static_cast<uint32_t>(word);
        for (int shift = 24; shift >= 0; shift -= 8)
            data.push_back(static_cast<uint8_t>(value >> shift));
    }
    return data;
}

class SlotPresetModelTest : public testing::ProductStatesFixture {
protected:
    // One word per section parameter (its position), then every modifier value
    // as -1 except the words given for the first modifier.
    std::vector<int32_t> wordsFor(SlotPresetModel& slot, const std::vector<int32_t>& firstModifier) {
        // The order must match the one in which the loader reads: parameters section by section,
        // then the values of one modifier after another. Section 2, parameter 4 becomes 204; the
        // numbers stay distinct while a section has no more than 100 parameters.
        std::vector<int32_t> words;
        for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s)
            for (int p = 0; p < slot.getSectionParameterCount(s); ++p)
                words.push_back(100 * s + p);
        // The modifier's own value count bounds the loop, so surplus entries of firstModifier are
        // dropped, and a shorter list is filled up with -1.
        for (int n = 0; n < slot.modifiers.size(); ++n)
            for (int v = 0; v < slot.getModifierValueCount(n); ++v)
                words.push_back(n == 0 && v < static_cast<int>(firstModifier.size()) ? firstModifier[v] : -1);
        return words;
    }
};

TEST_F(SlotPresetModelTest, NewSlotStartsAtZeroAndUnassignedModifiers) {
    auto& slot = connect(kTripleDelay);
    EXPECT_EQ(slot.currentEffectIndex, 0);
    EXPECT_EQ(slot.getCurrentEffectName(), "Marlin Triple Delay");
    for (int s = 0; s < slot.getCurrentEffectSectionCount(); ++s)
        for (int p = 0; p < slot.getSectionParameterCount(s); ++p)
            EXPECT_EQ(slot.getParameterValue(s, p), 0);
    ASSERT_FALSE(slot.modifiers.isEmpty());
    for (const auto& modifier : slot.modifiers) {
        // A target row holds the section, the parameter and then the curve points, hence the 2.
        // With 3 curve points and 4 rows the count would be (3 + 2) * 4 = 20.
        EXPECT_EQ(modifier.valueCount, (modifier.curvePointCount + 2) * modifier.targetRowCount);
        for (const auto& value : modifier.values) {
            EXPECT_EQ(value.value, -1);
            EXPECT_EQ(value.kind, ParameterValue::kModifierValue);
            EXPECT_EQ(value.ownerId, modifier.id);
        }
    }
}

// An id packs the position from bit 16 up, the section or modifier in bits 8 to 15 and the kind in
// the low byte. Parameter 3 of section 1 gives 3 << 16 | 1 << 8 | 0 = 0x00030100; value 2 of
// modifier 1 has kind 1 and gives 0x00020101.
TEST_F(SlotPresetModelTest, ValueIdsCarryKindSectionAndPosition) {
    auto& slot = connect(kTripleDelay);
    const auto* section = slot.getCurrentEffectSection(1);
    ASSERT_NE(section, nullptr);
    const auto& entry = section->parameters.getReference(3);
    EXPECT_EQ(entry.getId(), 0x00030100u);
    EXPECT_EQ(slot.modifiers.getReference(1).values.getReference(2).getId(), 0x00020101u);
}

// The result of a store tells whether the stored value changed, judged after clamping. 250 is
// stored as 100 and reports true, a further 100 reports false; -5 becomes 0 and reports true, a
// further 0 reports false.
TEST_F(SlotPresetModelTest, StoresClampToTheParameterRange) {
    connect(kMarlinDelay);
    // Section 1, parameter 14: 0 to 100.
    ASSERT_EQ(list.getParameterMinimum(1, 14), 0);
    ASSERT_EQ(list.getParameterMaximum(1, 14), 100);
    EXPECT_TRUE(list.setParameterValue(1, 14, 250));
    EXPECT_EQ(list.getCurrentSlotPresetModel()->getParameterValue(1, 14), 100);
    EXPECT_FALSE(list.setParameterValue(1, 14, 100));
    EXPECT_TRUE(list.setParameterValue(1, 14, -5));
    EXPECT_EQ(list.getCurrentSlotPresetModel()->getParameterValue(1, 14), 0);
    EXPECT_FALSE(list.setParameterValue(1, 14, 0));
}

// Each getter has its own answer for a bad index, which callers have to know: -1 for parameter
// values and counts, null for sections and modifiers, empty text for names, but 0 for modifier
// values.
TEST_F(SlotPresetModelTest, OutOfRangeIndexesStoreNothing) {
    auto& slot = connect(kTripleDelay);
    const int sections = slot.getCurrentEffectSectionCount();
    const int count = slot.getSectionParameterCount(0);
    // Both indexes are tried just below and just past their range; the last case lies far beyond
    // the count.
    const int cases[][2] = {{-1, 0}, {0, -1}, {sections, 0}, {0, count}, {0, 1000}};
    for (const auto& c : cases) {
        EXPECT_FALSE(list.setParameterValue(c[0], c[1], 1)) << c[0] << " " << c[1];
        EXPECT_EQ(slot.getParameterValue(c[0], c[1]), -1);
        EXPECT_FALSE(slot.isParameterVisible(c[0], c[1]));
    }
    EXPECT_FALSE(list.setParameterValueInSection(-1, 0, 1));
    EXPECT_FALSE(list.setParameterValueInSection(sections, 0, 1));
    EXPECT_FALSE(list.setParameterValueInSection(0, 1000, 1));
    EXPECT_EQ(slot.getCurrentEffectSection(-1), nullptr);
    EXPECT_EQ(slot.getCurrentEffectSection(sections), nullptr);
    EXPECT_EQ(slot.getSectionParameterCount(sections), -1);
    EXPECT_EQ(slot.getSectionSecondaryCount(-1), -1);
    EXPECT_EQ(list.getSectionName(sections), "");
    EXPECT_EQ(list.getParameterName(0, 1000), "");

    const int modifiers = slot.modifiers.size();
    const int values = slot.getModifierValueCount(0);
    EXPECT_FALSE(list.setModifierValue(modifiers, 0, 5));
    EXPECT_FALSE(list.setModifierValue(0, values, 5));
    EXPECT_FALSE(list.setModifierValue(-1, 0, 5));
    // This setter is called for its effect alone: the checks after it show that the bad indexes
    // are still answered as before.
    list.setModifierValueByIndex(0, values, 5);
    list.setModifierValueByIndex(modifiers, 0, 5);
    // 0 is also a value a modifier can hold, so it can't be used to detect a bad index.
    EXPECT_EQ(slot.getModifierValue(0, values), 0);
    EXPECT_EQ(slot.findModifierByIndex(modifiers), nullptr);

    // The last valid index, next to the refused one above, so an off-by-one in either direction
    // fails.
    EXPECT_TRUE(list.setModifierValue(0, values - 1, 12345));  // curve points are not clamped
    EXPECT_EQ(slot.getModifierValue(0, values - 1), 12345);
}

TEST_F(SlotPresetModelTest, LoadFillsParametersAndModifiersUnclamped) {
    auto& slot = connect(kTripleDelay);
    // The first target is section 1, parameter 2, which exists, so the load reports success; 9999
    // lands in the first curve point of that row.
    const auto data = presetData(wordsFor(slot, {1, 2, 9999}));
    // Ties the word order of the helper to the slot's own count: if the layout gains or loses a
    // value, this fails before the checks below mislead.
    ASSERT_EQ(data.size(), SlotPresetModel::kPresetDataHeadSize + 4u * static_cast<size_t>(slot.getPresetValueCount()));
    EXPECT_TRUE(list.loadSonocraftData(data.data(), data.size()));
    // Loading bypasses the clamp that a store through setParameterValue applies.
    EXPECT_EQ(slot.getParameterValue(2, 4), 204);  // beyond the range, stored as it came
    EXPECT_EQ(slot.getModifierValue(0, 0), 1);
    EXPECT_EQ(slot.getModifierValue(0, 1), 2);
    EXPECT_EQ(slot.getModifierValue(0, 2), 9999);
}

// A false result here doesn't mean that the slot is untouched: parameters and modifiers have been
// replaced by then. That differs from data that is too short, which stores nothing.
TEST_F(SlotPresetModelTest, LoadReportsAnInvalidFirstTargetButKeepsTheData) {
    auto& slot = connect(kTripleDelay);
    // With sections 0 to 2, the 7 used below is certain to be out of range.
    ASSERT_EQ(slot.getCurrentEffectSectionCount(), 3);
    const struct {
        std::vector<int32_t> firstRow;
        bool result;
    } cases[] = {
        {{7, 0}, false},                                    // no section 7
        {{1, slot.getSectionParameterCount(1)}, false},     // no such parameter
        {{1, slot.getSectionParameterCount(1) - 1}, true},  //
        {{-1, -1}, true},                                   // unassigned
    };
    for (const auto& c : cases) {
        const auto data = presetData(wordsFor(slot, c.firstRow));
        EXPECT_EQ(list.loadSonocraftData(data.data(), data.size()), c.result) << c.firstRow[0];
        EXPECT_EQ(slot.getModifierValue(0, 0), c.firstRow[0]);
        // Section 1, parameter 2 carries 100 * 1 + 2, whatever the target's verdict.
        EXPECT_EQ(slot.getParameterValue(1, 2), 102);
    }
}

// A negative parameter makes the whole row unassigned: the second row comes in as 2, -1 and is
// stored as -1, -1, while the valid first row keeps 2, 3.
TEST_F(SlotPresetModelTest, LoadTurnsANegativeParameterIntoAnUnassignedRow) {
    auto& slot = connect(kTripleDelay);
    const int rowLength = slot.modifiers.getReference(0).entriesPerRow;
    // Two full rows, the second starting at index rowLength. The first modifier needs at least two
    // target rows, or wordsFor would drop the second one.
    std::vector<int32_t> firstModifier(static_cast<size_t>(2 * rowLength), 0);
    firstModifier[0] = 2;
    firstModifier[1] = 3;
    firstModifier[static_cast<size_t>(rowLength)] = 2;
    firstModifier[static_cast<size_t>(rowLength) + 1] = static_cast<int32_t>(0xFFFFFFFFu);
    const auto data = presetData(wordsFor(slot, firstModifier));
    EXPECT_TRUE(list.loadSonocraftData(data.data(), data.size()));
    EXPECT_EQ(slot.getModifierValue(0, 0), 2);
    EXPECT_EQ(slot.getModifierValue(0, 1), 3);
    EXPECT_EQ(slot.getModifierValue(0, rowLength), -1);
    EXPECT_EQ(slot.getModifierValue(0, rowLength + 1), -1);
}

TEST_F(SlotPresetModelTest, ShortDataIsRefusedWithoutReadingPastIt) {
    auto& slot = connect(kTripleDelay);
    const auto full = presetData(wordsFor(slot, {1, 1}));
    // Nothing at all, a head one byte short, a whole head without words, and a last word that
    // lacks one byte.
    for (const size_t size : {size_t{0}, size_t{23}, size_t{24}, full.size() - 1}) {
        // An exact-size heap copy, so a read past the end is caught by the sanitizers.
        std::vector<uint8_t> data(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(slot.loadSonocraftData(data.data(), data.size())) << size;
        // A load that stored words before finding the end would leave 102 here, so the length has
        // to be checked before the first store.
        EXPECT_EQ(slot.getParameterValue(1, 2), 0);
        EXPECT_EQ(slot.getModifierValue(0, 0), -1);
    }
    EXPECT_FALSE(slot.loadSonocraftData(nullptr, full.size()));
}

TEST_F(SlotPresetModelTest, SelectEffectRebuildsTheModifiersOfThatEffect) {
    auto& slot = connect(kPalisade);
    ASSERT_GE(slot.effects.size(), 2);
    // A mark in the old modifiers: if they were reused instead of rebuilt, the 3 would survive and
    // fail the check for -1 below.
    slot.modifiers.getReference(0).values.getReference(0).value = 3;
    const juce::String second = slot.effects.getReference(1).name;
    EXPECT_TRUE(slot.selectEffect(second));
    EXPECT_EQ(slot.currentEffectIndex, 1);
    EXPECT_EQ(slot.getCurrentEffectName(), second);
    for (const auto& modifier : slot.modifiers) {
        // The number of target rows depends on the product, the modifier and the effect together,
        // so a change of effect can change the length of the value array.
        EXPECT_EQ(modifier.targetRowCount, catalogue::effects::getModifierParameterCountForEffect(
                                               kPalisade, modifier.name.toStdString(), second.toStdString()));
        for (const auto& value : modifier.values)
            EXPECT_EQ(value.value, -1);
    }

    // An unknown name must leave both the index and the modifiers alone, not clear them first and
    // then fail.
    const auto modifierNames = slot.getModifierNames();
    EXPECT_FALSE(slot.selectEffect("No such effect"));
    EXPECT_EQ(slot.currentEffectIndex, 1);
    EXPECT_EQ(slot.getModifierNames(), modifierNames);
}

TEST_F(SlotPresetModelTest, ModifierLookups) {
    auto& slot = connect(kTripleDelay);
    const auto names = slot.getModifierNames();
    ASSERT_EQ(names.size(), slot.modifiers.size());
    // Compares addresses: the lookup returns the slot's own modifier, not a copy.
    EXPECT_EQ(slot.findModifier(names[1]), &slot.modifiers.getReference(1));
    EXPECT_EQ(slot.findModifier("none"), nullptr);
    EXPECT_EQ(slot.getModifierHardwareInput(names[0]), slot.modifiers.getReference(0).hardwareInputIndex);
    EXPECT_EQ(slot.getModifierHardwareInput("none"), -1);
    EXPECT_FALSE(slot.isModifierToggleSwitch(names[0]));

    const auto copy = ModifierModel::copyDefinition(&slot.modifiers.getReference(0));
    EXPECT_EQ(copy.name, names[0]);
    EXPECT_EQ(copy.valueCount, slot.modifiers.getReference(0).valueCount);
    // A blank definition claims one value but holds none, so loops must not index the array by
    // valueCount. getValue answers the missing entry with one whose id is 0.
    const auto blank = ModifierModel::copyDefinition(nullptr);
    EXPECT_EQ(blank.valueCount, 1);
    EXPECT_TRUE(blank.values.isEmpty());
    EXPECT_EQ(blank.getValue(0).getId(), 0u);

    // A copy, so that removing its rows leaves the slot's modifier as it was.
    auto modifier = slot.modifiers.getReference(0);
    modifier.setTargetRowCount(0);
    EXPECT_EQ(modifier.valueCount, 0);
    EXPECT_TRUE(modifier.values.isEmpty());
}

TEST_F(SlotPresetModelTest, StatusParametersCarryTheirTexts) {
    EXPECT_EQ(getStatusParameterLabels("KILL_DRY"),
              std::make_pair(juce::String("Killdry on"), juce::String("Killdry off")));
    EXPECT_EQ(getStatusParameterLabels("SQUEEZE").second, "-1");
    // The lookup is case-sensitive; an unknown name gives two empty texts.
    EXPECT_EQ(getStatusParameterLabels("kill_dry"), std::make_pair(juce::String(), juce::String()));

    for (int i = 0; i < list.getStateCount(); ++i) {
        const auto* slot = list.getState(i)->getSlot(0);
        // A state may have no slot 0. The conditional then yields an empty array, and the loop
        // keeps that temporary alive until it ends.
        for (const auto& status : slot != nullptr ? slot->statusParameters : juce::Array<StatusParameterModel>()) {
            EXPECT_EQ(std::make_pair(status.onText, status.offText), getStatusParameterLabels(status.name));
            EXPECT_EQ(status.value, 0);
        }
    }

    // The current slot's status parameters through the list.
    for (int i = 0; i < list.getStateCount(); ++i) {
        const auto* slot = list.getState(i)->getSlot(0);
        if (slot == nullptr || slot->statusParameters.isEmpty())
            continue;
        // The slot was fetched before connecting and is used afterwards, so the checks rely on
        // connectProduct keeping the same slot object.
        list.connectProduct(static_cast<uint16_t>(list.getState(i)->productId));
        const auto& first = slot->statusParameters.getReference(0);
        EXPECT_TRUE(list.hasStatusParameters());
        EXPECT_EQ(list.getStatusParameterName(0), first.name);
        EXPECT_EQ(list.getStatusParameterGroup(0), first.groupId);
        EXPECT_FALSE(list.isStatusParameterOn(0));
        list.setStatusParameterValue(0, 1);
        EXPECT_TRUE(list.isStatusParameterOn(0));
        // One past the end: the store must be harmless, and the getters answer with empty text or
        // 0.
        list.setStatusParameterValue(slot->statusParameters.size(), 1);
        EXPECT_EQ(list.getStatusParameterName(slot->statusParameters.size()), "");
        EXPECT_EQ(list.getStatusParameterValueIndex(-1), 0);
        // One product is enough; reaching the end of the loop means nothing was checked, which
        // counts as a failure.
        return;
    }
    FAIL() << "no product with status parameters";
}

TEST_F(SlotPresetModelTest, SingleEffectSlotKeepsOneUnnamedTab) {
    // Copied, because the tabs are changed next and the shared product table must stay as it is.
    auto definition = *catalogue::products::findProductModel(kMarlinV4);
    definition.editorTabs = {{2, "Marlin V4 Delay"}, {3, "Other"}};
    ProductStateList custom(std::vector<catalogue::products::ProductModelDefinition>{definition});
    const auto tabs = custom.getState(0)->getSlot(0)->getEffectTypes();
    // Of the two tabs only the first stays, with its type id 2 but without its name.
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs[0].effectTypeId, 2u);
    EXPECT_EQ(tabs[0].name, "");

    // The counterpart: a board with several effects keeps the names of its tabs.
    auto& board = connect(kPalisade);
    for (const auto& tab : board.effectTypes)
        EXPECT_FALSE(tab.name.empty());
}

}  // namespace
}  // namespace model
