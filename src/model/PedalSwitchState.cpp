/*
 * Keeps the latest switch positions and mapping curves passed in. A toggle switch report can also
 * select a slot or set the edit mode flag, depending on the product's toggleSwitchMode.
 */
#include "model/PedalSwitchState.h"

namespace model {

PedalSwitchState::PedalSwitchState(ProductStateList& states) : productStates(states) {}

bool PedalSwitchState::setExpressionPedalMappingCurves(const uint8_t* report, size_t size) {
    if (report == nullptr || size < kCurveReportSize)
        return false;
    const auto previous = expressionPedalMappingCurves;
    for (int c = 0; c < kCurveCount; ++c) {
        auto& curve = expressionPedalMappingCurves[static_cast<size_t>(c)];
        for (int p = 0; p < kPointsPerCurve; ++p) {
            // Points are signed 16-bit values, high byte first: 0x01 0x2C is 300 and 0xFF 0xFE is
            // -2.
            const size_t at = static_cast<size_t>((c * kPointsPerCurve + p) * 2);
            curve[static_cast<size_t>(p)] = static_cast<int16_t>((report[at] << 8) | report[at + 1]);
        }
        // If several curves differ, the highest index is kept; an identical report leaves the
        // earlier mark.
        if (curve != previous[static_cast<size_t>(c)])
            lastChangedMappingCurve = c;
    }
    return true;
}

PedalSwitchState::MappingCurve PedalSwitchState::getExpressionPedalMappingCurve(int curve) const {
    return expressionPedalMappingCurves[curve == 1 || curve == 2 ? static_cast<size_t>(curve) : 0];
}

// The order is not numeric: position 3 is slot 1 and position 2 is slot 2.
int PedalSwitchState::slotOfSelectorReport(int position) {
    switch (position) {
        case 1:
            return 0;
        case 3:
            return 1;
        case 2:
            return 2;
        default:
            return -1;
    }
}

void PedalSwitchState::setToggleSwitch(int switchId, int position) {
    toggleSwitchId = switchId;
    toggleSwitchPosition = position;
    const auto* state = productStates.getCurrentProductState();
    if (state == nullptr)
        return;
    if (state->toggleSwitchMode == 1 && state->slots.size() > 1) {
        const int named = slotOfSelectorReport(position);
        const int slot = named >= 0 ? named : 0;
        // An unknown position selects slot 0 even if it is already current. With two slots,
        // position 2 names slot 2 and is ignored.
        if (slot < state->slots.size() && (named < 0 || slot != productStates.getCurrentSlotIndex()))
            productStates.setCurrentSlotIndex(slot);
    } else if (state->toggleSwitchMode == 2) {
        if (switchId == 1)
            pedalInEditMode = false;
        else if (switchId == 2)
            pedalInEditMode = true;
    }
}

// The edit mode flag and the selected slot stay as they are.
void PedalSwitchState::clearToggleSwitch() {
    toggleSwitchId = -1;
    toggleSwitchPosition = -1;
}

void PedalSwitchState::setDipSwitchValues(int first, int second) {
    dipSwitchValues = {first, second};
}

}  // namespace model
