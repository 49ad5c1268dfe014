#include "app/PassingNotice.h"

#include "loopback/ManualTimerService.h"

#include <gtest/gtest.h>

namespace {

// The notice shows its text, goes by itself once its time is over and at
// once when withdrawn; a new text starts its time again.
TEST(PassingNoticeTest, ShowsForItsTimeAndGoesWhenWithdrawn) {
    const juce::ScopedJuceInitialiser_GUI gui;
    auto timer = std::make_unique<support::loopback::ManualTimerService>();
    auto& clock = *timer;
    app::PassingNotice notice(std::move(timer));
    EXPECT_FALSE(notice.isVisible());
    bool clicks = true, childClicks = true;
    notice.getInterceptsMouseClicks(clicks, childClicks);
    EXPECT_FALSE(clicks);

    notice.show("Unplugged");
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.getText(), "Unplugged");
    clock.advanceBy(app::PassingNotice::kShowMs - 1);
    EXPECT_TRUE(notice.isVisible());
    notice.show("Unplugged again");
    clock.advanceBy(app::PassingNotice::kShowMs - 1);
    EXPECT_TRUE(notice.isVisible());
    clock.advanceBy(1);
    EXPECT_FALSE(notice.isVisible());

    notice.show("Unplugged");
    notice.withdraw();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(clock.isRunning(1));
}

// As wide as its text within the area, centred, its top below the gap.
TEST(PassingNoticeTest, IsPlacedAsWideAsItsTextWithinTheArea) {
    const juce::ScopedJuceInitialiser_GUI gui;
    app::PassingNotice notice(std::make_unique<support::loopback::ManualTimerService>());
    notice.show("Short");
    const juce::Rectangle<int> area(400, 0, 600, 800);
    const auto shortPlace = notice.placeIn(area.withTop(20), 8);
    EXPECT_EQ(shortPlace.getY(), 28);
    EXPECT_EQ(shortPlace.getCentreX(), area.getCentreX());
    EXPECT_LT(shortPlace.getWidth(), 200);
    notice.show(juce::String::repeatedString("A much longer line ", 20));
    const auto longPlace = notice.placeIn(area, 90);
    EXPECT_EQ(longPlace.getWidth(), app::PassingNotice::kMaximumWidth);
    EXPECT_EQ(notice.placeIn(area.withWidth(300), 90).getWidth(), 260);
}

}  // namespace
