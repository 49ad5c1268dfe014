#pragma once

#include "ui/editor/ModifierMappingWindow.h"

namespace ui::editor {

// Curve editor of the squeeze footswitch: the first point is the value with
// the switch released ("Default", a dashed line); the marker snaps to it or
// to the first pressed point.
class SqueezeMappingWindow : public ModifierMappingWindow {
public:
    using ModifierMappingWindow::ModifierMappingWindow;

    // Where "Default" is written beside the released value's point: above
    // its line, or below it when the point is too near the top edge.
    static juce::Rectangle<float> defaultLabelArea(juce::Point<float> firstPoint);

protected:
    void drawPositionMarker(int row, juce::Graphics& g) override;
    void drawCurve(int row, juce::Graphics& g) override;
};

}  // namespace ui::editor
