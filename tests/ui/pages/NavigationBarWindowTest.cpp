// A tab of the navigation bar in a real window (run under Xvfb): a click
// shows the button pressed until it has been painted so, then its timer lets
// it up and stops. A button that never comes up keeps that timer waking the
// application ten times a second for as long as it runs.
#include "CommandRecorder.h"
#include "ui/ComponentRendering.h"
#include "ui/pages/NavigationBar.h"

#include <gtest/gtest.h>

namespace {

constexpr int kComeUpDeadlineMs = 10000;

class NavigationBarWindowTest : public ::testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(NavigationBarWindowTest, AClickedTabComesUpOnceItHasBeenPainted) {
    CommandRecorder recorder({1, 2, 3});
    ui::NavigationBar bar(3, 0);
    for (int i = 0; i < 3; ++i)
        bar.setButton(i, "Tab " + juce::String(i + 1), i + 1);
    bar.setBounds(40, 40, 300, 60);
    bar.addToDesktop(0);
    bar.setVisible(true);

    // Clicked faster than a frame, as a key or a quick tap does.
    for (const int index : {1, 1, 2}) {
        juce::Button& button = *bar.getButton(index);
        const auto performed = recorder.performed.size();
        button.triggerClick();
        ASSERT_TRUE(uitest::dispatchUntil([&] { return recorder.performed.size() > performed; }, kComeUpDeadlineMs));
        EXPECT_EQ(recorder.performed.back(), index + 1);
        EXPECT_TRUE(uitest::dispatchUntil([&] { return !button.isDown(); }, kComeUpDeadlineMs))
            << "tab " << index + 1 << " stays pressed";
        EXPECT_TRUE(button.getToggleState());
    }
}

}  // namespace
