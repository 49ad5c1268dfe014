#include "events/ApplicationMessages.h"

namespace app {

juce::String StressTestStartStopMessage::toString() const {
    return "\n\n" + dataFormHeader(" StressTestStartStopMessage: shouldBeOn = ") + (shouldBeOn ? "true" : "false");
}

}  // namespace app
