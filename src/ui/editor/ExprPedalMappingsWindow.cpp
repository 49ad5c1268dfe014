/*
 * Plots four pedal mappings as coloured ramps, with a vertical line at the pedal position and a
 * legend below. setMappings() unpacks a block of 16 values into the graph, passes on the stored
 * pedal position and repaints; the graph then scales everything to its current size. The content
 * component's resized() works out the graph size that its paint() needs to place the legend discs.
 */
#include "ui/editor/ExprPedalMappingsWindow.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/RoundedCorners.h"

namespace ui::editor {

namespace {

constexpr float kFullScale = 1023.0f;
// Indexed by mapping, not by caption: the first caption, "Delay Time", names mapping 2 and so gets
// the red disc.
const juce::Colour kMappingColours[] = {palette::blue, palette::gold, palette::red, palette::nearWhite};
// The captions left to right and the mapping each one names.
const char* const kCaptions[] = {"Delay Time", "Feedback", "Delay Level", "Looper Level"};
constexpr int kCaptionMapping[] = {2, 3, 1, 0};

float scaled(uint16_t value) {
    return juce::jmin(static_cast<float>(value), kFullScale) / kFullScale;
}

void disc(juce::Graphics& g, juce::Point<float> centre, int diameter) {
    // The halving is in integers: 15 gives 7 and 9 gives 4. Both odd sizes shift by the same half
    // pixel, so the two discs of a point stay concentric.
    g.fillEllipse(centre.x - static_cast<float>(diameter / 2), centre.y - static_cast<float>(diameter / 2),
                  static_cast<float>(diameter), static_cast<float>(diameter));
}

}  // namespace

mappingWindow::Ramp mappingWindow::rampOf(const ExprPedalMapping& m, int w, int h) {
    // y grows downwards, so the value is inverted: 1023 lands at the top, 0 at the bottom.
    return {{w * scaled(m.startPosition), h * (1.0f - scaled(m.startValue))},
            {w * scaled(m.endPosition), h * (1.0f - scaled(m.endValue))}};
}

float mappingWindow::markerPosition() const {
    // The mask keeps the low 16 bits, so -1 becomes 65535, is capped at 1023 and puts the marker
    // at the right end.
    return scaled(static_cast<uint16_t>(position & 0xffff));
}

juce::Rectangle<float> mappingWindow::plotArea() const {
    // With a point diameter of 15 the inset is 8 pixels on each side.
    return getLocalBounds().toFloat().reduced(static_cast<float>(pointDiameter / 2 + 1));
}

void mappingWindow::paint(juce::Graphics& g) {
    const auto fw = static_cast<float>(getWidth());
    const auto fh = static_cast<float>(getHeight());
    const auto plot = plotArea();
    g.fillAll(juce::Colours::black);
    // Later ramps cover earlier ones, so mapping 2 ends up on top.
    for (const int k : {0, 1, 3, 2}) {
        auto ramp = rampOf(mappings[size_t(k)], static_cast<int>(plot.getWidth()), static_cast<int>(plot.getHeight()));
        // rampOf() works from the origin, so its points are moved into the inset plot area.
        ramp.start += plot.getPosition();
        ramp.end += plot.getPosition();
        g.setColour(kMappingColours[k]);
        disc(g, ramp.start, pointDiameter);
        disc(g, ramp.end, pointDiameter);
        g.drawLine({ramp.start, ramp.end}, 3.0f);
        // Beyond its two points a mapping holds its value, drawn as level lines out to the edges.
        g.drawLine({ramp.end, {fw, ramp.end.y}}, 3.0f);
        g.drawLine({{0.0f, ramp.start.y}, ramp.start}, 3.0f);
        // The black centres come after the lines, which would otherwise run through the rings.
        g.setColour(juce::Colours::black);
        disc(g, ramp.start, pointCentreDiameter);
        disc(g, ramp.end, pointCentreDiameter);
    }
    const float x = plot.getX() + plot.getWidth() * markerPosition();
    g.setColour(palette::greyBlue);
    g.drawLine(x, 0.0f, x, fh, 3.0f);
    ui::fillOutsideRoundedCorners(g, getLocalBounds().toFloat(), 6.0f, ui::palette::dark);
}

ExprPedalMappingsWindowContentComp::ExprPedalMappingsWindowContentComp() {
    footswitchLabel.setText("FOOTSWITCH ", juce::dontSendNotification);
    footswitchLabel.setColour(juce::Label::textColourId, palette::lightGrey);
    footswitchLabel.setFont(makeSansFont16());
    addAndMakeVisible(footswitchLabel);
    for (size_t k = 0; k < captions.size(); ++k) {
        captions[k].setText(kCaptions[k], juce::dontSendNotification);
        captions[k].setColour(juce::Label::textColourId, palette::lightGrey);
        captions[k].setFont(makeSansFont16());
        addAndMakeVisible(captions[k]);
    }
    addAndMakeVisible(graph);
}

void ExprPedalMappingsWindowContentComp::resized() {
    const int w = getWidth();
    const int m = margin;
    graphWidth = w - 2 * m;
    // Kept unclamped, so paint() can tell from a value of 0 or less that there is no room for the
    // legend. A height of 400 gives 300 - 30 = 270.
    graphHeight = static_cast<int>(getHeight() * 0.75 - 2 * m);
    graph.setBounds(m, 2 * m, graphWidth, juce::jmax(0, graphHeight));
    footswitchLabel.setBounds(m, 0, graphWidth, m);
    const int c = (w - 2 * m) / 4;
    for (int k = 0; k < 4; ++k)
        // Taller than the legend disc, centred on it, so the 16-pixel font is not clipped.
        captions[size_t(k)].setBounds(m + 20 + k * c, graphHeight + 3 * m - 3, static_cast<int>(c * 0.75), m + 6);
}

void ExprPedalMappingsWindowContentComp::paint(juce::Graphics& g) {
    if (graphWidth <= 0 || graphHeight <= 0)
        return;
    const int m = margin;
    // Must match the column width in resized(), or the discs drift away from their captions.
    const int c = (getWidth() - 2 * m) / 4;
    for (int k = 0; k < 4; ++k) {
        const int x = m + k * c;
        const int y = graphHeight + 3 * m;
        g.setColour(kMappingColours[kCaptionMapping[k]]);
        g.fillEllipse(static_cast<float>(x), static_cast<float>(y), 15.0f, 15.0f);
        g.setColour(juce::Colours::black);
        g.fillEllipse(static_cast<float>(x + 3), static_cast<float>(y + 3), 9.0f, 9.0f);
    }
}

ExprPedalMappingsWindow::ExprPedalMappingsWindow() {
    addAndMakeVisible(content);
}

void ExprPedalMappingsWindow::setMappings(const uint16_t* block, int footswitchIndex) {
    // A null block leaves the mappings, marker and caption as they were.
    if (block == nullptr)
        return;
    auto& graph = content.graph;
    for (size_t k = 0; k < 4; ++k)
        graph.mappings[k] = {block[4 * k], block[4 * k + 1], block[4 * k + 2], block[4 * k + 3]};
    // setPedalPosition() merely stores its value; the marker picks it up here.
    graph.position = pedalPosition;
    graph.repaint();
    static const char* const names[] = {"Footswitch A", "Footswitch B", "Footswitch C"};
    if (footswitchIndex >= 0 && footswitchIndex <= 2)
        content.footswitchLabel.setText(names[footswitchIndex], juce::dontSendNotification);
}

}  // namespace ui::editor
