/*
 * An event without data: type 82 is all it tells, and toString gives just the class name.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class DeviceDisconnectedRecievedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 82;

    DeviceDisconnectedRecievedMessage() : DeviceLinkMessage(kType, "DeviceDisconnectedRecievedMessage") {}
};

}  // namespace device
