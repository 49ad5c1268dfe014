#pragma once

#include "device/events/DeviceLinkMessage.h"

#include "device/sysex/ByteArray.h"

namespace device {

class ExpressionPedalMappingCurvesReceivedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 28;

    explicit ExpressionPedalMappingCurvesReceivedMessage(const ByteArray& curveBytes)
        : DeviceLinkMessage(kType, "ExpressionPedalMappingCurvesReceivedMessage"), curves(curveBytes) {}

    // Refers to the sender's payload: valid only while the event is handled.
    const ByteArray& curves;
};

}  // namespace device
