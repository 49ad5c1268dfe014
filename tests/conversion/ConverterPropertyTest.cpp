#include "conversion/RandomPresets.h"
#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/PresetConverter.h"
#include "conversion/PresetConverterTable.h"

#include <gtest/gtest.h>

namespace {

// The origin's values at every parameter's minimum or maximum.
conversiontest::PresetValues valuesAtLimit(int productId, const std::string& effectName, bool maximum) {
    auto values = conversiontest::minimalValues(productId, effectName);
    const auto* effectType = catalogue::effects::findEffectType(effectName);
    for (size_t s = 0; s < values.sections.size(); ++s)
        for (size_t p = 0; p < values.sections[s].size(); ++p) {
            const auto& parameter = effectType->sections[s].parameters[p];
            values.sections[s][p] = maximum ? parameter.max : parameter.min;
        }
    return values;
}

}  // namespace

// Every converter turns valid presets of its origin (values at the limits of
// their ranges, and random ones with random valid modifier slots) into
// presets the validator accepts for its destination: the destination's
// ranges hold every value a converter carries as it is, and its masks every
// assignment it keeps.
TEST(ConverterProperty, EveryRowKeepsValidPresetsValid) {
    constexpr int kRandomPresetsPerRow = 50;
    for (const auto& converter : conversion::presetConverterTable()) {
        SCOPED_TRACE(converter.originEffectName + " -> " + converter.destinationEffectName);
        std::mt19937 random(static_cast<unsigned>(converter.originProductId * 1000 + converter.destinationProductId));
        const std::string originEffect = converter.originEffectName.toStdString();
        const int contentProductId = catalogue::effects::getCmsProductId(converter.destinationProductId);
        std::vector<conversiontest::PresetValues> presets{valuesAtLimit(converter.originProductId, originEffect, false),
                                                          valuesAtLimit(converter.originProductId, originEffect, true)};
        for (int n = 0; n < kRandomPresetsPerRow; ++n) {
            presets.push_back(conversiontest::randomValidValues(converter.originProductId, originEffect, random));
        }
        int failures = 0;
        for (const auto& values : presets) {
            const auto preset = conversiontest::makePreset(converter.originProductId, originEffect, values);
            conversion::SonocraftValidator validator;
            ASSERT_TRUE(validator.validateSonocraft(*preset, true)) << validator.getLastIssueText();
            const auto converted = conversion::PresetConverter::convert(
                converter.destinationProductId, contentProductId, converter.destinationEffectName, preset);
            ASSERT_NE(converted.sonocraft, nullptr);
            if (!validator.validateSonocraft(*converted.sonocraft, true) && ++failures <= 3)
                ADD_FAILURE() << conversion::PresetConverter::describeFailure(validator);
        }
    }
}

// Every assignment a valid preset of a converter's origin may hold (a slot on
// any parameter its product shows, its sections switched on) converts into
// a preset the destination accepts: what the converter keeps, the
// destination shows, and what it re-points fits its new parameter.
TEST(ConverterProperty, EveryAssignmentAValidPresetMayHoldConvertsIntoOneTheDestinationAccepts) {
    for (const auto& converter : conversion::presetConverterTable()) {
        SCOPED_TRACE(converter.originEffectName + " -> " + converter.destinationEffectName);
        const std::string originEffect = converter.originEffectName.toStdString();
        const auto* effectType = catalogue::effects::findEffectType(originEffect);
        const int contentProductId = catalogue::effects::getCmsProductId(converter.destinationProductId);
        int tried = 0;
        for (size_t s = 0; s < effectType->sections.size(); ++s) {
            const auto* mask = catalogue::effects::getProductParameterMask(static_cast<int>(s),
                                                                           converter.originProductId, originEffect);
            for (int p = 0; mask != nullptr && p < static_cast<int>(mask->size()); ++p) {
                if (!(*mask)[static_cast<size_t>(p)])
                    continue;
                auto values = valuesAtLimit(converter.originProductId, originEffect, true);
                const auto& parameter = effectType->sections[s].parameters[p];
                auto& slot = values.modifiers.front();
                slot[0] = static_cast<int32_t>(s);
                slot[1] = p;
                for (size_t l = 2; l < 7; ++l)
                    slot[l] = l % 2 == 0 ? parameter.min : parameter.max;
                const auto preset = conversiontest::makePreset(converter.originProductId, originEffect, values);
                conversion::SonocraftValidator validator;
                if (!validator.validateSonocraft(*preset, true))
                    continue;  // a switch the product shows controls the section
                ++tried;
                const auto converted = conversion::PresetConverter::convert(
                    converter.destinationProductId, contentProductId, converter.destinationEffectName, preset);
                ASSERT_NE(converted.sonocraft, nullptr);
                EXPECT_TRUE(validator.validateSonocraft(*converted.sonocraft, true))
                    << effectType->sections[s].name << " / " << parameter.name << ": "
                    << conversion::PresetConverter::describeFailure(validator);
            }
        }
        EXPECT_GT(tried, 0);
    }
}
