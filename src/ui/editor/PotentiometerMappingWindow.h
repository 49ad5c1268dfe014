#pragma once

#include "ui/editor/ModifierMappingWindow.h"

namespace ui::editor {

// Curve editor of a knob, toggle or pedal modifier: plain polylines.
class PotentiometerMappingWindow : public ModifierMappingWindow {
public:
    using ModifierMappingWindow::ModifierMappingWindow;

protected:
    void drawCurve(int row, juce::Graphics& g) override;
};

}  // namespace ui::editor
