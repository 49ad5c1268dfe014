/*
 * Event type 11: pairs an 8-bit ack type with an owned text. The field ackType is separate from
 * the event's own getType.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <cstdint>

namespace device {

class SonocraftChangedAckMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 11;

    SonocraftChangedAckMessage(uint8_t type, juce::String text);

    juce::String toString() const override;

    const uint8_t ackType;
    const juce::String json;
};

}  // namespace device
