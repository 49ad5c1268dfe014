#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace ui {

// The expression pedal is at its toe-down end: the pedal stores it as maximum.
class CalibrateExpressionPedalMaxMessage : public device::DeviceLinkMessage {
public:
    static constexpr int kType = 43;

    CalibrateExpressionPedalMaxMessage() : DeviceLinkMessage(kType, "CalibrateExpressionPedalMaxMessage") {}
};

}  // namespace ui
