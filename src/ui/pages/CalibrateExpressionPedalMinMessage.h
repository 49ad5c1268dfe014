#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace ui {

// The expression pedal is at its heel-down end: the pedal stores it as minimum.
class CalibrateExpressionPedalMinMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 44;

    CalibrateExpressionPedalMinMessage() : DeviceLinkMessage(kType, "CalibrateExpressionPedalMinMessage") {}
};

}  // namespace ui
