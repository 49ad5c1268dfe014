/*
 * An event without data, told apart by type 2; toString gives just the class name.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class MidiDeviceDisconnectMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 2;

    MidiDeviceDisconnectMessage() : DeviceLinkMessage(kType, "MidiDeviceDisconnectMessage") {}
};

}  // namespace device
