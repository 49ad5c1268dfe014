/*
 * Draws and edits modifier curves directly in the caller's mapping records. Painting shows the
 * first mapping that has a selected curve, while a drag edits the selected curves of all mappings.
 * mouseDown picks the point column and remembers the press height; mouseDrag turns the pointer
 * height into a value, stores it and sends commands announcing the change. Drawing also writes to
 * the records, since drawPoints saves each point's pixel position there.
 */
#include "ui/editor/ModifierMappingWindow.h"

#include "ui/editor/ModifierGeometry.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui::editor {

namespace geometry = modifiergeometry;

// The records are not copied or owned: the array must outlive this window, and the pointer is used
// without a null check.
ModifierMappingWindow::ModifierMappingWindow(juce::Array<ModifierMapping>* mappingRecords) : mappings(mappingRecords) {
    setSize(289, 195);
    repaint();
}

// An index outside 0 to 2 takes the nearest colour.
juce::Colour ModifierMappingWindow::getCurveColour(int curve) {
    static const juce::Colour colours[] = {palette::gold, palette::red, palette::blue};
    return colours[juce::jlimit(0, 2, curve)];
}

// Values outside 0 to 1 are ignored rather than clamped, so the marker keeps its last position.
void ModifierMappingWindow::setPosition(float p) {
    if (p < 0.0f || p > 1.0f || p == position)
        return;
    position = p;
    repaint();
}

// Returns the first match in array order, or null when nothing is selected. The pointer leads into
// the array, so do not keep it across a change of the array's size.
ModifierMapping* ModifierMappingWindow::getActiveMapping() const {
    for (auto& mapping : *mappings)
        if (mapping.hasSelectedCurve())
            return &mapping;
    return nullptr;
}

bool ModifierMappingWindow::isRowSelected(int row) const {
    const auto* mapping = getActiveMapping();
    return mapping != nullptr && mapping->curveSelected[row];
}

juce::Colour ModifierMappingWindow::rowColour(int row) const {
    const auto colour = getCurveColour(row);
    return isRowSelected(row) ? colour : colour.darker(inactiveDarkening);
}

// curvePoint works from the plot's own corner; adding the plot position gives component
// coordinates.
juce::Point<float> ModifierMappingWindow::pointOf(int i, int n, float value) const {
    const auto plot = plotArea();
    return geometry::curvePoint(i, n, value, plot.getWidth(), plot.getHeight()) + plot.getPosition().toFloat();
}

void ModifierMappingWindow::fillDisc(juce::Graphics& g, juce::Point<float> centre, float diameter) {
    g.fillEllipse(juce::Rectangle<float>(diameter, diameter).withCentre(centre));
}

void ModifierMappingWindow::drawPoints(int row, juce::Graphics& g) {
    // Not checked for null, here or in the other row drawing methods: they need an active mapping,
    // which paint makes sure of before it draws a row.
    auto* mapping = getActiveMapping();
    const auto& values = mapping->curveValues[row];
    const int n = values.size();
    for (int i = 0; i < n; ++i) {
        const auto point = pointOf(i, n, values[i]);
        // Grows the position arrays but never shrinks them, so entries from n onwards can be left
        // over from a longer row.
        mapping->curvePointX[row].resize(juce::jmax(n, mapping->curvePointX[row].size()));
        mapping->curvePointY[row].resize(juce::jmax(n, mapping->curvePointY[row].size()));
        mapping->curvePointX[row].set(i, point.x);
        mapping->curvePointY[row].set(i, point.y);
        g.setColour(juce::Colours::black);
        fillDisc(g, point, pointDiameter);
        g.setColour(rowColour(row));
        fillDisc(g, point, pointDiameter);
    }
}

// Needs from + 1 to be a valid index. No colour is set, so the line takes the one g already has.
void ModifierMappingWindow::drawSegment(int row, int from, juce::Graphics& g) {
    const auto* mapping = getActiveMapping();
    const auto& values = mapping->curveValues[row];
    const int n = values.size();
    const auto a = pointOf(from, n, values[from]);
    const auto b = pointOf(from + 1, n, values[from + 1]);
    g.drawLine(a.x, a.y, b.x, b.y, 3.0f);
}

void ModifierMappingWindow::drawPointCentres(int row, juce::Graphics& g) {
    const auto* mapping = getActiveMapping();
    const auto& values = mapping->curveValues[row];
    g.setColour(juce::Colours::black);
    for (int i = 0; i < values.size(); ++i)
        fillDisc(g, pointOf(i, values.size(), values[i]), pointCentreDiameter);
}

void ModifierMappingWindow::drawPositionMarker(int row, juce::Graphics& g) {
    const auto* mapping = getActiveMapping();
    const auto plot = plotArea();
    // The marker rides on the drawn segments: in a plot 200 wide, position 0.25 puts it 50 from
    // the left. A row with fewer than two values has it at the top.
    const auto centre =
        juce::Point<float>(static_cast<float>(plot.getWidth()) * position,
                           geometry::curveYAt(position, mapping->curveValues[row], plot.getWidth(), plot.getHeight())) +
        plot.getPosition().toFloat();
    const auto colour = getCurveColour(row);
    if (isRowSelected(row)) {
        // Larger discs go first, since each later one covers the middle of the one before and
        // leaves a ring.
        g.setColour(colour);
        fillDisc(g, centre, kMarkerDiameter);
        g.setColour(colour.darker(markerRingDarkening));
        fillDisc(g, centre, kMarkerDiameter * 0.8f);
        g.setColour(colour);
        fillDisc(g, centre, pointDiameter);
    } else {
        g.setColour(colour.darker(inactiveDarkening));
        fillDisc(g, centre, pointDiameter);
    }
    g.setColour(juce::Colours::black);
    fillDisc(g, centre, pointCentreDiameter);
}

void ModifierMappingWindow::paint(juce::Graphics& g) {
    g.fillAll(juce::Colours::black);

    if (const auto* mapping = getActiveMapping()) {
        const auto takesPart = [mapping](int row) {
            const auto& values = mapping->curveValues[row];
            // A first value of -1 marks a row without a target, and such a row is not drawn. An
            // empty row still takes part.
            return values.isEmpty() || values[0] != -1.0f;
        };
        // Unselected rows are drawn first so that selected ones end up on top: with row 0 selected
        // the order is 1, 2, 0.
        for (const bool selectedPass : {false, true})
            for (int row = 0; row < ModifierMapping::kCurveCount; ++row)
                if (takesPart(row) && mapping->curveSelected[row] == selectedPass) {
                    drawCurve(row, g);
                    drawPositionMarker(row, g);
                }
    }

    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    // The path follows the rounded outline clockwise, then returns along the square edges the
    // other way. The two windings cancel inside the outline, so the fill reaches just the four
    // corners. It comes last to cover anything drawn there.
    juce::Path corners;
    corners.startNewSubPath(0.0f, 0.0f);
    corners.addCentredArc(6.0f, 6.0f, 6.0f, 6.0f, 0.0f, juce::MathConstants<float>::pi * 1.5f,
                          juce::MathConstants<float>::twoPi);
    corners.addCentredArc(w - 6.0f, 6.0f, 6.0f, 6.0f, 0.0f, 0.0f, juce::MathConstants<float>::halfPi);
    corners.addCentredArc(w - 6.0f, h - 6.0f, 6.0f, 6.0f, 0.0f, juce::MathConstants<float>::halfPi,
                          juce::MathConstants<float>::pi);
    corners.addCentredArc(6.0f, h - 6.0f, 6.0f, 6.0f, 0.0f, juce::MathConstants<float>::pi,
                          juce::MathConstants<float>::pi * 1.5f);
    corners.lineTo(0.0f, h);
    corners.lineTo(w, h);
    corners.lineTo(w, 0.0f);
    corners.lineTo(0.0f, 0.0f);
    corners.setUsingNonZeroWinding(true);
    g.setColour(palette::dark);
    g.fillPath(corners);
}

void ModifierMappingWindow::mouseDown(const juce::MouseEvent& e) {
    if (!isEnabled())
        return;
    const auto plot = plotArea();
    const int x = juce::roundToInt(e.position.x) - plot.getX();
    for (const auto& mapping : *mappings)
        for (int row = 0; row < ModifierMapping::kCurveCount; ++row) {
            if (!mapping.curveSelected[row])
                continue;
            // Rows too short or too dense for a column are left alone.
            const int column = geometry::columnAt(x, mapping.curveValues[row].size(), plot.getWidth());
            if (column < 0)
                continue;
            // With several selected rows, the last one that yields a column decides. The column
            // may lie past the end of a row; mouseDrag tests for that.
            selectedColumn = column;
            mouseDownY = juce::roundToInt(e.position.y);
        }
}

void ModifierMappingWindow::mouseDrag(const juce::MouseEvent& e) {
    if (!isEnabled() || selectedColumn < 0)
        return;
    // Rebuilds the pointer height from the press and the distance dragged. In a plot 100 high, 30
    // below its top gives 0.7.
    const int y = mouseDownY + juce::roundToInt(static_cast<float>(e.getDistanceFromDragStartY()));
    const auto plot = plotArea();
    const float value = geometry::valueAtY(y - plot.getY(), plot.getHeight());
    for (int m = 0; m < mappings->size(); ++m)
        for (int row = 0; row < ModifierMapping::kCurveCount; ++row) {
            auto& values = mappings->getReference(m).curveValues[row];
            // One drag moves the same column in every selected row. Rows too short for it are
            // skipped, and a -1 is kept, because overwriting it would make a curve without a
            // target look like one that has it.
            if (!mappings->getReference(m).curveSelected[row] || selectedColumn >= values.size() ||
                values[selectedColumn] == -1.0f)
                continue;
            // Stored before the commands go out, so that a handler reading the records finds the
            // new value.
            values.set(selectedColumn, value);
            invokeApplicationCommand(kModifierValuesHasChanged);
            invokeApplicationCommand(kRefreshUiForModifierControlledParameters);
        }
    repaint();
}

}  // namespace ui::editor
