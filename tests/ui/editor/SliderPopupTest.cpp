/*
 * Tests the popup that draws a curve over one half of a parameter view while a knob in the other
 * half is in use. SliderPopupTest calls showFor on a popup of its own and counts the update
 * callbacks, which isolates the placement and the choice of window by type. KnobPopupTest goes the
 * long way: it connects a product, creates its views, sends mouse events to a knob and counts the
 * command invoked along the way. Both fixtures hold the model objects behind the curves, so these
 * outlive the popups.
 */
#include "ui/editor/ParameterControlComponentSlider.h"
#include "ui/editor/ParameterViews.h"
#include "ui/editor/SliderPopup.h"

#include "EditorFixture.h"
#include "ModifierFixture.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ui::editor {
namespace {

using namespace ui::editor::testing;

class SliderPopupTest : public ::testing::Test {
protected:
    // The popup becomes a child of view but stays hidden, and the returned pointer owns it. A JUCE
    // component leaves its parent when it is destroyed, so the popup may go before view does.
    std::unique_ptr<SliderPopup> make(int type) {
        auto popup = std::make_unique<SliderPopup>(type, lfoValues, curves, [this] { ++updates; });
        view.addChildComponent(*popup);
        popup->setBounds(0, 0, 600, 300);
        return popup;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    // Must stay above lfoValues, which is constructed from it.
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
        // The knob's centre is knobY + 50, and half of the view is 300: 450 and 300 put the popup
        // above, 150 puts it below.
        knob.setBounds(10, c.knobY, 100, 100);
        // The starting bounds are restored so that a position left by the case before cannot pass
        // for a new one.
        popup->setBounds(0, 0, 600, 300);
        popup->showFor(knob);
        EXPECT_EQ(popup->showAbove, c.above) << c.knobY;
        EXPECT_EQ(popup->getY(), c.above ? 0 : 300);
        ASSERT_NE(popup->getWaveformWindow(), nullptr);
        // A strip of 30 stays free on the side towards the knob's half: at the top when the popup
        // is below, at the bottom when it is above.
        EXPECT_EQ(popup->getWaveformWindow()->getY(), c.above ? 0 : 30);
    }
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(popup->getGainWindow(), nullptr);
    popup->setVisible(true);  // as while the knob is pressed
    // The picture with a tremolo's two LFOs, as a connected pedal gives them.
    popup->getWaveformWindow()->getWaveform().lfo1 = {2.0f, 0.5f, 0.8f, 0.0f, 50.0f};
    popup->getWaveformWindow()->getWaveform().lfo2 = {4.0f, 0.5f, 0.6f, 0.0f, 50.0f};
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
    // The knob's centre of 450 sends the popup above, where the window takes 300 - 30 = 270 of its
    // height.
    EXPECT_EQ(gain->getGainWindow()->getBounds(), juce::Rectangle<int>(0, 0, 600, 270));
}

// Knobs of a view whose group asks for a popup: pressed, the popup shows over
// the other half of the view; turned, it follows; released, it goes.
class KnobPopupTest : public EditorFixture {
protected:
    // The stores must be in host before a view is created: without lfoValues, a product that
    // otherwise has a popup gets none.
    void SetUp() override {
        host.lfoValues = &lfoValues;
        host.gainCurves = &curves;
    }
    // The first parameter view of the product's current effect that has a popup.
    ParameterView* firstViewWithPopup(uint16_t product) {
        // The order counts: connect the product, rebuild the layout for it, and read the tabs
        // after that.
        connect(product);
        layout.rebuild();
        layout.setSize(640, 700);
        for (const auto& tab : tabs()) {
            if (!tab["Tab type"].toString().startsWith("Parameters"))
                continue;
            // -1 stands for a tab without a subsection.
            const int subsection = tab.hasProperty("Tab subsection id") ? (int)tab["Tab subsection id"] : -1;
            auto* view = views.createView((int)tab["Tab effect id"], subsection);
            view->setSize(635, 700);
            if (view->getSliderPopup() != nullptr)
                return view;
        }
        // Not a failure by itself, as one test expects this result.
        return nullptr;
    }
    static ParameterControlComponentSlider* firstKnob(const ParameterView& view) {
        for (auto* control : view.getControls())
            if (auto* knob = dynamic_cast<ParameterControlComponentSlider*>(control))
                return knob;
        return nullptr;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    model::TremoloLfoValues lfoValues{list};
    model::GainCurveStore curves;
    InvokedCommands commands{{SliderPopup::kUpdateSpecialTabs}};
    // Declared last, so the views are destroyed before the stores and the command counter above.
    ParameterViews views{model, layout, timers.factory()};
};

TEST_F(KnobPopupTest, PressShowsTurningFollowsReleaseHides) {
    auto* view = firstViewWithPopup(kTrellis);
    ASSERT_NE(view, nullptr);
    auto* popup = view->getSliderPopup();
    EXPECT_EQ(popup->popupType, 1);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getParentComponent(), view);
    auto* knob = firstKnob(*view);
    ASSERT_NE(knob, nullptr);

    const juce::Point<float> centre{20.0f, 20.0f};
    knob->mouseDown(mouseAt(*knob, centre, centre));
    EXPECT_TRUE(popup->isVisible());
    ASSERT_NE(popup->getWaveformWindow(), nullptr);
    EXPECT_TRUE(popup->getWaveformWindow()->isVisible());
    EXPECT_EQ(commands.count(SliderPopup::kUpdateSpecialTabs), 1);
    // The half of the view the knob is not in.
    const int knobCentre = view->getLocalArea(knob, knob->getLocalBounds()).getCentreY();
    EXPECT_EQ(popup->getY(), knobCentre >= view->getHeight() / 2 ? 0 : view->getHeight() / 2);
    EXPECT_EQ(popup->getHeight(), view->getHeight() / 2);

    // Turning: the window reads the model again on every change.
    auto& waveform = popup->getWaveformWindow()->getWaveform();
    // A marker value: it goes away when the turn makes the window write the model's speed over it.
    waveform.lfo1.speed = -1.0f;
    auto& slider = knob->getSlider();
    // Setting a slider to the value it already has sends no notification, so it moves to whichever
    // end it is not at. The notification is synchronous, so the checks can follow without running
    // the message loop.
    slider.setValue(slider.getValue() == slider.getMinimum() ? slider.getMaximum() : slider.getMinimum(),
                    juce::sendNotificationSync);
    // One count comes from the press and one from the turn.
    EXPECT_EQ(commands.count(SliderPopup::kUpdateSpecialTabs), 2);
    EXPECT_NE(waveform.lfo1.speed, -1.0f);
    EXPECT_TRUE(popup->isVisible());

    knob->mouseUp(mouseAt(*knob, centre, centre));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(KnobPopupTest, OnlyGroupsThatAskForItHaveAPopup) {
    EXPECT_EQ(firstViewWithPopup(kMarlinDelay), nullptr);
    host.lfoValues = nullptr;  // an application that has nothing to draw
    // Views made while lfoValues was set are dropped, so the one for kTrellis is created under the
    // changed host.
    views.clear();
    EXPECT_EQ(firstViewWithPopup(kTrellis), nullptr);
}

TEST_F(KnobPopupTest, Screenshot) {
    // Three bands of a compressor, each with its own knee and ratio.
    for (int band = 0; band < 3; ++band) {
        // The loops below fill 36 words: 0 to 8 hold the breakpoints, 9 to 35 hold three
        // coefficients for each of nine segments.
        std::array<uint8_t, model::GainCurveStore::kByteCount> bytes{};
        // Copies the float's bits unchanged into an integer and stores them in big-endian order,
        // whatever the machine's own order is.
        const auto put = [&bytes](size_t word, float value) {
            uint32_t raw = 0;
            std::memcpy(&raw, &value, 4);
            const auto bits = juce::ByteOrder::swapIfLittleEndian(raw);
            std::memcpy(bytes.data() + word * 4, &bits, 4);
        };
        for (size_t k = 0; k < 9; ++k)
            put(k, -120.0f + 15.0f * static_cast<float>(k));  // breakpoints
        // Gain a x^2 + b x + c per segment: 0 dB below the knee, a falling line above it.
        const float knee = -45.0f + 15.0f * static_cast<float>(band);
        const float slope = -0.5f - 0.2f * static_cast<float>(band);
        for (size_t k = 0; k < 9; ++k) {
            // Breakpoints run from -120 to 0 in steps of 15, so the knees -45, -30 and -15 are
            // breakpoints 5, 6 and 7, which is 5 + band.
            const bool above = k >= static_cast<size_t>(5 + band);
            // Each segment is stored as c, b, a. With c = -slope * knee the gain is 0 at the knee,
            // so the line has no jump: band 0 has slope -0.5 and c = -22.5, giving 22.5 - 22.5 = 0
            // at -45 and -22.5 at 0.
            put(9 + 3 * k, above ? -slope * knee : 0.0f);
            put(10 + 3 * k, above ? slope : 0.0f);
            put(11 + 3 * k, 0.0f);
        }
        ASSERT_TRUE(curves.setGainCurve(bytes.data(), bytes.size(), band));
    }
    auto* view = firstViewWithPopup(kMonolith);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getSliderPopup()->popupType, 2);
    auto* knob = firstKnob(*view);
    ASSERT_NE(knob, nullptr);
    const juce::Point<float> centre{20.0f, 20.0f};
    knob->mouseDown(mouseAt(*knob, centre, centre));
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
    // Drawn between press and release, because the release hides the popup.
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(*view, juce::Colour(0xff0e222c)), "editor-knob-popup.png"));
    knob->mouseUp(mouseAt(*knob, centre, centre));
}

}  // namespace
}  // namespace ui::editor
