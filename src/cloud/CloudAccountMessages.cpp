/*
 * Fills the message base; the name is kept as a pointer, so its text must outlive the message.
 */
#include "cloud/CloudAccountMessages.h"

namespace cloud {

CloudAccountMessage::CloudAccountMessage(int typeId, const char* name, juce::String json)
    : type(typeId), className(name), payload(std::move(json)) {}

}  // namespace cloud
