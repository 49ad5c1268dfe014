/*
 * Carries the serial number as text in event type 0, the lowest id here, so zero is a real type.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class SerialNumberMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 0;

    explicit SerialNumberMessage(juce::String serialNumberText)
        : DeviceLinkMessage(kType, "SerialNumberMessage"), serialNumber(std::move(serialNumberText)) {}

    const juce::String serialNumber;
};

}  // namespace device
