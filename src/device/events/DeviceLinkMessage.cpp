/*
 * Keeps an event's type id and name, and builds the opening of the longer log texts.
 */
#include "device/events/DeviceLinkMessage.h"

namespace device {

// The pointer is stored, not the characters, so the name must outlive the message, as a string
// literal does.
DeviceLinkMessage::DeviceLinkMessage(int typeId, const char* name) : type(typeId), className(name) {}

juce::String DeviceLinkMessage::toString() const {
    return className;
}

juce::String DeviceLinkMessage::dataFormHeader(const char* classText) {
    return juce::String(juce::Time::getMillisecondCounter()) + ":" + classText;
}

}  // namespace device
