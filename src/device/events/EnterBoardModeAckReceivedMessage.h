/*
 * An event without data: type 66 is the whole content, and toString gives just the class name.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class EnterBoardModeAckReceivedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 66;

    EnterBoardModeAckReceivedMessage() : DeviceLinkMessage(kType, "EnterBoardModeAckReceivedMessage") {}
};

}  // namespace device
