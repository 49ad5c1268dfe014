/*
 * Checks the state a pedal reports about its switches and expression pedal, as PedalSwitchState
 * keeps it. Mapping curves arrive as raw bytes and are decoded and compared with the previous
 * report. Toggle switch reports may also move the current slot of the ProductStateList the object
 * was built on, or turn edit mode on and off, depending on the connected product. The tests
 * therefore check the list as well as the switch state.
 */
#include "model/PedalSwitchState.h"

#include "catalogue/products/ProductModelTable.h"

#include "model/ProductStatesFixture.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using namespace model::testing;

class PedalSwitchStateTest : public ProductStatesFixture {
protected:
    PedalSwitchState switches{list};
};

// 96 bytes: curve c, point p holds the big-endian value base + c * 16 + p.
std::array<uint8_t, PedalSwitchState::kCurveReportSize> curveReport(int base) {
    std::array<uint8_t, PedalSwitchState::kCurveReportSize> report{};
    for (int i = 0; i < PedalSwitchState::kCurveCount * PedalSwitchState::kPointsPerCurve; ++i) {
        // The cast wraps negative values to 16 bits: -100 becomes 0xFF9C, sent as 0xFF and then
        // 0x9C. The index i is c * 16 + p, so each value starts at byte 2 * i.
        const auto value = static_cast<uint16_t>(base + i);
        report[static_cast<size_t>(2 * i)] = static_cast<uint8_t>(value >> 8);
        report[static_cast<size_t>(2 * i + 1)] = static_cast<uint8_t>(value);
    }
    return report;
}

TEST_F(PedalSwitchStateTest, MappingCurvesRememberTheLastChangedOne) {
    EXPECT_EQ(switches.getLastChangedMappingCurve(), -1);
    auto report = curveReport(-100);
    EXPECT_TRUE(switches.setExpressionPedalMappingCurves(report.data(), report.size()));
    // All three curves differ from the initial state, and the highest changed index is the one
    // remembered.
    EXPECT_EQ(switches.getLastChangedMappingCurve(), 2);
    EXPECT_EQ(switches.getExpressionPedalMappingCurve(1)[0], -100 + 16);
    EXPECT_EQ(switches.getExpressionPedalMappingCurve(7)[0], -100);  // any other index reads curve 0

    EXPECT_TRUE(switches.setExpressionPedalMappingCurves(report.data(), report.size()));
    EXPECT_EQ(switches.getLastChangedMappingCurve(), 2);  // nothing changed

    // 0xFFFE is -2 as a signed 16-bit value. Just the first point of curve 0 differs from the
    // previous report, so the remembered index drops from 2 to 0.
    report[0] = 0xFF;
    report[1] = 0xFE;
    EXPECT_TRUE(switches.setExpressionPedalMappingCurves(report.data(), report.size()));
    EXPECT_EQ(switches.getLastChangedMappingCurve(), 0);
    EXPECT_EQ(switches.getExpressionPedalMappingCurve(0)[0], -2);

    // Byte 2 belongs to point 1 of curve 0 and byte 95 is the low byte of the last point of curve
    // 2, since 2 * 47 + 1 = 95.
    report[2] = 0x11;
    report[95] = 0x22;
    EXPECT_TRUE(switches.setExpressionPedalMappingCurves(report.data(), report.size()));
    EXPECT_EQ(switches.getLastChangedMappingCurve(), 2);  // curves 0 and 2 changed

    // A report one byte short and a null pointer are both refused.
    EXPECT_FALSE(switches.setExpressionPedalMappingCurves(report.data(), report.size() - 1));
    EXPECT_FALSE(switches.setExpressionPedalMappingCurves(nullptr, report.size()));
}

TEST_F(PedalSwitchStateTest, SlotSelectorPositions) {
    connect(kTripleDelay);
    // Pairs of switch position and expected slot. Positions 2 and 3 select slots 2 and 1, not the
    // other way round, and unlisted positions such as 7 and 0 select slot 0. Each of those two
    // follows a different slot, so the move to 0 is visible.
    const int positions[][2] = {{1, 0}, {2, 2}, {3, 1}, {7, 0}, {2, 2}, {0, 0}};
    for (const auto& p : positions) {
        switches.setToggleSwitch(1, p[0]);
        EXPECT_EQ(list.getCurrentSlotIndex(), p[1]) << p[0];
    }
    EXPECT_TRUE(switches.isToggleSwitchStateKnown());
    switches.clearToggleSwitch();
    EXPECT_FALSE(switches.isToggleSwitchStateKnown());

    // A slot selector on a one-slot product selects nothing.
    auto definition = *catalogue::products::findProductModel(kMarlinDelay);
    definition.toggleSwitchRole = 1;
    ProductStateList single(std::vector<catalogue::products::ProductModelDefinition>{definition});
    single.connectProduct(kMarlinDelay);
    // Index 5 is no slot this product has, so any selection made by the switch would show as a
    // change.
    single.setCurrentSlotIndex(5);
    PedalSwitchState singleSwitches(single);
    singleSwitches.setToggleSwitch(1, 2);
    EXPECT_EQ(single.getCurrentSlotIndex(), 5);
}

TEST_F(PedalSwitchStateTest, PlayEditSelector) {
    connect(kPalisade);
    ASSERT_TRUE(list.hasPlayEditSwitch());
    // With a play/edit switch the first argument decides: 2 turns edit mode on, it is still on
    // after 3, and 1 ends it. The slot stays at 0, as this switch does not select slots.
    switches.setToggleSwitch(2, 1);
    EXPECT_TRUE(switches.isPedalInEditMode());
    switches.setToggleSwitch(3, 1);
    EXPECT_TRUE(switches.isPedalInEditMode());
    switches.setToggleSwitch(1, 1);
    EXPECT_FALSE(switches.isPedalInEditMode());
    EXPECT_EQ(list.getCurrentSlotIndex(), 0);
}

TEST_F(PedalSwitchStateTest, DipSwitchesAndSense) {
    // Both values are -1 until a report arrives. The parentheses around the array keep the macro
    // from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(switches.getDipSwitchValues(), (std::array<int, 2>{-1, -1}));
    switches.setDipSwitchValues(1, 0);
    EXPECT_EQ(switches.getDipSwitchValues(), (std::array<int, 2>{1, 0}));
    EXPECT_FALSE(switches.isExpressionPedalSensed());
    switches.setExpressionPedalSense(1);
    EXPECT_TRUE(switches.isExpressionPedalSensed());
    // Of the values tried, 1 alone means a pedal is sensed; 2 clears the state again.
    switches.setExpressionPedalSense(2);
    EXPECT_FALSE(switches.isExpressionPedalSensed());
}

}  // namespace
}  // namespace model
