/*
 * Builds the event around a JSON text it takes over, and prints that text under the shared log
 * header.
 */
#include "device/events/AsyncDataReceivedMessage.h"

namespace device {

AsyncDataReceivedMessage::AsyncDataReceivedMessage(juce::String text)
    : DeviceLinkMessage(kType, "AsyncDataReceivedMessage"), json(std::move(text)) {}

juce::String AsyncDataReceivedMessage::toString() const {
    return dataFormHeader(" AsyncDataReceivedMessage:") + "\njson = " + json;
}

}  // namespace device
