#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui::editor::modifiergeometry {

// A point text split into the number and the unit shown under it. The
// character right after the number is skipped ("12 dB" -> "12", "dB");
// a text without digits is all value.
struct PointText {
    juce::String value;
    juce::String unit;
};
PointText splitPointText(const juce::String& text);

// Where a front-panel control at layout position (x, y) is drawn.
juce::Point<int> panelButtonPosition(int layoutX, int layoutY);

// The caption over a front-panel control: its text's width and height,
// centred over the control and ending just above the ring drawn round it, so
// a caption reaches neither the control in the row above nor the ones beside.
juce::Rectangle<int> controlCaptionBounds(juce::Rectangle<int> control, float fontSize, int textWidth);
// How far the ring round a front-panel control reaches out of it.
inline constexpr int kControlRingReach = 5;

// Left edge of the label pair of point i of n under a window of that width.
int pointLabelX(int i, int n, int windowWidth, int margin);

// Left edge of curve-point picture i of m at view width w (clamped to
// 400..720): centred under its point, the first and the last inside the
// panel's margins, under their labels.
int pointPictureX(int i, int m, int viewWidth, int margin);
int pointPictureSize(int viewWidth);

// The curve window of a view and the top of the label pair row under it.
// The window gives up what the point pictures (drawn up to 9 px below it)
// and the two label rows need, so both stay inside the view and apart.
struct CurveArea {
    juce::Rectangle<int> window;
    int labelTop = 0;
};
CurveArea curveArea(int viewWidth, int viewHeight, int margin);

// Drawn position of point i of n values in a window of w by h.
juce::Point<float> curvePoint(int i, int n, float value, int w, int h);

// Height of the curve at position 0..1, on the same straight segments the
// points are joined by; 0 (the top) with fewer than two values.
float curveYAt(float position, const juce::Array<float>& values, int w, int h);

// The column of the point nearest to x, or -1 when the row's points are
// closer than a pixel or fewer than two.
int columnAt(int x, int n, int w);

// Value (0 bottom .. 1 top) for a pointer at y in a window h high.
float valueAtY(int y, int h);

// Squeeze positions snap to the default (0) or to the first range point (0.25).
float snapSqueezePosition(float position);

}  // namespace ui::editor::modifiergeometry
