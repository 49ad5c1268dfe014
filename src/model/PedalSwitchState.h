#pragma once

#include "model/ProductStateList.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace model {

// What a connected pedal reports of its controls besides the knobs: the
// toggle switch, the dip switches, whether an expression pedal is plugged in
// and the three expression-pedal mapping curves. Message thread only.
class PedalSwitchState {
public:
    static constexpr int kCurveCount = 3;
    static constexpr int kPointsPerCurve = 16;
    static constexpr size_t kCurveReportSize = kCurveCount * kPointsPerCurve * 2;
    using MappingCurve = std::array<int16_t, kPointsPerCurve>;

    explicit PedalSwitchState(ProductStateList& productStates);

    // Stores the 48 signed big-endian points of a 96-byte report and marks the
    // highest curve that changed; a shorter report is ignored (false).
    bool setExpressionPedalMappingCurves(const uint8_t* report, size_t size);
    // Curve 1 or 2, curve 0 for any other index.
    MappingCurve getExpressionPedalMappingCurve(int curve) const;
    int getLastChangedMappingCurve() const { return lastChangedMappingCurve; }

    // Stores the report and applies it: on a slot-selector product the slot
    // the report names, slot 0 for any other report; on a play/edit product
    // switch 1 is play and 2 is edit.
    void setToggleSwitch(int switchId, int position);
    // The slot a selector's report names: the selector reports its two
    // contacts, A alone (1) in its first position, both (3) in the middle and
    // B alone (2) in the last; -1 for a report that names no position.
    static int slotOfSelectorReport(int position);
    bool isToggleSwitchStateKnown() const { return toggleSwitchId != -1 && toggleSwitchPosition != -1; }
    // A disconnection forgets the toggle switch.
    void clearToggleSwitch();
    int getToggleSwitchId() const { return toggleSwitchId; }
    int getToggleSwitchPosition() const { return toggleSwitchPosition; }
    bool isPedalInEditMode() const { return pedalInEditMode; }

    void setDipSwitchValues(int first, int second);
    std::array<int, 2> getDipSwitchValues() const { return dipSwitchValues; }

    void setExpressionPedalSense(int sense) { expressionPedalSense = sense; }
    int getExpressionPedalSense() const { return expressionPedalSense; }
    bool isExpressionPedalSensed() const { return expressionPedalSense == 1; }

    // The expression pedal's last reported position (0 to 1023).
    void setExpressionPedalAdcValue(int16_t value) { expressionPedalAdcValue = value; }
    int16_t getExpressionPedalAdcValue() const { return expressionPedalAdcValue; }

private:
    ProductStateList& productStates;
    std::array<MappingCurve, kCurveCount> expressionPedalMappingCurves{};
    int lastChangedMappingCurve = -1;
    int toggleSwitchId = -1;
    int toggleSwitchPosition = -1;
    bool pedalInEditMode = false;
    std::array<int, 2> dipSwitchValues{-1, -1};
    int expressionPedalSense = -1;
    int16_t expressionPedalAdcValue = 0;
};

}  // namespace model
