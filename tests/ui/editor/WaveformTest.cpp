/*
 * Checks the LFO drawing from the inside out: single shape tables, the samples generated from
 * them, the time span picked for two mixed LFOs, and at last the component and the window that
 * show them. Values run from 0 at the top edge to 1 at the bottom edge. displaySpan() works out
 * the span from speeds and mix, while the tests read the displaySpanMs field after a paint. Bad
 * settings are expected to give empty results or a span of 0 instead of a failure.
 */
#include "ui/editor/Waveform.h"
#include "ui/editor/WaveformWindow.h"

#include "model/ProductStatesFixture.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

TEST(WaveformTest, ShapeTables) {
    // The fixed seed gives each run the same random numbers, whichever shape draws on them.
    juce::Random random(7);
    const auto sine = Waveform::shapeTable(0, 8, random);
    ASSERT_EQ(sine.size(), 8);
    // Shape 0 begins at the bottom edge and is at the top edge half a period later, at index 4 of
    // 8.
    EXPECT_NEAR(sine[0], 1.0f, 1e-6f);
    EXPECT_NEAR(sine[4], 0.0f, 1e-6f);
    const auto triangle = Waveform::shapeTable(3, 8, random);
    EXPECT_FLOAT_EQ(triangle[0], 1.0f);
    EXPECT_FLOAT_EQ(triangle[4], 0.0f);
    const auto square = Waveform::shapeTable(5, 8, random);
    EXPECT_EQ(square, juce::Array<float>({0, 0, 0, 0, 1, 1, 1, 1}));
    const auto steps = Waveform::shapeTable(4, 9, random);
    EXPECT_EQ(steps[8], steps[7]);  // the remainder keeps the last step
    // The step is 1 / 4, so the falling ramp stops at 0.25 and the rising one at 0.75; the next
    // period supplies the missing end value.
    EXPECT_EQ(Waveform::shapeTable(6, 4, random), juce::Array<float>({1.0f, 0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(Waveform::shapeTable(7, 4, random), juce::Array<float>({0.0f, 0.25f, 0.5f, 0.75f}));
    // An index without a shape gives an empty table.
    EXPECT_TRUE(Waveform::shapeTable(8, 8, random).isEmpty());
}

TEST(WaveformTest, SquareSymmetryExtremesAndBadSettings) {
    juce::Random random(7);
    LfoSettings lfo{2.0f, 0.0f, 0.3f, 0.0f, 1000.0f};
    auto samples = Waveform::generate(5, lfo, 200, 500, random);
    // An argument of 200 gives 400 samples, two for each unit.
    ASSERT_EQ(samples.size(), 400);
    EXPECT_FLOAT_EQ(samples.getLast(), 0.0f);  // the top edge
    lfo.symmetry = 1.0f;
    samples = Waveform::generate(5, lfo, 200, 500, random);
    EXPECT_NEAR(samples.getLast(), 1.0f, 1e-3f);  // settled on the bottom edge whatever the depth
    // Zero speed has no finite period, and NaN or infinity would spread into each sample computed
    // from it.
    for (const auto& bad :
         {LfoSettings{0.0f, 0.5f, 1.0f, 0.0f, 1.0f}, LfoSettings{std::nanf(""), 0.5f, 1.0f, 0.0f, 1.0f},
          LfoSettings{1.0f, 0.5f, std::numeric_limits<float>::infinity(), 0.0f, 1.0f}})
        EXPECT_TRUE(Waveform::generate(0, bad, 200, 500, random).isEmpty());
    // The settings in lfo are usable, so the zero alone empties these two results.
    EXPECT_TRUE(Waveform::generate(0, lfo, 0, 500, random).isEmpty());
    EXPECT_TRUE(Waveform::generate(0, lfo, 200, 0, random).isEmpty());
}

TEST(WaveformTest, TheSpanFollowsTheMix) {
    Waveform waveform;
    waveform.lfo1.speed = 2.0f;
    waveform.lfo2.speed = 40.0f;
    struct Case {
        float mix;
        int span;
    };
    // One period lasts 1000 / 2 = 500 ms for LFO 1 and 1000 / 40 = 25 ms for LFO 2. Close to
    // either end of the mix just one LFO counts; in between, the longer period wins.
    for (const auto& c : {Case{0.001f, 500}, Case{0.999f, 25}, Case{0.5f, 500}}) {
        waveform.lfoMix = c.mix;
        EXPECT_EQ(waveform.displaySpan(), c.span) << c.mix;
    }
    waveform.lfo1.speed = 0.0f;  // no period at all
    // The mix is still 0.5 from the last case: LFO 2's 25 ms does not step in for the missing
    // period.
    EXPECT_EQ(waveform.displaySpan(), 0);
}

TEST(WaveformTest, Screenshots) {
    juce::ScopedJuceInitialiser_GUI juce;
    Waveform waveform;
    waveform.setSize(605, 250);
    waveform.lfo1 = {2.0f, 0.5f, 0.8f, 0.0f, 50.0f};
    waveform.lfo2 = {6.0f, 0.3f, 0.6f, 0.25f, 50.0f};
    waveform.lfo2Shape = 3;
    waveform.lfoMix = 0.4f;
    const auto image = uitest::render(waveform, juce::Colour(0xff16323f));
    EXPECT_TRUE(uitest::writeArtifact(image, "editor-waveform.png"));
    // The time axis stands out from the panel: its "0 s" is drawn in a light colour.
    float brightest = 0.0f;
    // The strip is searched for its brightest pixel because the exact place of the glyph's strokes
    // depends on the font.
    for (int y = 250 - 16; y < 250 - 4; ++y)
        for (int x = 5; x < 25; ++x)
            brightest = juce::jmax(brightest, image.getPixelAt(x, y).getBrightness());
    // The panel colour's own brightness is 63 / 255, about 0.25, so the panel alone cannot pass.
    EXPECT_GT(brightest, 0.45f);
    waveform.lfo2.speed = 40.0f;  // 20 cycles in the span of LFO 1
    waveform.lfo1.speed = 0.0f;   // and no span at all: nothing crashes
    EXPECT_TRUE(
        uitest::writeArtifact(uitest::render(waveform, juce::Colour(0xff16323f)), "editor-waveform-too-fast.png"));
    waveform.lfo1.speed = 2.0f;
    // Painting works out the span again after the zero speed above: 1000 / 2 = 500 ms.
    waveform.paint(*std::make_unique<juce::Graphics>(juce::Image(juce::Image::ARGB, 605, 250, true)));
    EXPECT_EQ(waveform.displaySpanMs, 500);
}

TEST(WaveformTest, WindowLayoutAndButtons) {
    juce::ScopedJuceInitialiser_GUI juce;
    model::ProductStateList list;
    model::TremoloLfoValues values(list);
    for (const bool popup : {true, false}) {
        WaveformWindow window(values, popup);
        window.setSize(600, 400);
        // In both layouts the buttons begin 10 px below the waveform: 15 + 280 + 10 = 305 and 15 +
        // 200 + 10 = 225.
        EXPECT_EQ(window.getWaveform().getBounds(), juce::Rectangle<int>(15, 15, 570, popup ? 280 : 200));
        EXPECT_EQ(window.getLfo2Button().getBounds(), juce::Rectangle<int>(215, popup ? 305 : 225, 200, 30));
        EXPECT_EQ(window.getLfo1Button().getButtonText(), popup ? "LFO 1" : "LFO 1 (Show/Hide)");
        // triggerClick posts the click as a message, so the loop has to run before its effect can
        // be checked.
        window.getLfo2Button().triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        EXPECT_TRUE(window.getWaveform().showLfo1);
        EXPECT_FALSE(window.getWaveform().showLfo2);
        EXPECT_FALSE(window.getLfo2Button().active);
        // Without a tremolo the symmetry is still safe to divide by.
        EXPECT_GE(window.getWaveform().lfo1.symmetry, 0.005f);
        if (!popup) {
            // The empty product list supplies no tremolo, so the LFOs are set by hand to have
            // something to draw.
            window.getWaveform().lfo1 = {2.0f, 0.5f, 0.8f, 0.0f, 50.0f};
            window.getWaveform().lfo2 = {4.0f, 0.5f, 0.6f, 0.0f, 50.0f};
            EXPECT_TRUE(
                uitest::writeArtifact(uitest::render(window, juce::Colour(0xff16323f)), "editor-waveform-window.png"));
        }
    }
}

// A tremolo of the catalogue draws both LFOs, not the too-fast text.
class TremoloWaveformTest : public model::testing::ProductStatesFixture {};

TEST_F(TremoloWaveformTest, ACatalogueTremoloIsDrawn) {
    juce::ScopedJuceInitialiser_GUI juce;
    connect(model::testing::kTrellis);
    auto* tremolo = findSection("Tremolo");
    ASSERT_NE(tremolo, nullptr);
    const std::pair<const char*, int> settings[] = {
        {"Speed", 150},      {"Depth", 80},       {"LFO 1 Waveform", 0}, {"LFO 1 Symmetry", 20},
        {"LFO 2 Enable", 1}, {"LFO 2 Depth", 50}, {"LFO 2 Waveform", 1}, {"LFO 2 Speed Ratio", 3},
        {"LFO 2 Phase", 90}, {"Smoothing", 40},   {"Sharkfin", -1000}};
    for (const auto& [name, value] : settings)
        setParameter(*tremolo, name, value);
    // The values are read through the fixture's list, which holds the parameters set above.
    model::TremoloLfoValues values(list);
    WaveformWindow window(values, false);
    window.setSize(600, 400);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(window, juce::Colour(0xff16323f)), "editor-waveform-tremolo.png"));
    const auto& waveform = window.getWaveform();
    ASSERT_GT(waveform.displaySpanMs, 0);
    for (const auto* lfo : {&waveform.lfo1, &waveform.lfo2}) {
        EXPECT_GT(lfo->speed, 0.0f);
        // Span in seconds times speed is the number of cycles drawn: 500 ms at 6 Hz would be 3.
        EXPECT_LT(waveform.displaySpanMs / 1000.0 * lfo->speed, Waveform::kMaxCycles);
        EXPECT_GT(lfo->smoothing, lfo->speed);  // smoothing rounds the shape, never flattens it
    }
}

}  // namespace
}  // namespace ui::editor
