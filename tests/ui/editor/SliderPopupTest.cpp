#include "ui/editor/SliderPopup.h"

#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

class SliderPopupTest : public ::testing::Test {
protected:
    std::unique_ptr<SliderPopup> make(int type) {
        auto popup = std::make_unique<SliderPopup>(type, lfoValues, curves, [this] { ++updates; });
        view.addChildComponent(*popup);
        popup->setBounds(0, 0, 600, 300);
        return popup;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    model::ProductStateList list;
    model::TremoloLfoValues lfoValues{list};
    model::GainCurveStore curves;
    juce::Component view;
    juce::Component knob;
    int updates = 0;
};

TEST_F(SliderPopupTest, ThePopupTakesTheOtherHalfOfTheView) {
    view.setSize(600, 600);
    view.addAndMakeVisible(knob);
    auto popup = make(1);
    struct Case {
        int knobY;
        bool above;
    };
    // Centre 300 is exactly the middle: the popup goes above.
    for (const auto& c : {Case{400, true}, Case{250, true}, Case{100, false}}) {
        knob.setBounds(10, c.knobY, 100, 100);
        popup->setBounds(0, 0, 600, 300);
        popup->showFor(knob);
        EXPECT_EQ(popup->showAbove, c.above) << c.knobY;
        EXPECT_EQ(popup->getY(), c.above ? 0 : 300);
        ASSERT_NE(popup->getWaveformWindow(), nullptr);
        EXPECT_EQ(popup->getWaveformWindow()->getY(), c.above ? 0 : 30);
    }
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(popup->getGainWindow(), nullptr);
    popup->setVisible(true);  // as while the knob is pressed
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(view, juce::Colour(0xff0e222c)), "editor-slider-popup.png"));
}

TEST_F(SliderPopupTest, OtherTypesShowNoWindowButStillUpdateTheTabs) {
    view.setSize(600, 600);
    view.addAndMakeVisible(knob);
    knob.setBounds(10, 400, 100, 100);
    auto none = make(-1);
    none->showFor(knob);
    EXPECT_EQ(none->getWaveformWindow(), nullptr);
    EXPECT_EQ(none->getGainWindow(), nullptr);
    EXPECT_EQ(updates, 1);
    auto gain = make(2);
    gain->showFor(knob);
    ASSERT_NE(gain->getGainWindow(), nullptr);
    EXPECT_EQ(gain->getGainWindow()->getBounds(), juce::Rectangle<int>(0, 0, 600, 270));
}

}  // namespace
}  // namespace ui::editor
