/*
 * Writes the stress-test request as text, with its flag as true or false.
 */
#include "events/ApplicationMessages.h"

namespace events {

juce::String StressTestStartStopMessage::toString() const {
    return "\n\n" + dataFormHeader(" StressTestStartStopMessage: shouldBeOn = ") + (shouldBeOn ? "true" : "false");
}

}  // namespace events
