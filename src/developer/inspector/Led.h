#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace developer::inspector {

// A row's activity lamp: steady green or red, or a green-less fade of 760 ms.
class Led : public juce::Component, private juce::Timer {
public:
    static constexpr int kDurationMs = 760;
    static constexpr int kIntervalMs = 20;

    void setSteadyGreen();
    void setSteadyRed();
    void startFade();
    // One fade step, as the timer gives it.
    void step();

    bool isLit() const { return lit; }
    bool isGreen() const { return green; }
    bool isRed() const { return red; }
    int getCountdown() const { return countdown; }

    void paint(juce::Graphics& g) override;
    void resized() override {}

private:
    void timerCallback() override { step(); }

    int countdown = 0;
    bool lit = false;
    bool green = false;
    bool red = false;
};

}  // namespace developer::inspector
