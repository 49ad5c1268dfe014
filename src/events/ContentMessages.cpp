/*
 * Fills the content messages and gives them a readable text form. The result messages share one
 * constructor and one toString, so their texts differ only in the class name and the values.
 */
#include "events/ContentMessages.h"

namespace events {

// className is kept as a bare pointer for toString, so it must outlive the message; the derived
// classes pass string literals.
ContentProcessResultMessage::ContentProcessResultMessage(int type, const char* className, bool success,
                                                         juce::String info)
    : DeviceLinkMessage(type, className),
      wasSuccessful(success),
      progressEndResultInfo(std::move(info)),
      name(className) {}

juce::String ContentProcessResultMessage::toString() const {
    return juce::String(name) + "\nwasSuccessful = " + juce::String(wasSuccessful ? 1 : 0) +
           "\nprogressEndResultInfo =\n" + progressEndResultInfo;
}

ProgressUpdateMessage::ProgressUpdateMessage(float progressValue, juce::String messageText, juce::String id)
    : DeviceLinkMessage(kType, "ProgressUpdateMessage"),
      progress(progressValue),
      message(std::move(messageText)),
      progressID(std::move(id)) {}

juce::String ProgressUpdateMessage::toString() const {
    return "ProgressUpdateMessage, \nprogressID = " + progressID + "\nprogress = " + juce::String(progress) +
           "\nmessage = " + message;
}

}  // namespace events
