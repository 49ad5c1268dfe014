/*
 * Carries two switch values as event type 16; toString is not overridden, so it gives the class
 * name without them.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class DipSwitchValuesMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 16;

    DipSwitchValuesMessage(int32_t dipSwitch1, int32_t dipSwitch2)
        : DeviceLinkMessage(kType, "DipSwitchValuesMessage"), dip1(dipSwitch1), dip2(dipSwitch2) {}

    // 0 or 1 each.
    const int32_t dip1;
    const int32_t dip2;
};

}  // namespace device
