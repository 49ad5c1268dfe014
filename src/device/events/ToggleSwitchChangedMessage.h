/*
 * Carries two toggle positions as event type 5; both arguments share one type, so a swapped pair
 * compiles unnoticed.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class ToggleSwitchChangedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 5;

    ToggleSwitchChangedMessage(int32_t toggle1Position, int32_t toggle2Position)
        : DeviceLinkMessage(kType, "ToggleSwitchChangedMessage"), toggle1(toggle1Position), toggle2(toggle2Position) {}

    const int32_t toggle1;
    const int32_t toggle2;
};

}  // namespace device
