/*
 * Checks the product model table from several sides: rules that hold for every row, exact values
 * of chosen rows, and a text dump of the whole table against a committed file. Some tests find
 * rows by product id and others by position, so reordering the table affects the latter and the
 * dump. The rules tie together data kept in separate fields, such as modifiers and knobs, effect
 * types and their parameter masks, or variants and their main rows. The look-up methods are tested
 * for their null results as well as for their order.
 */
#include "ProductTableDump.h"

#include "catalogue/products/ProductModelTable.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {
using namespace catalogue::products;
namespace dm = framework::datamodel;

// The number is a position in the table, not a product id. An invalid position throws and fails
// the test.
const ProductModelDefinition& row(size_t n) {
    return productModelTable().at(n);
}

template <typename Container, typename Value>
bool contains(const Container& values, const Value& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Names come in the stored order of the groups, which can differ from the display order that
// getModifierGroup gives.
std::vector<std::string> modifierNames(const ProductModelDefinition& r) {
    std::vector<std::string> names;
    for (const auto& group : r.modifierGroups)
        for (const auto& modifier : group.modifiers)
            names.push_back(modifier.name);
    return names;
}

// A final line without a line break still counts, and a break at the very end adds no empty line,
// so both texts compare alike either way.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST(ProductModelTable, Holds52RowsWithDistinctProductIds) {
    const auto& table = productModelTable();
    ASSERT_EQ(table.size(), 52u);

    std::set<int32_t> ids;
    for (const auto& r : table) {
        // The set reports through "second" whether the id was new, so the second row of a pair
        // with the same id is the one named.
        EXPECT_TRUE(ids.insert(r.productId).second) << "duplicate product id " << r.productId;
        EXPECT_GE(r.productId, 0);
        EXPECT_LE(r.productId, 0xFFFF);
    }
}

// A modifier can be looked up by its code without a product, so a code used twice would make that
// answer ambiguous. Variants are included and need codes of their own.
TEST(ProductModelTable, ModifierCodesAreUniqueOverTheWholeTable) {
    std::set<std::string> codes;
    for (const auto& r : productModelTable())
        for (const auto& code : modifierNames(r))
            EXPECT_TRUE(codes.insert(code).second) << "duplicate modifier code " << code << " in " << r.productId;
    EXPECT_EQ(codes.count("VM0"), 1u);
    EXPECT_EQ(codes.count("VM1"), 1u);
}

TEST(ProductModelTable, EveryRowSpeaksExactlyOneProtocol) {
    // Comparing two flags for inequality is an exclusive or: a row with both protocols fails, and
    // so does a row with neither.
    for (const auto& r : productModelTable())
        EXPECT_NE(r.speaksLegacyProtocol, r.speaksCommandProtocol) << "product " << r.productId;

    EXPECT_TRUE(findProductModel(54)->speaksCommandProtocol);
    EXPECT_TRUE(findProductModel(258)->speaksCommandProtocol);
    EXPECT_TRUE(findProductModel(257)->speaksLegacyProtocol);
}

TEST(ProductModelTable, KnobsOfKindZeroNameAModifierOfTheirRow) {
    for (const auto& r : productModelTable()) {
        // Labels are gathered over all groups of the row, since a knob does not say which group
        // its modifier belongs to.
        std::vector<std::string> labels;
        for (const auto& group : r.modifierGroups)
            for (const auto& modifier : group.modifiers)
                labels.push_back(modifier.label);

        for (const auto& knob : r.knobLayout) {
            // The boards' knobs are generic ("Knob 1") and relabel per effect type instead.
            if (knob.kind != 0 || !knob.labelByEffectType.empty())
                continue;
            EXPECT_TRUE(contains(labels, knob.name)) << "knob " << knob.name << " of product " << r.productId;
        }
    }
}

// The reverse of the test above: there a knob needs a modifier, here a modifier in the mapping
// group needs a knob. A knob of kind 1 does not count as a match even if its name fits.
TEST(ProductModelTable, EveryMappingModifierOfASinglePedalHasItsKnob) {
    for (const auto& r : productModelTable()) {
        if (r.isMultiEffect())
            continue;
        for (const auto& group : r.modifierGroups) {
            if (group.name != dm::kMappingView)
                continue;
            for (const auto& modifier : group.modifiers) {
                const auto found = std::find_if(r.knobLayout.begin(), r.knobLayout.end(),
                                                [&](const auto& k) { return k.name == modifier.label && k.kind != 1; });
                EXPECT_NE(found, r.knobLayout.end()) << modifier.name << " of product " << r.productId;
            }
        }
    }
}

// A label for an effect type without a section entry on the same product would be a leftover or a
// misspelt name, and an empty label would leave the knob without a text.
TEST(ProductModelTable, BoardKnobLabelsCoverOnlyEffectTypesWithSections) {
    for (const auto& r : productModelTable())
        for (const auto& knob : r.knobLayout)
            for (const auto& labelled : knob.labelByEffectType) {
                const auto& effectTypeName = labelled.first;
                const auto entry = std::find_if(r.effectTypeSections.begin(), r.effectTypeSections.end(),
                                                [&](const auto& e) { return e.effectTypeName == effectTypeName; });
                EXPECT_NE(entry, r.effectTypeSections.end()) << effectTypeName << " on product " << r.productId;
                EXPECT_FALSE(labelled.second.empty());
            }

    EXPECT_EQ(findProductModel(257)->knobLayout.at(2).labelByEffectType.at("Lantern Parsec Pitch Shifter"), "Voice 2");
    // Sixteen labels match the sixteen section entries that the pedalboard test expects of this
    // product.
    EXPECT_EQ(findProductModel(258)->knobLayout.at(0).labelByEffectType.size(), 16u);
    EXPECT_EQ(findProductModel(258)->knobLayout.at(0).labelByEffectType.at("Lantern Tandem 2 Doubler"), "A");
}

std::string repeated(char bit, size_t count) {
    return std::string(count, bit);
}

// "Section mask; ..." of one effect type, as the row writes it.
std::string masksOf(const ProductModelDefinition& r, const std::string& effectTypeName) {
    // Turns the masks into text such as "Router 01; Delay 1", with one digit per parameter and 1
    // for a shown one. An effect type without an entry gives "none", which differs from an entry
    // without sections, whose text is empty.
    for (const auto& entry : r.effectTypeSections)
        if (entry.effectTypeName == effectTypeName) {
            std::string text;
            for (const auto& section : entry.sections) {
                text += (text.empty() ? "" : "; ") + section.sectionName + " ";
                for (const bool bit : section.parameterMask)
                    text += bit ? '1' : '0';
            }
            return text;
        }
    return "none";
}

// The board effects' masks, the same on the three pedalboards that run them.
TEST(ProductModelTable, BoardEffectTypesShowTheirParametersOnEveryPedalboard) {
    // Two effect types share these masks. Their lengths are 14 + 27 + 20 + 19 + 11 = 91, one digit
    // for each parameter of the effect, so a digit too many or too few would shift the meaning of
    // those after it.
    const std::string delay =
        "Router 00010011000001; Delay 001111111111111111101111100; Tape Delay "
        "01111111111111111100; Modulation 1111111111111100110; Octaver 11111110110";
    // The long masks are put together from runs. The compressor and the noise gate each have 69
    // digits: the first shows parameters 0 to 10 and 45 to 68, the second 0, 1 and 17 to 44. The
    // limiter section is present in both but shows nothing.
    const std::map<std::string, std::string> expected{
        {"Lantern Marlin 2 Delay", delay},
        {"Lantern Parsec Pitch Shifter",
         "Router 0000010; Pitch Shifter 0111011111111111111111111111111111100001111111"},
        {"Lantern Halcyon Chorus", "Router 000000101; Modulation 1111111111111100110"},
        {"Lantern Quasar 2 Phaser", "Router 0001001; Phaser 011111111111111"},
        {"Lantern Copper Vibe", "Router 0001001; Vibe 0111111111111110001; Modulation 1111111111111100110"},
        {"Lantern CBH 2 Reverb",
         "Router 00010011000001; Reverb 11011111111100111110; Modulation "
         "1111111111111100110; Octaver 11111110110"},
        {"Lantern Monolith Compressor",
         "Router 0000000; Compressor " + repeated('1', 11) + repeated('0', 34) + repeated('1', 24) + "; limiter 0000"},
        {"Lantern Trellis Tremolo", "Router 0000000; Tremolo 011111111111111111111"},
        {"Lantern Zenith Harmonizer", "Router 0000000; Harmony 01101111001111100111"},
        {"Lantern Garnet Noise Gate", "Router 0000000; Noise Gate " + repeated('1', 2) + repeated('0', 15) +
                                          repeated('1', 28) + repeated('0', 24) + "; limiter 0000"},
        {"Lantern Willow Vibrato", "Router 000000101; Modulation 1111111111111100111"},
        {"Lantern Kismet Octaver",
         "Router 0000001; Octaver " + repeated('0', 8) + repeated('1', 56) + "; Modulation 1111111111111100110"},
        {"Lantern Juniper Flanger", "Router 000000101; Modulation 1111111111111100110"},
        {"Lantern Tamarind Delay", delay},
        {"Lantern Perennial Sustainer",
         "Router 1111111; Perennial 0001111111011111011; Modulation 1111111111111100110"},
    };
    for (const int32_t productId : {52, 257, 258})
        for (const auto& [effectTypeName, masks] : expected)
            EXPECT_EQ(masksOf(*findProductModel(productId), effectTypeName), masks)
                << effectTypeName << " on product " << productId;
    // This effect type is checked on product 258 alone and stands outside the map; it accounts for
    // the sixteenth section entry there.
    EXPECT_EQ(masksOf(*findProductModel(258), "Lantern Tandem 2 Doubler"),
              "Router 0000001; Overdub " + repeated('1', 39));
    // These effect types have no section entry on product 52, which is different from an entry
    // whose digits are all 0.
    for (const auto* unmasked : {"Lantern Tandem Doubler", "Lantern Insert FX Loop", "Lantern Marlin 2 Looper"})
        EXPECT_EQ(masksOf(*findProductModel(52), unmasked), "none") << unmasked;
}

// What the three knobs of the larger pedalboards drive, per effect type; the
// one-slot pedalboard's knobs are A, B and C whatever it runs.
TEST(ProductModelTable, BoardKnobsDriveTheirEffectsParameters) {
    // Each line holds the effect type, then the labels of knobs 1, 2 and 3. Knob k, counted from
    // zero, therefore reads column k + 1.
    const std::vector<std::array<std::string, 4>> expected{
        {"Lantern Tamarind Delay", "Delay", "Feedback", "FX Level"},
        {"Lantern Parsec Pitch Shifter", "Mix", "Voice 1", "Voice 2"},
        {"Lantern Halcyon Chorus", "Depth", "Speed", "FX Level"},
        {"Lantern Marlin 2 Delay", "Delay", "Feedback", "FX Level"},
        {"Lantern CBH 2 Reverb", "Decay", "Tone", "FX Level"},
        {"Lantern Quasar 2 Phaser", "Speed", "Depth", "Feedback"},
        {"Lantern Monolith Compressor", "Sustain", "Attack", "Level"},
        {"Lantern Perennial Sustainer", "A", "B", "C"},
        {"Lantern Trellis Tremolo", "Speed", "Depth", "Volume"},
        {"Lantern Zenith Harmonizer", "Mix", "Key", "Scale"},
        {"Lantern Garnet Noise Gate", "Threshold", "Damp", "Decay"},
        {"Lantern Willow Vibrato", "Depth", "Speed", "Ramp"},
        {"Lantern Kismet Octaver", "Dry", "Sub", "Up"},
        {"Lantern Copper Vibe", "Speed", "Intensity", "Volume"},
        {"Lantern Juniper Flanger", "Depth", "Speed", "Feedback"},
    };
    for (const int32_t productId : {52, 257}) {
        const auto& knobs = findProductModel(productId)->knobLayout;
        ASSERT_EQ(knobs.size(), 3u);
        for (size_t k = 0; k < knobs.size(); ++k) {
            EXPECT_EQ(knobs[k].name, "Knob " + std::to_string(k + 1));
            // The equal size rules out labels for effect types that are not listed, and the loop
            // below finds the missing or wrong ones.
            EXPECT_EQ(knobs[k].labelByEffectType.size(), expected.size());
            for (const auto& line : expected)
                EXPECT_EQ(knobs[k].labelByEffectType.at(line[0]), line[k + 1])
                    << line[0] << ", knob " << k + 1 << " on product " << productId;
        }
    }
    const auto& oneSlot = *findProductModel(258);
    // The label is worked out from the knob's position: 0 gives "A", 1 gives "B" and 2 gives "C".
    for (size_t k = 0; k < oneSlot.knobLayout.size(); ++k)
        for (const auto& entry : oneSlot.effectTypeSections)
            EXPECT_EQ(oneSlot.knobLayout[k].labelByEffectType.at(entry.effectTypeName), std::string(1, char('A' + k)));
}

TEST(ProductModelTable, RowInvariantsHold) {
    for (const auto& r : productModelTable()) {
        SCOPED_TRACE("product " + std::to_string(r.productId));

        // The value -1 in primaryProductId means "no main row", and the flag must agree with it in
        // both directions.
        EXPECT_EQ(r.isVariant, r.primaryProductId != -1);
        if (r.isVariant) {
            const auto* primary = findProductModel(r.primaryProductId);
            ASSERT_NE(primary, nullptr);
            // A main row may not be a variant itself, so one step from any variant reaches the
            // main row and no chain has to be followed.
            EXPECT_FALSE(primary->isVariant);
            EXPECT_EQ(primary->cmsProductId, r.cmsProductId);
            EXPECT_EQ(primary->code, r.code);
            EXPECT_EQ(primary->modelName, r.modelName);
        }

        // A slot count of -1 marks a row without presets, which must then list no numbers. Any
        // other count requires numbers that are usable.
        if (r.presetSlotCount == -1) {
            EXPECT_TRUE(r.presetNumbers.empty());
        } else {
            EXPECT_TRUE(r.hasUsablePresetNumbers());
        }

        // Section entries and unlisted names may mention only effect types that the row supports;
        // the reverse does not hold, as some supported types have no section entry.
        for (const auto& entry : r.effectTypeSections)
            EXPECT_TRUE(r.supportsEffectType(entry.effectTypeName)) << entry.effectTypeName;
        for (const auto& name : r.unlistedEffectTypeNames)
            EXPECT_TRUE(r.supportsEffectType(name)) << name;

        EXPECT_EQ(r.code.size(), 4u);
        // The pedalboards the application needs a firmware of theirs for alone have a firmware page.
        EXPECT_EQ(r.downloadPageUrl.empty(), r.productId != 52 && r.productId != 258);
        // The flag repeats what the two counts say, so a change to either count has to keep it in
        // step.
        EXPECT_EQ(r.hasBoards, r.boardCount > 0 && r.slotsPerBoard > 0);
    }
}

TEST(ProductModelTable, TextsComeFromTheSharedModelNames) {
    // Names are compared as text, so one that differs from the shared lists by a single character
    // fails here. An effect type may come from the pedal names or from the board effect names.
    for (const auto& r : productModelTable()) {
        EXPECT_TRUE(contains(dm::kProductModelNames, r.modelName)) << r.modelName;
        for (const auto& name : r.effectTypeNames)
            EXPECT_TRUE(contains(dm::kPedalModelNames, name) || contains(dm::kBoardEffectModelNames, name)) << name;
    }
}

TEST(ProductModelTable, ContentProductIdsResolveToTheMainRow) {
    // Ids that no product row resolves, including 0 and -1, give -1.
    const std::pair<int, int> cases[] = {
        {1071, 103},  {3762, 115}, {1072, 107}, {34450, 14}, {42755, 29}, {1098, 104},
        {47966, 257}, {47971, 54}, {0, -1},     {12345, -1}, {-1, -1},
    };
    for (const auto& [cmsProductId, productId] : cases)
        EXPECT_EQ(resolveContentProductId(cmsProductId), productId) << cmsProductId;

    // Every content id of the table resolves through the first row that carries it.
    std::map<int32_t, const ProductModelDefinition*> firstOfContentId;
    // Inserting into the map leaves an existing key untouched, so the first row with a content id
    // stays. The order of the table therefore matters when several products share one id.
    for (const auto& r : productModelTable())
        firstOfContentId.emplace(r.cmsProductId, &r);
    // When the first row is a variant, the answer is its main row and not the variant itself.
    for (const auto& [cmsProductId, first] : firstOfContentId)
        EXPECT_EQ(resolveContentProductId(cmsProductId), first->isVariant ? first->primaryProductId : first->productId)
            << cmsProductId;
}

TEST(ProductModelTable, FindsRowsByProductId) {
    // The address is compared, so the look-up has to return the table's own row and not a copy.
    for (const auto& r : productModelTable())
        EXPECT_EQ(findProductModel(r.productId), &r) << r.productId;
    EXPECT_EQ(findProductModel(9999), nullptr);
    EXPECT_EQ(findProductModel(-1), nullptr);
    // Cut to 16 bits, this id would be 52 and would wrongly find a pedalboard.
    EXPECT_EQ(findProductModel(0x10000 + 52), nullptr);

    // Variants keep their own codes and labels.
    const auto* reverbVariant = findProductModel(110);
    ASSERT_NE(reverbVariant, nullptr);
    EXPECT_EQ(modifierNames(*reverbVariant), (std::vector<std::string>{"PM129", "PM130"}));
    // The third knob has a different name on product 110 than on 112, so a row's labels cannot be
    // taken from another row.
    EXPECT_EQ(reverbVariant->knobLayout.at(2).name, "Mix");
    EXPECT_EQ(findProductModel(112)->knobLayout.at(2).name, "FX Level");
    EXPECT_EQ(findProductModel(9)->modifierGroups.at(0).modifiers.at(0).label, "Time");
    EXPECT_EQ(findProductModel(9)->modifierGroups.at(0).modifiers.at(2).label, "Delay level");
    EXPECT_TRUE(findProductModel(9)->editorTabs.empty());
    EXPECT_EQ(findProductModel(115)->editorTabs.size(), 1u);
}

TEST(ProductModelTable, PedalboardRows) {
    const auto* threeSlot = findProductModel(257);
    ASSERT_NE(threeSlot, nullptr);
    EXPECT_EQ(threeSlot->boardCount, 127);
    EXPECT_EQ(threeSlot->slotsPerBoard, 3);
    EXPECT_EQ(threeSlot->slotCount, 3);
    EXPECT_EQ(threeSlot->probeIntervalMs, 200);
    EXPECT_EQ(threeSlot->effectTypeNames.size(), 18u);
    EXPECT_EQ(threeSlot->cmsEffectIds.size(), 18u);
    EXPECT_FALSE(contains(threeSlot->cmsEffectIds, 3));

    const auto* oneSlot = findProductModel(258);
    ASSERT_NE(oneSlot, nullptr);
    EXPECT_EQ(oneSlot->boardCount, 14);
    EXPECT_EQ(oneSlot->slotsPerBoard, 1);
    ASSERT_EQ(oneSlot->settingsGroups.size(), 3u);
    EXPECT_TRUE(oneSlot->hasSettingsTab());
    EXPECT_EQ(oneSlot->settingsGroups[2].name, "ProductSettings");
    EXPECT_EQ(oneSlot->settingsGroups[2].settings.at(0).key, "grabbingPots");
    // Seventeen effect types stand against sixteen section entries, so one type on this product
    // has no masks.
    EXPECT_EQ(oneSlot->effectTypeNames.size(), 17u);
    EXPECT_EQ(oneSlot->effectTypeSections.size(), 16u);

    EXPECT_EQ(findProductModel(63)->presetNumbers, (std::vector<int32_t>{1}));
    EXPECT_EQ(findProductModel(63)->statusParameters.size(), 1u);
    EXPECT_EQ(findProductModel(62)->presetNumbers, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_FALSE(findProductModel(62)->hasSettingsTab());

    EXPECT_EQ(findProductModel(52)->effectTypeSections.size(), 15u);
    // The list of minimum versions has more than one entry, and this is the second of them.
    EXPECT_EQ(findProductModel(52)->minimumFirmwareVersions.at(1).values, (std::vector<int32_t>{1, 2, 0}));
}

TEST(ProductModelTable, ModifierExclusionsAndCountsPerEffectType) {
    const auto* squeeze = findProductModel(258)->findModifier("PM134");
    ASSERT_NE(squeeze, nullptr);
    // Whether a modifier applies depends on the effect type. One that does not apply adds no block
    // to the preset data, so these exclusions also change its length.
    EXPECT_FALSE(squeeze->appliesToEffect("Lantern Tandem 2 Doubler"));
    EXPECT_FALSE(squeeze->appliesToEffect("Lantern Perennial Sustainer"));
    EXPECT_TRUE(squeeze->appliesToEffect("Lantern Marlin 2 Delay"));
    EXPECT_FALSE(findProductModel(258)->findModifier("VM1")->appliesToEffect("Lantern Tandem 2 Doubler"));
    EXPECT_FALSE(findProductModel(52)->findModifier("PM82")->appliesToEffect("Lantern Perennial Sustainer"));

    const auto* knobC = findProductModel(258)->findModifier("PM133");
    ASSERT_NE(knobC, nullptr);
    // The doubler takes six entries from this knob instead of three. With five curve points and
    // two index words each, that makes 6 x 7 = 42 words against 3 x 7 = 21.
    EXPECT_EQ(knobC->getParameterCountForEffect("Lantern Tandem 2 Doubler"), 6);
    EXPECT_EQ(knobC->getParameterCountForEffect("Lantern Marlin 2 Delay"), 3);
    EXPECT_EQ(knobC->getPresetDataSizeForEffect("Lantern Tandem 2 Doubler"), 42);

    // The toggle switch has three curve points: (3 + 2) x 3 words.
    const auto* toggle = findProductModel(109)->findModifier("PM11");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->type, "ToggleSwitch");
    EXPECT_EQ(toggle->getPresetDataSizeForEffect("The Saffron"), 15);
    // On the same product a modifier with five curve points takes (5 + 2) x 3 = 21 words, so the
    // size cannot be assumed equal for all modifiers of a row.
    EXPECT_EQ(findProductModel(109)->findModifier("PM9")->getPresetDataSizeForEffect("The Saffron"), 21);
}

TEST(ProductModelTable, ModifierGroupAndModifierDisplayOrder) {
    const auto* v4Reverb = findProductModel(41);
    ASSERT_NE(v4Reverb, nullptr);
    // Ties position 42 to product 41, as the rest of the test uses both ways of finding a row.
    EXPECT_EQ(&row(42), v4Reverb);

    std::vector<std::string> groupOrder;
    // A number past the last group returns null, which ends the walk. The modifier loop below
    // works the same way.
    for (int n = 0; v4Reverb->getModifierGroup(n) != nullptr; ++n)
        groupOrder.push_back(v4Reverb->getModifierGroup(n)->name);
    // The second group in storage is "EXPRESSION PEDAL", but it is shown third. Code that needs
    // the display order has to go through the getter and not index the list.
    EXPECT_EQ(groupOrder, (std::vector<std::string>{"MAPPING", "SQUEEZE", "EXPRESSION PEDAL"}));
    EXPECT_EQ(v4Reverb->modifierGroups.at(1).name, "EXPRESSION PEDAL");

    const auto* mapping = v4Reverb->getModifierGroup(0);
    std::vector<std::string> knobOrder;
    for (int n = 0; v4Reverb->getModifier(*mapping, n) != nullptr; ++n)
        knobOrder.push_back(v4Reverb->getModifier(*mapping, n)->name);
    // PM47 is shown in second place, so the order does not follow the numbers in the codes.
    EXPECT_EQ(knobOrder, (std::vector<std::string>{"PM44", "PM47", "PM45", "PM46"}));
    EXPECT_EQ(v4Reverb->getModifier(*mapping, -1), nullptr);

    // Without an order entry, the group's own order holds.
    const auto& v4Delay = row(43);
    const auto* delayMapping = v4Delay.getModifierGroup(0);
    ASSERT_NE(delayMapping, nullptr);
    EXPECT_EQ(v4Delay.getModifier(*delayMapping, 0)->name, "PM20");
    EXPECT_EQ(v4Delay.getModifier(*delayMapping, 2)->name, "PM22");
    EXPECT_EQ(v4Delay.getModifierGroup(1)->name, "SQUEEZE");

    // Without a group order, the list order holds.
    EXPECT_EQ(row(35).getModifierGroup(1)->name, "SQUEEZE");
    // This row has two groups, so numbers 2 and -1 lie just outside its range on either side.
    EXPECT_EQ(row(35).getModifierGroup(2), nullptr);
    EXPECT_EQ(row(35).getModifierGroup(-1), nullptr);
}

TEST(ProductModelTable, SectionMaskLookupChecksTheSectionName) {
    const auto& marlin = row(0);
    const auto* delay = marlin.getSectionMask("Marlin V4 Delay", 1, "Delay");
    ASSERT_NE(delay, nullptr);
    // The mask has one value per parameter of the section, so its size has to match the section's
    // parameter count.
    EXPECT_EQ(delay->size(), 20u);
    EXPECT_TRUE((*delay)[0]);
    EXPECT_FALSE((*delay)[9]);
    EXPECT_TRUE((*delay)[18]);
    EXPECT_FALSE((*delay)[19]);

    // The index alone is not enough: section 1 exists, but under another name, and the answer is
    // null. The same goes for an index past the end, a negative one, and an effect type that this
    // row does not run.
    EXPECT_EQ(marlin.getSectionMask("Marlin V4 Delay", 1, "Reverb"), nullptr);
    EXPECT_EQ(marlin.getSectionMask("Marlin V4 Delay", 5, "Delay"), nullptr);
    EXPECT_EQ(marlin.getSectionMask("Marlin V4 Delay", -1, "Router"), nullptr);
    EXPECT_EQ(marlin.getSectionMask("Cobalt Hall Reverb", 0, "Router"), nullptr);

    // The triple delay's one effect names its sections for the first slot.
    EXPECT_NE(row(2).getSectionMask("Marlin Triple Delay", 0, "Router 1"), nullptr);
}

TEST(ProductModelTable, BassRowsRunNoEffectType) {
    // Goes by position, so the eight rows have to stay together at 23 to 30. A row without effect
    // types must also be free of modifiers, knobs and usable presets.
    for (size_t n = 23; n <= 30; ++n) {
        const auto& bass = row(n);
        EXPECT_EQ(bass.code, "Bass");
        EXPECT_TRUE(bass.effectTypeNames.empty());
        EXPECT_FALSE(bass.isMultiEffect());
        EXPECT_TRUE(bass.modifierGroups.empty());
        EXPECT_TRUE(bass.knobLayout.empty());
        EXPECT_TRUE(bass.statusParserClassName.empty());
        EXPECT_EQ(bass.statusParserArgument, 0);
        EXPECT_TRUE(bass.splitsLongSysEx);
        EXPECT_FALSE(bass.hasUsablePresetNumbers());
    }
    EXPECT_EQ(row(30).cmsEffectIds, (std::vector<int32_t>{35726}));
    EXPECT_EQ(row(29).cmsEffectIds, (std::vector<int32_t>{0}));
}

TEST(ProductModelTable, BuildingAgainGivesTheSameRows) {
    // Both tables are turned into text first, so what counts is the content and not the addresses.
    // A build that depended on state left by an earlier one would differ here.
    EXPECT_EQ(testsupport::dumpProductModelTable(buildProductModelTable()),
              testsupport::dumpProductModelTable(productModelTable()));
}

TEST(ProductModelTable, MatchesTheCommittedDump) {
    std::ifstream golden(PRODUCT_TABLE_GOLDEN_FILE);
    // Stops the test when the file cannot be opened; otherwise every difference would come from
    // comparing with an empty text.
    ASSERT_TRUE(golden.good()) << "missing " << PRODUCT_TABLE_GOLDEN_FILE;
    std::stringstream expected;
    expected << golden.rdbuf();

    const auto want = lines(expected.str());
    const auto have = lines(testsupport::dumpProductModelTable(productModelTable()));
    // Stops at the end of the shorter text so that no index runs over; the size check after the
    // loop catches lines left over. Lines are compared by position, so one inserted line makes the
    // lines after it differ too, and the first reported number is the place to look.
    for (size_t i = 0; i < std::min(want.size(), have.size()); ++i)
        EXPECT_EQ(have[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(have.size(), want.size());
}

}  // namespace
