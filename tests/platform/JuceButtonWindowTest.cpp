// A button whose click hides it (a dialog's OK) or covers it (a page opened
// over the window) in a real window (run under Xvfb): clicked faster than a
// frame, it waits for a paint that shows it pressed, which never comes once
// it is hidden or covered; it comes up all the same and its timer stops,
// instead of checking ten times a second for good.
#include "ui/ComponentRendering.h"
#include "ui/ToolkitPatches.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace {

constexpr int kComeUpDeadlineMs = 10000;

class ButtonHiddenByItsClickTest : public ::testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_TOOLKIT_PATCH(uitest::kGuiIdlePatched, "cmake/juce_gui_basics-idle.patch"); }

    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(ButtonHiddenByItsClickTest, ComesUpOnceItIsNoLongerShowing) {
    juce::Component window;
    juce::Component dialog;
    juce::TextButton ok("OK");
    int clicks = 0;
    ok.onClick = [&] {
        ++clicks;
        dialog.setVisible(false);
    };
    window.setBounds(40, 40, 300, 200);
    window.addAndMakeVisible(dialog);
    dialog.setBounds(20, 20, 260, 160);
    dialog.addAndMakeVisible(ok);
    ok.setBounds(80, 100, 100, 30);
    window.addToDesktop(0);
    window.setVisible(true);

    for (int round = 1; round <= 2; ++round) {
        dialog.setVisible(true);
        ASSERT_TRUE(ok.isShowing());
        ok.triggerClick();
        ASSERT_TRUE(uitest::dispatchUntil([&] { return clicks == round; }, kComeUpDeadlineMs));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(uitest::dispatchUntil([&] { return !ok.isDown(); }, kComeUpDeadlineMs))
            << "round " << round << ": the hidden button stays pressed";
    }
}

// The page a click opens covers the button whole: the button still counts
// as showing, but no paint of it comes.
TEST_F(ButtonHiddenByItsClickTest, ComesUpWhenAPageItOpenedCoversIt) {
    juce::Component window;
    juce::Component page;
    page.setOpaque(true);
    juce::TextButton open("Open");
    int clicks = 0;
    open.onClick = [&] {
        ++clicks;
        page.setVisible(true);
    };
    window.setBounds(40, 40, 300, 200);
    window.addAndMakeVisible(open);
    open.setBounds(80, 100, 100, 30);
    window.addChildComponent(page);
    page.setBounds(window.getLocalBounds());
    window.addToDesktop(0);
    window.setVisible(true);

    open.triggerClick();
    ASSERT_TRUE(uitest::dispatchUntil([&] { return clicks == 1; }, kComeUpDeadlineMs));
    ASSERT_TRUE(open.isShowing());
    EXPECT_TRUE(uitest::dispatchUntil([&] { return !open.isDown(); }, kComeUpDeadlineMs))
        << "the covered button stays pressed";
}

}  // namespace
