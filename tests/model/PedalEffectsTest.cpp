#include "model/PedalEffects.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr int kPalisadeV1 = 258;  // a pedalboard of the command protocol
constexpr int kPalisadeV3 = 257;  // without the insert loop of the Palisade
constexpr int kPalisade = 52;
constexpr int kHalcyonMini = 10;  // a pedal of one effect
constexpr int kUnknownProduct = 9999;

// Whether a pedal of a product can hold a preset of an effect: the product's
// effect list in the catalogue and, once the pedal has told them, the effect
// types it holds; the effect named as the library lists it.
TEST(PedalEffectsTest, APedalLacksAnEffectItsProductOrItsOwnReportLeavesOut) {
    const std::vector<int> someBoardEffects{41402, 33003, 35726};  // Marlin 2 Delay, Copper Vibe, Monolith Compressor
    const struct {
        int productId;
        const char* effectTypeName;
        int effectTypeId;
        std::optional<std::vector<int>> reported;
        std::optional<const char*> lacked;
    } cases[] = {
        // The catalogue alone, while the pedal has told nothing.
        {kPalisadeV1, "Lantern Quasar 2 Phaser", 32998, std::nullopt, std::nullopt},
        {kPalisadeV1, "Lantern Insert FX Loop", 3, std::nullopt, "Insert FX Loop"},
        {kPalisadeV3, "Lantern Insert FX Loop", 3, std::nullopt, "Insert FX Loop"},
        {kPalisade, "Lantern Insert FX Loop", 3, std::nullopt, std::nullopt},
        {kPalisade, "Lantern Quasar 2 Phaser", 32998, std::nullopt, std::nullopt},
        {kHalcyonMini, "Halcyon Mini Chorus", 2448, std::nullopt, std::nullopt},
        {kHalcyonMini, "Quasar Phaser", 32998, std::nullopt, "Quasar Phaser"},
        {kPalisadeV1, "Unknown Effect", 77, std::nullopt, "Unknown Effect"},
        // A product the catalogue does not know tells nothing.
        {kUnknownProduct, "Lantern Quasar 2 Phaser", 32998, std::nullopt, std::nullopt},
        // The pedal's report: what it holds, whatever its product has.
        {kPalisadeV1, "Lantern Quasar 2 Phaser", 32998, someBoardEffects, "Quasar Phaser"},
        {kPalisadeV1, "Lantern Copper Vibe", 33003, someBoardEffects, std::nullopt},
        {kPalisadeV1, "Lantern Quasar 2 Phaser", 32998, std::vector<int>{32998}, std::nullopt},
        {kPalisadeV1, "Lantern Insert FX Loop", 3, std::vector<int>{3}, "Insert FX Loop"},
        {kUnknownProduct, "Lantern Quasar 2 Phaser", 32998, someBoardEffects, "Quasar Phaser"},
        {kPalisadeV1, "", 32998, someBoardEffects, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juce::String(c.productId) + " " + c.effectTypeName);
        model::PedalEffects effects;
        if (c.reported.has_value())
            effects.setReported(*c.reported);
        const auto lacked = effects.lackedEffect(c.productId, c.effectTypeName, c.effectTypeId);
        ASSERT_EQ(lacked.has_value(), c.lacked.has_value());
        if (lacked.has_value()) {
            EXPECT_EQ(*lacked, juce::String(*c.lacked));
        }
    }
}

TEST(PedalEffectsTest, WhatThePedalReportedGoesWithThePedal) {
    model::PedalEffects effects;
    EXPECT_FALSE(effects.reportsEffect(33003));
    effects.setReported({41402, 33003});
    EXPECT_TRUE(effects.reportsEffect(33003));
    EXPECT_TRUE(effects.lackedEffect(kPalisadeV1, "Lantern Quasar 2 Phaser", 32998).has_value());
    effects.clear();
    EXPECT_FALSE(effects.reportsEffect(33003));
    EXPECT_FALSE(effects.lackedEffect(kPalisadeV1, "Lantern Quasar 2 Phaser", 32998).has_value());
}

TEST(PedalEffectsTest, TheTextNamesTheProductAndTheEffect) {
    EXPECT_EQ(model::PedalEffects::lackedEffectText("Palisade V1", "Quasar Phaser"),
              "Palisade V1 has no Quasar Phaser effect");
    EXPECT_EQ(model::PedalEffects::lackedEffectText("Palisade V1", ""),
              "Palisade V1 does not have the preset's effect");
}

}  // namespace
