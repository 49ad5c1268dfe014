/*
 * Carries the index and name of one status parameter, both constant once constructed, and writes
 * them as text under the heading from dataFormHeader, the name first and then the index.
 */
#include "ui/pages/ToggleStatusParameterMessage.h"

namespace ui {

ToggleStatusParameterMessage::ToggleStatusParameterMessage(int index, juce::String name)
    : DeviceLinkMessage(kType, "ToggleStatusParameterMessage"),
      watchedStatusParameterIndex(index),
      watchedStatusParameterName(std::move(name)) {}

juce::String ToggleStatusParameterMessage::toString() const {
    return "\n\n" + dataFormHeader(" ToggleStatusParameterMessage:") +
           "\nwatchedStatusParameterName =  " + watchedStatusParameterName +
           "\nwatchedStatusParameterIndex = " + juce::String(watchedStatusParameterIndex);
}

}  // namespace ui
