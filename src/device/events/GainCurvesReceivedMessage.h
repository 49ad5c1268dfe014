#pragma once

#include "device/events/DeviceLinkMessage.h"

#include "device/sysex/ByteArray.h"

namespace device {

class GainCurvesReceivedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 27;

    GainCurvesReceivedMessage(const ByteArray& curveBytes, int index)
        : DeviceLinkMessage(kType, "GainCurvesReceivedMessage"), curve(curveBytes), curveIndex(index) {}

    // Refers to the sender's payload: valid only while the event is handled.
    const ByteArray& curve;
    const int curveIndex;
};

}  // namespace device
