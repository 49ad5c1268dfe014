/*
 * Carries a preset number as event type 4; the number is stored as given, without a range check.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class PresetChangedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 4;

    explicit PresetChangedMessage(int number)
        : DeviceLinkMessage(kType, "PresetChangedMessage"), presetNumber(number) {}

    const int presetNumber;
};

}  // namespace device
