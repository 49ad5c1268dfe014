/*
 * Checks gain curves on their way from the model to the screen. A curve is a packed array of nine
 * breakpoints and nine coefficient triples, which bytesOf turns into the bytes the store accepts.
 * The window copies curves from the store on refreshFromModel, or takes them directly through
 * setGainCurve, and shows each in a gain graph and a response graph. Other tests cover the layout,
 * the label sizes and the sampled points.
 */
#include "ui/editor/GainResponseCurvesWindow.h"

#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace ui::editor {
namespace {

using Curve = model::GainCurveStore::GainCurve;

// A curve from 9 breakpoints and 9 (c, b, a) triples.
Curve makeCurve(const std::array<float, 9>& breakpoints, const std::array<std::array<float, 3>, 9>& coefficients) {
    Curve curve{};
    // A word of the curve holds the raw bits of a float, so they are copied; an assignment would
    // convert the number instead.
    auto put = [&](size_t i, float value) { std::memcpy(&curve[i], &value, sizeof(value)); };
    for (size_t i = 0; i < 9; ++i) {
        put(i, breakpoints[i]);
        // The triples follow the nine breakpoints: the middle coefficient of triple 2 is at 9 + 3
        // * 2 + 1 = 16.
        for (size_t k = 0; k < 3; ++k)
            put(9 + 3 * i + k, coefficients[i][k]);
    }
    return curve;
}

// Zero coefficients give 0 dB of gain everywhere. The first segment spans -120 to 0, and the
// repeated zeros leave the others no width.
Curve flatCurve() {
    return makeCurve({-120, 0, 0, 0, 0, 0, 0, 0, 0}, {});
}

// The pedal's big-endian bytes of a curve.
std::vector<uint8_t> bytesOf(const Curve& curve) {
    std::vector<uint8_t> bytes;
    // The highest byte goes first: -120 has the bits 0xc2f00000 and becomes c2, f0, 00, 00.
    for (const auto word : curve)
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>((static_cast<uint32_t>(word) >> shift) & 0xff));
    return bytes;
}

TEST(GainResponseCurvesTest, AFlatCurveLiesOnTheZeroLine) {
    const auto gain = gridAndCurves::curvePoints(flatCurve(), GainAxes::forKind(0), 1200, 1100);
    // One point per decibel with both ends included, so 1200 pixels put them 10 apart.
    ASSERT_EQ(gain.size(), 121u);  // -120 ... 0 dB
    EXPECT_FLOAT_EQ(gain.front().x, 0.0f);
    EXPECT_FLOAT_EQ(gain.back().x, 1200.0f);
    for (const auto& p : gain)
        EXPECT_FLOAT_EQ(p.y, 500.0f);  // 50 dB of 110 below the top: the 0 dB line at 5/11 of the height
    // In the response graph output equals input: the identity line.
    const auto response = gridAndCurves::curvePoints(flatCurve(), GainAxes::forKind(1), 1000, 1100);
    // One pixel up for each pixel across: at 1000 by 1100 both axes have the same scale per
    // decibel.
    for (const auto& p : response)
        EXPECT_NEAR(p.y, 1100.0f - p.x, 1e-3f);
}

TEST(GainResponseCurvesTest, SegmentsOutsideTheAxisOrNotFiniteAddNoPoints) {
    std::array<std::array<float, 3>, 9> coefficients{};
    // A single coefficient that is not a number spoils every value of its segment, so the whole
    // segment is dropped.
    coefficients[1] = {std::nanf(""), 0, 0};
    const auto curve = makeCurve({-300, -60, -40, 20, 30, 40, 50, 60, 70}, coefficients);
    const auto points = gridAndCurves::curvePoints(curve, GainAxes::forKind(0), 120, 110);
    // Segment 0 covers -120 .. -61, segment 1 is not finite, segment 2 -40 .. -1, the rest begin above 0 dB.
    EXPECT_EQ(points.size(), 60u + 40u);
}

TEST(GainResponseCurvesTest, TheWindowTakesExactlyThreeCurves) {
    juce::ScopedJuceInitialiser_GUI juce;
    model::GainCurveStore store;
    GainResponseCurvesWindow window(store);
    const auto bytes = bytesOf(flatCurve());
    // Two of three curves are not enough: the refresh must show none of them rather than a partial
    // set.
    for (int i = 0; i < 2; ++i)
        store.setGainCurve(bytes.data(), bytes.size(), i);
    window.refreshFromModel();
    // Counts the filled slots of both graphs, so three curves count as 6.
    auto presentCount = [&] {
        int n = 0;
        for (auto* graph : {&window.getContent().gainGraph, &window.getContent().responseGraph})
            for (const auto& slot : graph->getGrid().getSlots())
                n += slot.present ? 1 : 0;
        return n;
    };
    EXPECT_EQ(presentCount(), 0);
    store.setGainCurve(bytes.data(), bytes.size(), 2);
    window.refreshFromModel();
    EXPECT_EQ(presentCount(), 6);
    // Indices outside 0 to 2 are ignored and leave the filled slots as they were.
    window.setGainCurve(flatCurve(), 3);  // only three slots
    window.setGainCurve(flatCurve(), -1);
    EXPECT_EQ(presentCount(), 6);
    EXPECT_EQ(window.getContent().gainGraph.getGrid().getSlots()[0].curve, flatCurve());
}

TEST(GainResponseCurvesTest, WideWindowsPutTheGraphsSideBySide) {
    juce::ScopedJuceInitialiser_GUI juce;
    model::GainCurveStore store;
    GainResponseCurvesWindow window(store);
    window.setSize(1000, 456);
    // The layout flips between heights 456 and 457 at this width. Stacked, each graph gets 457 / 2
    // = 228 after truncation, which leaves one pixel row over.
    EXPECT_EQ(window.getContent().responseGraph.getBounds(), juce::Rectangle<int>(500, 0, 500, 456));
    window.setSize(1000, 457);
    EXPECT_EQ(window.getContent().responseGraph.getBounds(), juce::Rectangle<int>(0, 228, 1000, 228));
}

TEST(GainResponseCurvesTest, LabelsStayReadableInSmallGraphs) {
    EXPECT_EQ(GainResponseCurves::labelFontHeight(150), GainResponseCurves::kSmallestText);
    EXPECT_FLOAT_EQ(GainResponseCurves::labelFontHeight(500), 20.0f);
    const struct {
        // The smallest step whose labels are at least 11 apart: cells of 8 need 2 (16), cells of 3
        // need 4 (12). Zero or negative cells fall back to 1.
        double cell;
        int stride;
    } cases[] = {{30.0, 1}, {11.0, 1}, {8.0, 2}, {3.0, 4}, {0.0, 1}, {-2.0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GainResponseCurves::valueLabelStride(c.cell, 11.0f), c.stride) << c.cell;

    juce::ScopedJuceInitialiser_GUI juce;
    GainResponseCurves graph("GAIN CURVE", 0);
    graph.setSize(600, 150);  // as small as in a knob's popup
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(graph, juce::Colour(0xff16323f)), "editor-gain-curve-small.png"));
}

TEST(GainResponseCurvesTest, Screenshot) {
    juce::ScopedJuceInitialiser_GUI juce;
    model::GainCurveStore store;
    GainResponseCurvesWindow window(store);
    // A soft knee above a threshold per band.
    for (int band = 0; band < 3; ++band) {
        // The bands get thresholds of -50, -38 and -26 dB.
        const float threshold = -50.0f + 12.0f * band;
        std::array<std::array<float, 3>, 9> coefficients{};
        for (auto& c : coefficients)
            c = {6.0f, 0, 0};
        // The constant makes the segments meet: at the threshold 0.75 * threshold cancels and 6 dB
        // remain. For -50 the constant is -31.5, so an input of -10 gets -31.5 + 7.5 = -24 dB.
        for (size_t i = 1; i < 9; ++i)
            coefficients[i] = {6.0f + 0.75f * threshold, -0.75f, 0.0f};  // 4:1 above the threshold
        // Breakpoints of 1 lie above the 0 dB end of the axis, so only the first two segments are
        // drawn.
        window.setGainCurve(makeCurve({-120, threshold, 1, 1, 1, 1, 1, 1, 1}, coefficients), band);
    }
    window.setSize(635, 640);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(window, juce::Colour(0xff16323f)), "editor-gain-curves.png"));
}

}  // namespace
}  // namespace ui::editor
