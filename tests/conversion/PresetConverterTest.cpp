#include "conversion/RandomPresets.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/PresetConverter.h"
#include "conversion/PresetConverterTable.h"

#include <gtest/gtest.h>

using conversion::PresetConverter::convertAllSonocrafts;
using conversion::PresetConverter::convertSonocraft;

namespace {

appdatabase::BE_Sonocraft::Ptr randomPreset(int product, const std::string& effect, unsigned seed,
                                            const juce::String& id = "preset-1") {
    std::mt19937 random(seed);
    return conversiontest::makePreset(product, effect, conversiontest::randomValidValues(product, effect, random), id);
}

}  // namespace

TEST(PresetConverter, ConvertsToTheDestinationKeepingIdentity) {
    const auto preset = randomPreset(35, "Marlin 2 Delay", 1);
    preset->isUser = true;
    const auto original = preset->data;

    const auto converted = convertSonocraft(52, 4242, "Lantern Marlin 2 Delay", preset);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->modelId, 52);
    EXPECT_EQ(converted->productId, 4242);
    EXPECT_EQ(converted->sonocraftEffectName, "Lantern Marlin 2 Delay");
    EXPECT_EQ(converted->id, preset->id);
    EXPECT_EQ(converted->name, preset->name);
    EXPECT_EQ(converted->effectId, preset->effectId);
    EXPECT_EQ(converted->artist, preset->artist);
    EXPECT_TRUE(converted->isUser);
    EXPECT_EQ(preset->data, original);  // the given preset is not changed
    EXPECT_EQ(preset->modelId, 35);

    // Five sections of the board effect and one inactive modifier more.
    converted->productId = catalogue::effects::getCmsProductId(52);
    conversion::ParsedSonocraftData parsed(*converted);
    ASSERT_TRUE(parsed.isParsed());
    EXPECT_EQ(parsed.sectionValues.size(), 5u);
    EXPECT_EQ(parsed.modifierValues.size(), 5u);
}

TEST(PresetConverter, NothingWithoutAConverter) {
    const auto preset = randomPreset(35, "Marlin 2 Delay", 2);
    EXPECT_EQ(convertSonocraft(52, 1, "Lantern Halcyon Chorus", preset), nullptr);  // no converter leads there
    EXPECT_EQ(convertSonocraft(52, 1, "No Such Effect", preset), nullptr);
    EXPECT_EQ(convertSonocraft(35, 1, "Lantern Marlin 2 Delay", preset), nullptr);  // not on that product
    EXPECT_EQ(convertSonocraft(52, 1, "Lantern Marlin 2 Delay", nullptr), nullptr);
    preset->modelId = 36;
    EXPECT_EQ(convertSonocraft(52, 1, "Lantern Marlin 2 Delay", preset), nullptr);
}

TEST(PresetConverter, ChainedConverterRunsBothStepListsOnOneParse) {
    const auto preset = randomPreset(103, "Marlin Delay", 3);
    const int board = catalogue::effects::getCmsProductId(52);
    const auto direct = convertSonocraft(52, board, "Lantern Marlin 2 Delay", preset);
    const auto viaMarlin2 = convertSonocraft(35, catalogue::effects::getCmsProductId(35), "Marlin 2 Delay", preset);
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(viaMarlin2, nullptr);
    const auto twoStages = convertSonocraft(52, board, "Lantern Marlin 2 Delay", viaMarlin2);
    ASSERT_NE(twoStages, nullptr);
    EXPECT_EQ(direct->data, twoStages->data);
    EXPECT_EQ(direct->data.getSize(), 24u + 4u * (92u - 1u + 105u));
}

TEST(PresetConverter, UnparsableDataConvertsFromEmptyLists) {
    auto preset = randomPreset(35, "Marlin 2 Delay", 4);
    preset->data.setSize(10);
    const auto converted = convertSonocraft(52, 1, "Lantern Marlin 2 Delay", preset);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->data.getSize(), 21u * 4u);  // one inactive modifier, no header
    conversion::SonocraftValidator validator;
    EXPECT_FALSE(validator.validateSonocraft(*converted, false));
}

TEST(PresetConverter, ConvertAll) {
    EXPECT_FALSE(convertAllSonocrafts({}));

    appdatabase::SonocraftList untouched;
    untouched.add(randomPreset(52, "Lantern Marlin 2 Delay", 5));
    EXPECT_FALSE(convertAllSonocrafts(untouched));

    appdatabase::SonocraftList good;
    good.add(randomPreset(35, "Marlin 2 Delay", 6, "a"));
    good.add(randomPreset(10, "Halcyon Mini Chorus", 7, "b"));
    EXPECT_TRUE(convertAllSonocrafts(good));

    // A conversion the validator refuses (data that does not parse) fails the whole run.
    appdatabase::SonocraftList mixed = good;
    auto broken = randomPreset(35, "Marlin 2 Delay", 8, "c");
    broken->data.setSize(8);
    mixed.insert(0, broken);
    EXPECT_FALSE(convertAllSonocrafts(mixed));
}

// A modifier on the delay of a preset whose delay is off cannot stay on the
// newer pedal, whose delay switch turns the whole section off: the last guard
// frees it and says so, and convert-all does not count that as a success.
TEST(PresetConverter, WhatTheLastGuardChangesIsReported) {
    auto values = conversiontest::minimalValues(103, "Marlin Delay");  // "Delay Enable" off
    ASSERT_FALSE(values.modifiers.empty());
    const std::vector<int32_t> onFeedback = {1, 4, 0, 10, 20, 30, 40};
    std::copy(onFeedback.begin(), onFeedback.end(), values.modifiers[0].begin());
    const auto preset = conversiontest::makePreset(103, "Marlin Delay", values);

    const auto result =
        conversion::PresetConverter::convert(35, catalogue::effects::getCmsProductId(35), "Marlin 2 Delay", preset);
    ASSERT_NE(result.sonocraft, nullptr);
    ASSERT_EQ(result.adjustments.size(), 1u);
    const auto& freed = result.adjustments.front();
    EXPECT_EQ(conversiontest::describe(freed), "modifier 0 slot 0: no longer aimed at section 1 parameter 4");
    conversion::SonocraftValidator validator;
    EXPECT_TRUE(validator.validateSonocraft(*result.sonocraft, true)) << validator.getLastIssueText();

    appdatabase::SonocraftList list;
    list.add(preset);
    EXPECT_FALSE(convertAllSonocrafts(list));
}
