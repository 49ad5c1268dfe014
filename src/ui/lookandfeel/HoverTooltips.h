#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>

namespace ui {

// Tooltips for the components inside one area, shown by a tooltip window that
// exists only while the pointer moves over that area and for a while after it
// stopped, long enough to read a tip: the rest counts from the tip's showing,
// and a busy machine that holds the window's turn past the rest does not take
// away a tip that is due. The toolkit's tooltip window looks for
// the component under the pointer eight times a second for as long as it
// exists, also while the pointer rests or is elsewhere.
class HoverTooltips : private juce::MouseListener,
                      private juce::ComponentListener,
                      private juce::AsyncUpdater,
                      private juce::Timer {
public:
    static constexpr int kDefaultRestMs = 10000;

    // restMs: how long the window stays after the pointer's last move or the
    // tip's showing, whichever came later.
    HoverTooltips(juce::Component& area, int millisecondsBeforeTipAppears, int restMs = kDefaultRestMs);
    ~HoverTooltips() override;

    HoverTooltips(const HoverTooltips&) = delete;
    HoverTooltips& operator=(const HoverTooltips&) = delete;

    // The component whose children's tips are shown, inside it.
    juce::Component& getArea() const { return area; }

    // Whether the tooltip window exists, and so watches the pointer.
    bool isWatching() const { return window != nullptr; }

private:
    void mouseEnter(const juce::MouseEvent& event) override { pointerAt(event.getScreenPosition()); }
    void mouseMove(const juce::MouseEvent& event) override { pointerAt(event.getScreenPosition()); }
    void mouseDrag(const juce::MouseEvent& event) override { pointerAt(event.getScreenPosition()); }
    void mouseExit(const juce::MouseEvent&) override;
    void componentVisibilityChanged(juce::Component& tipWindow) override;
    void handleAsyncUpdate() override;
    void timerCallback() override;

    // The toolkit also sends moves when the pointer stays and what lies
    // under it changes (a tip shown there, for one): only a new place counts.
    void pointerAt(juce::Point<int> screenPosition);

    // The window has yet to show the tip of the component under the resting
    // pointer, as the toolkit's window would: not after a click on that spot.
    bool tipIsDue() const;

    juce::Component& area;
    const int delayMs;
    const int restMs;
    std::unique_ptr<juce::TooltipWindow> window;
    // Where the pointer last moved to over the area; nowhere once it left.
    std::optional<juce::Point<int>> lastPosition;
};

}  // namespace ui
