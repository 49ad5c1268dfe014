/*
 * Event type 12: owns its text as a constant field, so it stays readable for the event's whole
 * life.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

namespace device {

class AsyncDataReceivedMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 12;

    explicit AsyncDataReceivedMessage(juce::String text);

    juce::String toString() const override;

    const juce::String json;
};

}  // namespace device
