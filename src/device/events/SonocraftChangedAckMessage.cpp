/*
 * Takes over the JSON text and logs it after the ack type, which promotes from uint8_t to int and
 * so prints as digits.
 */
#include "device/events/SonocraftChangedAckMessage.h"

namespace device {

SonocraftChangedAckMessage::SonocraftChangedAckMessage(uint8_t type, juce::String text)
    : DeviceLinkMessage(kType, "SonocraftChangedAckMessage"), ackType(type), json(std::move(text)) {}

juce::String SonocraftChangedAckMessage::toString() const {
    return dataFormHeader(" SonocraftChangedAckMessage:") + "\nackType = " + juce::String(ackType) + "\njson = " + json;
}

}  // namespace device
