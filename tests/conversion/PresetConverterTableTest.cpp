/*
 * Checks the fixed table of preset converters and the lookups built on it. A row ties an origin
 * effect to a destination effect and lists conversion steps; resolveSteps() turns that list into a
 * flat one whose steps name their own origin and destination. The tests hold the raw rows against
 * the effect catalogue and the step vocabulary, then the queries, then the flattening of rows that
 * borrow another converter's steps.
 */
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/PresetConverterTable.h"
#include "framework/datamodel/constants/SharedConstants.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace conversion;

namespace {
// Ids of table rows 1, 2 and 5: row 1 works alone, rows 2 and 5 chain through another converter.
const char* const kRow1 = "30a10b73-1128-46b9-8739-ba593dfc3c7e";
const char* const kRow2 = "bbaa4868-426f-44ef-aa80-51e6cea57ccf";
const char* const kRow5 = "b69f163a-e7fe-48a0-9857-c22b6fe04d45";
}  // namespace

TEST(PresetConverterTable, RowsNameKnownProductsEffectsAndSteps) {
    const auto& table = presetConverterTable();
    // The convert-all test expects a summary row for each of these 25 converters too, so both
    // numbers change when the table grows.
    ASSERT_EQ(table.size(), 25u);
    const auto& vocabulary = framework::datamodel::kConversionStepNames;
    int withoutArguments = 0;
    for (const auto& converter : table) {
        EXPECT_EQ(converter.id.length(), 36);
        EXPECT_TRUE(catalogue::effects::productSupportsEffectType(converter.originProductId,
                                                                  converter.originEffectName.toStdString()))
            << converter.id;
        EXPECT_TRUE(catalogue::effects::productSupportsEffectType(converter.destinationProductId,
                                                                  converter.destinationEffectName.toStdString()))
            << converter.id;
        for (const auto& step : converter.steps) {
            EXPECT_NE(std::find(vocabulary.begin(), vocabulary.end(), step.name.toStdString()), vocabulary.end());
            // Both sides are booleans: "-1" marks a step without a text argument, and only the
            // step that calls in another converter carries one. A missing argument there fails as
            // well as a stray one elsewhere.
            EXPECT_EQ(step.textArgument == "-1",
                      step.name != juce::String(framework::datamodel::kUseAlternativeConverterStep));
            withoutArguments += step.arguments.empty() && step.textArgument == "-1" ? 1 : 0;
        }
    }
    EXPECT_EQ(withoutArguments, 1);  // "Remove Mappings To Hidden Parameters" of row 1
}

TEST(PresetConverterTable, Queries) {
    // Array equality also compares order, so each id is expected once and in this sequence.
    EXPECT_EQ(getConverterDestinationProductIds(), (juce::Array<int>{52, 10, 12, 11, 33, 13, 37, 35}));
    EXPECT_EQ(getConverterOriginProductIds(52, "Lantern CBH 2 Reverb"), (juce::Array<int>{33, 107}));
    EXPECT_EQ(getConverterOriginEffectNames(52, "Lantern Halcyon Chorus", 104), juce::StringArray("Halcyon Chorus"));
    EXPECT_EQ(getConverterOriginEffectNamesForProduct(104), juce::StringArray("Halcyon Chorus"));

    const auto types = getConverterDestinationEffectTypes(103, "Marlin Delay");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].fullName, "Lantern Marlin 2 Delay");
    EXPECT_EQ(types[1].fullName, "Marlin 2 Delay");

    EXPECT_EQ(getConverterDestinationEffectName("-1"), "-1");
    EXPECT_EQ(getConverterDestinationEffectName("no such id"), "-1");
    EXPECT_EQ(getConverterDestinationEffectName(kRow1), "Lantern Marlin 2 Delay");

    // An unknown id yields an empty converter, and resolving that is allowed and gives no steps.
    const auto unknown = findPresetConverter("no such id");
    EXPECT_TRUE(unknown.id.isEmpty() && unknown.steps.empty());
    EXPECT_EQ(unknown.originProductId, 0);
    EXPECT_TRUE(unknown.resolveSteps().empty());
}

TEST(PresetConverterTable, ResolvingReplacesAlternativeConvertersByTheirSteps) {
    const auto row1 = findPresetConverter(kRow1).resolveSteps();
    ASSERT_EQ(row1.size(), 3u);
    for (const auto& step : row1) {
        EXPECT_EQ(step.originEffectName, "Marlin 2 Delay");
        EXPECT_EQ(step.destinationEffectName, "Lantern Marlin 2 Delay");
        EXPECT_EQ(step.originProductId, 35);
        EXPECT_EQ(step.destinationProductId, 52);
    }

    const auto row2 = findPresetConverter(kRow2).resolveSteps();
    // The 19 steps are 16 from Marlin Delay to Marlin 2 Delay followed by row 1's three. Each
    // keeps the products of its own stage: index 15 still reads 103 to 35, index 16 already 35 to
    // 52.
    ASSERT_EQ(row2.size(), 19u);
    for (size_t n = 0; n < row2.size(); ++n) {
        const bool first = n < 16;
        EXPECT_EQ(row2[n].originEffectName, first ? "Marlin Delay" : "Marlin 2 Delay") << n;
        EXPECT_EQ(row2[n].destinationEffectName, first ? "Marlin 2 Delay" : "Lantern Marlin 2 Delay") << n;
        EXPECT_EQ(row2[n].originProductId, first ? 103 : 35) << n;
        EXPECT_EQ(row2[n].destinationProductId, first ? 35 : 52) << n;
    }
    EXPECT_EQ(row2[0].name, juce::String(framework::datamodel::kReplaceRouterStep));
    EXPECT_EQ(row2[16].name, juce::String(framework::datamodel::kRemoveEffectStep));

    const auto row5 = findPresetConverter(kRow5).resolveSteps();
    // The seam lies between index 3 and 4: the step before it leads to product 10, the one after
    // it to the board effect.
    ASSERT_EQ(row5.size(), 6u);
    EXPECT_EQ(row5[0].destinationEffectName, "Halcyon Mini Chorus");
    EXPECT_EQ(row5[3].destinationProductId, 10);
    EXPECT_EQ(row5[4].destinationEffectName, "Lantern Halcyon Chorus");
}
