/*
 * Carries one signed 16-bit reading, unscaled and unchecked, as event type 29; toString gives only
 * the class name.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class ExpressionPedalADCValueReceivedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 29;

    explicit ExpressionPedalADCValueReceivedMessage(int16_t value)
        : DeviceLinkMessage(kType, "ExpressionPedalADCValueReceivedMessage"), adcValue(value) {}

    const int16_t adcValue;
};

}  // namespace device
