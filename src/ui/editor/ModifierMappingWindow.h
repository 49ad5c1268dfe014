#pragma once

#include "ui/pages/CommandIds.h"
#include "ui/editor/ModifierMapping.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui::editor {

// The curve editor of a modifier view: the curves of the active modifier (the
// first record with a selected curve) as rows of points, the modifier's
// position on each, and vertical dragging of the points of selected rows.
// The records belong to the view and outlive the window.
class ModifierMappingWindow : public juce::Component {
public:
    static constexpr juce::CommandID kModifierValuesHasChanged = ui::commands::modifierValuesHasChanged;
    static constexpr juce::CommandID kRefreshUiForModifierControlledParameters =
        ui::commands::refreshUiForModifierControlledParameters;

    // The position marker, the largest handle drawn on a curve.
    static constexpr float kMarkerDiameter = 30.0f;
    // Room kept round the curves so every handle at the ends of the range,
    // the marker included, is drawn whole.
    static constexpr int kPointInset = static_cast<int>(kMarkerDiameter) / 2 + 1;

    explicit ModifierMappingWindow(juce::Array<ModifierMapping>* mappings);

    // Ignored outside 0..1; repaints only on a change.
    void setPosition(float p);
    float getPosition() const { return position; }
    int getSelectedColumn() const { return selectedColumn; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;

    static juce::Colour getCurveColour(int curve);

protected:
    virtual void drawPositionMarker(int row, juce::Graphics& g);
    virtual void drawCurve(int row, juce::Graphics& g) = 0;

    ModifierMapping* getActiveMapping() const;
    bool isRowSelected(int row) const;
    // Stores the drawn positions of the row's points in the record and
    // paints the discs; leaves the row colour current.
    void drawPoints(int row, juce::Graphics& g);
    void drawSegment(int row, int from, juce::Graphics& g);
    void drawPointCentres(int row, juce::Graphics& g);
    // Where point i of the row's n values is drawn, inside the inset plot area.
    juce::Point<float> pointOf(int i, int n, float value) const;
    juce::Rectangle<int> plotArea() const { return getLocalBounds().reduced(kPointInset); }

    float position = 0.0f;

private:
    juce::Array<ModifierMapping>* mappings;
    int selectedColumn = -1;
    int mouseDownY = -1;
    float pointDiameter = 15.0f;
    float pointCentreDiameter = 9.0f;
    float inactiveDarkening = 1.5f;
    float markerRingDarkening = 0.75f;

    juce::Colour rowColour(int row) const;
    void fillDisc(juce::Graphics& g, juce::Point<float> centre, float diameter);
};

}  // namespace ui::editor
