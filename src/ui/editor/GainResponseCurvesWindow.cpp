/*
 * Shows the same three band curves in two graphs, feeding each curve to both grids. The curve
 * store is held by reference and must outlive the window; its curves are read when
 * refreshFromModel is called.
 */
#include "ui/editor/GainResponseCurvesWindow.h"

namespace ui::editor {

gainResponseCurvesWindowContentComponent::gainResponseCurvesWindowContentComponent() {
    addAndMakeVisible(gainGraph);
    addAndMakeVisible(responseGraph);
}

void gainResponseCurvesWindowContentComponent::resized() {
    const int w = getWidth();
    const int h = getHeight();
    // Testing w first avoids a division by zero. An area of 1000 by 450 goes side by side, 1000 by
    // 500 stacked.
    if (w > 0 && static_cast<double>(h) / w <= 0.456) {
        gainGraph.setBounds(0, 0, w / 2, h);
        responseGraph.setBounds(w / 2, 0, w / 2, h);
    } else {
        gainGraph.setBounds(0, 0, w, h / 2);
        responseGraph.setBounds(0, h / 2, w, h / 2);
    }
    repaint();
}

GainResponseCurvesWindow::GainResponseCurvesWindow(const model::GainCurveStore& curveStore) : curves(curveStore) {
    addAndMakeVisible(content);
}

void GainResponseCurvesWindow::setGainCurve(const model::GainCurveStore::GainCurve& curve, int index) {
    if (index < 0 || index > 2)
        return;
    content.gainGraph.getGrid().setCurve(curve, index);
    content.responseGraph.getGrid().setCurve(curve, index);
    repaint();
}

void GainResponseCurvesWindow::refreshFromModel() {
    if (curves.getGainCurveCount() != 3)
        return;
    for (int i = 0; i < 3; ++i) {
        model::GainCurveStore::GainCurve curve{};
        // A curve that cannot be fetched leaves the one already shown in place.
        if (curves.getGainCurve(curve, i))
            setGainCurve(curve, i);
    }
}

}  // namespace ui::editor
