/*
 * Carries the pedal's presence as a plain integer in event type 17; the constructor stores the
 * value without checking it.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class ExpressionPedalSenseMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 17;

    explicit ExpressionPedalSenseMessage(int32_t pedalSense)
        : DeviceLinkMessage(kType, "ExpressionPedalSenseMessage"), sense(pedalSense) {}

    // 1 = pedal present, 0 = absent.
    const int32_t sense;
};

}  // namespace device
