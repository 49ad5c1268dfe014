/*
 * Draws the squeeze curve with its first point set apart from the rest: a dashed line and a label
 * mark it, and solid segments join the others. Point centres are drawn last so that the segments
 * do not cover them.
 */
#include "ui/editor/SqueezeMappingWindow.h"

#include "ui/editor/ModifierGeometry.h"

namespace ui::editor {

void SqueezeMappingWindow::drawPositionMarker(int row, juce::Graphics& g) {
    // The snapped value replaces the stored position, because the base class draws from that
    // member.
    position = modifiergeometry::snapSqueezePosition(position);
    ModifierMappingWindow::drawPositionMarker(row, g);
}

juce::Rectangle<float> SqueezeMappingWindow::defaultLabelArea(juce::Point<float> firstPoint) {
    constexpr float height = 20.0f;
    // A point at y 15 would put the label at -5, so it goes to 17; one at y 30 gives 10.
    const float top = firstPoint.y - height >= 0.0f ? firstPoint.y - height : firstPoint.y + 2.0f;
    return {firstPoint.x + 20.0f, top, 100.0f, height};
}

void SqueezeMappingWindow::drawCurve(int row, juce::Graphics& g) {
    drawPoints(row, g);
    const auto* mapping = getActiveMapping();
    const int n = mapping->curveValues[row].size();
    if (n > 0) {
        const float x0 = mapping->curvePointX[row][0];
        const float y0 = mapping->curvePointY[row][0];
        const float dashes[] = {10.0f, 10.0f};
        g.drawDashedLine(juce::Line<float>(x0, y0, 100.0f, y0), dashes, 2, 3.0f);
        g.setFont(16.0f);
        g.drawText("Default", defaultLabelArea({x0, y0}), juce::Justification::centredLeft, true);
    }
    for (int i = 1; i + 1 < n; ++i)
        drawSegment(row, i, g);
    drawPointCentres(row, g);
}

}  // namespace ui::editor
