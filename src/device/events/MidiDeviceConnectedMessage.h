#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class MidiDeviceConnectedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 1;

    MidiDeviceConnectedMessage(int productIdValue, int identity)
        : DeviceLinkMessage(kType, "MidiDeviceConnectedMessage"), productId(productIdValue), identityValue(identity) {}

    // The MidiID of the device and the 32-bit value of its identity reply.
    const int productId;
    const int identityValue;
};

}  // namespace device
