#include "conversion/RandomPresets.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/PresetConverter.h"
#include "conversion/PresetConverterTable.h"

#include <gtest/gtest.h>

using conversion::PresetConverter::convertSonocraft;

// Every converter turns valid presets of its origin (random, seeded per row)
// into presets that the validator accepts for its destination.
TEST(ConverterProperty, EveryRowKeepsRandomValidPresetsValid) {
    constexpr int kPresetsPerRow = 200;
    for (const auto& converter : conversion::presetConverterTable()) {
        std::mt19937 random(static_cast<unsigned>(converter.originProductId * 1000 + converter.destinationProductId));
        const std::string originEffect = converter.originEffectName.toStdString();
        const int contentProductId = catalogue::effects::getCmsProductId(converter.destinationProductId);
        int failures = 0;
        for (int n = 0; n < kPresetsPerRow && failures < 3; ++n) {
            const auto values = conversiontest::randomValidValues(converter.originProductId, originEffect, random);
            const auto preset = conversiontest::makePreset(converter.originProductId, originEffect, values);
            conversion::SonocraftValidator validator;
            ASSERT_TRUE(validator.validateSonocraft(*preset, true))
                << converter.id << " origin: " << validator.getLastIssueText();

            const auto converted = convertSonocraft(converter.destinationProductId, contentProductId,
                                                    converter.destinationEffectName, preset);
            ASSERT_NE(converted, nullptr) << converter.id;
            if (!validator.validateSonocraft(*converted, true)) {
                ++failures;
                ADD_FAILURE() << converter.id << " " << converter.originEffectName << " -> "
                              << converter.destinationEffectName << validator.getLastIssueText();
            }
        }
    }
}
