#pragma once

#include <juce_events/juce_events.h>

namespace uitest {

// A timer that counts its ticks: a yardstick for what another timer does,
// which a busy machine slows alike, where a test must not read the clock.
class TickCounter : public juce::Timer {
public:
    void timerCallback() override { ++ticks; }

    int ticks = 0;
};

}  // namespace uitest
