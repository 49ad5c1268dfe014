#pragma once

#include "framework/commandProtocol/handler/TimerServiceIf.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace app {

// A short line over the window that tells what has just happened and goes by
// itself a few seconds later, or at once when what it tells is over. It takes
// no clicks, so nothing below it ever waits for it. Message thread only.
class PassingNotice : public juce::Component {
public:
    static constexpr int kShowMs = 6000;
    static constexpr int kHeight = 36;
    static constexpr int kMaximumWidth = 560;

    explicit PassingNotice(std::unique_ptr<framework::commandProtocol::TimerServiceIf> timer);
    ~PassingNotice() override;

    void show(const juce::String& text);
    void withdraw();
    const juce::String& getText() const { return text; }

    // Centred in the area, its top that far below the area's top; as wide as
    // its text needs within the area.
    juce::Rectangle<int> placeIn(juce::Rectangle<int> area, int topGap) const;

    void paint(juce::Graphics& g) override;

private:
    static constexpr int kHideTimer = 1;

    std::unique_ptr<framework::commandProtocol::TimerServiceIf> timer;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PassingNotice)
};

}  // namespace app
