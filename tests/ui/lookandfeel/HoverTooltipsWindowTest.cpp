// Tooltips whose window exists only while the pointer is over their area: the
// pointer moved by the X server, as a person moves it, so this runs under Xvfb.
#include "ui/ComponentRendering.h"
#include "ui/PointerInput.h"
#include "ui/ThreadRest.h"
#include "ui/ToolkitPatches.h"
#include "ui/lookandfeel/HoverTooltips.h"

#include <gtest/gtest.h>

namespace {

// A step's limit: a tip or a window that does not come within it on a loaded
// two-core machine is not coming.
constexpr int kFailsafeMs = 20000;

class HoverTooltipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
        area.setOpaque(true);
        area.addAndMakeVisible(knob);
        knob.setTooltip("Gain: how hard the input drives the amplifier");
        knob.setColour(juce::Label::backgroundColourId, juce::Colours::darkgrey);
        knob.setBounds(20, 20, 80, 30);
        area.setBounds(60, 60, 420, 240);
        ASSERT_TRUE(uitest::showInFrontAwayFromThePointer(area));
    }

    // Notes, at every turn of the message loop from the pointer's move on,
    // whether the tooltips watched and whether a tip showed: on a busy machine
    // both can come and go before a wait starts looking.
    struct Seen {
        bool watching = false;
        bool tip = false;
    };
    std::function<void()> noting(Seen& seen, const ui::HoverTooltips& tooltips) {
        return [this, &seen, &tooltips] {
            seen.watching = seen.watching || tooltips.isWatching();
            seen.tip = seen.tip || shownTip() != nullptr;
        };
    }
    static bool dispatchUntilSeen(const std::function<void()>& note, const bool& seen) {
        return uitest::dispatchUntil(
            [&] {
                note();
                return seen;
            },
            kFailsafeMs);
    }

    juce::TooltipWindow* shownTip() {
        for (auto* child : area.getChildren())
            if (auto* tip = dynamic_cast<juce::TooltipWindow*>(child); tip != nullptr && tip->isVisible())
                return tip;
        return nullptr;
    }
    juce::ScopedJuceInitialiser_GUI juce;
    juce::Component area;
    juce::Label knob{{}, "Gain"};
};

// Over the area the tooltip window watches the pointer and shows the tip of
// the component under it; once the pointer has left, the window is gone.
TEST_F(HoverTooltipsTest, TheTooltipWindowLivesWhileThePointerIsOverTheArea) {
    ui::HoverTooltips tooltips(area, 300);
    EXPECT_FALSE(tooltips.isWatching());

    ASSERT_TRUE(uitest::movePointer(knob.getScreenBounds().getCentre()));
    ASSERT_TRUE(uitest::dispatchUntil([&] { return shownTip() != nullptr; }, kFailsafeMs));
    EXPECT_TRUE(tooltips.isWatching());
    EXPECT_EQ(shownTip()->getTipFor(knob), knob.getTooltip());
    EXPECT_TRUE(area.getLocalBounds().contains(shownTip()->getBounds()));
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(area, juce::Colours::black), "lookandfeel-hover-tooltip.png"));

    ASSERT_TRUE(uitest::movePointer(area.getScreenBounds().getBottomRight() + juce::Point<int>(40, 40)));
    EXPECT_TRUE(uitest::dispatchUntil([&] { return !tooltips.isWatching(); }, kFailsafeMs));

    ASSERT_TRUE(uitest::movePointer(area.getScreenBounds().getCentre()));
    EXPECT_TRUE(uitest::dispatchUntil([&] { return tooltips.isWatching(); }, kFailsafeMs));
}

// Once the pointer has rested long enough to read the tip, the window goes
// and nothing watches the pointer; its next move brings the window back.
TEST_F(HoverTooltipsTest, ThePointerAtRestIsNotWatched) {
    ui::HoverTooltips tooltips(area, 300, 1500);
    const auto over = knob.getScreenBounds().getCentre();
    Seen first;
    const auto noteFirst = noting(first, tooltips);
    ASSERT_TRUE(uitest::movePointer(over, noteFirst));
    ASSERT_TRUE(dispatchUntilSeen(noteFirst, first.tip));
    EXPECT_TRUE(uitest::dispatchUntil([&] { return !tooltips.isWatching(); }, kFailsafeMs));
    EXPECT_EQ(shownTip(), nullptr);

    Seen again;
    const auto noteAgain = noting(again, tooltips);
    ASSERT_TRUE(uitest::movePointer(over + juce::Point<int>(3, 0), noteAgain));
    EXPECT_TRUE(dispatchUntilSeen(noteAgain, again.watching));
    EXPECT_TRUE(dispatchUntilSeen(noteAgain, again.tip));
}

// While the tip shows under the resting pointer, for as long as the tooltip
// window stays, nothing looks at the pointer: the toolkit's timer thread,
// which the window's looks (eight a second) would wake, sleeps through a
// span of three seconds soon after the tip's showing.
TEST_F(HoverTooltipsTest, WhileItsTipShowsTheRestingPointerIsNotLookedAt) {
    SKIP_WITHOUT_TOOLKIT_PATCH(uitest::kEventsIdlePatched && uitest::kGuiIdlePatched,
                               "cmake/juce_events-idle.patch and cmake/juce_gui_basics-idle.patch");
    constexpr int kQuietSpanMs = 3000;
    // What the pointer's move and the tip's showing set off (the last looks
    // at the pointer, a frame drawn) ends within the first two spans; the
    // rest is room for a loaded machine.
    constexpr int kSettlingSpans = 6;
    // Longer than the spans: the window stays while they are counted.
    ui::HoverTooltips tooltips(area, 300, 4 * kQuietSpanMs * kSettlingSpans);
    Seen seen;
    const auto note = noting(seen, tooltips);
    ASSERT_TRUE(uitest::movePointer(knob.getScreenBounds().getCentre(), note));
    ASSERT_TRUE(dispatchUntilSeen(note, seen.tip));
    EXPECT_TRUE(uitest::threadSleepsWithinSpans("JUCE Timer", kQuietSpanMs, kSettlingSpans))
        << "the resting pointer is still looked at";
    EXPECT_TRUE(tooltips.isWatching());
    EXPECT_NE(shownTip(), nullptr);
}

// A busy machine can hold the message thread past the whole rest before the
// tooltip window had its turn: the tip still shows, and is readable for the
// rest from then on.
TEST_F(HoverTooltipsTest, ABusyMachineDoesNotTakeAwayADueTip) {
    // The tip's delay leaves the move time to end before the tip is due.
    constexpr int kDelayMs = 2000;
    constexpr int kRestMs = 1500;
    ui::HoverTooltips tooltips(area, kDelayMs, kRestMs);
    Seen seen;
    const auto note = noting(seen, tooltips);
    ASSERT_TRUE(uitest::movePointer(knob.getScreenBounds().getCentre(), note));
    ASSERT_TRUE(dispatchUntilSeen(note, seen.watching));
    ASSERT_FALSE(seen.tip) << "the tip showed before the message thread was held: nothing is tested";

    // The message thread held past the tip's delay and the whole rest, as a loaded machine holds it.
    juce::Thread::sleep(kDelayMs + kRestMs + 500);

    ASSERT_TRUE(uitest::dispatchUntil([&] { return shownTip() != nullptr; }, kFailsafeMs));
    EXPECT_TRUE(uitest::dispatchUntil([&] { return !tooltips.isWatching(); }, kFailsafeMs));
}

// The toolkit shows no tip where the pointer was pressed until it moves on, so
// nothing is due there and the window goes at rest.
TEST_F(HoverTooltipsTest, APressedSpotIsNotWatchedAtRest) {
    ui::HoverTooltips tooltips(area, 300, 1500);
    ASSERT_TRUE(uitest::movePointer(knob.getScreenBounds().getCentre()));
    ASSERT_TRUE(uitest::xdotool({"click", "1"}));
    EXPECT_TRUE(uitest::dispatchUntil([&] { return !tooltips.isWatching(); }, kFailsafeMs));
}

// Made while the pointer already rests over the area, it watches at once.
TEST_F(HoverTooltipsTest, MadeUnderThePointerItWatchesAtOnce) {
    ASSERT_TRUE(uitest::movePointer(area.getScreenBounds().getCentre()));
    ASSERT_TRUE(uitest::dispatchUntil([&] { return area.isMouseOver(true); }, kFailsafeMs));
    ui::HoverTooltips tooltips(area, 300);
    EXPECT_TRUE(tooltips.isWatching());
}

}  // namespace
