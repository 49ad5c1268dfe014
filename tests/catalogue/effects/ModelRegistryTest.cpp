/*
 * Pins what the catalogue's lookup functions answer for a handful of product ids, effect type
 * names and modifier names. The tests share no state; each calls the lookups directly and compares
 * the result with a fixed value. They cover real data, where one index can mean different things
 * on different products, and the result given when a product, effect type, modifier or index isn't
 * found.
 */
#include "CatalogueProductIds.h"
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/effects/ParameterChecks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace catalogue::effects;

constexpr int32_t kCbh2V4 = 41;      // knob tab in its own order PM44, PM47, PM45, PM46
constexpr int32_t kDelay5517P = 54;  // one expression modifier
constexpr int32_t kSaffron = 109;    // toggle-switch modifier PM11

TEST(ModelRegistry, ProductLookups) {
    EXPECT_TRUE(isMultiEffectProduct(kPalisadeV5));
    EXPECT_FALSE(isMultiEffectProduct(kMarlinV4));
    EXPECT_FALSE(isMultiEffectProduct(kUnknownProduct));

    // Content ids translate to product ids. One without a translation gives -1 and isn't handed
    // back unchanged, as 123 shows.
    EXPECT_EQ(resolveContentProductId(1071), 103);
    EXPECT_EQ(resolveContentProductId(3762), 115);
    EXPECT_EQ(resolveContentProductId(123), -1);

    EXPECT_FALSE(isEffectTypeListedForProduct(kPalisadeV5, "Lantern Tandem Doubler"));
    EXPECT_TRUE(isEffectTypeListedForProduct(kPalisadeV5, "Lantern Marlin 2 Delay"));
    EXPECT_FALSE(isEffectTypeListedForProduct(kUnknownProduct, "Lantern Marlin 2 Delay"));

    EXPECT_TRUE(productSupportsEffectType(kPalisadeV5, "Lantern Tap Tuner"));
    EXPECT_FALSE(productSupportsEffectType(kPalisadeV5, "Marlin Delay"));
    EXPECT_EQ(getDiscoveryInterval(kUnknownProduct), 10);
    EXPECT_EQ(getDiscoveryInterval(kPalisadeV3), 200);
    EXPECT_TRUE(speaksCommandProtocol(kPalisadeV1));
    EXPECT_TRUE(productHasSettingsTab(kPalisadeV1));
    EXPECT_FALSE(productHasSettingsTab(kPalisadeV5));
}

TEST(ModelRegistry, EffectTypeNameById) {
    EXPECT_EQ(getEffectTypeNameById(kPalisadeV5, 41402), "Lantern Marlin 2 Delay");
    EXPECT_EQ(getEffectTypeNameById(kMarlinV4, 2447), "Marlin V4 Delay");
    EXPECT_EQ(getEffectTypeNameById(kPalisadeV5, 2447), "");
    EXPECT_EQ(getEffectTypeNameById(kUnknownProduct, 41402), "");
}

TEST(ModelRegistry, ParameterMaskNeedsAMatchingSection) {
    // The first argument is the section's position within the effect type. The 14 mask entries
    // match that section's ordinary parameters; status parameters have no entry. Product and
    // effect type must fit together, so the same section gives null when asked of kMarlinV4.
    const auto* mask = getProductParameterMask(0, kPalisadeV5, "Lantern Marlin 2 Delay");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->size(), 14u);
    EXPECT_EQ(getProductParameterMask(5, kPalisadeV5, "Lantern Marlin 2 Delay"), nullptr);
    EXPECT_EQ(getProductParameterMask(-1, kPalisadeV5, "Lantern Marlin 2 Delay"), nullptr);
    EXPECT_EQ(getProductParameterMask(0, kPalisadeV5, "Lantern Tandem Doubler"), nullptr);
    EXPECT_EQ(getProductParameterMask(0, kMarlinV4, "Lantern Marlin 2 Delay"), nullptr);
    EXPECT_EQ(getProductParameterMask(0, kUnknownProduct, "Marlin V4 Delay"), nullptr);
}

TEST(ModelRegistry, ModifiersThatApply) {
    // The count depends on the effect, not just the product: PM82 applies to the delay but not to
    // the sustainer, which explains 5 against 4.
    EXPECT_EQ(getModifierCountForEffect(kPalisadeV5, "Lantern Marlin 2 Delay"), 5);
    EXPECT_EQ(getModifierCountForEffect(kPalisadeV5, "Lantern Perennial Sustainer"), 4);
    EXPECT_EQ(getModifierCountForEffect(kUnknownProduct, "Lantern Marlin 2 Delay"), -1);

    const auto names = getApplyingModifierNames(kPalisadeV5, "Lantern Perennial Sustainer");
    EXPECT_EQ(names, (std::vector<std::string>{"PM78", "PM79", "PM80", "PM81"}));
    // Positions count from 0, so 4 is the last of the five modifiers of the delay. A modifier that
    // exists but doesn't apply gives -1, the same answer as PM99.
    EXPECT_EQ(getApplyingModifierIndex(kPalisadeV5, "PM82", "Lantern Marlin 2 Delay"), 4);
    EXPECT_EQ(getApplyingModifierIndex(kPalisadeV5, "PM82", "Lantern Perennial Sustainer"), -1);
    EXPECT_EQ(getApplyingModifierIndex(kPalisadeV5, "PM99", "Lantern Marlin 2 Delay"), -1);

    const auto groups = getModifierGroupsForEffect(kPalisadeV1, "Lantern Tandem 2 Doubler");
    ASSERT_EQ(groups.size(), 1u);  // expression and squeeze groups are left empty and dropped
    EXPECT_EQ(groups[0].name, "MAPPING");
    // PM133 has 6 parameters on the doubler and 3 on the delay, so a count can't be carried over
    // when the effect changes.
    EXPECT_EQ(getModifierParameterCountForEffect(kPalisadeV1, "PM133", "Lantern Tandem 2 Doubler"), 6);
    EXPECT_EQ(getModifierParameterCountForEffect(kPalisadeV1, "PM133", "Lantern Marlin 2 Delay"), 3);
    EXPECT_EQ(getModifierParameterCountForEffect(kUnknownProduct, "PM133", "Lantern Marlin 2 Delay"), -1);

    EXPECT_TRUE(squeezeSwitchSupportsEffect(kPalisadeV5, "Lantern Marlin 2 Delay"));
    EXPECT_FALSE(squeezeSwitchSupportsEffect(kPalisadeV5, "Lantern Perennial Sustainer"));
    EXPECT_FALSE(squeezeSwitchSupportsEffect(kMarlinV4, "Marlin V4 Delay"));
    EXPECT_FALSE(modifierAppliesToEffect("PM999", "Marlin V4 Delay"));
}

TEST(ModelRegistry, ModifiersByIndexFollowTheCatalogueOrder) {
    // Index 1 here is PM45, while position 1 of the MAPPING tab is PM47 in the ModifierTabs test.
    // The two numberings aren't interchangeable. The ASSERT guards the dereference on the next
    // line.
    ASSERT_NE(getModifierByIndex(kCbh2V4, 1), nullptr);
    EXPECT_EQ(getModifierByIndex(kCbh2V4, 1)->name, "PM45");
    EXPECT_EQ(getModifierByIndex(kCbh2V4, 6), nullptr);
    EXPECT_EQ(getModifierByIndex(kCbh2V4, -1), nullptr);
    EXPECT_EQ(getModifierCurvePointCount(kSaffron, 2), 3);
    EXPECT_EQ(getModifierCurvePointCountByName("PM11"), 3);
    EXPECT_EQ(getModifierCurvePointCount(kUnknownProduct, 0), -1);
}

TEST(ModelRegistry, ModifierTabs) {
    // A tab's position depends on the product: index 1 is SQUEEZE on kPalisadeV3 but EXPRESSION
    // PEDAL on kPalisadeV5. An index out of range gives an empty name.
    EXPECT_EQ(getModifierTabName(kPalisadeV3, 1), "SQUEEZE");
    EXPECT_EQ(getModifierTabName(kPalisadeV5, 1), "EXPRESSION PEDAL");
    EXPECT_EQ(getModifierTabName(kPalisadeV5, 3), "");
    EXPECT_EQ(getModifierTabName(kCbh2V4, 2), "EXPRESSION PEDAL");

    EXPECT_EQ(getTabModifierName(kCbh2V4, "MAPPING", 1), "PM47");
    EXPECT_NE(findModifierTab(kCbh2V4, "MAPPING"), nullptr);
    EXPECT_EQ(findModifierTab(kCbh2V4, "SQUEEZE"), nullptr);
    EXPECT_EQ(getModifierCount(kCbh2V4, "MAPPING", "Cobalt Hall 2 V4 Reverb"), 4);
    EXPECT_EQ(getModifierCount(kCbh2V4, "NOPE", "Cobalt Hall 2 V4 Reverb"), 0);
    EXPECT_EQ(getModifierCount(kUnknownProduct, "MAPPING", "Cobalt Hall 2 V4 Reverb"), -1);
    // Tabs with nothing that applies to the effect aren't counted, which agrees with the single
    // group found for the doubler in ModifiersThatApply.
    EXPECT_EQ(getModifierTabCountForEffect(kPalisadeV1, "Lantern Tandem 2 Doubler"), 1);
    EXPECT_EQ(getModifierTabCountForEffect(kPalisadeV1, "Lantern Marlin 2 Delay"), 2);

    EXPECT_EQ(getTabModifierName(kDelay5517P, "EXPRESSION PEDAL", 0), "PM0");
    EXPECT_EQ(getTabModifierType(kDelay5517P, "EXPRESSION PEDAL", 0), "ExpressionPedal");
    // The tab holds one modifier, at position 0, so 1 is just past the end and -1 just before the
    // start. The name lookup answers with a sentinel id and the type lookup with an empty string,
    // so callers need a different check for each.
    for (int32_t n : {1, -1}) {
        EXPECT_EQ(getTabModifierName(kDelay5517P, "EXPRESSION PEDAL", n), kNonValidModifierId);
        EXPECT_EQ(getTabModifierType(kDelay5517P, "EXPRESSION PEDAL", n), "");
    }
    EXPECT_EQ(getTabModifierName(kDelay5517P, "MAPPING", 0), kNonValidModifierId);
    EXPECT_EQ(getTabModifierName(kUnknownProduct, "MAPPING", 0), kNonValidModifierId);
}

TEST(ModelRegistry, ModifierColours) {
    const std::string reverb = "Cobalt Hall 2 V4 Reverb";
    // These four follow the tab order, not the numeric one. PM45 sits at catalogue index 1 but
    // takes the colour of the third knob; colouring by catalogue index would give it PM47's
    // colour.
    EXPECT_EQ(getModifierColour(kCbh2V4, "PM44", reverb), 0xffb99f65u);
    EXPECT_EQ(getModifierColour(kCbh2V4, "PM47", reverb), 0xffe34f3du);
    EXPECT_EQ(getModifierColour(kCbh2V4, "PM45", reverb), 0xff467bbbu);  // third knob of the tab order
    EXPECT_EQ(getModifierColour(kCbh2V4, "PM46", reverb), 0xff3b8662u);
    EXPECT_EQ(getModifierColour(kCbh2V4, "PM48", reverb), 0xff705089u);
    EXPECT_EQ(getModifierColour(kCbh2V4, "PM49", reverb), 0xffe46c12u);
    EXPECT_EQ(getModifierColour(kSaffron, "PM11", "The Saffron"), 0xffb93284u);
    EXPECT_EQ(getModifierColour(kCbh2V4, "PM999", reverb), kNoModifierColour);
    EXPECT_EQ(getModifierColour(kUnknownProduct, "PM44", reverb), kNoModifierColour);
}

// Every lookup answers its neutral result for an unknown product, effect type or modifier.
TEST(ModelRegistry, UnknownNamesGiveNeutralResults) {
    // Neutral depends on the return type: null for pointers, empty for lists and strings, false
    // for flags, -1 for counts and ids. The variants that take a pointer accept null and answer as
    // they would for an unknown id.
    EXPECT_EQ(findProductModel(kUnknownProduct), nullptr);
    EXPECT_TRUE(getProductEffectTypeNames(kUnknownProduct).empty());
    EXPECT_TRUE(getProductCmsEffectIds(nullptr).empty());
    EXPECT_TRUE(getProductCmsEffectIdsById(kUnknownProduct).empty());
    EXPECT_EQ(getCmsProductId(kUnknownProduct), -1);
    EXPECT_EQ(getCmsProductIdOf(nullptr), -1);
    EXPECT_FALSE(getBoardsCanBeDragged(kUnknownProduct));
    EXPECT_FALSE(speaksLegacyProtocol(kUnknownProduct));
    EXPECT_FALSE(getSendsLargeFramesInChunks(kUnknownProduct));
    EXPECT_TRUE(getEffectMinimumFirmware(kUnknownProduct, "Lantern Copper Vibe").empty());
    EXPECT_EQ(getEffectMinimumFirmware(kPalisadeV5, "Lantern Copper Vibe"), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(findModifierDefinition("PM999"), nullptr);
    EXPECT_EQ(getModifierGroups(kUnknownProduct), nullptr);
    EXPECT_EQ(getModifierGroupsOf(nullptr), nullptr);
    EXPECT_TRUE(getModifierGroupsForEffect(kUnknownProduct, "Marlin Delay").empty());
    EXPECT_EQ(getModifierCurvePointCountOf(nullptr, 0), -1);
    EXPECT_EQ(getModifierCurvePointCountByName("PM999"), -1);
    EXPECT_EQ(getModifierParameterCountByIndex(kUnknownProduct, 0, "Marlin Delay"), -1);
    EXPECT_EQ(getModifierTabName(kUnknownProduct, 0), "");
    EXPECT_EQ(getModifierTabName(kPalisadeV5, -1), "");
    EXPECT_EQ(findModifierTab(kUnknownProduct, "MAPPING"), nullptr);
    EXPECT_EQ(getModifierTabCountForEffect(kUnknownProduct, "Marlin Delay"), -1);
    EXPECT_TRUE(getApplyingModifierNames(kUnknownProduct, "Marlin Delay").empty());
}

}  // namespace
