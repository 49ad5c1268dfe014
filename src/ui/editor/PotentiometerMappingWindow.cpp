/*
 * Draws a curve row in layers: points, then segments joining neighbours, then point centres on
 * top.
 */
#include "ui/editor/PotentiometerMappingWindow.h"

namespace ui::editor {

void PotentiometerMappingWindow::drawCurve(int row, juce::Graphics& g) {
    drawPoints(row, g);
    const int n = getActiveMapping()->curveValues[row].size();
    for (int i = 0; i + 1 < n; ++i)
        drawSegment(row, i, g);
    drawPointCentres(row, g);
}

}  // namespace ui::editor
