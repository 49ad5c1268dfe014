#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

// A hardware-status report that arrives as ready text, shown as it is.
class HardwareStatusTextMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 18;

    explicit HardwareStatusTextMessage(juce::String statusText)
        : DeviceLinkMessage(kType, "HardwareStatusTextMessage"), text(std::move(statusText)) {}

    const juce::String text;
};

}  // namespace device
