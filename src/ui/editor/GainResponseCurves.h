#pragma once

#include "model/GainCurveStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

namespace ui::editor {

// The axis ranges of one graph, in dB.
struct GainAxes {
    int kind = 0;  // 0 gain against input, 1 output against input
    int xMin = -120, xMax = 0, xStep = 10;
    int yMin = -60, yMax = 50, yStep = 10;

    static GainAxes forKind(int kind);
};

// The grid, the legend and the three band curves of one graph.
class gridAndCurves : public juce::Component {
public:
    struct Slot {
        model::GainCurveStore::GainCurve curve{};
        juce::Colour colour;
        bool present = false;
    };

    explicit gridAndCurves(const GainAxes& axes);

    void setCurve(const model::GainCurveStore::GainCurve& curve, int index);
    const std::array<Slot, 3>& getSlots() const { return slots; }

    void paint(juce::Graphics& g) override;

    // The points of a curve in a w x h graph, one per whole input dB; a
    // segment with a non-finite breakpoint or coefficient adds none.
    static std::vector<juce::Point<float>> curvePoints(const model::GainCurveStore::GainCurve& curve,
                                                       const GainAxes& axes, int w, int h);

private:
    const GainAxes axes;
    std::array<Slot, 3> slots;
};

// One titled graph with its axis labels.
class GainResponseCurves : public juce::Component {
public:
    GainResponseCurves(const juce::String& title, int kind);

    void paint(juce::Graphics& g) override;
    void resized() override { grid.setBounds(30, 30, getWidth() - 60, getHeight() - 60); }

    gridAndCurves& getGrid() { return grid; }

    // Labels and legend grow with the graph but never below a readable size.
    static constexpr float kSmallestText = 11.0f;
    static float labelFontHeight(int height) { return juce::jmax(kSmallestText, static_cast<float>(height) * 0.04f); }
    // Every how many value labels one is drawn, so that labels of that font
    // height on grid lines cellHeight apart do not run into each other.
    static int valueLabelStride(double cellHeight, float fontHeight);

    const juce::String title;
    const GainAxes axes;

private:
    gridAndCurves grid;
};

}  // namespace ui::editor
