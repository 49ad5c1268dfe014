/*
 * Carries the readings of four knobs, squeeze and expression together as event type 15.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>

namespace device {

class PotentiometerValuesMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 15;
    // The platform has no such control.
    static constexpr int16_t kAbsent = -1;

    // All six arguments share one type, so a swapped pair compiles unnoticed; pass kAbsent for a
    // missing control.
    PotentiometerValuesMessage(int16_t knob1, int16_t knob2, int16_t knob3, int16_t knob4, int16_t squeeze,
                               int16_t expression);

    juce::String toString() const override;

    const int16_t v1;
    const int16_t v2;
    const int16_t v3;
    const int16_t v4;
    const int16_t squeeze1;
    const int16_t expr1;
};

}  // namespace device
