/*
 * Layout and hit-test arithmetic for modifier curves and front-panel controls, as free functions
 * without state. Drawing and mouse handling share the point formulas here, so changing one side
 * means checking its inverse: curvePoint against columnAt and valueAtY.
 */
#include "ui/editor/ModifierGeometry.h"

#include <cmath>

namespace ui::editor::modifiergeometry {

PointText splitPointText(const juce::String& text) {
    if (!text.containsAnyOf("0123456789"))
        return {text, {}};
    // For "-1.5 dB" the last match is index 3, giving "-1.5" and "dB"; a sign or other prefix
    // stays with the value.
    const int last = text.lastIndexOfAnyOf("0123456789.");
    return {text.substring(0, last + 1), text.substring(last + 2)};
}

juce::Point<int> panelButtonPosition(int layoutX, int layoutY) {
    return {7 + static_cast<int>(layoutX * 1.35), static_cast<int>(layoutY * 1.35) - 55};
}

juce::Rectangle<int> controlCaptionBounds(juce::Rectangle<int> control, float fontSize, int textWidth) {
    const int height = static_cast<int>(std::ceil(fontSize * 1.25f));
    const int width = juce::jmax(control.getWidth(), textWidth + 2);
    return {control.getCentreX() - width / 2, control.getY() - kControlRingReach - height, width, height};
}

int pointLabelX(int i, int n, int windowWidth, int margin) {
    // Also keeps n - 1 from being zero below. With a window of 300, n = 4 and a margin of 20, the
    // labels start at 10, 90, 190 and 270.
    if (i == 0 || n < 2)
        return static_cast<int>(margin * 0.5);
    const float step = static_cast<float>(windowWidth) / static_cast<float>(n - 1);
    if (i == n - 1)
        return static_cast<int>(margin * 1.5f + static_cast<float>(i) * step - 60.0f);
    return static_cast<int>(static_cast<float>(i) * step - 30.0f + static_cast<float>(margin));
}

namespace {
int clampedPictureWidth(int viewWidth) {
    return juce::jlimit(400, 720, viewWidth);
}
}  // namespace

int pointPictureSize(int viewWidth) {
    return static_cast<int>(clampedPictureWidth(viewWidth) * 0.07);
}

CurveArea curveArea(int viewWidth, int viewHeight, int margin) {
    constexpr int windowTop = 277;
    constexpr int pictureDrop = 9;  // the pedal pictures sit lowest
    constexpr int labelRows = 32;   // the value label and the unit label 12 px under it
    constexpr int bottomGap = 3;
    const int w = juce::jlimit(410, 720, viewWidth);
    const int size = pointPictureSize(viewWidth);
    // A view of 500 by 600 has pictures of 35, so 79 is reserved and the window is 244 high. It
    // ends at 521, the labels start at 565, and their 32 plus the gap of 3 reach 600.
    const int height = juce::jmax(410, viewHeight) - windowTop - (pictureDrop + size + labelRows + bottomGap);
    CurveArea area;
    area.window = {margin, windowTop, w - 2 * margin, height};
    area.labelTop = area.window.getBottom() + pictureDrop + size;
    return area;
}

int pointPictureX(int i, int m, int viewWidth, int margin) {
    const double w = clampedPictureWidth(viewWidth);
    // The first and the last keep inside the panel, in line with their labels.
    if (i == 0 || m < 2)
        return static_cast<int>(margin * 0.5);
    if (i == m - 1)
        return static_cast<int>(w - margin * 0.5 - pointPictureSize(viewWidth));
    const double half = w * 0.07 * 0.5;
    const double step = (w - 2.0 * margin) / (m - 1);
    return static_cast<int>(i * step + margin - half);
}

juce::Point<float> curvePoint(int i, int n, float value, int w, int h) {
    const float x = n > 1 ? static_cast<float>(i) * (static_cast<float>(w) / static_cast<float>(n - 1)) : 0.0f;
    // Truncated to a whole pixel: value 0.25 in a height of 100 gives 75.
    const float y = static_cast<float>(static_cast<int>(static_cast<float>(h) * (1.0f - value)));
    return {x, y};
}

float curveYAt(float position, const juce::Array<float>& values, int w, int h) {
    const int n = values.size();
    if (n < 2)
        return 0.0f;
    const float x = static_cast<float>(w) * position;
    for (int i = 1; i < n; ++i) {
        const auto from = curvePoint(i - 1, n, values[i - 1], w, h);
        const auto to = curvePoint(i, n, values[i], w, h);
        // Equal x positions, as in a window of zero width, would divide by zero, so the left
        // point's height is used.
        if (from.x <= x && x <= to.x)
            return to.x > from.x ? from.y + (x - from.x) * (to.y - from.y) / (to.x - from.x) : from.y;
    }
    return 0.0f;
}

int columnAt(int x, int n, int w) {
    if (n < 2)
        return -1;
    const int spacing = w / (n - 1);
    if (spacing < 1)
        return -1;
    // Adding half a spacing rounds to the nearest column: with w = 100 and n = 5, x = 40 gives 52
    // / 25 = 2. The result is not limited to n - 1, so callers check it against the row.
    return (x + spacing / 2) / spacing;
}

float valueAtY(int y, int h) {
    if (h <= 0)
        return 0.0f;
    // Clamping pins a drag beyond the window to 0 or 1, so it cannot produce the -1 that marks a
    // curve without a target.
    return 1.0f - juce::jlimit(0.0f, 1.0f, static_cast<float>(y) / static_cast<float>(h));
}

// For example 0.01 becomes 0, 0.1 becomes 0.25 and 0.6 stays.
float snapSqueezePosition(float position) {
    if (position < 0.02f)
        return 0.0f;
    return position < 0.25f ? 0.25f : position;
}

}  // namespace ui::editor::modifiergeometry
