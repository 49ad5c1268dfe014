/*
 * Draws a level graph with up to three band curves, each a quadratic spline that arrives as 32-bit
 * words holding float bit patterns. setCurve stores a curve and asks for a repaint; paint then has
 * curvePoints turn each stored curve into pixels for the current size, so a resize needs no cached
 * points updated. The outer component paints the title and the axis labels in the 30 pixel margin
 * round the grid. Both derive their spacing from equal GainAxes values, which is what keeps labels
 * and grid lines aligned.
 */
#include "ui/editor/GainResponseCurves.h"

#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/RoundedCorners.h"

#include <cmath>
#include <cstring>

namespace ui::editor {

namespace {

// Indexed by slot: 0 low, 1 mid, 2 high. The legend reads it backwards.
const juce::Colour kBandColours[] = {palette::blue, palette::gold, palette::red};
const juce::Colour kGridColour = palette::darkGreyBlue;
const juce::Colour kLightText = palette::nearWhite;

// Copies the bits instead of converting the number: the word 0x3F800000 gives 1.0, where a cast
// would give 1065353216.
float wordAsFloat(int32_t word) {
    float value = 0.0f;
    std::memcpy(&value, &word, sizeof(value));
    return value;
}

}  // namespace

// Any kind other than 1 gets the gain axes, and the returned kind is then 0.
GainAxes GainAxes::forKind(int kind) {
    if (kind == 1)
        return {1, -100, 0, 10, -100, 10, 10};
    return {0, -120, 0, 10, -60, 50, 10};
}

gridAndCurves::gridAndCurves(const GainAxes& axesToUse) : axes(axesToUse) {
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i].colour = kBandColours[i];
}

void gridAndCurves::setCurve(const model::GainCurveStore::GainCurve& curve, int index) {
    if (index < 0 || index > 2)
        return;
    slots[size_t(index)].curve = curve;
    slots[size_t(index)].present = true;
    repaint();
}

std::vector<juce::Point<float>> gridAndCurves::curvePoints(const model::GainCurveStore::GainCurve& curve,
                                                           const GainAxes& axes, int w, int h) {
    // Words 0 to 8 are the segments' start levels, followed by nine coefficient triples with the
    // constant first. Segment 2 thus starts at word 2 and takes c, b and a from words 15, 16 and
    // 17.
    std::vector<juce::Point<float>> points;
    // The sums below equal the axis range only for a minimum at or below zero; this also keeps
    // width from being zero.
    if (!(axes.xMin < 0 && axes.xMax >= 0))
        return points;
    const double width = std::abs(axes.xMin) + axes.xMax;
    const double height = std::abs(axes.yMin) + axes.yMax;
    for (int i = 0; i < 9; ++i) {
        const float begin = wordAsFloat(curve[size_t(i)]);
        // The last segment has no end level, and word 9 is already a coefficient. The 0 merely
        // passes the finite check.
        const float end = i < 8 ? wordAsFloat(curve[size_t(i + 1)]) : 0.0f;
        const float c = wordAsFloat(curve[size_t(9 + 3 * i)]);
        const float b = wordAsFloat(curve[size_t(10 + 3 * i)]);
        const float a = wordAsFloat(curve[size_t(11 + 3 * i)]);
        if (!std::isfinite(begin) || !std::isfinite(end) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
            continue;
        // Breakpoints far outside the axis add no points; clamp before converting.
        const int from = juce::jmax(static_cast<int>(juce::jlimit(-1.0e6f, 1.0e6f, begin)), axes.xMin);
        // The loop leaves out its end, so a shared breakpoint gets one point, from the later
        // segment. The last segment goes one further to include xMax itself.
        const int to =
            i < 8 ? juce::jmin(axes.xMax, static_cast<int>(juce::jlimit(-1.0e6f, 1.0e6f, end))) : axes.xMax + 1;
        for (int j = from; j < to; ++j) {
            double v = static_cast<double>(a) * j * j + static_cast<double>(b) * j + c;
            // The polynomial yields gain; output is input plus gain. At -40 dB input, a gain of 6
            // plots at -34.
            if (axes.kind == 1)
                v += j;
            // On the gain axes with w = 240 and h = 220, input -60 lands at x = 120 and gain 0 at
            // y = 100.
            const double x = w * (std::abs(axes.xMin) + j) / width;
            const double y = h - h * (std::abs(axes.yMin) + v) / height;
            points.emplace_back(static_cast<float>(x), static_cast<float>(juce::jlimit(-1.0e5, 1.0e5, y)));
        }
    }
    return points;
}

void gridAndCurves::paint(juce::Graphics& g) {
    const int w = getWidth();
    const int h = getHeight();
    g.setOpacity(1.0f);
    g.fillAll(palette::darkest);
    const float legendFont = juce::jmax(GainResponseCurves::kSmallestText, static_cast<float>(h) * 0.05f);
    // The row must hold the text even in a low graph: at h = 100 the font is 11 and the row 14,
    // not 9.
    const int legendRow = juce::jmax(h / 11, static_cast<int>(legendFont) + 3);
    g.setFont(legendFont);
    const char* legend[] = {"High", "Mid", "Low"};
    for (int i = 0; i < 3; ++i) {
        g.setColour(kBandColours[2 - i]);
        g.drawFittedText(legend[i], 6, i * legendRow, juce::jmax(w / 10, 40), legendRow, juce::Justification::left, 1);
    }
    g.setColour(kGridColour);
    if (axes.xMin < 0 && axes.xMax >= 0) {
        const int n = (std::abs(axes.xMin) + axes.xMax) / axes.xStep;
        const double u = static_cast<double>(w) / n;
        for (int i = 1; i <= n; ++i)
            g.fillRect(static_cast<int>(i * u), 0, 1, h);
    }
    int zeroY = 0;
    if (axes.yMin < 0 && axes.yMax >= 1) {
        const int n = (std::abs(axes.yMin) + axes.yMax) / axes.yStep;
        const double s = static_cast<double>(h) / n;
        for (int i = 1; i <= n; ++i) {
            const int y = static_cast<int>(i * s);
            // Rows count down from yMax, so row i stands for yMax - i * yStep. On the gain axes
            // zero is row 5, on the response axes row 1.
            const bool zeroLine = i * axes.yStep == axes.yMax;
            if (zeroLine)
                zeroY = y;
            g.setColour(zeroLine ? kLightText : kGridColour);
            g.fillRect(0, y, w, 1);
        }
    }
    if (axes.kind == 1) {
        const float dashes[] = {5.0f, 3.0f};
        g.setColour(kLightText);
        // Marks output equal to input: from 0 dB at the right edge to the bottom left corner,
        // which is -100 on both response axes.
        g.drawDashedLine(
            juce::Line<float>(static_cast<float>(w), static_cast<float>(zeroY), 0.0f, static_cast<float>(h)), dashes, 2,
            1.0f);
    }
    for (const auto& slot : slots) {
        if (slot.present) {
            const auto points = curvePoints(slot.curve, axes, w, h);
            // A curve whose segments are all skipped or off the axis gives no points, and front()
            // needs one.
            if (!points.empty()) {
                juce::Path path;
                path.startNewSubPath(points.front());
                for (size_t k = 1; k < points.size(); ++k)
                    path.lineTo(points[k]);
                g.setColour(slot.colour);
                g.strokePath(path,
                             juce::PathStrokeType(3.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
            }
        }
        g.setColour(kGridColour);
        g.drawRoundedRectangle(getLocalBounds().toFloat(), 5.0f, 5.0f);
    }
    // Square corners outside the rounded frame take the page colour.
    ui::fillOutsideRoundedCorners(g, getLocalBounds().toFloat(), 5.0f, ui::palette::dark);
}

int GainResponseCurves::valueLabelStride(double cellHeight, float fontHeight) {
    if (!(cellHeight > 0.0))
        return 1;
    return juce::jlimit(1, 1000, static_cast<int>(std::ceil(fontHeight / cellHeight)));
}

// grid is built from the member axes, so axes must stay declared before it.
GainResponseCurves::GainResponseCurves(const juce::String& graphTitle, int kind)
    : title(graphTitle), axes(GainAxes::forKind(kind)), grid(axes) {
    addAndMakeVisible(grid);
}

void GainResponseCurves::paint(juce::Graphics& g) {
    const int w = getWidth();
    const int h = getHeight();
    g.fillAll(palette::dark);
    g.setColour(kLightText);
    g.drawText(title, 0, 0, w, 30, juce::Justification::centred, true);
    g.drawText("Input level [dB]", 0, 0, w, h, juce::Justification::centredBottom, true);
    g.setColour(palette::lightGrey);
    const float font = labelFontHeight(h);
    g.setFont(font);
    if (axes.xMin < 0 && axes.xMax >= 0) {
        const int n = (std::abs(axes.xMin) + axes.xMax) / axes.xStep;
        const double gap = static_cast<double>(w - 60) / n;
        // Every second line gets a label, in a box two gaps wide centred on that line. With w =
        // 420 and 12 steps the gap is 30, so label 2 spans 60 to 120 around the line at 90.
        for (int i = 0; i <= n; i += 2)
            g.drawText(juce::String(i * axes.xStep + axes.xMin), static_cast<int>(30 - gap + i * gap),
                       static_cast<int>(h - 27), 2 * static_cast<int>(gap), static_cast<int>(gap),
                       juce::Justification::centredTop, false);
    }
    if (axes.yMin < 0 && axes.yMax > 0) {
        const int n = (std::abs(axes.yMin) + axes.yMax) / axes.yStep;
        const double s = static_cast<double>(h - 60) / n;
        const int row = juce::jmax(static_cast<int>(s), static_cast<int>(font) + 2);
        const int stride = valueLabelStride(s, font);
        // Counted from the zero line, so 0 always has its label.
        const int zero = std::abs(axes.yMin) / axes.yStep;
        // Here i counts up from the bottom. With zero at 6 and a stride of 4 the labels are 2, 6
        // and 10, or -40, 0 and 40 dB.
        for (int i = zero % stride; i <= n; i += stride)
            g.drawFittedText(juce::String(i * axes.yStep + axes.yMin), 0, static_cast<int>(h - i * s - 30) - row / 2,
                             24, row, juce::Justification::centredRight, 1);
    }
}

}  // namespace ui::editor
